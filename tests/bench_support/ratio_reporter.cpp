/*
 * Collects the real times of benchmark cases while passing the reports on to the library's own
 * display, then compares pairs of cases against targets. The library calls the three overrides
 * during the run; ReportRuns fills the map of times by case name, which the two print methods read
 * afterwards. A missed target changes only the printed line, so the process still returns 0.
 */
#include "ratio_reporter.h"

#include <cstdio>

RatioReporter::RatioReporter()
    : display_(benchmark::CreateDefaultDisplayReporter()),
      console_(dynamic_cast<benchmark::ConsoleReporter*>(display_) != nullptr) {}

bool RatioReporter::ReportContext(const Context& context) {
    return display_->ReportContext(context);
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    display_->ReportRuns(runs);
    // Failed runs and aggregates such as a mean are skipped; repeated runs under one name
    // overwrite each other, so the last one counts. Times arrive in the run's own unit: 250 µs
    // becomes 250 * 1e9 / 1e6 = 250,000 ns.
    for (const Run& run : runs)
        if (!run.error_occurred && run.run_type == Run::RT_Iteration)
            nanoseconds_[run.benchmark_name()] = run.GetAdjustedRealTime() *
                                                 benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                                 benchmark::GetTimeUnitMultiplier(run.time_unit);
}

void RatioReporter::Finalize() {
    display_->Finalize();
}

void RatioReporter::PrintRatio(const char* measured, const char* base, double target) const {
    std::FILE* out = console_ ? stdout : stderr;
    const auto m = nanoseconds_.find(measured), b = nanoseconds_.find(base);
    if (m == nanoseconds_.end() || b == nanoseconds_.end()) {
        std::fprintf(out, "%s / %s: not measured in this run\n", measured, base);
        return;
    }
    const double ratio = m->second / b->second;
    std::fprintf(out, "%s / %s = %.3f (target <= %g): %s\n", measured, base, ratio, target,
                 ratio <= target ? "met" : "MISSED");
}

void RatioReporter::PrintDifference(const char* measured, const char* base, double targetNanoseconds) const {
    std::FILE* out = console_ ? stdout : stderr;
    const auto m = nanoseconds_.find(measured), b = nanoseconds_.find(base);
    if (m == nanoseconds_.end() || b == nanoseconds_.end()) {
        std::fprintf(out, "%s - %s: not measured in this run\n", measured, base);
        return;
    }
    // Negative when the measured case is the faster one, which meets a target of zero or more.
    const double difference = m->second - b->second;
    std::fprintf(out, "%s - %s = %.1f ns (target <= %g ns): %s\n", measured, base, difference,
                 targetNanoseconds, difference <= targetNanoseconds ? "met" : "MISSED");
}

int RunBenchmarksWithRatios(int argc, char** argv, const std::vector<RatioTarget>& ratios,
                            const std::vector<DifferenceTarget>& differences) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Must follow Initialize: the constructor gets the display that the parsed flags select.
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::fflush(stdout);
    benchmark::Shutdown();
    for (const RatioTarget& r : ratios) reporter.PrintRatio(r.measured, r.base, r.target);
    for (const DifferenceTarget& d : differences)
        reporter.PrintDifference(d.measured, d.base, d.targetNanoseconds);
    return 0;
}
