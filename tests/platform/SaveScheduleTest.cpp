/*
 * Checks when a SaveSchedule backs up its SqliteSaveStore, judged by the numbered files that
 * appear beside the save. Each test walks a table of steps: it writes to the store, reports played
 * seconds through frameEnded, then compares the number of backups with the one expected. The first
 * test also checks the mark on the newest backup, the second moves a real clock by hand.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/SaveSchedule.h"
#include "platform/SqliteSaveStore.h"
#include "platform/TempFolder.h"

namespace gf {
namespace {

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
    // Play time adds up: 299 + 1 reaches 300 and makes the first backup. No remainder is carried
    // over: 1000 seconds in one frame give one backup, and the 0.016 after it gives none.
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
        TempFolder folder;
        const auto file = folder / "save.db";
        SqliteSaveStore store(file);
        SaveSchedule schedule(store);
        if (c.purchase) schedule.purchased();
        auto backups = [&] {
            // Counts up to the first missing number, so a gap would hide the files after it.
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
            if (step.backups > 0) {
                EXPECT_EQ(SqliteSaveStore::isMarkedBackup(file.string() + ".backup-1"), step.newestMarked);
            }
        }
    }
}

// A headless run plays five minutes in a blink: its backups wait for a minute of the real clock too,
// and the quit still takes one.
TEST(SaveScheduleTest, AFastRunBacksUpAtMostOnceAMinuteOfRealTime) {
    TempFolder folder;
    const auto file = folder / "save.db";
    SqliteSaveStore store(file);
    auto now = std::chrono::steady_clock::time_point{};
    // The lambda reads now by reference, so setting the variable moves the schedule's clock
    // without sleeping.
    SaveSchedule schedule(store, SaveSchedule::headlessRealGap, [&] { return now; });
    auto backups = [&] {
        int n = 0;
        while (std::filesystem::exists(file.string() + ".backup-" + std::to_string(n + 1))) ++n;
        return n;
    };
    struct Step {
        double played;
        std::chrono::seconds real;  // of real time since the start
        int backups;
    };
    // Play time that is due waits for the real gap: the 3000 seconds at 0 s are backed up at 60 s,
    // on a frame of 0.016. At 90 s only 30 s have passed since then. At 500 s the gap is over, but
    // 299 played seconds fall short of 300.
    for (const Step step :
         {Step{3000.0, std::chrono::seconds(0), 0}, Step{300.0, std::chrono::seconds(59), 0},
          Step{0.016, std::chrono::seconds(60), 1}, Step{300.0, std::chrono::seconds(90), 1},
          Step{0.016, std::chrono::seconds(120), 2}, Step{299.0, std::chrono::seconds(500), 2}}) {
        now = std::chrono::steady_clock::time_point{} + step.real;
        store.put("gold", 1);
        schedule.frameEnded(step.played);
        EXPECT_EQ(backups(), step.backups) << step.real.count() << " s";
    }
    schedule.quit();
    EXPECT_EQ(backups(), 3);
}

}  // namespace
}  // namespace gf
