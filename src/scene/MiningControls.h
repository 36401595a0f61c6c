#pragma once

#include <vector>

namespace gf {

class AbilityItem;
class BuyDorfDialogue;
class BuyForgeMasterDialogue;
class ClearSaveDataButton;
class ConveyorBelt;
class DeckOfBoonsDraw;
class DwarfologyDialogue;
class ForgeGPS;
class ForgeMasterSkin;
class IdleRewardDialogue;
class MainMenu;
class MiningSpecial;
class MinecartTrain;
class ScrollArea;
class SettingsMenu;
class ShopContent;
class ShopMenu;
class StatisticsMenu;
class GameObject;
class TextLabel;

// What the build of the "Mining" scene hands out: the controls a player touches and the windows they
// open, so that the autoplayer and the tests reach them as the scene made them, never by name.

struct HudControls {
    GameObject& root;
    GameObject& goldCounter;
    TextLabel& income;
    ForgeGPS& forgeRates;
    TextLabel& forgeLevel;        // over the forge master, in the world
    GameObject& shortNotice;  // over every window: what a tap was refused for, or what was tapped
};

struct BoostControls {
    MiningSpecial& special;  // the bar, the bell and their boost
    GameObject& board;  // along the bottom of the screen
    GameObject& specialButton;
    GameObject& specialLit;  // shown while the bar is full
    GameObject& bell;
    GameObject* developerBoost;  // in developer mode only
    GameObject& boostReadout;    // how strong the boosts in force are, in glyphs
    GameObject& boostButton;
    GameObject& boostLit;  // shown while the boost ad is ready
    TextLabel& times;      // the boosts in force with their time left
};

struct AbilityControl {
    AbilityItem& item;
    GameObject& unlock;
};

struct CardListControls {
    GameObject& open;  // in the shop
    GameObject& window;
    ScrollArea& rows;
};

struct ShopControls {
    ShopMenu& menu;
    ShopContent& goods;  // the gold page: the draw, the abilities, the costumes
    DeckOfBoonsDraw& turnedCard;
    GameObject& window;
    GameObject& button;  // opens the shop, on the board
    GameObject& close;
    GameObject& draw;
    std::vector<AbilityControl> abilities;
    std::vector<ForgeMasterSkin*> skins;  // the costumes for sale, by index
    GameObject& buySkin;
    GameObject& cardWindow;  // the drawn card
    GameObject& putCardAway;
    CardListControls deck;
    CardListControls drawn;
    std::vector<GameObject*> windows;  // the shop, its card lists and the drawn card
};

struct BuyDialogControls {
    BuyDorfDialogue& dialog;
    GameObject& window;
    GameObject& buy;
    GameObject& close;
};

struct UpgradeDialogControls {
    BuyForgeMasterDialogue& dialog;
    GameObject& window;
    GameObject& buy;
    GameObject& close;
    TextLabel& offer;                 // on the greyed button: the price, or that the top level is reached
    std::vector<GameObject*> wardrobe;  // one entry per costume, by index
};

struct IdleDialogControls {
    IdleRewardDialogue& dialog;
    GameObject& window;
    GameObject& watchAd;
    GameObject& close;
};

struct ResetQuestionControls {
    GameObject& window;
    GameObject& yes;
    GameObject& no;
};

struct SettingsControls {
    SettingsMenu& menu;
    GameObject& window;
    GameObject& sound;  // the row that switches the sound effects
    GameObject& startOver;
    GameObject& close;
    ResetQuestionControls reset;
};

struct DwarfologyControls {
    DwarfologyDialogue& book;
    GameObject& window;
    GameObject& pages;  // the scrolling area
    GameObject& close;
};

struct StatisticsControls {
    StatisticsMenu& menu;
    GameObject& window;
    GameObject& close;
};

struct MenuControls {
    MainMenu& menu;
    GameObject& button;  // on the HUD
    GameObject& window;
    GameObject& close;
    GameObject& openDwarfology;
    GameObject& openStatistics;
    GameObject& openSettings;
    GameObject& rate;
    GameObject& storeNotice;  // where the store page cannot open
    DwarfologyControls dwarfology;
    StatisticsControls statistics;
    SettingsControls settings;
};

struct MiningControls {
    HudControls hud;
    MinecartTrain& train;
    ConveyorBelt& belt;
    GameObject& forge;   // a tap on it, the coffer or the train says what it is and its figures
    GameObject& coffer;
    GameObject& forgeMaster;    // a tap opens the upgrade dialog
    GameObject& upgradeMarker;  // shown while a level is affordable
    std::vector<GameObject*> buyMarkers;  // one per mine, in the order the mines are bought
    BoostControls boosts;
    ShopControls shop;
    BuyDialogControls buyDialog;
    UpgradeDialogControls upgradeDialog;
    IdleDialogControls idleDialog;
    MenuControls menu;
    ClearSaveDataButton& reset;  // wipes the save and builds the scene again
};

}  // namespace gf
