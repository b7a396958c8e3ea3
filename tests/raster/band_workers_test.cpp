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
                int threads;
                std::atomic<int> started{0}, badWorker{0};
            } context{&runs, threads};
            const int bands = 1 + run % 13;  // fewer, as many and more bands than threads
            workers.Run(
                bands,
                [](void* p, int band, int worker) {
                    auto* c = static_cast<Context*>(p);
                    ++c->started;
                    if (worker < 0 || worker >= c->threads) ++c->badWorker;
                    ++(*c->runs)[size_t(band)];
                },
                &context);
            ASSERT_EQ(context.started.load(), bands) << run;
            ASSERT_EQ(context.badWorker.load(), 0) << run;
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
