#pragma once
// RatioReporter: the display chosen with --benchmark_format (console, json or csv), plus each case's
// real time per iteration, so that a benchmark executable can print how its cases compare after one
// run. --benchmark_out and --benchmark_out_format work as usual beside it.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::BenchmarkReporter {
  public:
    RatioReporter();
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // Prints "measured / base = R (target <= T): met" (or MISSED, or that a case did not run): on
    // standard output after a console display, on standard error after json or csv so that standard
    // output stays a valid document.
    void PrintRatio(const char* measured, const char* base, double target) const;
    // Prints "measured - base = D ns (target <= T ns): met" (or MISSED, or that a case did not run).
    void PrintDifference(const char* measured, const char* base, double targetNanoseconds) const;

  private:
    benchmark::BenchmarkReporter* display_;  // the library's default display, owned by the library
    bool console_;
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
