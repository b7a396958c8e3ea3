/*
 * Holds two readers of number text to one contract: a text counts only when the whole of it is a
 * finite number, and a refused text leaves the caller's variable as it was. The first test
 * compares the two readers with each other over the same texts, so it does not say which verdict
 * is right. The second pins actual verdicts and values, for one reader only.
 */
#include "core/float_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each text read both ways: the same verdict and, when read, the same bits.
TEST(FloatText, StrtodReadingAgreesWithFromChars) {
    const char* texts[] = {"0",
                           "-0",
                           "2.5",
                           "-2.5",
                           ".5",
                           "5.",
                           "1e3",
                           "1E-3",
                           "1e+3",
                           "1e",
                           "1e+",
                           "e3",
                           "",
                           "-",
                           ".",
                           "+1",
                           " 1",
                           "1 ",
                           "0x10",
                           "1e400",
                           "-1e400",
                           "1e-400",
                           "1e-310",
                           "inf",
                           "-inf",
                           "nan",
                           "1.5.2",
                           "12abc",
                           "007",
                           "123456789012345678901234567890",
                           "0.1000000000000000055511151231257827"};
    for (const char* text : texts) {
        // No listed text spells -7, so a -7 left afterwards shows that nothing was stored.
        double fromChars = -7, byStrtod = -7;
        const bool a = FiniteDoubleFromText(text, fromChars);
        const bool b = FiniteDoubleByStrtod(text, byStrtod);
        SCOPED_TRACE(std::string("\"") + text + "\"");
        EXPECT_EQ(a, b);
        if (a && b) {
            EXPECT_EQ(fromChars, byStrtod);
        }
        if (!b) {
            EXPECT_EQ(byStrtod, -7);  // a refused text leaves the value
        }
    }
}

TEST(FloatText, ReadsWholeFiniteNumbersOnly) {
    double v = 0;
    EXPECT_TRUE(FiniteDoubleFromText("-12.25e1", v));
    // -12.25 times 10 is -122.5, which a double holds exactly, so plain equality is enough.
    EXPECT_EQ(v, -122.5);
    EXPECT_FALSE(FiniteDoubleFromText("1e999", v));
    EXPECT_FALSE(FiniteDoubleFromText("2.5s", v));
    EXPECT_EQ(v, -122.5);
}

}  // namespace
