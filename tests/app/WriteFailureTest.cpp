// Writes that start failing at any point of a run: the run ends cleanly with exit code 1, or plays on
// when only a backup failed, and the save keeps what was committed.
#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/FailingFileLayer.h"
#include "app/GameRun.h"
#include "core/Channels.h"
#include "core/SD.h"
#include "engine/Log.h"
#include "platform/SaveFileCheck.h"
#include "platform/SqliteSaveStore.h"
#include "platform/TempFolder.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
// Each point plays a whole 900-second run, and the address sanitizer slows those down, so fewer
// are tried under it.
constexpr int failurePoints = 10;
#else
constexpr int failurePoints = 40;
#endif

// Reads the file through a new store, so it sees what was committed and not what a run still held
// in memory. A key that is absent adds nothing.
int savedSum(const fs::path& save) {
    SqliteSaveStore store(save, SD::keyTypes());
    int sum = 0;
    for (const SaveKey<std::int32_t>& key : {SD::KEY_GOLD, SD::KEY_FORGE, SD::KEY_CONVEYOR})
        if (auto value = store.get(key.text())) sum += std::get<std::int32_t>(*value);
    return sum;
}

struct RunResult {
    int code;
    std::string err;
};

// Plays inside this process rather than through the binary, so the write counters of
// FailingFileLayer act on the run and can be read after it.
RunResult play(const fs::path& save) {
    Options options;
    options.headless = true;
    options.seconds = 900;  // backups at five, ten and fifteen minutes, and at quit
    options.seed = 3;
    options.save = save;
    std::ostringstream out, err;
    std::streambuf* realOut = std::cout.rdbuf(out.rdbuf());
    std::streambuf* realErr = std::cerr.rdbuf(err.rdbuf());
    LogCapture log;
    const int code = runGame(options);
    // Put back before the local streams are destroyed, or later output would go to dead buffers.
    std::cout.rdbuf(realOut);
    std::cerr.rdbuf(realErr);
    return {code, err.str()};
}

TEST(WriteFailureTest, WritesFailingFromAnyPointEndTheRunCleanlyAndKeepWhatWasCommitted) {
    TempFolder folder;
    const fs::path base = folder / "base.db";
    {
        SqliteSaveStore store(base, SD::keyTypes());
        store.put(SD::KEY_GOLD.text(), 100);
        store.put(SD::KEY_MINESTATES.text(), std::vector<bool>(100, true));
        store.commit();
    }
    FailingFileLayer layer;
    // Each run gets a folder of its own, so whatever it writes beside its save stays out of the
    // next run.
    auto freshCopy = [&](const std::string& name) {
        const fs::path save = folder / name / "save.db";
        fs::create_directories(save.parent_path());
        fs::copy_file(base, save);
        return save;
    };

    FailingFileLayer::writesSeen = 0;
    ASSERT_EQ(play(freshCopy("clean")).code, 0);
    const long writes = FailingFileLayer::writesSeen;
    // Were no writes counted, each failure point below would come out as 0.
    ASSERT_GT(writes, 10);

    std::set<int> codes;
    for (int i = 0; i < failurePoints; ++i) {
        // Spreads the points evenly over the clean run. With 200 writes and 40 points, run 0 fails
        // at once, run 1 after 5 writes and run 39 after 195.
        const long failFrom = i * writes / failurePoints;
        SCOPED_TRACE("writes fail after " + std::to_string(failFrom) + " of " + std::to_string(writes));
        const fs::path save = freshCopy("run" + std::to_string(i));
        FailingFileLayer::writesLeft = failFrom;
        const RunResult run = play(save);
        // Lifted before the checks, which open the save themselves, and before the next copy is
        // made.
        FailingFileLayer::writesLeft = LONG_MAX;

        codes.insert(run.code);
        EXPECT_TRUE(run.code == 0 || run.code == 1) << run.code;
        if (run.code == 1) {
            EXPECT_NE(run.err.find(save.string()), std::string::npos) << run.err;
            EXPECT_NE(run.err.find("full"), std::string::npos) << run.err;
        }
        EXPECT_EQ(findSaveDamage(save, SD::keyTypes()), std::nullopt);
        // A run that committed nothing leaves the base's 100 gold, so the sum may grow from there
        // but not fall below it.
        EXPECT_GE(savedSum(save), 100);
    }
    // At least one run must have failed, or the message checks above were never reached.
    EXPECT_TRUE(codes.count(1));
}

TEST(WriteFailureTest, AnExceptionInsideTheIngotsRideEndsTheRunCleanlyWithTheFileAsLastCommitted) {
    // A coffer that cannot take the ingot, heard inside the belt's ride routine.
    struct FailingCoffer {
        void deposit(int) { throw std::runtime_error("the coffer is jammed"); }
    } coffer;
    Subscriptions jammed;
    // Subscribed before the run starts, so the first ingot delivered to the coffer meets the
    // exception.
    jammed.listen<&FailingCoffer::deposit>(ConveyorBeltChannels::onDeposit, &coffer);
    TempFolder folder;
    const fs::path save = folder / "save.db";
    {
        SqliteSaveStore store(save, SD::keyTypes());
        // No mine: nothing but the forge's gold moves, so the file's total is known whenever it commits.
        store.put(SD::KEY_MINESTATES.text(), std::vector<bool>{false});
        store.put(SD::KEY_FORGE.text(), 100000);
        store.commit();
    }
    const RunResult run = play(save);
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("the coffer is jammed"), std::string::npos) << run.err;
    EXPECT_EQ(findSaveDamage(save, SD::keyTypes()), std::nullopt);
    // Gold may have left the forge by the last commit, but it is then on the belt: 99990 and 10
    // still add up to 100000.
    EXPECT_EQ(savedSum(save), 100000);
}

}  // namespace
}  // namespace gf
