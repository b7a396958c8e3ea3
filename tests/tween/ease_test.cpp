// Every ease against the standard curves; names as scene files give them.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tween/ease.h"

namespace {
// Compares EaseValue with a table of reference values and checks that ease names convert both
// ways. Each row pairs an ease with its values at three inner points, and the same table drives
// the curve test and the name round trip, so a new row is covered by both. The ends of a curve are
// not in the table because they are 0 and 1 for every row.
struct EaseCase {
    Ease ease;
    std::array<double, 3> at;  // values at t = 0.25, 0.5, 0.75
};

// Worked out independently from the standard formulas (Back overshoot 1.70158, InOutBack 1.70158 * 1.525,
// Elastic periods 0.3 and 0.45, Bounce 7.5625 / 2.75).
const EaseCase kCases[] = {
    {Ease::Linear, {0.25, 0.5, 0.75}},
    {Ease::InSine, {0.0761204675, 0.292893219, 0.617316568}},
    {Ease::OutSine, {0.382683432, 0.707106781, 0.923879533}},
    {Ease::InOutSine, {0.146446609, 0.5, 0.853553391}},
    {Ease::InQuad, {0.0625, 0.25, 0.5625}},
    {Ease::OutQuad, {0.4375, 0.75, 0.9375}},
    {Ease::InOutQuad, {0.125, 0.5, 0.875}},
    {Ease::InCubic, {0.015625, 0.125, 0.421875}},
    {Ease::OutCubic, {0.578125, 0.875, 0.984375}},
    {Ease::InOutCubic, {0.0625, 0.5, 0.9375}},
    {Ease::InQuart, {0.00390625, 0.0625, 0.31640625}},
    {Ease::OutQuart, {0.68359375, 0.9375, 0.99609375}},
    {Ease::InOutQuart, {0.03125, 0.5, 0.96875}},
    {Ease::InQuint, {0.0009765625, 0.03125, 0.237304688}},
    {Ease::OutQuint, {0.762695312, 0.96875, 0.999023438}},
    {Ease::InOutQuint, {0.015625, 0.5, 0.984375}},
    {Ease::InExpo, {0.00552427173, 0.03125, 0.176776695}},
    {Ease::OutExpo, {0.823223305, 0.96875, 0.994475728}},
    {Ease::InOutExpo, {0.015625, 0.5, 0.984375}},
    {Ease::InCirc, {0.0317541634, 0.133974596, 0.338562172}},
    {Ease::OutCirc, {0.661437828, 0.866025404, 0.968245837}},
    {Ease::InOutCirc, {0.0669872981, 0.5, 0.933012702}},
    {Ease::InBack, {-0.0641365625, -0.0876975, 0.182590312}},
    {Ease::OutBack, {0.817409688, 1.0876975, 1.06413656}},
    {Ease::InOutBack, {-0.0996818437, 0.5, 1.09968184}},
    {Ease::InElastic, {-0.00552427173, -0.015625, 0.0883883476}},
    {Ease::OutElastic, {0.911611652, 1.015625, 1.00552427}},
    {Ease::InOutElastic, {0.0119694444, 0.5, 0.988030556}},
    {Ease::InBounce, {0.02734375, 0.234375, 0.52734375}},
    {Ease::OutBounce, {0.47265625, 0.765625, 0.97265625}},
    {Ease::InOutBounce, {0.1171875, 0.5, 0.8828125}},
};

// Example for OutBack at 0.5: 1 + 2.70158 * (-0.5)^3 + 1.70158 * (-0.5)^2 = 1.0876975, past the
// end value as that curve should be.
TEST(EaseTest, EveryCurveMatchesTheStandardFormula) {
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)));
        // The ends are compared exactly. A bare exponential would miss them: 2^(10 * (0 - 1)) is
        // about 0.001, not 0.
        EXPECT_EQ(EaseValue(c.ease, 0), 0.0f);
        EXPECT_EQ(EaseValue(c.ease, 1), 1.0f);
        // The three inputs are exact in binary, so the tolerance only has to absorb rounding
        // inside the curve.
        EXPECT_NEAR(EaseValue(c.ease, 0.25f), c.at[0], 2e-6);
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.at[1], 2e-6);
        EXPECT_NEAR(EaseValue(c.ease, 0.75f), c.at[2], 2e-6);
    }
}

TEST(EaseTest, UnsetIsTheDefaultOutQuad) {
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
    for (float t : {0.1f, 0.5f, 0.9f}) EXPECT_EQ(EaseValue(Ease::Unset, t), EaseValue(Ease::OutQuad, t));
}

TEST(EaseTest, NamesAreReadWhateverTheirLetterCase) {
    for (const EaseCase& c : kCases) EXPECT_EQ(EaseFromName(EaseName(c.ease)), c.ease);
    EXPECT_EQ(EaseFromName("OutBack"), Ease::OutBack);
    EXPECT_EQ(EaseFromName("inBack"), Ease::InBack);
    EXPECT_EQ(EaseFromName("INOUTQUART"), Ease::InOutQuart);
    // The whole name has to match: a part of a name, a trailing space or an empty text gives
    // nullopt, and choosing a fallback is left to the caller.
    EXPECT_EQ(EaseFromName("Back"), std::nullopt);
    EXPECT_EQ(EaseFromName("OutBack "), std::nullopt);
    EXPECT_EQ(EaseFromName(""), std::nullopt);
}
}  // namespace
