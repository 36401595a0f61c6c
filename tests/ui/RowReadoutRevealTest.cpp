/*
 * Saves growing lists of owned mines and checks, one second of scene time after each, which row
 * read-outs are switched on.
 */
#include <gtest/gtest.h>

#include "core/SD.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"
#include "ui/RowReadoutReveal.h"

namespace gf {
namespace {

TEST(RowReadoutRevealTest, ShowsTheReadoutsOfRowsThatHaveAMineWithinASecondOfTheirFirst) {
    MemorySaveStore store;
    SD::setStore(&store);
    Scene scene;
    auto& reveal = scene.CreateObject("rates").AddComponent<RowReadoutReveal>();
    // Created active, so the case with no mines shows that the component hides them itself.
    for (int row = 0; row < 3; ++row) reveal.readouts.push_back(&scene.CreateObject("row"));
    auto shown = [&] {
        std::vector<bool> active;
        for (GameObject* r : reveal.readouts) active.push_back(r->activeSelf());
        return active;
    };
    // A row holds ten mines and shows from its first: 10 mines still mean row 0 alone, the 11th
    // brings in row 1.
    const std::pair<int, std::vector<bool>> cases[] = {
        {0, {false, false, false}}, {1, {true, false, false}}, {10, {true, false, false}},
        {11, {true, true, false}},  {30, {true, true, true}},
    };
    for (const auto& [owned, expected] : cases) {
        SD::SaveList(SD::KEY_MINESTATES, std::vector<bool>(static_cast<std::size_t>(owned), true));
        // One second is the longest that a new mine may take to show.
        scene.Step(1.0f);
        EXPECT_EQ(shown(), expected) << owned << " mines";
    }
    SD::setStore(nullptr);
}

}  // namespace
}  // namespace gf
