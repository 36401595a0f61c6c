/*
 * Checks how the renderer is chosen at start-up and how a child process finds out whether a GPU
 * can be used. The choice is a plain function of the command line, SDL's hint and a verdict kept
 * in a file. The probe supplies that verdict: it starts a child, is polled until the child ends or
 * runs out of time, and writes the result for later starts. Shell scripts play the child here, so
 * no graphics driver is involved.
 */
#include "platform/RendererProbe.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "platform/TempFolder.h"

namespace gf {
namespace {

using namespace std::chrono_literals;

TEST(RendererProbeTest, TheCommandLineThenSdlsHintThenTheKeptVerdictDecide) {
    constexpr auto software = RendererKind::Software, gpu = RendererKind::Gpu;
    struct Case {
        std::string what;
        std::optional<RendererKind> asked;
        const char* hint;
        std::optional<RendererKind> verdict;
        RendererKind expected;
        bool probe;
    };
    // Only the first case asks for a probe: once any source has decided, there is nothing left to
    // find out. An empty hint is treated like a missing one, so the verdict beneath it still
    // counts.
    const Case cases[] = {
        {"nothing known yet: software while the probe asks", std::nullopt, nullptr, std::nullopt, software,
         true},
        {"the kept verdict", std::nullopt, nullptr, gpu, gpu, false},
        {"an empty hint counts for nothing", std::nullopt, "", software, software, false},
        {"SDL's hint over the verdict", std::nullopt, "software", gpu, software, false},
        {"a GL hint is SDL's to follow", std::nullopt, "opengl", software, gpu, false},
        {"the command line over everything", software, "opengl", gpu, software, false},
        {"the command line with nothing known", gpu, nullptr, std::nullopt, gpu, false},
    };
    for (const Case& c : cases) {
        RendererChoice choice = chooseRenderer(c.asked, c.hint, c.verdict);
        EXPECT_EQ(choice.kind, c.expected) << c.what;
        EXPECT_EQ(choice.probe, c.probe) << c.what;
    }
}

// The AMD name contains LLVM just as llvmpipe's does, so that word alone must not mark a renderer
// as software.
TEST(RendererProbeTest, TellsSoftwareRasterizersFromGpusByTheirOpenGlName) {
    const std::pair<std::string, bool> cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
    };
    for (const auto& [name, software] : cases)
        EXPECT_EQ(RendererProbe::isSoftwareRasterizer(name), software) << name;
}

TEST(RendererProbeTest, ReadsOnlyAVerdictItWrote) {
    TempFolder folder;
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before it is read back.
    auto write = [&](const std::string& text) {
        std::ofstream(folder / "renderer.txt", std::ios::trunc) << text;
        return RendererProbe::readVerdict(folder / "renderer.txt");
    };
    EXPECT_FALSE(RendererProbe::readVerdict(folder / "renderer.txt"));
    EXPECT_EQ(write("gpu\n"), RendererKind::Gpu);
    EXPECT_EQ(write("software"), RendererKind::Software);
    EXPECT_FALSE(write(""));
    LogCapture log;
    // An unknown word is refused and also logged.
    EXPECT_FALSE(write("opengl\n"));
    EXPECT_TRUE(log.contains("opengl"));
}

// Waits for the child as the frame loop would, a look each millisecond.
std::optional<RendererKind> pollUntilDone(RendererProbe& probe) {
    // The 20 seconds only keep a broken probe from hanging the test; the slowest child below is
    // cut off after 300 ms.
    auto giveUp = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < giveUp) {
        if (auto verdict = probe.poll()) return verdict;
        std::this_thread::sleep_for(1ms);
    }
    return std::nullopt;
}

// Exit code 0 alone means GPU. Other codes, a crash and a timeout come out as software, and that
// answer is written to the file as well.
TEST(RendererProbeTest, OnlyAChildThatFoundAGpuGivesTheGpuAndTheVerdictIsKept) {
    struct Case {
        std::string script;
        RendererKind expected;
    };
    const Case cases[] = {
        {"exit 0", RendererKind::Gpu},
        {"exit 1", RendererKind::Software},
        {"exit 2", RendererKind::Software},
        {"kill -SEGV $$", RendererKind::Software},  // a driver that crashes
        {"exec sleep 30", RendererKind::Software},  // or hangs past its time
    };
    for (const Case& c : cases) {
        TempFolder folder;
        LogCapture log;
        RendererProbe probe;
        // In the hanging case exec puts sleep in the shell's place, so ending the child leaves no
        // separate sleep behind.
        ASSERT_TRUE(probe.start({"/bin/sh", "-c", c.script}, folder / "renderer.txt", 300ms)) << c.script;
        EXPECT_EQ(pollUntilDone(probe), c.expected) << c.script;
        EXPECT_FALSE(probe.running()) << c.script;
        EXPECT_EQ(RendererProbe::readVerdict(folder / "renderer.txt"), c.expected) << c.script;
    }
}

// A line that already carries the probe's prefix is passed on unchanged, the others receive it,
// and a last line without a newline is not lost. The final line is the probe's own, logged after
// exit code 1.
TEST(RendererProbeTest, WhatTheChildPrintsIsPassedOnAsDetailLines) {
    TempFolder folder;
    LogCapture log;
    RendererProbe probe;
    ASSERT_TRUE(probe.start({"/bin/sh", "-c",
                             "echo '[RendererProbe] OpenGL draws with x' >&2; echo 'libEGL warning: y' >&2;"
                             "printf 'no newline' >&2; exit 1"},
                            folder / "renderer.txt"));
    pollUntilDone(probe);
    std::vector<std::string> details;
    for (const LogLine& line : log.lines())
        if (line.level == LogLevel::Detail) details.push_back(line.text);
    EXPECT_EQ(details, (std::vector<std::string>{"[RendererProbe] OpenGL draws with x",
                                                 "[RendererProbe] libEGL warning: y",
                                                 "[RendererProbe] no newline",
                                                 "[RendererProbe] Later starts draw with the software renderer"}));
}

TEST(RendererProbeTest, QuittingBeforeTheChildAnswersKeepsNoVerdict) {
    TempFolder folder;
    {
        // The probe is destroyed while its child is still asleep. Giving up early is not an
        // answer, so no file may appear, and a later start can ask again.
        RendererProbe probe;
        ASSERT_TRUE(probe.start({"/bin/sh", "-c", "exec sleep 30"}, folder / "renderer.txt"));
        EXPECT_FALSE(probe.poll());
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "renderer.txt"));

    LogCapture log;
    RendererProbe probe;
    // A program that cannot be started makes start itself fail, with the name in the log.
    EXPECT_FALSE(probe.start({(folder / "no-such-program").string()}, folder / "renderer.txt"));
    EXPECT_TRUE(log.contains("no-such-program"));
}

}  // namespace
}  // namespace gf
