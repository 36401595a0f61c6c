#pragma once

#include "engine/Math.h"
#include "scene/SceneLayout.h"

// Where the interface stands on the screen, in the interface camera's units: the screen is 8.44 wide
// and 15 tall, centred on 0, y up. All of it is placed from here, so that each new control finds its
// room without moving another.
namespace gf::HudLayout {

inline constexpr float top = SceneLayout::viewHalfHeight;
inline constexpr float left = SceneLayout::worldLeft;

// The bar of planks along the top: the coin and the gold counter with the income under it, the boost
// ad's button and the menu at the right edge. The counter at its widest ("2147.48M") ends at x 0.9, short
// of the ad's button.
inline constexpr float barBottom = top - 1.5f;
inline constexpr Vec3 coin{-3.7f, 7.07f, 0};
inline constexpr Vec3 goldCounter{-3.35f, 6.7f, 0};
inline constexpr Vec3 income{-3.35f, 6.42f, 0};
inline constexpr Vec3 adButton{2.3f, 6.85f, 0};
inline constexpr Vec3 menuButton{3.75f, 6.75f, 0};

// The strip under the bar, on its own backing, each read-out under its caption: what the forge holds,
// the forge's rates (in over out), and the boost in force. Cells are given by their left edges; each
// holds its read-out at its widest ("2147.48M", "OUT: 2147.48M/S", five digits of boost).
inline constexpr float stripBottom = barBottom - 1.0f;
inline constexpr float captionY = stripBottom + 0.7f;
inline constexpr float readoutY = stripBottom + 0.12f;
inline constexpr float forgeCellX = left + 0.25f;
inline constexpr float ratesCellX = -0.9f;
inline constexpr float boostCellX = 2.2f;
// Under the strip's boost cell while boosts run, on a plate of their own: one line for each boost, with
// its time left. The plate hangs from its top right corner.
inline constexpr Vec3 boostPlate{4.15f, stripBottom - 0.05f, 0};

// The board along the bottom, left to right: the special bar and its button, the bell, the shop and the
// developer's boost (developer mode only).
inline constexpr float boardTop = -top + 30.0f / 16;
inline constexpr float boardY = -6.6f;
inline constexpr float specialBarX = -2.45f;
inline constexpr float specialButtonX = -0.3f;
inline constexpr float bellX = 0.9f;
inline constexpr Vec3 shopButton{2.5f, -6.65f, 0};
inline constexpr float developerBoostX = 3.85f;

// The world shows between the strip and the board; dialogs keep to this space too.
inline constexpr float freeTop = stripBottom;
inline constexpr float freeBottom = boardTop;

}  // namespace gf::HudLayout
