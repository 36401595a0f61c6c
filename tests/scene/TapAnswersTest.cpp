/*
 * Loads the scene from a save with known gold and forge stock, taps four objects in turn and
 * checks the line the short notice shows for each. The dwarf is made at run time, so it is
 * searched for only after the scene has played a moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SD.h"
#include "engine/SceneManager.h"
#include "engine/Sprite.h"
#include "mining/DwarfMovement.h"
#include "mining/MinecartTrain.h"
#include "scene/SceneTest.h"
#include "ui/ShortNotice.h"

namespace gf {
namespace {

using TapAnswersTest = SceneTest;

// A tap on the forge, the coffer, the train or a dwarf says what it is and its figures as they stand.
TEST_F(TapAnswersTest, TheForgeTheCofferTheTrainAndADwarfAnswerATapWithTheirFigures) {
    SD::Save(SD::KEY_GOLD, 412'000);
    SD::Save(SD::KEY_FORGE, 852);
    load();
    play(0.1);
    GameObject& notice = controls->hud.shortNotice;
    const TextLabel& line = *controls->hud.root.GetComponent<ShortNotice>()->line;
    EXPECT_FALSE(notice.activeSelf());
    std::vector<DwarfMovement*> dwarves;
    for (GameObject* root : SceneManager::active()->roots()) root->GetComponentsInChildren(dwarves);
    ASSERT_EQ(dwarves.size(), 1u);  // the first mine's, made at run time

    // The texts in starts and ends pin the known parts of a line, such as $412K for 412,000 gold,
    // and leave the rates between them open.
    struct Case {
        const char* what;
        GameObject& target;
        Vec3 at;
        std::string starts, ends;
    };
    const Case cases[] = {
        {"forge", controls->forge, {0, 0.8f, 0}, "THE FORGE: ", " GOLD/S, 852 WAITING"},
        {"coffer", controls->coffer, {0, 0.6f, 0}, "THE COFFER: $412K, +", " GOLD/S"},
        {"train", controls->train.gameObject(), {0, -3.0f, 0}, "THE TRAIN: ", "S"},
        {"dwarf", dwarves.front()->gameObject(), {0, 0.45f, 0}, "BORIN LAMPBEARD: 5 GOLD A TRIP", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tap(c.target, c.at);
        EXPECT_TRUE(notice.activeSelf());
        EXPECT_TRUE(line.text.starts_with(c.starts) && line.text.ends_with(c.ends)) << line.text;
    }
    // The notice has to go away by itself: no tap comes between the last answer and this check.
    play(3);
    EXPECT_FALSE(notice.activeSelf());
}

}  // namespace
}  // namespace gf
