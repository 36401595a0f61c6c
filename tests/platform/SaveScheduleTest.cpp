/*
 * Plays runs of different lengths against a SaveSchedule and checks after each step how many
 * backups exist and whether the newest is marked.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/SaveSchedule.h"
#include "platform/SqliteSaveStore.h"
#include "platform/TempFolder.h"

namespace gf {
namespace {

// The time adds up to 300 s for the first backup, and a single frame of 1000 s still makes only
// one. A run of 10 s gets an unmarked backup at quit, while the same run with a purchase gets a
// marked one.
TEST(SaveScheduleTest, BacksUpOncePerFiveMinutesOfPlayAndAtQuitMarkingRunsWorthKeeping) {
    struct Step {
        std::optional<double> played;  // nothing: quit
        int backups;
        bool newestMarked;
    };
    struct Case {
        const char* name;
        bool purchase;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {"a long run",
         false,
         {{0.0, 0, false},
          {299.0, 0, false},
          {1.0, 1, true},
          {299.5, 1, true},
          {1000.0, 2, true},
          {0.016, 2, true},
          {std::nullopt, 3, true}}},
        {"a short look", false, {{10.0, 0, false}, {std::nullopt, 1, false}}},
        {"a short run with a purchase", true, {{10.0, 0, false}, {std::nullopt, 1, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case has its own folder, as backups left by the one before would be counted too.
        TempFolder folder;
        const auto file = folder / "save.db";
        SqliteSaveStore store(file);
        SaveSchedule schedule(store);
        if (c.purchase) schedule.purchased();
        auto backups = [&] {
            int n = 0;
            while (std::filesystem::exists(file.string() + ".backup-" + std::to_string(n + 1))) ++n;
            return n;
        };
        for (const Step& step : c.steps) {
            store.put("gold", 1);
            if (step.played) {
                schedule.frameEnded(*step.played);
            } else {
                schedule.quit();
            }
            EXPECT_EQ(backups(), step.backups) << (step.played ? *step.played : -1.0);
            // Before the first backup there is no file whose mark could be read. Number 1 is the
            // newest.
            if (step.backups > 0) {
                EXPECT_EQ(SqliteSaveStore::isMarkedBackup(file.string() + ".backup-1"), step.newestMarked);
            }
        }
    }
}

}  // namespace
}  // namespace gf
