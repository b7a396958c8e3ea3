// Enumeration names read both ways from one table: exact or any letter case, and what a value or a text
// the table does not list gives.
#include <gtest/gtest.h>

#include "core/enum_names.h"

namespace {

enum class Fruit { Apple, Mango, Unlisted };
constexpr EnumItem<Fruit> kFruits[] = {{Fruit::Apple, "Apple"}, {Fruit::Mango, "MANGO_RIPE"}};

TEST(EnumNamesTest, ATableIsReadBothWaysAndAnythingElseIsNamedAsTold) {
    EXPECT_EQ(NameIn(kFruits, Fruit::Mango), "MANGO_RIPE");
    EXPECT_EQ(NameIn(kFruits, Fruit::Unlisted), "?");
    EXPECT_EQ(NameIn(kFruits, Fruit::Unlisted, "UNKNOWN"), "UNKNOWN");
    struct Case {
        const char* text;
        LetterCase letters;
        std::optional<Fruit> value;
    };
    for (const Case& c :
         {Case{"Apple", LetterCase::Exact, Fruit::Apple}, Case{"apple", LetterCase::Exact, std::nullopt},
          Case{"aPPLE", LetterCase::Any, Fruit::Apple}, Case{"mango_ripe", LetterCase::Any, Fruit::Mango},
          Case{"Apple ", LetterCase::Any, std::nullopt}, Case{"Appl", LetterCase::Any, std::nullopt},
          Case{"", LetterCase::Any, std::nullopt}})
        EXPECT_EQ(ValueIn(kFruits, c.text, c.letters), c.value) << '"' << c.text << '"';
}

}  // namespace
