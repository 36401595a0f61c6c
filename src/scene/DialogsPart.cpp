/*
 * Builds the game's dialogs out of scene objects and wires them to the components that run them.
 * Each builder follows one path: it makes a window, adds the controller to the shared managers
 * object, fills the controller's pointers with the labels and buttons it creates, and returns
 * references to the parts that later steps need. Clicks go straight from a button's lambda to a
 * method of the controller. buildDialogs at the end sets the order: the forge's outlook needs the
 * finished upgrade window, the keyboard needs the finished menu, and the camera's window list
 * needs them all.
 */
#include <algorithm>
#include <utility>

#include "ads/IdleRewardDialogue.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/TouchableItem.h"
#include "forge/ForgeMaster.h"
#include "forge/ForgeOutlook.h"
#include "kit/UIButton.h"
#include "mining/BuyDialogPlacement.h"
#include "mining/BuyDorfDialogue.h"
#include "scene/DwarfRoster.h"
#include "scene/HudLayout.h"
#include "scene/SceneLayout.h"
#include "scene/SceneParts.h"
#include "scene/SkinCatalogue.h"
#include "shop/BuyForgeMasterDialogue.h"
#include "shop/ForgeMasterSkin.h"
#include "ui/DorfcamBlocker.h"
#include "ui/DwarfologyDialogue.h"
#include "ui/KeyboardControls.h"
#include "ui/MainMenu.h"
#include "ui/PanCam.h"
#include "ui/SettingsMenu.h"
#include "ui/StatisticsMenu.h"
#include "ui/StretchyWindow.h"

