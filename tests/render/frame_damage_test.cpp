// The damage of a frame: rectangles inside the output that do not overlap and cover every call that
// differs from the frame before (its old and its new place), few of them, or the whole output.
#include "drawing/frame_damage.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {
// The hand-written rectangles and the random ranges below are fitted to this size, 518,400 pixels
// in all, so changing it means working the expected counts out again.
constexpr int kW = 540, kH = 960;

// Tests express a change through the key: equal key and bounds in both frames count as the same
// call, while a new key at the same bounds counts as a change.
FrameDamage::Call At(uint64_t key, DamageRect bounds) {
    FrameDamage::Call call;
    call.key = key;
    call.bounds = bounds;
    return call;
}

// Finishes `before`, begins `after` and returns its damage (false: draw all of it).
bool DamageOf(FrameDamage& damage, const std::vector<FrameDamage::Call>& before,
              const std::vector<FrameDamage::Call>& after, std::vector<DamageRect>& rects,
              uint64_t frameKey = 1) {
    // The earlier frame always gets frame key 1, so the default `frameKey` makes the two frames
    // comparable and any other value makes them differ.
    damage.Begin(kW, kH, 1);
    for (const FrameDamage::Call& call : before) damage.Add(call);
    damage.Finish();
    damage.Begin(kW, kH, frameKey);
    for (const FrameDamage::Call& call : after) damage.Add(call);
    // The second frame is left without Finish, so a caller can go on questioning it, as the Forget
    // check does; the next call here begins anew over it.
    return damage.Damage(rects);
}

