/*
 * Compares the draw calls of the current frame with those of the last finished one and reduces the
 * differences to a single rectangle. A frame goes through Begin, its Adds, Damage and then Finish
 * in that order: Finish swaps the two call lists and empties the current one, so Damage has
 * nothing left to compare after it.
 */
#include "render/frame_damage.h"

#include <algorithm>

bool DamageRect::Intersects(const DamageRect& o) const {
    return !Intersection(o).empty();
}

bool DamageRect::Contains(const DamageRect& o) const {
    return o.empty() || (x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1);
}

DamageRect DamageRect::Intersection(const DamageRect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

void DamageRect::Add(const DamageRect& o) {
    // An empty rectangle still has corners, which would stretch the box if they reached the min
    // and max below.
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

std::optional<DamageRect> FrameDamage::Damage() const {
    if (!previousValid_ || frameKey_ != previousKey_) return std::nullopt;
    DamageRect damage;
    const size_t n = previous_.size(), m = current_.size();
    if (n == m) {
        for (size_t i = 0; i < n; ++i)
            if (!Same(previous_[i], current_[i])) {
                damage.Add(previous_[i].bounds);
                damage.Add(current_[i].bounds);
            }
    } else {
        // Taking `start` off the limit keeps the matched tail from overlapping the matched head.
        // For A B C becoming A X B C, start is 1 and end is 2, so only X is damage.
        size_t start = 0, end = 0;
        while (start < std::min(n, m) && Same(previous_[start], current_[start])) ++start;
        while (end < std::min(n, m) - start && Same(previous_[n - 1 - end], current_[m - 1 - end])) ++end;
        for (size_t i = start; i < n - end; ++i) damage.Add(previous_[i].bounds);
        for (size_t i = start; i < m - end; ++i) damage.Add(current_[i].bounds);
    }
    if (damage.empty()) return damage;
    // Growing over one call can make the box cut another, so the passes repeat until none adds
    // anything.
    for (bool grown = true; grown;) {
        grown = false;
        for (const Call& call : current_)
            if (!call.cutExact && damage.Intersects(call.bounds) && !damage.Contains(call.bounds)) {
                damage.Add(call.bounds);
                grown = true;
            }
    }
    if (double(damage.area()) > kWholeShare * double(width_) * double(height_)) return std::nullopt;
    return damage;
}

void FrameDamage::Finish() {
    // Swapping keeps the storage of both lists for the following frames.
    std::swap(previous_, current_);
    current_.clear();
    previousKey_ = frameKey_;
    previousValid_ = true;
}
