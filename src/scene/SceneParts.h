#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "kit/SpecialText.h"
#include "scene/MiningControls.h"

namespace gf {

class Camera;
class CardList;
class CardManager;
class ClearSaveDataButton;
class ConveyorBelt;
class DeckOfBoonsDraw;
class DrawCards;
class DwarfologyDialogue;
class ForgeOutlook;
class MainMenu;
class MinecartTrain;
class SettingsMenu;
class StatisticsMenu;

// What the parts of the "Mining" scene make and hand to the parts built after them. Each part takes
// what it needs as parameters, so the order they are built in is the order that compiles.
struct Cameras {
    Camera& world;
    Camera& hud;
};

struct Managers {
    GameObject& object;  // the game's managers sit on it and its children
    CardManager& cards;  // the forge and the mines add what the deck may grant of them
    ClearSaveDataButton& reset;
};

struct ForgeWorks {
    ConveyorBelt& belt;
    GameObject& master;
    GameObject& upgradeMarker;
    ForgeOutlook& outlook;  // what a level gives, for the upgrade dialog
    GameObject& forge;
    GameObject& coffer;
};

// Makes an object with a sprite: the shape of most of the scene.
GameObject& addSprite(Scene& scene, const std::string& name, GameObject* parent, Vec3 localPosition,
                      const std::string& spriteName, int sortingOrder);
// Makes an object with a text label, on its parent's layer.
TextLabel& addLabel(Scene& scene, const std::string& name, GameObject* parent, Vec3 at, Color color,
                    int maxChars, TextAnchor anchor, int sortingOrder);
// Gives the object a row of glyph sprites and the text that lays strings out on them.
SpecialText& addGlyphText(Scene& scene, GameObject& object, SpecialTextSize size,
                          SpecialTextAlignment alignment, int positions, int sortingOrder);

Cameras buildCameras(Scene& scene);
void buildBackdrop(Scene& scene);
Managers buildManagers(Scene& scene);
MinecartTrain& buildTrain(Scene& scene);
ForgeWorks buildForge(Scene& scene, Camera& worldCamera, CardManager& cards, const TemplateRef& floatingText);
// Returns the buy markers, one per mine, in the order the mines are bought.
std::vector<GameObject*> buildMineRows(Scene& scene, CardManager& cards, MinecartTrain& train,
                                       const TemplateRef& floatingText);
HudControls buildHud(Scene& scene);
BoostControls buildBoosts(Scene& scene, GameObject& managers, GameObject& hud);
// The shop with the Deck of Boons and the abilities, its card windows, and its button on the board.
ShopControls buildShop(Scene& scene, GameObject& managers, GameObject& board);
// The card windows over the shop: the lists of the deck and of the cards drawn, and the card just drawn.
CardList& buildDeckList(Scene& scene, GameObject& managers);
DrawCards& buildDrawnList(Scene& scene, GameObject& managers);
struct DrawWindow {
    DeckOfBoonsDraw& draw;
    GameObject& window;
    GameObject& putAway;
};
DrawWindow buildDrawWindow(Scene& scene, GameObject& managers);
// The dialog that sells the mines, placed by the row being filled.
BuyDialogControls buildBuyDialog(Scene& scene, const Cameras& cameras, GameObject& managers);
// The forge master's upgrade dialog with his wardrobe.
UpgradeDialogControls buildUpgradeDialog(Scene& scene, GameObject& managers);
// The greeting after time away, with the ad that pays it again.
IdleDialogControls buildIdleRewardDialog(Scene& scene, GameObject& managers);
// The windows the main menu opens; each closes back to the menu.
DwarfologyControls buildDwarfology(Scene& scene, GameObject& managers, MainMenu& menu);
StatisticsControls buildStatistics(Scene& scene, GameObject& managers, MainMenu& menu);
// With the question in front of the reset.
SettingsControls buildSettings(Scene& scene, GameObject& managers, ClearSaveDataButton& reset,
                               MainMenu& menu);
// The main menu with the windows it opens, and its button on the HUD.
MenuControls buildMainMenu(Scene& scene, GameObject& managers, ClearSaveDataButton& reset, GameObject& hud);
struct Dialogs {
    BuyDialogControls buy;
    UpgradeDialogControls upgrade;
    IdleDialogControls idle;
    MenuControls menu;
};
// The dialogs, the main menu and its button on the HUD; the world camera stands still while any window
// is open, the shop's among them.
Dialogs buildDialogs(Scene& scene, const Cameras& cameras, const Managers& managers, GameObject& hud,
                     const ForgeWorks& forge, const BoostControls& boosts,
                     const std::vector<GameObject*>& shopWindows);
// Taps on the forge, the coffer, the train and the dwarves answer with what each is and its figures now.
void buildTapAnswers(GameObject& hud, const ForgeWorks& forge, MinecartTrain& train,
                     const std::vector<GameObject*>& buyMarkers);
// A swipe along the train or the belt speeds it up; it must not also throw the view down the shaft.
void linkCameraGestures(Camera& worldCamera, MinecartTrain& train, ConveyorBelt& belt);
TemplateRef makeFloatingTextTemplate();

// Drawing order of the world, back to front.
namespace Layer {
inline constexpr int backdrop = -100;
inline constexpr int buildings = 0;
inline constexpr int mines = 10;
inline constexpr int carts = 20;
inline constexpr int gold = 25;
inline constexpr int dwarves = 30;
inline constexpr int ingots = 40;
inline constexpr int texts = 50;
}  // namespace Layer

// Drawing order of the screen-space interface.
namespace Ui {
inline constexpr int back = 0;
inline constexpr int front = 10;
inline constexpr int window = 100;
inline constexpr int windowContent = 110;
// Which touchable of the interface takes a touch: the HUD's buttons, then a window's root, then the
// window's own buttons, so an open window takes every touch that misses its buttons.
inline constexpr int hudTouch = 1;
inline constexpr int windowTouch = 2;
inline constexpr int buttonTouch = 3;
}  // namespace Ui

// An interface picture, drawn by the screen-space camera.
GameObject& uiSprite(Scene& scene, const std::string& name, GameObject& parent, Vec3 at,
                     const std::string& sprite, int order);
// A button: its picture, a touch area of that size and the handler it calls. Window buttons take
// priority over the window's own touch blocker.
GameObject& uiButton(Scene& scene, const std::string& name, GameObject& parent, Vec3 at,
                     const std::string& sprite, Vec2 size, std::function<void()> onClick,
                     int order = Ui::windowContent, int priority = Ui::buttonTouch);
// The same with a white caption on it.
GameObject& labelledButton(Scene& scene, const std::string& name, GameObject& parent, Vec3 at,
                           const std::string& sprite, Vec2 size, const std::string& text,
                           std::function<void()> onClick);
// A window's close control, which the Escape key also works while the window stands on top.
GameObject& closeButton(Scene& scene, GameObject& window, Vec3 at, std::function<void()> onClose,
                        int order = Ui::windowContent, int priority = Ui::buttonTouch);
// A window's root: hidden until shown, and over the whole screen so that a touch beside the panel does
// not reach what lies below it. A window stacked over another draws and takes touches above it.
GameObject& windowRoot(Scene& scene, const std::string& name, const std::string& panel,
                       int order = Ui::window, int priority = Ui::windowTouch);

// Text colours, from the art's palette.
namespace Palette {
inline constexpr Color goldText{1.0f, 0.816f, 0.227f, 1};
inline constexpr Color paleText{0.737f, 0.765f, 0.827f, 1};
inline constexpr Color inkText{0.243f, 0.153f, 0.137f, 1};
inline constexpr Color whiteText{1, 1, 1, 1};
}  // namespace Palette

}  // namespace gf