// The rectangles do not overlap, lie in the output, and cover `changed`.
void ExpectCovers(const std::vector<DamageRect>& rects, const std::vector<DamageRect>& changed) {
    // Surplus area passes these checks, since they only demand that the changes are covered; how
    // tight the result is has to be tested by the caller.
    EXPECT_LE(rects.size(), FrameDamage::kMaxRects);
    const DamageRect output{0, 0, kW, kH};
    for (size_t i = 0; i < rects.size(); ++i) {
        EXPECT_FALSE(rects[i].empty());
        EXPECT_EQ(rects[i].Intersection(output), rects[i]);
        for (size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(rects[i].Intersects(rects[j])) << i << ", " << j;
    }
    for (const DamageRect& c : changed) {
        const DamageRect cut = c.Intersection(output);
        int64_t covered = 0;
        // Adding up the shares is exact only because the rectangles were checked above to be
        // disjoint; with overlaps, a pixel counted twice could hide a gap. A change at {-50, -50,
        // 30, 30} is cut to 30 × 30, so the shares must add up to 900.
        for (const DamageRect& r : rects) covered += r.Intersection(cut).area();
        EXPECT_EQ(covered, cut.area()) << c.x0 << ", " << c.y0;
    }
}

TEST(FrameDamageTest, WholeWithoutAFrameBeforeOrWithANewFrameKey) {
    FrameDamage damage;
    std::vector<DamageRect> rects;
    damage.Begin(kW, kH, 1);
    damage.Add(At(1, {0, 0, 10, 10}));
    EXPECT_FALSE(damage.Damage(rects));
    EXPECT_FALSE(DamageOf(damage, {At(1, {0, 0, 10, 10})}, {At(1, {0, 0, 10, 10})}, rects, 2));
    // True with no rectangles means that nothing has to be drawn, unlike false, which asks for
    // everything. The calls are the same as in the line above, so the frame key alone makes the
    // difference.
    EXPECT_TRUE(DamageOf(damage, {At(1, {0, 0, 10, 10})}, {At(1, {0, 0, 10, 10})}, rects));
    EXPECT_TRUE(rects.empty());
    damage.Forget();  // the kept picture is lost
    // Asked about the very frame that has just given true, so the new answer comes from Forget
    // alone.
    EXPECT_FALSE(damage.Damage(rects));
}

TEST(FrameDamageTest, ChangesApartStayApartAndNearOnesMerge) {
    const DamageRect still{0, 0, 540, 960};
    struct Case {
        const char* name;
        std::vector<FrameDamage::Call> before, after;
        std::vector<DamageRect> changed;
        size_t rects;
    };
    // Key 0 covers the whole output in two cases and must add nothing while unchanged. The near
    // pair has 3600 + 3300 = 6900 pixels and a common box of 120 × 60 = 7200, only 300 more. In
    // the inserted call's case, key 2 moves from second to third place in the list and still must
    // not count as changed.
    const std::vector<Case> cases = {
        {"one call moves: its old and new place in one",
         {At(0, still), At(1, {10, 10, 50, 50})},
         {At(0, still), At(2, {20, 12, 60, 52})},
         {{10, 10, 50, 50}, {20, 12, 60, 52}},
         1},
        {"two far corners change",
         {At(0, still), At(1, {0, 0, 40, 40}), At(2, {480, 900, 540, 960})},
         {At(0, still), At(3, {0, 0, 40, 40}), At(4, {480, 900, 540, 960})},
         {{0, 0, 40, 40}, {480, 900, 540, 960}},
         2},
        {"overlapping changes merge",
         {At(1, {100, 100, 300, 200}), At(2, {250, 150, 400, 400})},
         {At(3, {100, 100, 300, 200}), At(4, {250, 150, 400, 400})},
         {{100, 100, 300, 200}, {250, 150, 400, 400}},
         1},
        {"near changes merge when their box costs little more",
         {At(1, {100, 100, 160, 160}), At(2, {165, 100, 220, 160})},
         {At(3, {100, 100, 160, 160}), At(4, {165, 100, 220, 160})},
         {{100, 100, 160, 160}, {165, 100, 220, 160}},
         1},
        {"a call comes between equal ones",
         {At(1, {0, 0, 10, 10}), At(2, {500, 0, 540, 10})},
         {At(1, {0, 0, 10, 10}), At(5, {200, 400, 260, 460}), At(2, {500, 0, 540, 10})},
         {{200, 400, 260, 460}},
         1},
        {"the place of a call beyond the output is cut to it",
         {At(1, {-50, -50, 30, 30})},
         {At(2, {-50, -50, 30, 30})},
         {{0, 0, 30, 30}},
         1},
    };
    for (const Case& c : cases) {
        // A new object for each case keeps the frames of one from reaching the next.
        FrameDamage damage;
        std::vector<DamageRect> rects;
        ASSERT_TRUE(DamageOf(damage, c.before, c.after, rects)) << c.name;
        EXPECT_EQ(rects.size(), c.rects) << c.name;
        ExpectCovers(rects, c.changed);
    }
}

TEST(FrameDamageTest, ManyScatteredChangesBecomeAFewRectanglesCoveringThemAll) {
    std::mt19937 rng(3);
    for (int run = 0; run < 20; ++run) {
        std::vector<FrameDamage::Call> before, after;
        std::vector<DamageRect> changed;
        for (uint64_t i = 0; i < 60; ++i) {
            // The largest values end exactly on the output's edge, 519 + 21 = 540 and 939 + 21 =
            // 960, so no bounds need cutting here.
            const int x = int(rng() % 520), y = int(rng() % 940), w = 2 + int(rng() % 20),
                      h = 2 + int(rng() % 20);
            const DamageRect bounds{x, y, x + w, y + h};
            before.push_back(At(i, bounds));
            const bool changes = rng() % 4 == 0;
            // Adding 1000 gives a key that no call of the earlier frame has, as those stop at 59;
            // the bounds stay, so only the key tells of the change.
            after.push_back(At(changes ? 1000 + i : i, bounds));
            if (changes) changed.push_back(bounds);
        }
        FrameDamage damage;
        std::vector<DamageRect> rects;
        if (!DamageOf(damage, before, after, rects)) continue;  // merged past the whole-frame share
        ExpectCovers(rects, changed);
        // ExpectCovers would accept rectangles in a run where nothing changed; this line does not.
        EXPECT_EQ(rects.empty(), changed.empty());
    }
}

TEST(FrameDamageTest, DamageOverMostOfTheOutputDrawsAllOfIt) {
    FrameDamage damage;
    std::vector<DamageRect> rects;
    // Two thirds of the output, in two calls far apart whose bounding box is all of it.
    EXPECT_FALSE(DamageOf(damage, {At(1, {0, 0, 540, 320}), At(2, {0, 640, 540, 960})},
                          {At(3, {0, 0, 540, 320}), At(4, {0, 640, 540, 960})}, rects));
    // 300 + 260 of 960 rows is about 58 % of the output, against 67 % above. The bounding box is
    // the whole output both times, so the decision has to rest on the area of the separate
    // rectangles.
    EXPECT_TRUE(DamageOf(damage, {At(1, {0, 0, 540, 300}), At(2, {0, 700, 540, 960})},
                         {At(3, {0, 0, 540, 300}), At(4, {0, 700, 540, 960})}, rects));
    EXPECT_EQ(rects.size(), 2u);
}
}  // namespace
