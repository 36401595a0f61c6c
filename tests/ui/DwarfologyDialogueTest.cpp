/*
 * Builds a ten-entry book in a small scene and checks which pages it opens for a given number of
 * owned mines. Mine states go into a memory store behind SD, Show makes the book bring its pages
 * up to date, and the tests read the result back from the page objects under the content. The
 * fixture fills in the book's fields first and then steps the scene once, which makes the pages.
 */
#include "ui/DwarfologyDialogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SD.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "ui/DwarfologyItemObject.h"

namespace gf {
namespace {

// Stands in for the page layout. The child names matter: text() and revealed() look the parts up
// by them, so a renamed child makes find fail there.
TemplateRef pageTemplate() {
    return Template::make("Page", [](GameObject& root) {
        Scene& scene = root.scene();
        auto& item = root.AddComponent<DwarfologyItemObject>();
        item.labelName = &scene.CreateObject("Name", &root).AddComponent<TextLabel>();
        item.labelCapacity = &scene.CreateObject("Capacity", &root).AddComponent<TextLabel>();
        item.labelDescription = &scene.CreateObject("Description", &root).AddComponent<TextLabel>();
        item.dorfSprite = &scene.CreateObject("Portrait", &root).AddComponent<Sprite>();
        item.hidden = &scene.CreateObject("Locked", &root);
    });
}

class DwarfologyDialogueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SD::setStore(&store);
        GameObject& root = scene.CreateObject("Book");
        book = &root.AddComponent<DwarfologyDialogue>();
        book->window = &scene.CreateObject("Window", &root);
        content = &scene.CreateObject("Content", book->window);
        book->content = content;
        book->itemPrefab = pageTemplate();
        // The spacing from one page to the next; negative, so the pages run downwards.
        book->itemOffset = -2;
        for (int i = 0; i < 10; ++i)
            book->items.push_back({"Dwarf " + std::to_string(i), "dwarf" + std::to_string(i) + "_portrait",
                                   "Digs row " + std::to_string(i) + ", and sings."});
        // Starts the book without moving the clock. It has to come after the fields are set, as
        // the pages are made from itemPrefab and items.
        scene.Step(0);
    }
    void TearDown() override { SD::setStore(nullptr); }

    // Relies on the pages being the content's sole children, in the order of the entries.
    GameObject& page(int i) { return *content->children()[static_cast<std::size_t>(i)]; }
    const std::string& text(int i, const char* label) {
        return page(i).find(label)->GetComponent<TextLabel>()->text;
    }
    // Reads the lock object's own flag, so a page counts as open when its lock is switched off.
    std::vector<int> revealed() {
        std::vector<int> open;
        for (int i = 0; i < 10; ++i)
            if (!page(i).find("Locked")->activeSelf()) open.push_back(i);
        return open;
    }

    MemorySaveStore store;
    Scene scene;
    DwarfologyDialogue* book = nullptr;
    GameObject* content = nullptr;
};

TEST_F(DwarfologyDialogueTest, MakesOnePagePerEntryAndStartsClosed) {
    EXPECT_FALSE(book->window->activeSelf());
    ASSERT_EQ(content->children().size(), 10u);
    // Pages sit half a step in: -2 * (0 + 0.5) = -1 for the first and -2 * (3 + 0.5) = -7 for the
    // fourth.
    EXPECT_FLOAT_EQ(page(0).localPosition().y, -1);
    EXPECT_FLOAT_EQ(page(3).localPosition().y, -7);
}

// A row opens once all the mines of the rows before it are owned.
TEST_F(DwarfologyDialogueTest, RevealsTheRowsTheMinesHaveReached) {
    struct Case {
        int owned;
        std::vector<int> revealed;
    };
    // Ten mines fill a row. With 25 owned, two rows are full, so rows 0 to 2 are open; 9 leave row
    // 0 unfinished and row 1 locked. At 100 there is no eleventh row to open.
    for (const Case& c : std::vector<Case>{
             {-1, {0}}, {9, {0}}, {10, {0, 1}}, {25, {0, 1, 2}}, {100, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}}) {
        // -1 means that no list is saved at all. That case must stay first, since the store keeps
        // a saved list for the cases after it.
        if (c.owned >= 0)
            SD::SaveList(SD::KEY_MINESTATES, std::vector<bool>(static_cast<std::size_t>(c.owned), true));
        book->Show();
        EXPECT_TRUE(book->window->activeSelf());
        EXPECT_EQ(revealed(), c.revealed) << c.owned << " mines";
        book->Hide();
    }
}

TEST_F(DwarfologyDialogueTest, ARevealedPageTellsItsDwarfAndALockedOneNothing) {
    SD::SaveList(SD::KEY_MINESTATES, std::vector<bool>(25, true));
    book->Show();
    EXPECT_EQ(text(2, "Name"), "DWARF 2");
    EXPECT_EQ(text(2, "Capacity"), "CARRIES 6 NUGGETS");
    EXPECT_EQ(text(2, "Description"), "DIGS ROW 2, AND SINGS.");
    // The limit equals the length of the whole description, 22 characters, so nothing of it is cut
    // off.
    EXPECT_EQ(page(2).find("Description")->GetComponent<TextLabel>()->maxChars, 22);
    EXPECT_EQ(page(2).find("Portrait")->GetComponent<Sprite>()->spriteName, "dwarf2_portrait");
    EXPECT_TRUE(page(2).find("Portrait")->activeSelf());

    // Row 3 would need 30 mines, so with 25 it is the first locked page.
    EXPECT_EQ(text(3, "Name"), "?????");
    EXPECT_EQ(text(3, "Capacity"), "-");
    EXPECT_EQ(text(3, "Description"), "");
    EXPECT_FALSE(page(3).find("Portrait")->activeSelf());
}

}  // namespace
}  // namespace gf
