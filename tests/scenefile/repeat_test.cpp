// Repetition, variables and placeholders.
#include <gtest/gtest.h>

#include "core/engine.h"
#include "core/json.h"
#include "scene/scene_expand.h"
#include "scene_fixture.h"

namespace {

using scenefile::ExpandText;
using scenefile::Place;
using scenefile::SceneVars;

// A text that is exactly one placeholder keeps the JSON type of its result in a value place, so
// "{i}" gives the number 4, while the same text in a text place gives "4". As soon as other
// characters or a second placeholder surround it, as in "Heel_{i}", the result is a string in
// either case shown here.
TEST(Placeholders, ExpandToTextsAndNumbers) {
    SceneVars vars;
    vars.Set("i", 3);
    vars.Set("cat", "Lehenga");
    vars.Set("half", 0.5);
    vars.Set("i", 4);  // hides the first i
    // Arithmetic is on whole numbers with the usual precedence: with i at 4, "{ -i + 10 % 4 }" is
    // -4 + 2 = -2, and "{i/3}" drops the remainder and gives 1. Doubled braces stand for literal
    // ones, so "{{i}}" comes out as "{i}" with no lookup.
    struct Case {
        const char* text;
        Place place;
        Json expected;
    } cases[] = {
        {"{i}", Place::Value, 4},
        {"{i}", Place::Text, "4"},
        {"Heel_{i}", Place::Value, "Heel_4"},
        {"{i+1}", Place::Value, 5},
        {"{i*120}", Place::Value, 480},
        {"{(i-1)*2}", Place::Value, 6},
        {"{ -i + 10 % 4 }", Place::Value, -2},
        {"{i/3}", Place::Value, 1},
        {"{cat}_{i}", Place::Value, "Lehenga_4"},
        {"{cat}", Place::Value, "Lehenga"},
        {"{half}", Place::Value, 0.5},
        {"x{half}", Place::Value, "x0.5"},
        {"{{i}}", Place::Value, "{i}"},
        {"no braces", Place::Value, "no braces"},
    };
    for (const Case& c : cases) {
        Json out;
        std::string error;
        // A fresh budget for each row, so text made by one row does not count against the next.
        scenefile::TextBudget budget;
        EXPECT_TRUE(ExpandText(c.text, vars, c.place, budget, out, error)) << c.text << ": " << error;
        EXPECT_EQ(out, c.expected) << c.text;
    }
}

TEST(Placeholders, MalformedOnesAreErrors) {
    SceneVars vars;
    vars.Set("i", 3);
    vars.Set("cat", "Lehenga");
    // This is the largest unsigned 64-bit value and does not fit a signed one; the row "{huge-1}"
    // expects it to be refused as an operand rather than wrapped to -1.
    vars.Set("huge", Json(18446744073709551615ull));
    // The text is a std::string because the deep nesting rows are built at run time; the message
    // is only a fragment of the full error, which the loop searches for.
    struct Case {
        std::string text;
        const char* message;
    } cases[] = {
        {"{j}", "no variable \"j\" here (known: i, cat, huge)"},
        {"{i+}", "is missing at the end"},
        {"{(i}", "\")\" is missing"},
        {"{i/0}", "division by zero"},
        {"{i i}", "unexpected \"i\""},
        {"{cat+1}", "\"cat\" is \"Lehenga\", not a whole number"},
        {"{9999999999*9999999999}", "too large"},
        {"Heel_{i", "an unclosed \"{\""},
        {"Heel}", "a lone \"}\""},
        {"{huge-1}", "\"huge\" is 18446744073709551615, not a whole number"},
        // Deep nesting is refused before it can exhaust the stack.
        {"{" + std::string(30000, '(') + "i" + std::string(30000, ')') + "}",
         "nested deeper than 256 levels"},
        {"{" + std::string(200000, '-') + "i}", "nested deeper than 256 levels"},
    };
    for (const Case& c : cases) {
        Json out;
        std::string error;
        scenefile::TextBudget budget;
        EXPECT_FALSE(ExpandText(c.text, vars, Place::Value, budget, out, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << ": " << error;
    }
}

using RepeatTest = SceneFileTest;

// The repeat counts from 1, so i is 1, 2 and 3. The third copy therefore has x = (3-1)*120 = 240,
// count 3*10 = 30 and numbers 3 and 3+1.
TEST_F(RepeatTest, CountedCopiesTakeTheirExpressions) {
    Write("One.scene.json", R"({"scene": "One", "nodes": [
        {"name": "Controller", "components": [{"type": "Calls"}]},
        {"name": "Heels", "children": [
            {"repeat": {"n": 3, "as": "i", "from": 1}, "name": "Heel_{i}", "pos": ["{(i-1)*120}", 0],
             "components": [{"type": "Kinds", "count": "{i*10}", "label": "{i}", "numbers": ["{i}", "{i+1}"],
                             "target": "../Heel_{i}",
                             "onClick": [{"call": "/Controller:Calls.Take", "arg": "{i}"},
                                         {"call": "/Controller:Calls.Say", "arg": "{i}"}]}]}]}]})");
    Install({"One"});
    ASSERT_TRUE(Load("One")) << error;

    // Stops the test on a wrong number of copies, because the lines below dereference the third
    // one and Get only records a failure when it finds nothing.
    ASSERT_EQ(Node("/Heels")->transform()->childCount(), 3);
    Kinds* third = Get<Kinds>("/Heels/Heel_3");
    EXPECT_EQ(Node("/Heels/Heel_3")->transform()->localPosition(), Vector3(240, 0, 0));
    EXPECT_EQ(third->count, 30);
    EXPECT_EQ(third->label, "3");  // a text field keeps a text
    EXPECT_EQ(third->numbers, (std::vector<int>{3, 4}));
    // The path starts at the node that holds the component: up to Heels, then down to Heel_3,
    // which is the same node again.
    EXPECT_EQ(third->target.get(), Node("/Heels/Heel_3"));
    // Both calls are bound with "{i}", yet Take receives the int 3 and Say the string "3": the
    // argument follows the parameter type of the bound method. They run in the order they are
    // listed.
    third->onClick.Invoke();
    EXPECT_EQ(Get<Calls>("/Controller")->calls, (std::vector<std::string>{"Take 3", "Say 3"}));
}

// Variables are computed for each copy and seen by its children. For Frock k is 1, so first is 10,
// and its child with j = 1 gets n = 10 + 1 = 11; for Lehenga k is 0, so the same child gets 0 + 1
// = 1.
TEST_F(RepeatTest, ListsIndicesNestingAndVariables) {
    Write("One.scene.json", R"({"scene": "One", "nodes": [
        {"repeat": {"each": ["Lehenga", "Frock"], "as": "cat", "index": "k"}, "name": "{cat}",
         "vars": {"first": "{k*10}", "path": "Dressup/{cat}"},
         "children": [
            {"repeat": {"n": 2, "as": "j"}, "vars": {"n": "{first+j}"}, "name": "{cat}_{j}",
             "components": [{"type": "Kinds", "count": "{n}", "note": "{path}/{cat}_{j}"}]}]},
        {"repeat": {"n": 0, "as": "i"}, "name": "Never"}]})");
    Install({"One"});
    ASSERT_TRUE(Load("One")) << error;

    // Two roots come from the list; the repeat with n = 0 adds none and is not an error.
    EXPECT_EQ(Engine::Instance().Roots().size(), 2u);
    // "#1" picks by position counted from zero, so it is the second root.
    EXPECT_EQ(Node("/#1")->name(), "Frock");
    EXPECT_EQ(Get<Kinds>("/Frock/Frock_1")->count, 11);
    EXPECT_EQ(Get<Kinds>("/Lehenga/Lehenga_1")->count, 1);
    EXPECT_EQ(Get<Kinds>("/Frock/Frock_0")->note, std::optional<std::string>("Dressup/Frock/Frock_0"));
}

