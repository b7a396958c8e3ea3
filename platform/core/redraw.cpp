/*
 * Counts requests in one atomic; relaxed order suffices because only the number itself matters.
 */
#include "core/redraw.h"

#include <atomic>

namespace {
std::atomic<uint64_t> g_requests{0};
}  // namespace

void Redraw::Request() {
    g_requests.fetch_add(1, std::memory_order_relaxed);
}

uint64_t Redraw::requests() {
    return g_requests.load(std::memory_order_relaxed);
}
