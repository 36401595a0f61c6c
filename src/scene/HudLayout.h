#pragma once

#include "engine/Math.h"
#include "scene/SceneLayout.h"

// Where the interface stands on the screen, in the interface camera's units: the screen is 8.44 wide
// and 15 tall, centred on 0, y up. All of it is placed from here, so that each new control finds its
// room without moving another.
namespace gf::HudLayout {

inline constexpr float top = SceneLayout::viewHalfHeight;
inline constexpr float left = SceneLayout::worldLeft;

// The bar of planks along the top holds the money: the coin and the gold counter, the income beside it,
// and buttons from the right edge inwards (the menu first; buttonX(1) is free).
inline constexpr float barBottom = top - 1.5f;
inline constexpr Vec3 coin{-3.7f, 6.8f, 0};
inline constexpr Vec3 goldCounter{-3.35f, 6.4f, 0};
// The counter reaches x 0 at its widest ("999.9K"); the income starts past it.
inline constexpr Vec3 income{0.05f, 6.48f, 0};
inline constexpr float buttonY = 6.75f;
constexpr float buttonX(int fromRight) {
    return 3.65f - 1.3f * static_cast<float>(fromRight);
}

// The strip under the bar, on its own backing, each read-out under its caption: what the forge holds,
// the forge's rates, and the boost in force. Cells are given by their left edges.
inline constexpr float stripBottom = barBottom - 1.0f;
inline constexpr float captionY = stripBottom + 0.68f;
inline constexpr float readoutY = stripBottom + 0.1f;
inline constexpr float forgeCellX = left + 0.25f;
inline constexpr float ratesCellX = -1.3f;
inline constexpr float boostCellX = 2.35f;

// The board along the bottom holds what speeds the mine up, left to right: the special bar and its
// button, the bell, the developer's boost (developer mode only) and the boost ad's button.
inline constexpr float boardTop = -top + 30.0f / 16;
inline constexpr float boardY = -6.6f;
inline constexpr float specialBarX = -2.45f;
inline constexpr float specialButtonX = -0.3f;
inline constexpr float bellX = 0.9f;
inline constexpr float developerBoostX = 1.85f;
inline constexpr float adButtonX = 3.2f;

// The world shows between the strip and the board; dialogs keep to this space too.
inline constexpr float freeTop = stripBottom;
inline constexpr float freeBottom = boardTop;

}  // namespace gf::HudLayout
