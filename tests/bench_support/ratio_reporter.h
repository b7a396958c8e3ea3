#pragma once
// RatioReporter: the usual console output, plus each case's real time per iteration, so that a
// benchmark executable can print how its cases compare after one run.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    RatioReporter();
    void ReportRuns(const std::vector<Run>& runs) override;

    // Prints "measured / base = R (target <= T): met" (or MISSED, or that a case did not run).
    void PrintRatio(const char* measured, const char* base, double target) const;
    // Prints "measured - base = D ns (target <= T ns): met" (or MISSED, or that a case did not run).
    void PrintDifference(const char* measured, const char* base, double targetNanoseconds) const;

  private:
    std::map<std::string, double> nanoseconds_;
};

struct RatioTarget {
    const char* measured;
    const char* base;
    double target;
};

// A case that may cost at most `targetNanoseconds` more per iteration than its base.
struct DifferenceTarget {
    const char* measured;
    const char* base;
    double targetNanoseconds;
};

// The main of a benchmark executable held to ratios (and differences): runs the cases, then prints
// each ratio and each difference.
int RunBenchmarksWithRatios(int argc, char** argv, const std::vector<RatioTarget>& ratios,
                            const std::vector<DifferenceTarget>& differences = {});
