// Node path segments, read one way for scene files and the scenario player alike.
#include <gtest/gtest.h>

#include "core/path_segment.h"

namespace {

TEST(PathSegmentTest, EveryFormOfSegmentAndTheTextsThatAreNone) {
    using K = PathSegment::Kind;
    // name and k are compared only where ok is true; in the refused rows they are fillers.
    struct Case {
        const char* text;
        bool ok;
        K kind;
        const char* name;
        size_t k;
    };
    for (const Case& c : {
             // A name without brackets gives the same k as an explicit [0]. Ten digits are too
             // many in either form, but with different results: Item[1234567890] falls back to a
             // plain name, while #1234567890 is refused.
             Case{"Body", true, K::Name, "Body", 0},
             Case{"Item[2]", true, K::Name, "Item", 2},
             Case{"Item[0]", true, K::Name, "Item", 0},
             Case{"Foo[x]", true, K::Name, "Foo[x]", 0},  // not the name[k] form: a plain name
             Case{"[2]", true, K::Name, "[2]", 0},
             Case{"A[1]b", true, K::Name, "A[1]b", 0},
             Case{"Item[1234567890]", true, K::Name, "Item[1234567890]", 0},
             Case{"#0", true, K::Index, "", 0},
             Case{"#17", true, K::Index, "", 17},
             Case{".", true, K::Self, "", 0},
             Case{"..", true, K::Parent, "", 0},
             Case{"...", true, K::Name, "...", 0},
             Case{"#", false, K::Name, "", 0},
             Case{"#x", false, K::Name, "", 0},
             Case{"#-1", false, K::Name, "", 0},
             Case{"#1234567890", false, K::Name, "", 0},
             Case{"", false, K::Name, "", 0},
         }) {
        SCOPED_TRACE(c.text);
        PathSegment seg;
        std::string error;
        // An ASSERT leaves the whole test at the first wrong verdict, so the rows after it are not
        // tried.
        ASSERT_EQ(ParsePathSegment(c.text, seg, error), c.ok) << error;
        if (!c.ok) {
            // A refusal has to come with a message; what it leaves in seg is not checked.
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(seg.kind, c.kind);
        EXPECT_EQ(seg.name, c.name);
        EXPECT_EQ(seg.k, c.k);
    }
}

}  // namespace
