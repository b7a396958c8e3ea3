// The band pool: every band of every run is drawn exactly once, and a run returns only when all are.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "raster/band_workers.h"

namespace {

TEST(BandWorkers, EveryBandRunsOnceBeforeRunReturns) {
    for (int threads : {1, 2, 4}) {
        BandWorkers workers(threads);
        EXPECT_EQ(workers.threads(), threads);
        std::vector<int> runs(16, 0);
        for (int run = 0; run < 3000; ++run) {
            struct Context {
                std::vector<int>* runs;
                std::atomic<int> started{0};
            } context{&runs};
            const int bands = 1 + run % 13;  // fewer, as many and more bands than threads
            workers.Run(
                bands,
                [](void* p, int band) {
                    auto* c = static_cast<Context*>(p);
                    ++c->started;
                    ++(*c->runs)[size_t(band)];
                },
                &context);
            ASSERT_EQ(context.started.load(), bands) << run;
            for (int band = 0; band < 16; ++band) {
                // Bands below `bands` have run once more in this run; reading them here also checks that
                // every helper had finished writing before Run returned.
                ASSERT_EQ(runs[size_t(band)], band < bands ? 1 : 0) << run << " band " << band;
            }
            std::fill(runs.begin(), runs.end(), 0);
        }
    }
}

}  // namespace
