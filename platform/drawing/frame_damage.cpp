/*
 * Compares the calls of two successive frames and reduces what differs to a few rectangles. Begin
 * and the Adds fill the current list, Damage and SamePrefix read it against the previous one, and
 * Finish makes it the previous one, so both questions have to be asked before Finish. Merge does
 * the reduction, taking in one rectangle at a time and leaving a set without overlaps.
 */
#include "drawing/frame_damage.h"

#include <algorithm>
#include <cstddef>

bool DamageRect::Intersects(const DamageRect& o) const {
    return !Intersection(o).empty();
}

DamageRect DamageRect::Intersection(const DamageRect& o) const {
    // Rectangles that do not meet give crossed edges, such as x0 = 20 and x1 = 10, which empty()
    // reports as empty.
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

void DamageRect::Add(const DamageRect& o) {
    if (o.empty()) return;
    if (empty()) {
        *this = o;
        return;
    }
    x0 = std::min(x0, o.x0), y0 = std::min(y0, o.y0), x1 = std::max(x1, o.x1), y1 = std::max(y1, o.y1);
}

void FrameDamage::Begin(int width, int height, uint64_t frameKey) {
    current_.clear();
    width_ = width, height_ = height, frameKey_ = frameKey;
}

bool FrameDamage::Same(const Call& a, const Call& b) {
    // A texture freed since can have left its address to a new one: the weak pointers tell them apart.
    return a.key == b.key && a.bounds == b.bounds && a.texture.lock() == b.texture.lock();
}

namespace {
DamageRect Bounding(DamageRect a, const DamageRect& b) {
    a.Add(b);
    return a;
}

// What the bounding box of `a` and `b` costs to draw beyond drawing them apart (0 or less: no more).
int64_t MergeCost(const DamageRect& a, const DamageRect& b) {
    // Two 10 × 10 squares side by side with 90 pixels between them have a 110 × 10 box: 1100 - 200
    // - 4096 is below 0, so they are merged.
    return Bounding(a, b).area() - a.area() - b.area() - FrameDamage::kRegionCost;
}
}  // namespace

void FrameDamage::Merge(std::vector<DamageRect>& rects, DamageRect rect) {
    // The grown rectangle can reach ones already passed over, so the search starts again after
    // each merge; it ends because each merge removes one from the list.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = rects.begin(); it != rects.end(); ++it)
            if (it->Intersects(rect) || MergeCost(*it, rect) <= 0) {
                rect.Add(*it);
                rects.erase(it);
                merged = true;
                break;
            }
    }
    rects.push_back(rect);
    if (rects.size() <= kMaxRects) return;
    size_t bestI = 0, bestJ = 1;
    int64_t best = MergeCost(rects[0], rects[1]);
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j)
            if (const int64_t cost = MergeCost(rects[i], rects[j]); cost < best)
                best = cost, bestI = i, bestJ = j;
    const DamageRect pair = Bounding(rects[bestI], rects[bestJ]);
    // bestJ is above bestI, so erasing it first leaves bestI valid.
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestJ));
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestI));
    Merge(rects, pair);
}

bool FrameDamage::Damage(std::vector<DamageRect>& rects) const {
    rects.clear();
    if (!previousValid_ || frameKey_ != previousKey_) return false;
    const DamageRect output{0, 0, width_, height_};
    const auto add = [&](const Call& call) {
        const DamageRect cut = call.bounds.Intersection(output);
        if (!cut.empty()) Merge(rects, cut);
    };
    const size_t n = previous_.size(), m = current_.size();
    if (n == m) {
        for (size_t i = 0; i < n; ++i)
            if (!Same(previous_[i], current_[i])) {
                add(previous_[i]);
                add(current_[i]);
            }
    } else {
        // The end match is held to what the start match left of the shorter list, so no call is
        // matched twice: A A against A A A gives start 2 and end 0, and the third A is damage.
        size_t start = 0, end = 0;
        while (start < std::min(n, m) && Same(previous_[start], current_[start])) ++start;
        while (end < std::min(n, m) - start && Same(previous_[n - 1 - end], current_[m - 1 - end])) ++end;
        for (size_t i = start; i < n - end; ++i) add(previous_[i]);
        for (size_t i = start; i < m - end; ++i) add(current_[i]);
    }
    int64_t area = 0;
    for (const DamageRect& r : rects) area += r.area();
    return double(area) <= kWholeShare * double(width_) * double(height_);
}

size_t FrameDamage::SamePrefix() const {
    if (!previousValid_ || frameKey_ != previousKey_) return 0;
    const size_t n = std::min(previous_.size(), current_.size());
    size_t same = 0;
    while (same < n && Same(previous_[same], current_[same])) ++same;
    return same;
}

void FrameDamage::Finish() {
    std::swap(previous_, current_);
    current_.clear();
    previousKey_ = frameKey_;
    previousValid_ = true;
}
