#pragma once

// What the benchmark programs share: a fixed random generator, the default command line (repetitions in
// random order, medians shown) and a reporter that keeps each benchmark's median counter, so that the
// ratios against the baseline can be printed after the table.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A small fixed generator, so every run works on the same data.
class BenchRandom
{
public:
    uint32_t Next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    int32_t Below(int32_t bound) { return static_cast<int32_t>(Next() % static_cast<uint32_t>(bound)); }
    float BelowF(float bound) { return bound * static_cast<float>(Next() % 65536u) / 65536.0f; }

private:
    uint32_t state_ = 12345u;
};

// The command line with the defaults put first, so that the user's own options override them.
class BenchArguments
{
public:
    BenchArguments(int argc, char** argv, int repetitions)
        : defaults_{"--benchmark_repetitions=" + std::to_string(repetitions),
                    "--benchmark_enable_random_interleaving=true", "--benchmark_report_aggregates_only=true"},
          arguments_(argv, argv + argc)
    {
        arguments_.insert(arguments_.begin() + 1,
                          {defaults_[0].data(), defaults_[1].data(), defaults_[2].data()});
        count_ = static_cast<int>(arguments_.size());
    }
    void Initialize() { benchmark::Initialize(&count_, arguments_.data()); }

private:
    std::string defaults_[3];
    std::vector<char*> arguments_;
    int count_ = 0;
};

// Keeps the median of one counter ("items_per_second", "bytes_per_second") of each benchmark, under the
// benchmark's function name followed by "/" and its arguments when it has any.
class MedianCounterReporter : public benchmark::ConsoleReporter
{
public:
    explicit MedianCounterReporter(std::string counterName) : counterName_(std::move(counterName)) {}

    std::map<std::string, double> medians;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto counter = run.counters.find(counterName_);
            if (run.aggregate_name != "median" || counter == run.counters.end() || counter->second.value <= 0)
                continue;
            const std::string& args = run.run_name.args;
            medians[run.run_name.function_name + (args.empty() ? "" : "/" + args)] = counter->second.value;
        }
    }

    // Seconds per item of a rate counter; 0 when the benchmark did not run.
    double SecondsPer(const std::string& name) const
    {
        const auto found = medians.find(name);
        return found != medians.end() ? 1.0 / found->second : 0;
    }

private:
    std::string counterName_;
};
