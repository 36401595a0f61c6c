#pragma once

// Where things stand in the world, in world units (16 art pixels each; y up). The view is 8.4 units wide
// and 15 tall: the surface with the forge, the belt and the coffer on top, the shaft with the train down
// the left, one tunnel of ten mines per row to the right of it.
namespace gf::SceneLayout {

inline constexpr float worldLeft = -135.0f / 32.0f;  // the backgrounds are 135 art pixels wide, centred
inline constexpr float ground = 1.0f;                // top of the surface band
inline constexpr float skyTop = ground + 4.0f;
inline constexpr float rowHeight = 1.75f;  // one band of rock and tunnel
inline constexpr float firstRowTop = ground - 1.0f;
inline constexpr int rows = 10;
inline constexpr float worldBottom = firstRowTop - rows * rowHeight - 2.0f;

inline constexpr float shaftX = worldLeft + 12.0f / 16.0f;
inline constexpr float cartPitch = 9.0f / 16.0f;
inline constexpr float trainTop = 0.55f;  // slot 0 at the bottom of the train's travel
inline constexpr int carts = 34;
// The x at which a dwarf coming back has reached the train: the mouth of its tunnel.
inline constexpr float trainReach = worldLeft + 25.0f / 16.0f;

// Ten mines fill the tunnel from its mouth to just inside the right edge of the view.
inline constexpr float firstMineX = -2.1f;
inline constexpr float mineSpacing = 0.64f;
inline constexpr float laneDepth = 3.0f / 16;
inline constexpr float digOffset = -0.38f;  // dig spot, left of the mine face

inline constexpr float forgeX = -3.0f;
inline constexpr float masterX = -1.4f;
inline constexpr float beltLeft = -0.7f;
inline constexpr float beltY = ground + 0.25f;
inline constexpr float cofferX = 3.3f;
inline constexpr float ingotY = ground + 0.6f;
inline constexpr float ingotStartX = 0.1f;  // a whole heap of bars clears the master
inline constexpr float ingotEndX = 2.9f;

// A card's text, value written out, fits two lines of the card labels.
inline constexpr int cardDescriptionLength = 48;

inline constexpr float viewHalfHeight = 7.5f;
// The interface bar and the read-outs' strip cover the top of the screen, the boost board the bottom;
// the camera may go this far past the sky and the rock so that all of both shows between them.
inline constexpr float hudHeight = 2.5f;
inline constexpr float boardHeight = 30.0f / 16;
inline constexpr float viewTop = skyTop + hudHeight;
// Screen pixels per world unit when the camera shows the whole width of the world.
inline constexpr float pixelsPerUnitAtFullView = 960.0f / (2 * viewHalfHeight);

constexpr float rowTop(int row) {
    return firstRowTop - static_cast<float>(row) * rowHeight;
}
constexpr float rowFloor(int row) {
    return rowTop(row) - 1.5f;
}
constexpr float mineX(int position) {
    return firstMineX + static_cast<float>(position) * mineSpacing;
}
// The train slot level with a row's tunnel mouth, halfway through a cycle.
constexpr int trainSlotForRow(int row) {
    float mid = trainTop + cartPitch * 0.5f;
    return static_cast<int>((mid - rowFloor(row) - 0.25f) / cartPitch + 0.5f);
}

}  // namespace gf::SceneLayout
