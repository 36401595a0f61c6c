#pragma once

// Shared by the benchmarks that set their own number of repetitions, which the command line can change,
// and by those that print a ratio of two medians: the repetitions run interleaved, so a slow spell of
// the machine lands on both sides of the ratio.
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gf {

// Shows the usual table and keeps each benchmark's median real time, keyed "name" or "name/args".
class MedianKeeper : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                const std::string& args = run.run_name.args;
                medians[run.run_name.function_name + (args.empty() ? "" : "/" + args)] =
                    run.GetAdjustedRealTime();
            }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};

// Runs the benchmarks named on the command line, `repetitions` times each unless it asks for another
// number, interleaved, and returns their medians; nothing when the arguments were not understood.
inline std::optional<std::map<std::string, double>> runForMedians(int argc, char** argv, int repetitions) {
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string repeat = "--benchmark_repetitions=" + std::to_string(repetitions);
    // Later arguments, the command line's, win.
    args.insert(args.begin() + 1, {interleave.data(), repeat.data()});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return std::nullopt;
    MedianKeeper reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.medians;
}

}  // namespace gf
