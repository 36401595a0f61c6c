/*
 * Opens the dwarf book at different numbers of owned mines and checks which pages are revealed and
 * what they say. The number comes from a saved list, which the tests write before Show(), and
 * showing the book brings its pages up to date. Pages are the children of the book's content in
 * the order of dwarfKinds, so one index finds both a page and its entry.
 */
#include "ui/DwarfologyDialogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SD.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "scene/DwarfRoster.h"
#include "ui/DwarfologyItemObject.h"
#include "ui/MenuRig.h"
#include "util/RT.h"

namespace gf {
namespace {

// The book as the scene builds it, beside the menu it closes back to.
class DwarfologyDialogueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SD::setStore(&store);
        book = &menuRig(scene).dwarfology.book;
        scene.Step(0);
    }
    void TearDown() override { SD::setStore(nullptr); }

    GameObject& page(int i) { return *book->content->children()[static_cast<std::size_t>(i)]; }
    const DwarfologyItemObject& item(int i) { return *page(i).GetComponent<DwarfologyItemObject>(); }
    // A page counts as revealed when its cover, the hidden object, is switched off.
    std::vector<int> revealed() {
        std::vector<int> open;
        for (int i = 0; i < 10; ++i)
            if (!item(i).hidden->activeSelf()) open.push_back(i);
        return open;
    }

    MemorySaveStore store;
    Scene scene;
    DwarfologyDialogue* book = nullptr;
};

TEST_F(DwarfologyDialogueTest, MakesOnePagePerEntryAndStartsClosed) {
    EXPECT_FALSE(book->window->activeSelf());
    ASSERT_EQ(book->content->children().size(), dwarfKinds.size());
    // Each page hangs a page's height below the one before, the first half a page under the top.
    EXPECT_FLOAT_EQ(page(0).localPosition().y, -1.5f);
    // Pages are 3 high and the first sits at -1.5, so page 3 is at -1.5 - 3 * 3 = -10.5.
    EXPECT_FLOAT_EQ(page(3).localPosition().y, -10.5f);
}

// A row opens once all the mines of the rows before it are owned.
TEST_F(DwarfologyDialogueTest, RevealsTheRowsTheMinesHaveReached) {
    struct Case {
        int owned;
        std::vector<int> revealed;
    };
    // A row is ten mines: 9 leaves only row 0 open, 10 opens row 1, 25 opens row 2, and 100 stops
    // at the tenth page. The -1 case writes no list at all and has to come first, because the
    // later cases leave one in the store.
    for (const Case& c : std::vector<Case>{
             {-1, {0}}, {9, {0}}, {10, {0, 1}}, {25, {0, 1, 2}}, {100, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}}) {
        if (c.owned >= 0)
            SD::SaveList(SD::KEY_MINESTATES, std::vector<bool>(static_cast<std::size_t>(c.owned), true));
        book->Show();
        EXPECT_TRUE(book->window->activeSelf());
        EXPECT_EQ(revealed(), c.revealed) << c.owned << " mines";
        book->Hide();
    }
}

TEST_F(DwarfologyDialogueTest, ARevealedPageTellsItsDwarfAndALockedOneNothing) {
    // 25 mines put the boundary between page 2, the last one revealed, and page 3, the first one
    // locked.
    SD::SaveList(SD::KEY_MINESTATES, std::vector<bool>(25, true));
    book->Show();
    const std::string story = RT::ToUpperAscii(std::string(dwarfKinds[2].description));
    EXPECT_EQ(item(2).labelName->text, "HILDA IRONHORN");
    EXPECT_EQ(item(2).labelCapacity->text, "CARRIES 6 NUGGETS");
    EXPECT_EQ(item(2).labelDescription->text, story);
    EXPECT_EQ(item(2).labelDescription->maxChars, static_cast<int>(story.size()));
    EXPECT_EQ(item(2).dorfSprite->spriteName, "dwarf2_portrait");
    EXPECT_TRUE(item(2).dorfSprite->gameObject().activeSelf());

    EXPECT_EQ(item(3).labelName->text, "?????");
    EXPECT_EQ(item(3).labelCapacity->text, "-");
    EXPECT_EQ(item(3).labelDescription->text, "");
    EXPECT_FALSE(item(3).dorfSprite->gameObject().activeSelf());
}

}  // namespace
}  // namespace gf
