#pragma once
// The pixels of a convex polygon (a triangle, or a turned rectangle), row by row. Corners sit on a grid
// of 1/256 pixel and the edges are tested in exact integers, so a pixel centre on an edge that two
// shapes share belongs to one of them only: to the shape the edge is a top or left edge of. A polygon
// reaching far beyond any target is first cut to a square of 2^20 pixels about the origin, the same way
// for every shape along an edge, so that edges stay shared.
#include <algorithm>
#include <cstdint>

#include "raster/rasterizer.h"

class ConvexSpans {
  public:
    struct Point {
        double x = 0, y = 0;
    };
    static constexpr int kMostCorners = 4;

    // The polygon of `count` (3 to kMostCorners) corners in output pixels, in order either way round;
    // false when it has no area or a corner is NaN or infinite.
    bool Set(const Point* corners, int count);

    // The polygon's bounds, whatever part of it is drawn: pixels [left, right) × [top, bottom).
    int64_t left() const { return left_; }
    int64_t top() const { return top_; }
    int64_t right() const { return right_; }
    int64_t bottom() const { return bottom_; }

    // Calls row(y, begin, end) for each row of `cut` the polygon covers, [begin, end) being its pixels.
    template <typename Row>
    void ForEachRow(const RasterRect& cut, Row&& row) const;

  private:
    static constexpr int64_t kSub = 256;  // grid steps per pixel
    static constexpr int kMostEdges = kMostCorners + 4;

    // E(P) = a × P.x + b × P.y + c >= least inside: least 0 on a top or left edge, else 1.
    struct Edge {
        int64_t a = 0, b = 0, c = 0, least = 0;
    };
    // An edge along the rows of a cut: its value at the cut's first column, the step from column to
    // column and from row to row.
    struct Walk {
        int64_t at = 0, step = 0, down = 0, least = 0;
        double inverse = 0;
        // Narrows [begin, end) (columns from the cut's first) to where this edge lets pixels in.
        void Cut(int64_t& begin, int64_t& end) const {
            if (begin >= end) return;
            if (step == 0) {
                if (at < least) end = begin;
                return;
            }
            // Where at + step × k crosses `least`: estimated in doubles, kept in [begin, end], then made
            // exact.
            const double estimate = static_cast<double>(least - at) * inverse;
            int64_t k = static_cast<int64_t>(std::clamp(estimate, double(begin), double(end)));
            const auto inside = [&](int64_t i) { return at + step * i >= least; };
            if (step > 0) {  // the first k inside
                while (k > begin && inside(k - 1)) --k;
                while (k < end && !inside(k)) ++k;
                begin = k;
            } else {  // the first k outside
                while (k > begin && !inside(k - 1)) --k;
                while (k < end && inside(k)) ++k;
                end = k;
            }
        }
    };
    Walk Start(const Edge& e, int64_t x, int64_t y) const;

    Edge edges_[kMostEdges];
    int count_ = 0;
    int64_t left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;  // pixels [left, right) × [top, bottom)
};

template <typename Row>
void ConvexSpans::ForEachRow(const RasterRect& cut, Row&& row) const {
    const int64_t x0 = std::max<int64_t>(cut.x0, left_), x1 = std::min<int64_t>(cut.x1, right_);
    const int64_t y0 = std::max<int64_t>(cut.y0, top_), y1 = std::min<int64_t>(cut.y1, bottom_);
    if (x0 >= x1 || y0 >= y1) return;
    Walk walks[kMostEdges];
    for (int i = 0; i < count_; ++i) walks[i] = Start(edges_[i], x0, y0);
    for (int64_t y = y0; y < y1; ++y) {
        int64_t from = 0, to = x1 - x0;
        for (int i = 0; i < count_; ++i) {
            walks[i].Cut(from, to);
            walks[i].at += walks[i].down;
        }
        if (from < to) row(static_cast<int>(y), static_cast<int>(x0 + from), static_cast<int>(x0 + to));
    }
}
