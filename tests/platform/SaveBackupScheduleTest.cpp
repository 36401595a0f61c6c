/*
 * Feeds played seconds to a SaveBackupSchedule and counts the backup files that appear beside the
 * save.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/SaveBackupSchedule.h"
#include "platform/SqliteSaveStore.h"
#include "platform/TempFolder.h"

namespace gf {
namespace {

TEST(SaveBackupScheduleTest, BacksUpOncePerFiveMinutesOfPlayAndAtQuit) {
    TempFolder folder;
    const auto file = folder / "save.db";
    SqliteSaveStore store(file);
    SaveBackupSchedule schedule(store);
    // Counts from number 1 up to the first gap.
    auto backups = [&] {
        int n = 0;
        while (std::filesystem::exists(file.string() + ".backup-" + std::to_string(n + 1))) ++n;
        return n;
    };
    struct Step {
        std::optional<double> played;  // nothing: quit
        int backups;
    };
    // 299 + 1 reaches 300 s and makes the first backup. The tick of 1000 s makes only one more,
    // and the 0.016 after it none, so surplus time is not carried over.
    const Step steps[] = {{0.0, 0},    {299.0, 0}, {1.0, 1},         {299.5, 1},
                          {1000.0, 2}, {0.016, 2}, {std::nullopt, 3}};
    for (const Step& step : steps) {
        if (step.played) {
            schedule.tick(*step.played);
        } else {
            schedule.quit();
        }
        EXPECT_EQ(backups(), step.backups) << (step.played ? *step.played : -1.0);
    }
}

}  // namespace
}  // namespace gf
