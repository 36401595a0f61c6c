/*
 * Builds the shop window, the two card lists and the drawn card that open over it, and the button
 * on the board that opens the shop. buildShop makes the window and its ShopContent first, because
 * the buttons made afterwards call into them, then fills the page with the deck, the abilities and
 * the costumes. The menu and list components sit on the managers object, the goods on the page
 * itself, and each is handed pointers to the labels and sprites it works with. What comes back is
 * a set of references to objects the scene holds.
 */
#include <array>
#include <functional>
#include <utility>

#include "cards/CardItem.h"
#include "cards/CardManager.h"
#include "cards/CardRows.h"
#include "cards/DeckOfBoonsDraw.h"
#include "engine/BoxCollider.h"
#include "engine/ScrollArea.h"
#include "engine/SpriteAnimator.h"
#include "engine/TouchableItem.h"
#include "kit/UIButton.h"
#include "scene/ClipBook.h"
#include "scene/HudLayout.h"
#include "scene/SceneParts.h"
#include "scene/SkinCatalogue.h"
#include "shop/AbilityItem.h"
#include "shop/ForgeMasterSkin.h"
#include "shop/PickedSkinLine.h"
#include "shop/ShopContent.h"
#include "shop/ShopMenu.h"
#include "ui/AffordableLook.h"
#include "ui/WindowClose.h"

