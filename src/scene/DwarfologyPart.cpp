/*
 * Builds the book of dwarves: a window with a scrolling column of pages, one for each kind in the
 * roster. The builder copies the roster into the dialogue's items and gives it a page template, a
 * parent object and a row step to lay them out with. The scroll area gets its lengths from the
 * same row height, so layout and scrolling agree.
 */
#include "engine/BoxCollider.h"
#include "engine/ScrollArea.h"
#include "scene/DwarfRoster.h"
#include "scene/SceneParts.h"
#include "ui/DwarfologyDialogue.h"
#include "ui/DwarfologyItemObject.h"
#include "ui/MainMenu.h"

namespace gf {

namespace {
constexpr float bookRowHeight = 3.0f;
constexpr float viewHeight = 6.6f;

// One page of the book: the name across the top, the portrait below it on the left, the load and the
// story beside the portrait.
TemplateRef rowTemplate() {
    // The lambda captures nothing and takes the scene from its root, so the template can be used
    // after the builder has returned.
    return Template::make("DwarfologyItem", [](GameObject& root) {
        Scene& scene = root.scene();
        root.setLayer(1);
        auto& item = root.AddComponent<DwarfologyItemObject>();
        item.labelName = &addLabel(scene, "Name", &root, {-2.9f, 0.8f, 0}, Palette::goldText, 20,
                                   TextAnchor::Left, Ui::windowContent);
        item.labelName->pixelScale = 0.75f;
        item.dorfSprite = uiSprite(scene, "Portrait", root, {-1.9f, -0.35f, 0}, "", Ui::windowContent)
                              .GetComponent<Sprite>();
        // Shares the portrait's spot, so that it can stand in for the picture.
        item.hidden =
            &uiSprite(scene, "Locked", root, {-1.9f, -0.35f, 0}, "portraitLocked", Ui::windowContent);
        item.labelCapacity = &addLabel(scene, "Capacity", &root, {-0.7f, 0.3f, 0}, Palette::paleText, 20,
                                       TextAnchor::Left, Ui::windowContent);
        item.labelCapacity->pixelScale = 0.5f;
        item.labelDescription = &addLabel(scene, "Description", &root, {-0.7f, -0.1f, 0}, Palette::whiteText,
                                          0, TextAnchor::Left, Ui::windowContent);
        item.labelDescription->pixelScale = 0.5f;
        // The text starts at x -0.7 and so ends at 2.9, matching the name's left edge at -2.9. At
        // half size that is 19 characters a line.
        item.labelDescription->wrapWidth = 3.6f;
    });
}
}  // namespace

DwarfologyControls buildDwarfology(Scene& scene, GameObject& managers, MainMenu& menu) {
    GameObject& window = windowRoot(scene, "Dwarfology Window", "menuPanel");
    auto& book = managers.AddComponent<DwarfologyDialogue>();
    book.window = &window;
    TextLabel& title = addLabel(scene, "Title", &window, {0, 3.3f, 0}, Palette::goldText, 12,
                                TextAnchor::Center, Ui::windowContent);
    title.text = "DWARFOLOGY";
    title.pixelScale = 1.25f;

    // The view's top edge is the scroll area's origin, so the rows hang down from it.
    GameObject& area = scene.CreateObject("Pages", &window);
    area.setLayer(1);
    area.setLocalPosition({0, 2.75f, 0});
    auto& box = area.AddComponent<BoxCollider>();
    // The box is centred half a view below the origin, so it covers exactly the visible part, from
    // 0 down to -6.6.
    box.center = {0, -viewHeight * 0.5f, 0};
    box.size = {6.2f, viewHeight, 0};
    auto& scroll = area.AddComponent<ScrollArea>();
    GameObject& content = scene.CreateObject("Content", &area);
    content.setLayer(1);
    scroll.content = &content;
    scroll.viewHeight = viewHeight;
    // Ten kinds make 30 units of pages behind a view of 6.6. A new kind in the roster lengthens
    // this by itself.
    scroll.contentHeight = bookRowHeight * static_cast<float>(dwarfKinds.size());

    book.content = &content;
    // Negative because y points up and the pages go downwards.
    book.itemOffset = -bookRowHeight;
    book.itemPrefab = rowTemplate();
    for (const DwarfKind& kind : dwarfKinds)
        book.items.push_back(
            {std::string(kind.name), std::string(kind.portrait), std::string(kind.description)});

    GameObject& close = closeButton(scene, window, {3.0f, 3.95f, 0}, [&book, &menu] {
        book.Hide();
        menu.Show();
    });
    return {book, window, area, close};
}

}  // namespace gf