// Variables that double a text at each step, and long texts repeated many times (expanded or copied as
// they stand), stop the build with an error naming the file and the place, long before memory runs out.
TEST_F(RepeatTest, TextsThatGrowPastTheBudgetStopTheBuild) {
    // Each variable is the one before it written twice, so v0 has 2 bytes and vk has 2^(k+1): v15
    // has 65536 and v16 would have 131072.
    std::string doubling = R"("v0": "ab")";
    for (int k = 1; k < 40; ++k)
        doubling += ", \"v" + std::to_string(k) + "\": \"{v" + std::to_string(k - 1) + "}{v" +
                    std::to_string(k - 1) + "}\"";
    // 600 copies of 32768 bytes come to 19660800, above the limit of 16777216, although each
    // single text is well within the limit for one text.
    const std::string long32k = std::string(32 * 1024, 'x');
    struct Case {
        std::string nodes;
        std::string message;
    } cases[] = {
        // "v15" holds 64 KB, the longest a text may be; "v16" would hold twice that.
        {R"({"name": "A", "vars": {)" + doubling + "}}",
         "Big.scene.json: nodes[0].vars.v16: the text would be longer than 65536 bytes"},
        {R"({"name": "A", "vars": {)" + doubling +
             R"(}, "components": [{"type": "Kinds", "label": "{v15}{v0}"}]})",
         "Big.scene.json: nodes[0].vars.v16: the text would be longer than 65536 bytes"},
        // A 32 KB variable and a name holding it, 600 times; a 32 KB label copied 600 times.
        {R"({"repeat": {"n": 600, "as": "i"}, "vars": {"t": ")" + long32k + R"("}, "name": "{t}{i}"})",
         "the texts of the build would pass 16777216 bytes (the most one build may make); building stops "
         "here"},
        {R"({"repeat": {"n": 600, "as": "i"}, "components": [{"type": "Kinds", "label": ")" + long32k +
             R"("}]})",
         "the texts of the build would pass 16777216 bytes (the most one build may make); building stops "
         "here"},
    };
    // The same file is rewritten for each row and the folder installed again, so each load sees
    // only its own nodes.
    for (const Case& c : cases) {
        Write("Big.scene.json", R"({"scene": "Big", "nodes": [)" + c.nodes + "]}");
        Install({"Big"});
        EXPECT_FALSE(Load("Big"));
        EXPECT_NE(error.find(c.message), std::string::npos) << error.substr(0, 2000);
        // The offending texts can be 32 KB long, so this bound fails if an error quotes one whole.
        EXPECT_LT(error.size(), 10000u);
    }
    // Just inside: 64 KB in one text, and 13 MB of variables and names.
    Write("Big.scene.json", R"({"scene": "Big", "nodes": [{"vars": {)" +
                                doubling.substr(0, doubling.find(", \"v16\"")) +
                                R"(}, "name": "A", "components": [{"type": "Kinds", "label": "{v15}"}]},
        {"repeat": {"n": 200, "as": "i"}, "vars": {"t": ")" +
                                long32k + R"("}, "name": "B{t}"}]})");
    // The folder is still installed from the loop, and the load reads the file as rewritten above.
    // Cutting the list before v16 leaves v0 to v15. The 200 copies each make a 32768-byte variable
    // and a name one byte longer, 13107400 bytes together, which leaves room for the doubled
    // variables and the label.
    ASSERT_TRUE(Load("Big")) << error.substr(0, 2000);
    EXPECT_EQ(Get<Kinds>("/A")->label.size(), 65536u);
}

}  // namespace
