#include "raster/convex_spans.h"

#include <cmath>

namespace {

int64_t FloorDiv(int64_t n, int64_t d) {
    return n / d - ((n % d != 0) && ((n < 0) != (d < 0)));
}

// Half the side of the square polygons are cut to, in pixels.
constexpr double kReach = 1 << 20;

using Point = ConvexSpans::Point;

struct Corner {
    int64_t x = 0, y = 0;
};

// Where segment p-q meets the line where coordinate `axis` (0 for x, 1 for y) is `at`. Worked out from
// the two ends in one fixed order, so that the shapes on either side of a segment cut it alike.
Point Crossing(Point p, Point q, int axis, double at) {
    if (p.x > q.x || (p.x == q.x && p.y > q.y)) std::swap(p, q);
    const double pa = axis ? p.y : p.x, qa = axis ? q.y : q.x;
    const double t = (at - pa) / (qa - pa);
    return axis ? Point{p.x + (q.x - p.x) * t, at} : Point{at, p.y + (q.y - p.y) * t};
}

// The polygon cut to the square [-kReach, kReach]², one side after another; the count of corners kept.
int ClipToReach(const Point* corners, int count, Point* out) {
    Point a[16], b[16];
    int n = count;
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(corners[i].x) || !std::isfinite(corners[i].y)) return 0;
        a[i] = corners[i];
    }
    for (int side = 0; side < 4; ++side) {
        const int axis = side / 2;
        const double bound = side % 2 ? kReach : -kReach;
        const auto inside = [&](const Point& p) {
            const double v = axis ? p.y : p.x;
            return side % 2 ? v <= bound : v >= bound;
        };
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const Point &p = a[i], &q = a[(i + 1) % n];
            if (inside(p)) b[m++] = p;
            if (inside(p) != inside(q)) b[m++] = Crossing(p, q, axis, bound);
        }
        n = m;
        std::copy(b, b + m, a);
        if (n == 0) return 0;
    }
    std::copy(a, a + n, out);
    return n;
}

}  // namespace

bool ConvexSpans::Set(const Point* corners, int count) {
    bool near = true;
    for (int i = 0; i < count; ++i)
        near = near && std::abs(corners[i].x) <= kReach && std::abs(corners[i].y) <= kReach;
    Point clipped[kMostEdges];
    const int kept = near ? count : ClipToReach(corners, count, clipped);
    if (kept < 3) return false;
    const Point* keptCorners = near ? corners : clipped;
    Corner grid[kMostEdges];
    for (int i = 0; i < kept; ++i) {
        grid[i] = {static_cast<int64_t>(std::floor(keptCorners[i].x * kSub + 0.5)),
                   static_cast<int64_t>(std::floor(keptCorners[i].y * kSub + 0.5))};
    }
    int64_t twice = 0;  // twice the signed area
    for (int i = 0; i < kept; ++i) {
        const Corner &p = grid[i], &q = grid[(i + 1) % kept];
        twice += p.x * q.y - q.x * p.y;
    }
    if (twice == 0) return false;
    count_ = 0;
    int64_t minX = grid[0].x, maxX = minX, minY = grid[0].y, maxY = minY;
    for (int i = 0; i < kept; ++i) {
        // Walked so that the inside is where every E is positive; edges of no length are left out.
        const Corner& from = twice > 0 ? grid[i] : grid[(i + 1) % kept];
        const Corner& to = twice > 0 ? grid[(i + 1) % kept] : grid[i];
        minX = std::min(minX, grid[i].x), maxX = std::max(maxX, grid[i].x);
        minY = std::min(minY, grid[i].y), maxY = std::max(maxY, grid[i].y);
        if (from.x == to.x && from.y == to.y) continue;
        Edge& e = edges_[count_++];
        e.a = from.y - to.y;
        e.b = to.x - from.x;
        e.c = -e.b * from.y - e.a * from.x;
        e.least = (e.a > 0 || (e.a == 0 && e.b > 0)) ? 0 : 1;
    }
    // Pixels whose centre (256 x + 128) lies within the corners' bounds.
    left_ = -FloorDiv(-(minX - kSub / 2), kSub);
    top_ = -FloorDiv(-(minY - kSub / 2), kSub);
    right_ = FloorDiv(maxX - kSub / 2, kSub) + 1;
    bottom_ = FloorDiv(maxY - kSub / 2, kSub) + 1;
    return true;
}

ConvexSpans::Walk ConvexSpans::Start(const Edge& e, int64_t x, int64_t y) const {
    const int64_t step = e.a * kSub;
    return {e.a * (x * kSub + kSub / 2) + e.b * (y * kSub + kSub / 2) + e.c, step, e.b * kSub, e.least,
            step != 0 ? 1.0 / static_cast<double>(step) : 0};
}