namespace gf {

namespace {

// One row of the table below. A row's position also becomes the index of its AbilityItem, so
// reordering the rows gives an ability's name and price to another index.
struct Ability {
    const char* name;
    int cost;
    const char* line;  // what it does, with the game's own figures
};

// Cheapest first: the look of the ingots, then the swipes, the bell, the blood ingots and the faster bar,
// each worth more to a player than the one before.
constexpr std::array<Ability, 6> abilities = {{{"FOOL'S GOLD", 5000, "1 INGOT IN 5 GLOWS"},
                                               {"RUNAWAY CART", 20000, "SWIPES TRAIN 5-20S"},
                                               {"GREASED BELT", 50000, "SWIPES BELT 30-60S"},
                                               {"BELL RINGER", 100000, "RINGS BELL 5-20S"},
                                               {"BLOOD OATH", 200000, "10TH INGOT PAYS X4"},
                                               {"HOURGLASS", 400000, "SPECIAL FILLS 2X"}}};

// Windows of the shop stack: the shop over the game, the lists and the drawn card over the shop. Each
// window's touch blocker outranks the buttons of the windows below it.
namespace Stack {
// Text and buttons of a list are drawn at listOrder + 10, which is 160, so a drawn card at 200
// covers the whole list and not just its panel.
inline constexpr int listOrder = 150;
inline constexpr int cardOrder = 200;
// Two steps lie between the windows because each needs one for its blocker and one for its own
// controls. Counted from buttonTouch, the list blocks at +1 and its close button answers at +2,
// then the card blocks at +3 and its closing touch answers at +4.
inline constexpr int listPriority = Ui::buttonTouch + 1;
inline constexpr int cardPriority = Ui::buttonTouch + 3;
}  // namespace Stack

// A buy button that looks as the balance stands, its price read when it is drawn.
void lookAffordable(GameObject& button, TextLabel& label, std::function<int()> price) {
    // The price comes as a function because it can change after the button is built: the costume
    // button, for one, costs whatever the picked costume costs.
    auto& look = button.AddComponent<AffordableLook>();
    look.price = std::move(price);
    look.sprite = button.GetComponent<Sprite>();
    look.labels = {&label};
    look.litText = Palette::inkText;
    look.flatText = Palette::paleText;
}

// The label is made for exactly as many characters as the text has, which suits words that never
// change. Labels that are filled in later are made with addLabel and a count chosen by hand.
TextLabel& caption(Scene& scene, const std::string& name, GameObject& parent, Vec3 at,
                   const std::string& text, Color color, float scale, int order) {
    TextLabel& label =
        addLabel(scene, name, &parent, at, color, static_cast<int>(text.size()), TextAnchor::Center, order);
    label.text = text;
    label.pixelScale = scale;
    return label;
}

// A list of cards over the shop: a title, rows that scroll, a close button.
template <class Rows>
Rows& buildCardRows(Scene& scene, GameObject& managers, const std::string& name, const std::string& title) {
    // Rows may be any component with a Hide method and the window, itemParent, scroll, itemSpacing
    // and itemPrefab members used below, so both lists share one layout.
    GameObject& window = windowRoot(scene, name, "menuPanel", Stack::listOrder, Stack::listPriority);
    window.setLocalPosition({0, 0.3f, 0});
    auto& rows = managers.AddComponent<Rows>();
    rows.window = &window;
    caption(scene, "Title", window, {0, 3.55f, 0}, title, Palette::goldText, 1.0f, Stack::listOrder + 10);
    closeButton(
        scene, window, {3.0f, 3.95f, 0}, [&rows] { rows.Hide(); }, Stack::listOrder + 10,
        Stack::listPriority + 1);

    // Three objects are nested here. The area carries the collider and the ScrollArea, Rows is the
    // content that ScrollArea is given, and Top is the parent of the rows. Top lies 3.0 above the
    // area's centre, half a unit under the upper edge at 3.5.
    GameObject& area = scene.CreateObject("Scroll Area", &window);
    area.setLayer(1);
    area.setLocalPosition({0, -0.45f, 0});
    area.AddComponent<BoxCollider>().size = {6.2f, 7.0f, 0};
    GameObject& content = scene.CreateObject("Rows", &area);
    content.setLayer(1);
    rows.itemParent = &scene.CreateObject("Top", &content);
    rows.itemParent->setLayer(1);
    rows.itemParent->setLocalPosition({0, 3.0f, 0});
    rows.scroll = &area.AddComponent<ScrollArea>();
    rows.scroll->content = &content;
    // The same height as the collider above; change the two together, or the part that takes
    // touches and the part that scrolls no longer match.
    rows.scroll->viewHeight = 7.0f;
    rows.itemSpacing = -1.45f;  // three lines of text and a gap
    // This runs later, for each row made from the template, so it captures nothing and takes the
    // scene from the new root instead of from this function's parameters.
    rows.itemPrefab = Template::make("Card Row", [](GameObject& root) {
        root.setLayer(1);
        Scene& scene = root.scene();
        auto& item = root.AddComponent<CardItem>();
        // The text starts at -2.8 and wraps after 5.0, so it ends by 2.2 and leaves 0.6 before the
        // right edge of the count at 2.8.
        item.labelDescription = &addLabel(scene, "Text", &root, {-2.8f, 0.1f, 0}, Palette::paleText, 64,
                                          TextAnchor::Left, Stack::listOrder + 10);
        item.labelDescription->pixelScale = 0.75f;
        item.labelDescription->wrapWidth = 5.0f;
        item.labelCount = &addLabel(scene, "Count", &root, {2.8f, 0.1f, 0}, Palette::goldText, 4,
                                    TextAnchor::Right, Stack::listOrder + 10);
    });
    return rows;
}

}  // namespace

CardList& buildDeckList(Scene& scene, GameObject& managers) {
    return buildCardRows<CardList>(scene, managers, "Deck Window", "IN THE DECK");
}

DrawCards& buildDrawnList(Scene& scene, GameObject& managers) {
    return buildCardRows<DrawCards>(scene, managers, "Drawn Window", "YOUR BOONS");
}

// The card is placed left of the centre and its text right of it: centred on 1.25 and 3.9 wide,
// the text runs from -0.7 to 3.2.
DrawWindow buildDrawWindow(Scene& scene, GameObject& managers) {
    GameObject& window =
        windowRoot(scene, "Card Draw Window", "windowPanel", Stack::cardOrder, Stack::cardPriority);
    window.setLocalPosition({0, 0.5f, 0});
    auto& draw = managers.AddComponent<DeckOfBoonsDraw>();
    draw.window = &window;
    draw.labelCardName = &addLabel(scene, "Name", &window, {0, 2.3f, 0}, Palette::inkText, 20,
                                   TextAnchor::Center, Stack::cardOrder + 10);
    GameObject& card =
        uiSprite(scene, "Card", window, {-2.0f, -0.2f, 0}, "cardTurn_0", Stack::cardOrder + 10);
    draw.animator = &card.AddComponent<SpriteAnimator>();
    draw.animator->library = ClipBook::card();
    draw.animator->defaultClip = "CardTurn";
    draw.labelCardDescription = &addLabel(scene, "Text", &window, {1.25f, 1.1f, 0}, Palette::inkText, 64,
                                          TextAnchor::Center, Stack::cardOrder + 10);
    draw.labelCardDescription->pixelScale = 0.75f;
    draw.labelCardDescription->wrapWidth = 3.9f;

    // Once the card has turned, a touch anywhere closes the window.
    GameObject& tap = scene.CreateObject("Tap To Close", &window);
    tap.setLayer(1);
    auto& touch = tap.AddComponent<TouchableItem>();
    // Far larger than the window, so touches beside the panel count too. Its priority is one above
    // the window's blocker, which would otherwise take them first.
    touch.size = {20, 20};
    touch.priority = Stack::cardPriority + 1;
    touch.AddClickHandler(&draw, [&draw] { draw.Hide(); });
    caption(scene, "Hint", tap, {1.25f, -2.1f, 0}, "TAP TO CLOSE", Palette::inkText, 0.75f,
            Stack::cardOrder + 10);
    draw.tapWindow = &tap;
    // Escape puts the card away as a touch does, once it has turned.
    auto& escape = window.AddComponent<WindowClose>();
    // Whether the tap object is active is the sign that the card has turned, so Escape and touch
    // are allowed at the same moment. Pressed earlier, Escape does nothing here.
    escape.close = [&draw] {
        if (draw.tapWindow->activeSelf()) draw.Hide();
    };
    escape.order = Stack::cardOrder + 10;
    return {draw, window, tap};
}

namespace {

std::vector<AbilityControl> buildAbilities(Scene& scene, GameObject& content) {
    std::vector<AbilityControl> controls;
    for (int i = 0; i < static_cast<int>(abilities.size()); ++i) {
        // Cells fill from left to right in two columns, and the whole-number division i / 2 gives
        // the row. Ability 3 lands at x 1.85 and y 1.7 - 1.8 = -0.1, ability 4 at x -1.85 and y
        // -1.9.
        const float x = i % 2 == 0 ? -1.85f : 1.85f;
        const float y = 1.7f - 1.8f * static_cast<float>(i / 2);
        GameObject& cell = scene.CreateObject("Ability " + std::to_string(i), &content);
        cell.setLayer(1);
        cell.setLocalPosition({x, y, 0});
        auto& item = cell.AddComponent<AbilityItem>();
        item.index = i;
        item.cost = abilities[static_cast<std::size_t>(i)].cost;
        const Ability& ability = abilities[static_cast<std::size_t>(i)];
        caption(scene, "Name", cell, {0, 0.42f, 0}, ability.name, Palette::inkText, 0.75f, Ui::windowContent);
        caption(scene, "Line", cell, {0, 0.12f, 0}, ability.line, Palette::inkText, 0.5f, Ui::windowContent);
        GameObject& on = uiButton(scene, "Unlock", cell, {0, -0.45f, 0}, "buttonOn", {3.0f, 1.0f},
                                  [&item] { item.Purchase(); });
        item.labelCost = &addLabel(scene, "Price", &on, {0, 0.03f, 0}, Palette::inkText, 16,
                                   TextAnchor::Center, Ui::windowContent + 1);
        item.labelCost->pixelScale = 0.75f;
        lookAffordable(on, *item.labelCost, [&item] { return item.cost; });
        // The buy button and the OWNED plate share one spot. The item gets both so that it can
        // show one in place of the other.
        item.buttonOn = &on;
        GameObject& off = uiSprite(scene, "Owned", cell, {0, -0.45f, 0}, "buttonOff", Ui::windowContent);
        caption(scene, "Label", off, {0, -0.1f, 0}, "OWNED", Palette::paleText, 0.75f, Ui::windowContent + 1);
        item.buttonOff = &off;
        controls.push_back({item, on});
    }
    return controls;
}

// The costumes for sale: pick one to see its name and price, then buy it.
void buildSkins(Scene& scene, GameObject& content, ShopContent& goods) {
    caption(scene, "Costumes Title", content, {0, -3.4f, 0}, "COSTUMES", Palette::inkText, 1.0f,
            Ui::windowContent);
    // The index also reads skinOffers without a bounds check, so count must not exceed the number
    // of offers there.
    for (int i = 0; i < ForgeMasterSkin::count; ++i) {
        // The enum value is one more than the index: skin 0 has type 1. The type's name picks the
        // icon.
        const auto type = static_cast<ForgeMasterSkinType>(i + 1);
        // Five icons run from -2.9 to -2.9 + 1.45 * 4 = 2.9, centred on the page, with 0.15
        // between buttons 1.3 wide. The click is left empty because the entry it must select does
        // not exist yet.
        GameObject& object = uiButton(scene, "Skin " + std::to_string(i), content,
                                      {-2.9f + 1.45f * static_cast<float>(i), -4.1f, 0},
                                      std::string("FMIcon_") + toString(type), {1.3f, 1.3f}, {});
        auto& entry = object.AddComponent<ForgeMasterSkin>();
        entry.index = i;
        entry.skinName = skinOffers[static_cast<std::size_t>(i)].name;
        entry.cost = skinOffers[static_cast<std::size_t>(i)].cost;
        entry.sprite = object.GetComponent<Sprite>();
        entry.selection =
            &uiSprite(scene, "Selection", object, {0, 0, 0}, "skinSelection", Ui::windowContent + 1);
        object.GetComponent<UIButton>()->onClick = {[&entry] { entry.Select(); }};
        // These are plain pointers to components on the icon buttons; the list does not own them.
        goods.masterSkins.push_back(&entry);
    }
    goods.labelSkin = &addLabel(scene, "Skin Name", &content, {0, -5.15f, 0}, Palette::inkText, 20,
                                TextAnchor::Center, Ui::windowContent);
    goods.labelSkin->pixelScale = 0.75f;
    auto& line = content.AddComponent<PickedSkinLine>();
    // Taken after the loop, when the list is complete. The lines are added in the order of
    // skinOffers, the same order as the skins, so line i describes skin i.
    line.skins = goods.masterSkins;
    for (const SkinOffer& offer : skinOffers) line.lines.emplace_back(offer.line);
    line.label = &addLabel(scene, "Skin Line", &content, {0, -5.45f, 0}, Palette::inkText, 40,
                           TextAnchor::Center, Ui::windowContent);
    line.label->pixelScale = 0.5f;
    // The buy button, PICK ONE and OWNED all lie on this spot, and ShopContent holds a pointer to
    // each. Only one of them makes sense at a time.
    const Vec3 buy{0, -6.1f, 0};
    goods.buttonSkinOn = &uiButton(scene, "Buy Skin", content, buy, "buttonOn", {3.0f, 1.0f},
                                   [&goods] { goods.PurchaseSkin(); });
    goods.labelSkinCost = &addLabel(scene, "Price", goods.buttonSkinOn, {0, 0.03f, 0}, Palette::inkText, 16,
                                    TextAnchor::Center, Ui::windowContent + 1);
    goods.labelSkinCost->pixelScale = 0.75f;
    // Looks up the selected costume at each call, so the look follows the player's choice: with
    // Ironclad picked the price is 250000. With none picked it is -1, the value the card button
    // also uses when it has no price to give.
    lookAffordable(*goods.buttonSkinOn, *goods.labelSkinCost, [&goods] {
        for (const ForgeMasterSkin* skin : goods.masterSkins)
            if (skin->isSelected()) return skin->cost;
        return -1;
    });
    goods.buttonSkinOff = &uiSprite(scene, "No Skin Picked", content, buy, "buttonOff", Ui::windowContent);
    caption(scene, "Label", *goods.buttonSkinOff, {0, -0.1f, 0}, "PICK ONE", Palette::paleText, 0.75f,
            Ui::windowContent + 1);
    goods.buttonSkinBought = &uiSprite(scene, "Skin Owned", content, buy, "buttonOff", Ui::windowContent);
    caption(scene, "Label", *goods.buttonSkinBought, {0, -0.1f, 0}, "OWNED", Palette::paleText, 0.75f,
            Ui::windowContent + 1);
}

}  // namespace

ShopControls buildShop(Scene& scene, GameObject& managers, GameObject& board) {
    GameObject& window = windowRoot(scene, "Shop Window", "shopPanel");
    window.setLocalPosition({0, -0.3f, 0});
    auto& shop = managers.AddComponent<ShopMenu>();
    shop.window = &window;
    GameObject& close = closeButton(scene, window, {3.55f, 6.05f, 0}, [&shop] { shop.Hide(); });

    // The tab's looks; with one tab the unselected look is never shown, but it is there for the next.
    // The selected tab opens into the page below the rule.
    uiSprite(scene, "Tab Rule", window, {0, 5.75f - 6.0f / 16, 0}, "tabRule", Ui::windowContent);
    // The rule above lies at 5.75 - 0.375 = 5.375, the lower edge of a tab 0.75 high centred on
    // 5.75. Drawing this sprite one order higher lets it cover the rule.
    shop.tabGoldOn = &uiSprite(scene, "Gold Tab", window, {-2.4f, 5.75f, 0}, "tabOn", Ui::windowContent + 1);
    caption(scene, "Label", *shop.tabGoldOn, {0, -0.2f, 0}, "GOLD", Palette::inkText, 0.75f,
            Ui::windowContent + 2);
    shop.tabGoldOff = &uiButton(scene, "Gold Tab Off", window, {-2.4f, 5.75f, 0}, "tabOff", {2.25f, 0.75f},
                                [&shop] { shop.SelectTab_Gold(); });
    caption(scene, "Label", *shop.tabGoldOff, {0, -0.2f, 0}, "GOLD", Palette::paleText, 0.75f,
            Ui::windowContent + 1);
    shop.goldMasks = &scene.CreateObject("Gold Masks", &window);

    GameObject& content = scene.CreateObject("Gold Content", &window);
    content.setLayer(1);
    // Made before the page's buttons, whose callbacks capture it. Its labels and buttons are
    // filled in step by step down to the end of buildSkins.
    auto& goods = content.AddComponent<ShopContent>();
    shop.goldContent = &goods;

    caption(scene, "Deck Title", content, {0, 4.75f, 0}, "DECK OF BOONS", Palette::inkText, 1.0f,
            Ui::windowContent);
    GameObject& draw = uiButton(scene, "Draw", content, {-1.4f, 3.9f, 0}, "buttonOn", {3.0f, 1.0f},
                                [&goods] { goods.PurchaseCard(); });
    goods.labelCardCost = &addLabel(scene, "Price", &draw, {0, 0.03f, 0}, Palette::inkText, 16,
                                    TextAnchor::Center, Ui::windowContent + 1);
    goods.labelCardCost->pixelScale = 0.75f;
    goods.labelCardCost->text = "NO CARDS\nLEFT";
    // The manager is looked up at each call and not while building, so the shop can be built
    // before a CardManager exists.
    lookAffordable(draw, *goods.labelCardCost,
                   [] { return CardManager::Instance ? CardManager::Instance->GetCost() : -1; });

    // Both lists must exist before the buttons that open them, since the callbacks refer to them.
    auto& deck = buildDeckList(scene, managers);
    auto& drawn = buildDrawnList(scene, managers);
    GameObject& openDeck = uiButton(scene, "Deck", content, {1.75f, 4.15f, 0}, "buttonSmall", {2.1f, 0.75f},
                                    [&deck] { deck.Show(); });
    caption(scene, "Label", openDeck, {0, -0.15f, 0}, "DECK", Palette::whiteText, 0.75f,
            Ui::windowContent + 1);
    GameObject& openDrawn = uiButton(scene, "Drawn", content, {1.75f, 3.45f, 0}, "buttonSmall", {2.1f, 0.75f},
                                     [&drawn] { drawn.Show(); });
    caption(scene, "Label", openDrawn, {0, -0.15f, 0}, "DRAWN", Palette::whiteText, 0.75f,
            Ui::windowContent + 1);

    caption(scene, "Abilities Title", content, {0, 2.55f, 0}, "ABILITIES", Palette::inkText, 1.0f,
            Ui::windowContent);
    std::vector<AbilityControl> abilityControls = buildAbilities(scene, content);
    buildSkins(scene, content, goods);
    const DrawWindow card = buildDrawWindow(scene, managers);

    // On the board along the bottom, right of the bell, where a thumb finds it.
    GameObject& open = uiButton(
        scene, "Shop Button", board, HudLayout::shopButton, "buttonShop", {1.85f, 1.0f},
        [&shop] { shop.Show(); }, Ui::front, Ui::hudTouch);
    caption(scene, "Label", open, {0.25f, -0.15f, 0}, "SHOP", Palette::inkText, 0.75f, Ui::front + 1);
    // The values are matched to the fields by position, and several neighbours are all game
    // objects, so two in the wrong order could still compile. The costume button is dereferenced
    // here, which is why buildSkins has to run first. The last list names the four windows from
    // the bottom of the stack to the top.
    return {shop,
            goods,
            card.draw,
            window,
            open,
            close,
            draw,
            std::move(abilityControls),
            goods.masterSkins,
            *goods.buttonSkinOn,
            card.window,
            card.putAway,
            {openDeck, *deck.window, *deck.scroll},
            {openDrawn, *drawn.window, *drawn.scroll},
            {&window, deck.window, drawn.window, &card.window}};
}

}  // namespace gf