namespace gf {

namespace {
// A dialog's price on its button, small enough for the most there is, "$2147.48M".
TextLabel& priceCaption(Scene& scene, GameObject& button, Color color) {
    // The limit of 10 covers the nine characters of "$2147.48M" with one to spare. The caption is
    // drawn one order above the window's content, so it lies over the button's picture.
    TextLabel& label = addLabel(scene, "Price", &button, {0, -0.15f, 0}, color, 10, TextAnchor::Center,
                                Ui::windowContent + 1);
    // At six art pixels a character, nine characters take 54 pixels at full size, more than the 48
    // of a button 3 units wide. At 0.75 they take 40.5 and fit.
    label.pixelScale = 0.75f;
    return label;
}

// The longest dwarf name in the font's size that fits between the panel's left edge and its close
// button; the font scales in whole art pixels, so it stays crisp.
float nameScale() {
    // One scale is worked out from the longest name in the roster, so the text keeps its size from
    // one dwarf to the next. "Sigrun Frostbraid" is the longest now, with 17 characters.
    std::size_t longest = 0;
    for (const DwarfKind& kind : dwarfKinds) longest = std::max(longest, kind.name.size());
    constexpr float roomPixels = 5.4f * 16;  // the name's width in art pixels, centred
    constexpr std::size_t fontAdvance = 6;   // art pixels a character takes at full size
    const float fullSize = static_cast<float>(longest * fontAdvance);
    // Now 17 * 6 = 102 pixels exceeds the 86.4 there are, so the result is 0.75 and the name takes
    // 76.5. Names of up to 14 characters would give full size. There is no smaller step: at 0.75
    // the room ends at 19 characters, so keep new names within that.
    return fullSize <= roomPixels ? 1.0f : 0.75f;
}

}  // namespace

// Adds the MainMenu component first, because the builders of the book, the statistics and the
// settings take it by reference while this window is still being filled. Those windows are built
// here too, each just before the button that opens it.
MenuControls buildMainMenu(Scene& scene, GameObject& managers, ClearSaveDataButton& reset, GameObject& hud) {
    GameObject& window = windowRoot(scene, "Main Menu", "menuPanel");
    auto& menu = managers.AddComponent<MainMenu>();
    menu.window = &window;
    TextLabel& title = addLabel(scene, "Title", &window, {0, 3.3f, 0}, Palette::goldText, 12,
                                TextAnchor::Center, Ui::windowContent);
    title.pixelScale = 1.5f;
    TextLabel& motto = addLabel(scene, "Motto", &window, {0, 2.4f, 0}, Palette::paleText, 20,
                                TextAnchor::Center, Ui::windowContent);
    motto.text = "DIG. HAUL. HAMMER.";
    motto.pixelScale = 0.75f;
    title.text = "GOLDFORGE";
    // The five wide buttons stand 1.05 apart, from y 1.45 down to -2.75. With a height of 1.0 that
    // leaves 0.05 between neighbours, so another entry means moving the column.
    Vec2 wide{5.0f, 1.0f};
    GameObject& resume =
        uiButton(scene, "Resume", window, {0, 1.45f, 0}, "buttonWide", wide, [&menu] { menu.Hide(); });
    addLabel(scene, "Label", &resume, {0, -0.2f, 0}, Palette::whiteText, 12, TextAnchor::Center,
             Ui::windowContent + 1)
        .text = "BACK TO WORK";
    const DwarfologyControls dwarfology = buildDwarfology(scene, managers, menu);
    // This refers to the component on the managers object, not to the local struct, so the lambda
    // below can keep it after this function returns. The same holds for the statistics and the
    // settings.
    DwarfologyDialogue& book = dwarfology.book;
    GameObject& openDwarfology = labelledButton(scene, "Dwarfology", window, {0, 0.4f, 0}, "buttonWide", wide, "DWARFOLOGY",
                   [&menu, &book] {
                       // The menu goes away before the book comes up, and the book's close button
                       // does the reverse, so the two take turns on the screen.
                       menu.Hide();
                       book.Show();
                   });
    const StatisticsControls statisticsControls = buildStatistics(scene, managers, menu);
    StatisticsMenu& statistics = statisticsControls.menu;
    GameObject& openStatistics = labelledButton(scene, "Statistics", window, {0, -0.65f, 0}, "buttonWide", wide, "STATISTICS",
                   [&menu, &statistics] {
                       menu.Hide();
                       statistics.Show();
                   });
    // The reset component is only passed through to the settings. The controls that come back also
    // carry the reset window, which buildDialogs puts in the camera's list.
    const SettingsControls settingsControls = buildSettings(scene, managers, reset, menu);
    SettingsMenu& settings = settingsControls.menu;
    GameObject& openSettings = labelledButton(scene, "Settings", window, {0, -1.7f, 0}, "buttonWide", wide, "SETTINGS",
                   [&menu, &settings] {
                       menu.Hide();
                       settings.Show();
                   });
    GameObject& rate =
        uiButton(scene, "Rate", window, {0, -2.75f, 0}, "buttonWide", wide, [&menu] { menu.Rate(); });
    addLabel(scene, "Label", &rate, {0, -0.2f, 0}, Palette::whiteText, 16, TextAnchor::Center,
             Ui::windowContent + 1)
        .text = "RATE US";
    GameObject& close = closeButton(scene, window, {3.0f, 3.95f, 0}, [&menu] { menu.Hide(); });
    // The keys, at the foot of the menu; the full screen's is the window's own.
    for (auto [line, y] : {std::pair{"SPACE BELL  B SPECIAL  M SOUND", -3.55f},
                           std::pair{"ESC BACK  F11 FULL SCREEN", -3.85f}}) {
        TextLabel& keys = addLabel(scene, "Keys", &window, {0, y, 0}, Palette::paleText, 32,
                                   TextAnchor::Center, Ui::windowContent);
        keys.text = line;
        // The longer line has 30 characters. At half size they take 30 * 6 * 0.5 = 90 art pixels,
        // about 5.6 units.
        keys.pixelScale = 0.5f;
    }

    // Under the panel: a desktop has no store app for the rating link.
    GameObject& notice =
        uiSprite(scene, "Store Notice", window, {0, -5.0f, 0}, "noticePlate", Ui::windowContent);
    for (auto [line, y] :
         {std::pair{"THE STORE PAGE CANNOT", 0.12f}, std::pair{"OPEN ON THIS COMPUTER", -0.38f}}) {
        TextLabel& text = addLabel(scene, "Line", &notice, {0, y, 0}, Palette::goldText, 24,
                                   TextAnchor::Center, Ui::windowContent + 1);
        text.text = line;
        text.pixelScale = 0.75f;
    }
    menu.notice = &notice;

    // This button hangs on the HUD and not on the menu's window, since it has to be there while
    // the menu is closed.
    GameObject& open = uiButton(scene, "Menu Button", hud, HudLayout::menuButton, "buttonMenu", {1.2f, 1.2f},
                                [&menu] { menu.Show(); });
    // The button sits on the top bar and not in a window, so it gets the bar's own drawing order
    // and touch priority. Both lookups are used without a check and rely on uiButton having added
    // a Sprite and a TouchableItem.
    open.GetComponent<Sprite>()->sortingOrder = Ui::front;
    open.GetComponent<TouchableItem>()->priority = Ui::hudTouch;
    // The fields are filled by position. Many of them are plain objects of the same type, so two
    // swapped entries would still compile and hand the wrong control to the caller.
    return {menu,         open, window, close,      openDwarfology,     openStatistics,
            openSettings, rate, notice, dwarfology, statisticsControls, settingsControls};
}

namespace {
// The desktop's keys: the bell, the special bar, the menu and the sound, as their buttons do.
void buildKeyboard(GameObject& managers, const BoostControls& boosts, const MenuControls& menuControls) {
    // The bell and the special bar are reached through their buttons' own components, the menu and
    // the sound through callbacks. Both sets of controls must therefore be built before this runs.
    // The callbacks hold references to the components, not to the structs passed in.
    auto& keyboard = managers.AddComponent<KeyboardControls>();
    keyboard.bell = boosts.bell.GetComponent<UIButton>();
    keyboard.special = boosts.specialButton.GetComponent<UIButton>();
    MainMenu& menu = menuControls.menu;
    keyboard.openMenu = [&menu] { menu.Show(); };
    SettingsMenu& settings = menuControls.settings.menu;
    keyboard.toggleSound = [&settings] { settings.ToggleSound(); };
}

// The offer, with room to spare on its button.
TextLabel& adCaption(Scene& scene, GameObject& button, Color color) {
    // Used for the live button and for its grey twin, so both carry the same words in the same
    // place and only the colour differs.
    TextLabel& label = addLabel(scene, "Label", &button, {0, -0.15f, 0}, color, 16, TextAnchor::Center,
                                Ui::windowContent + 1);
    label.text = "AD: DOUBLE IT";
    label.pixelScale = 0.75f;
    return label;
}
}  // namespace

// The window for gold earned while the player was away. The story and the gold labels are handed
// to the dialog to fill in; the text set here is only what they start with.
IdleDialogControls buildIdleRewardDialog(Scene& scene, GameObject& managers) {
    GameObject& window = windowRoot(scene, "Idle Reward Window", "windowPanel");
    window.setLocalPosition({0, 0.5f, 0});
    auto& dialog = managers.AddComponent<IdleRewardDialogue>();
    dialog.window = &window;

    TextLabel& title = addLabel(scene, "Title", &window, {0, 2.05f, 0}, Palette::inkText, 16,
                                TextAnchor::Center, Ui::windowContent);
    title.text = "WELCOME BACK!";
    // Room for what played time away says: "YOUR DWARVES MINED $1.23M IN 23H 59M", on two lines.
    TextLabel& story = addLabel(scene, "Story", &window, {0, 1.25f, 0}, Palette::inkText, 40,
                                TextAnchor::Center, Ui::windowContent);
    story.text = "YOUR DWARVES DUG ON";
    story.pixelScale = 0.75f;
    // At 4.5 art pixels a character, 6 units hold 21 characters. The 36 of the sample above break
    // after "MINED", which gives lines of 18 and 17.
    story.wrapWidth = 6.0f;
    dialog.labelStory = &story;
    // Room beside the coin for the most there is, "$2147.48M".
    uiSprite(scene, "Coin", window, {-2.3f, 0.15f, 0}, "coin", Ui::windowContent);
    dialog.labelGold = &addLabel(scene, "Gold", &window, {0.55f, -0.05f, 0}, Palette::inkText, 10,
                                 TextAnchor::Center, Ui::windowContent);
    // Nine characters at this scale take 67.5 art pixels, about 4.2 units. Centred on x 0.55 they
    // start near -1.56, to the right of the coin's centre at -2.3.
    dialog.labelGold->pixelScale = 1.25f;

    Vec2 wide{5.0f, 1.0f};
    GameObject& watch = uiButton(scene, "Watch Ad", window, {0, -1.85f, 0}, "buttonWide", wide,
                                 [&dialog] { dialog.WatchAd(); });
    dialog.buttonOn = &watch;
    dialog.labelAdOn = &adCaption(scene, watch, Palette::whiteText);
    // Stands exactly where the live button does, and the dialog holds both to switch between them.
    // This one is a bare sprite with no click handler, so pressing it starts no ad.
    GameObject& grey = uiSprite(scene, "No Ad", window, {0, -1.85f, 0}, "buttonWideOff", Ui::windowContent);
    dialog.buttonOff = &grey;
    dialog.labelAdOff = &adCaption(scene, grey, Palette::paleText);
    GameObject& close = closeButton(scene, window, {3.35f, 2.7f, 0}, [&dialog] { dialog.Hide(); });
    return {dialog, window, watch, close};
}

// Builds the window for buying levels and costumes. Its upper part is left partly empty on
// purpose: addForgeOutlook later adds the rates, the hint and a second button there.
UpgradeDialogControls buildUpgradeDialog(Scene& scene, GameObject& managers) {
    GameObject& window = windowRoot(scene, "Forge Master Window", "windowPanel");
    // Below the master, so his level and his look stay in sight as they change.
    window.setLocalPosition({0, -1.9f, 0});
    auto& dialog = managers.AddComponent<BuyForgeMasterDialogue>();
    dialog.window = &window;

    dialog.labelLevel = &addLabel(scene, "Level", &window, {0, 1.95f, 0}, Palette::inkText, 12,
                                  TextAnchor::Center, Ui::windowContent);
    dialog.labelLevel->pixelScale = 1.5f;

    // One level on the left; the forge's outlook may add all the gold covers on the right.
    Vec2 buttonSize{3.0f, 1.0f};
    // Three units wide and centred on -1.65, it spans -3.15 to -0.15. The button for all levels
    // mirrors it from 0.15 to 3.15, which leaves 0.3 between them.
    GameObject& yes = uiButton(scene, "Buy", window, {-1.65f, 0.4f, 0}, "buttonOn", buttonSize,
                               [&dialog] { dialog.Yes(); });
    dialog.buttonOn = &yes;
    dialog.labelPriceOn = &priceCaption(scene, yes, Palette::inkText);
    GameObject& no = uiSprite(scene, "Cannot Buy", window, {-1.65f, 0.4f, 0}, "buttonOff", Ui::windowContent);
    dialog.buttonOff = &no;
    dialog.labelPriceOff = &priceCaption(scene, no, Palette::paleText);

    // The wardrobe: the costume that is on, then one entry per costume.
    dialog.spriteIcon =
        uiSprite(scene, "Worn Icon", window, {-2.55f, -0.7f, 0}, "forgemasterDefault-icon", Ui::windowContent)
            .GetComponent<Sprite>();
    TextLabel& wardrobe = addLabel(scene, "Wardrobe", &window, {-1.8f, -0.55f, 0}, Palette::inkText, 12,
                                   TextAnchor::Left, Ui::windowContent);
    wardrobe.text = "WARDROBE";
    wardrobe.pixelScale = 0.75f;
    dialog.labelSkin = &addLabel(scene, "Worn", &window, {-1.8f, -1.1f, 0}, Palette::inkText, 16,
                                 TextAnchor::Left, Ui::windowContent);
    dialog.labelSkin->pixelScale = 0.75f;
    std::vector<GameObject*> wardrobeEntries;
    // skinOffers is indexed without a check, so it needs at least ForgeMasterSkin::count entries,
    // in the same order as the costume types.
    for (int i = 0; i < ForgeMasterSkin::count; ++i) {
        // The type's value is one more than the entry's index: entry 0 is type 1. Picture names
        // come from the type, while names and costs come from the index.
        const ForgeMasterSkinType type = static_cast<ForgeMasterSkinType>(i + 1);
        // Entries are 1.2 wide and 1.3 apart, starting at x -2.6, so entry 2 lands on x 0. The
        // click handler is left empty here because the component it has to call does not exist
        // yet.
        GameObject& entryObject = uiButton(scene, "Skin " + std::to_string(i), window,
                                           {-2.6f + 1.3f * static_cast<float>(i), -2.05f, 0},
                                           std::string("FMIcon_") + toString(type), {1.2f, 1.2f}, {});
        auto& entry = entryObject.AddComponent<ForgeMasterSkin>();
        entry.index = i;
        entry.skinName = skinOffers[static_cast<std::size_t>(i)].name;
        entry.cost = skinOffers[static_cast<std::size_t>(i)].cost;
        entry.skinWindow = true;
        entry.sprite = entryObject.GetComponent<Sprite>();
        entry.selection =
            &uiSprite(scene, "Selection", entryObject, {0, 0, 0}, "skinSelection", Ui::windowContent + 1);
        // Set only now that the entry exists. The lambda keeps a reference to this entry's
        // component, so each button selects its own costume.
        entryObject.GetComponent<UIButton>()->onClick = {[&entry] { entry.Select(); }};
        dialog.skins.push_back(&entry);
        wardrobeEntries.push_back(&entryObject);
    }
    GameObject& close = closeButton(scene, window, {3.35f, 2.7f, 0}, [&dialog] { dialog.Hide(); });
    // The list is moved because a local named inside braces would otherwise be copied. The grey
    // price label is passed on as a reference, so it must have been set above.
    return {dialog, window, yes, close, *dialog.labelPriceOff, std::move(wardrobeEntries)};
}

namespace {
// What a level gives and whether the forge holds the mine back, under the level; beside the buy
// button, all the levels the gold covers.
void addForgeOutlook(Scene& scene, const UpgradeDialogControls& upgrade, ForgeOutlook& outlook) {
    // Adds to a window that buildUpgradeDialog has already made, so it must run after it. The
    // outlook must already know its master, because that pointer is followed below without a
    // check.
    GameObject& window = upgrade.window;
    outlook.rates = &addLabel(scene, "Rates", &window, {0, 1.45f, 0}, Palette::inkText, 24,
                              TextAnchor::Center, Ui::windowContent);
    outlook.rates->pixelScale = 0.75f;
    outlook.hint = &addLabel(scene, "Hint", &window, {0, 1.1f, 0}, Palette::inkText, 24, TextAnchor::Center,
                             Ui::windowContent);
    outlook.hint->pixelScale = 0.5f;
    BuyForgeMasterDialogue& dialog = upgrade.dialog;
    GameObject& all = uiButton(scene, "Buy All", window, {1.65f, 0.4f, 0}, "buttonOn", {3.0f, 1.0f},
                               [&dialog] { dialog.YesToAll(); });
    outlook.buyAll = &all;
    outlook.buyAllLabel = &addLabel(scene, "Price", &all, {0, 0.03f, 0}, Palette::inkText, 20,
                                    TextAnchor::Center, Ui::windowContent + 1);
    outlook.buyAllLabel->pixelScale = 0.75f;
    ForgeMaster& master = *outlook.master;
    // Lets the dialog ask the master for an offer through the same call that a touch on him makes,
    // without the dialog knowing about ForgeMaster.
    dialog.requestOffer = [&master] { master.PurchaseUpgrade(); };
}
}  // namespace

// Builds the window for buying a dwarf into a row. Two components share it: the dialog runs its
// contents, and the placement decides where it stands.
BuyDialogControls buildBuyDialog(Scene& scene, const Cameras& cameras, GameObject& managers) {
    GameObject& window = windowRoot(scene, "Buy Dwarf Window", "buyPanel");
    auto& dialog = managers.AddComponent<BuyDorfDialogue>();
    dialog.window = &window;
    // The dialog is kept low so that it takes under half of the world's part of the screen, and it goes
    // wherever the row being filled stays in sight.
    auto& placement = managers.AddComponent<BuyDialogPlacement>();
    placement.window = &window;
    placement.worldCamera = &cameras.world;
    placement.hudCamera = &cameras.hud;
    placement.freeTop = HudLayout::freeTop;
    placement.freeBottom = HudLayout::freeBottom;
    // Half of the window's 4.7 units. The free space runs from -5.625 to 5.0, which is 10.625
    // tall, so the window stays under half of it. Change this together with the panel's picture.
    placement.windowHalfHeight = 2.35f;

    dialog.labelName = &addLabel(scene, "Name", &window, {0, 1.5f, 0}, Palette::inkText, 20,
                                 TextAnchor::Center, Ui::windowContent);
    // Set once, whichever dwarf is shown later, because the scale already allows for the longest
    // name.
    dialog.labelName->pixelScale = nameScale();
    dialog.spriteDorf =
        uiSprite(scene, "Portrait", window, {-2.1f, 0.05f, 0}, "dwarf0_portrait", Ui::windowContent)
            .GetComponent<Sprite>();
    TextLabel& caption = addLabel(scene, "Row Caption", &window, {1.0f, 0.6f, 0}, Palette::inkText, 12,
                                  TextAnchor::Center, Ui::windowContent);
    caption.text = "IN THIS ROW";
    caption.pixelScale = 0.75f;
    dialog.labelCount = &addLabel(scene, "Count", &window, {1.0f, -0.2f, 0}, Palette::inkText, 8,
                                  TextAnchor::Center, Ui::windowContent);
    dialog.labelCount->pixelScale = 1.5f;
    dialog.labelAdds = &addLabel(scene, "Adds", &window, {1.0f, -0.8f, 0}, Palette::inkText, 24,
                                 TextAnchor::Center, Ui::windowContent);
    dialog.labelAdds->pixelScale = 0.5f;

    Vec2 buttonSize{3.0f, 1.0f};
    GameObject& yes = uiButton(scene, "Buy", window, {0.6f, -1.45f, 0}, "buttonOn", buttonSize,
                               [&dialog] { dialog.Yes(); });
    dialog.buttonOn = &yes;
    dialog.labelPriceOn = &priceCaption(scene, yes, Palette::inkText);
    GameObject& no = uiSprite(scene, "Cannot Buy", window, {0.6f, -1.45f, 0}, "buttonOff", Ui::windowContent);
    dialog.buttonOff = &no;
    dialog.labelPriceOff = &priceCaption(scene, no, Palette::paleText);
    // Closing counts as declining the offer, so it calls No() where the other dialogs here call
    // Hide().
    GameObject& close = closeButton(scene, window, {3.3f, 1.75f, 0}, [&dialog] { dialog.No(); });
    return {dialog, window, yes, close};
}

// Runs the builders in the order their results are needed. The managers object, the HUD, the forge
// and the boosts must exist already.
Dialogs buildDialogs(Scene& scene, const Cameras& cameras, const Managers& managers, GameObject& hud,
                     const ForgeWorks& forge, const BoostControls& boosts,
                     const std::vector<GameObject*>& shopWindows) {
    const BuyDialogControls buy = buildBuyDialog(scene, cameras, managers.object);
    // Not const, unlike its neighbours: it owns the list of wardrobe entries, and moving from a
    // const object at the return would copy that list.
    UpgradeDialogControls upgrade = buildUpgradeDialog(scene, managers.object);
    addForgeOutlook(scene, upgrade, forge.outlook);
    const MenuControls menu = buildMainMenu(scene, managers.object, managers.reset, hud);
    buildKeyboard(managers.object, boosts, menu);
    const IdleDialogControls idle = buildIdleRewardDialog(scene, managers.object);

    auto& pan = cameras.world.gameObject().AddComponent<PanCam>();
    // PanCam knows only the windows it is given, so a window added to the game has to be added
    // here as well. The list holds plain pointers and the windows must outlive it.
    pan.windows = {&buy.window, &upgrade.window};
    pan.windows.insert(pan.windows.end(), {&menu.window, &menu.settings.window, &menu.settings.reset.window,
                                           &menu.dwarfology.window, &menu.statistics.window});
    pan.windows.push_back(&idle.window);
    pan.windows.insert(pan.windows.end(), shopWindows.begin(), shopWindows.end());

    // Keeps a box from the top of the world to just past the top edge of the view.
    GameObject& blocker = scene.CreateObject("View Top Blocker");
    blocker.setLocalPosition({0, SceneLayout::skyTop, 0});
    // The box is 9 wide against the screen's 8.44, so it reaches a little past both sides of the
    // world.
    blocker.AddComponent<BoxCollider>().size = {9, 1, 0};
    blocker.AddComponent<DorfcamBlocker>().camera = &cameras.world;
    return {buy, std::move(upgrade), idle, menu};
}

}  // namespace gf
