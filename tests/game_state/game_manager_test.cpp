// The game record: created on first use, null and empty texts kept apart, and its inspection by the
// scenario player's `game` and `game-set` lines.
#include <sstream>

#include "Script/Utility/GameManager.h"
#include "app/scenario_player.h"
#include "game_state_fixture.h"

namespace {
// The tests reach the record from both sides, directly through its members and by script lines, so
// a field name tied to the wrong member shows up as a difference.
class GameManagerTest : public GameStateTest {
  protected:
    // Runs script lines through the scenario player; returns what it printed.
    static std::string Run(const std::string& script, int* status = nullptr) {
        std::ostringstream out;
        std::istringstream in(script);
        const int rc = ScenarioPlayer(out).Run(in);
        // The status is optional; callers that look only at the printed text leave it out.
        if (status) *status = rc;
        return out.str();
    }
};
}  // namespace

// Every text field of the record under its name; `item`: an outfit or makeup choice, which
// ClearItemChoices forgets.
struct TextField {
    // The name is what script lines use, and the member pointer reaches the same field in code.
    const char* name;
    GameManager::Name GameManager::*member;
    bool item;
};
using GM = GameManager;
// The tests below loop over this table, so a text field without a row here is not covered by them.
// The item flag must agree with what ClearItemChoices resets.
constexpr TextField kTextFields[] = {
    {"LehengaName", &GM::LehengaName, true},
    {"FrockName", &GM::FrockName, true},
    {"SareeName", &GM::SareeName, true},
    {"HeelsName", &GM::HeelsName, true},
    {"MehndiName", &GM::MehndiName, true},
    {"BanglesName", &GM::BanglesName, true},
    {"EarringsName", &GM::EarringsName, true},
    {"BagsName", &GM::BagsName, true},
    {"NecklaceName", &GM::NecklaceName, true},
    {"HaarName", &GM::HaarName, true},
    {"DupattaName", &GM::DupattaName, true},
    {"BgName", &GM::BgName, true},
    {"FacePowderName", &GM::FacePowderName, true},
    {"EyeShadowName", &GM::EyeShadowName, true},
    {"BlushOnName", &GM::BlushOnName, true},
    {"LipStickName", &GM::LipStickName, true},
    {"LinerName", &GM::LinerName, true},
    {"MascaraName", &GM::MascaraName, true},
    {"LensName", &GM::LensName, true},
    {"HairName", &GM::HairName, true},
    {"GanaName", &GM::GanaName, true},
    {"MangalSutarName", &GM::MangalSutarName, true},
    {"BindiName", &GM::BindiName, true},
    {"NoseRing", &GM::NoseRing, true},
    {"MangTikkaName", &GM::MangTikkaName, true},
    {"modeName", &GM::modeName, false},
    {"UserName", &GM::UserName, false},
    {"avatar", &GM::avatar, false},
    {"sceneName", &GM::sceneName, false},
    {"GameCategory", &GM::GameCategory, false},
    {"EventType", &GM::EventType, false},
    {"FModeName", &GM::FModeName, false},
};

// The value goes in as raw JSON: a text needs its own quotes, as in "\"Heel_3\"", while null and
// false are passed bare.
std::string Shown(const char* field, const char* value) {
    return std::string("{\"game\": \"") + field + "\", \"value\": " + value + "}\n";
}

TEST_F(GameManagerTest, FirstUseCreatesOneRecordWithNothingChosen) {
    // Has to come before the first Instance() call, which creates the record.
    EXPECT_EQ(GameManager::instance, nullptr);
    GameManager* game = GameManager::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(GameManager::Instance(), game);
    // All fields are asked for in one script, so the output must match line by line and in order.
    std::string script, expected;
    for (const TextField& field : kTextFields) {
        script += std::string("game ") + field.name + "\n";
        expected += Shown(field.name, "null");
    }
    // makeupselect is a flag and not a text, so it has no row in the table and starts as false
    // where the texts start as null.
    EXPECT_EQ(Run(script + "game makeupselect\n"), expected + Shown("makeupselect", "false"));

    game->HeelsName = "Heel_3";
    EXPECT_EQ(Run("game HeelsName\n"), Shown("HeelsName", "\"Heel_3\""));  // kept, never replaced
}

TEST_F(GameManagerTest, EveryFieldReadsAndWritesItsOwnMember) {
    GameManager* game = GameManager::Instance();
    std::string script, expected;
    for (const TextField& field : kTextFields) {
        // Each field gets a text containing its own name; with one shared value, two swapped
        // fields would go unnoticed.
        game->*field.member = std::string("by member ") + field.name;
        script += std::string("game ") + field.name + "\n";
        expected += Shown(field.name, ("\"by member " + std::string(field.name) + "\"").c_str());
    }
    EXPECT_EQ(Run(script), expected);
    for (const TextField& field : kTextFields) {
        // The opposite direction: written by name, read by member. The value is the rest of the
        // line with its spaces, so "game-set BgName by name BgName" stores "by name BgName".
        Run(std::string("game-set ") + field.name + " by name " + field.name + "\n");
        EXPECT_EQ(game->*field.member, std::string("by name ") + field.name);
    }
}

TEST_F(GameManagerTest, NothingAndEmptyTextDifferAndClearingForgetsOnlyTheChoices) {
    GameManager* game = GameManager::Instance();
    // Fills every text field first, so that a field found empty after the clearing was emptied by
    // it.
    for (const TextField& field : kTextFields) game->*field.member = "chosen";
    game->UserName = "";
    game->avatar.reset();
    game->makeupselect = true;
    // An empty text prints as "" and an absent one as null.
    EXPECT_EQ(Run("game UserName\ngame avatar\n"), Shown("UserName", "\"\"") + Shown("avatar", "null"));

    game->ClearItemChoices();
    for (const TextField& field : kTextFields) {
        if (field.item) {
            EXPECT_EQ(game->*field.member, std::nullopt) << field.name;
        } else if (field.member != &GM::UserName && field.member != &GM::avatar) {
            // UserName and avatar no longer hold "chosen", so they are left out here and checked
            // after the loop.
            EXPECT_EQ(game->*field.member, "chosen") << field.name;
        }
    }
    EXPECT_EQ(game->UserName, "");  // an empty name stays a name
    EXPECT_EQ(game->avatar, std::nullopt);
    EXPECT_TRUE(game->makeupselect);
}

TEST_F(GameManagerTest, ScenarioLinesReadAndWriteEveryKindOfField) {
    // Only the game lines print: the eleven lines give six results. A game-set with no value
    // stores an empty text, while the word null removes the text.
    EXPECT_EQ(Run("game-set FModeName bridalmultiplayer\n"
                  "game FModeName\n"
                  "game-set UserName\n"
                  "game UserName\n"
                  "game-set FModeName null\n"
                  "game FModeName\n"
                  "game makeupselect\n"
                  "game-set makeupselect true\n"
                  "game makeupselect\n"
                  "game-set EventType South Dressing\n"
                  "game EventType\n"),
              "{\"game\": \"FModeName\", \"value\": \"bridalmultiplayer\"}\n"
              "{\"game\": \"UserName\", \"value\": \"\"}\n"
              "{\"game\": \"FModeName\", \"value\": null}\n"
              "{\"game\": \"makeupselect\", \"value\": false}\n"
              "{\"game\": \"makeupselect\", \"value\": true}\n"
              "{\"game\": \"EventType\", \"value\": \"South Dressing\"}\n");
    // Read from the record itself, to confirm that the script lines changed it and not just the
    // printed output.
    EXPECT_EQ(GameManager::Instance()->UserName, "");
    EXPECT_TRUE(GameManager::Instance()->makeupselect);
}

TEST_F(GameManagerTest, ScenarioLinesWithAnUnknownFieldOrABadFlagFail) {
    struct Case {
        const char* line;
        const char* error;
    };
    // The expected errors contain backslashes because the quotes around the name are escaped in
    // the printed text.
    for (const Case& c : {
             Case{"game LehengaNam", "the game record has no field \\\"LehengaNam\\\""},
             Case{"game-set LehengaNam x", "the game record has no field \\\"LehengaNam\\\""},
             Case{"game-set makeupselect yes",
                  "the game record's \\\"makeupselect\\\" takes true or false, not \\\"yes\\\""},
         }) {
        // Starts at 0, so the 2 expected below can only come from the run.
        int status = 0;
        const std::string out = Run(std::string(c.line) + "\n", &status);
        EXPECT_EQ(status, 2) << c.line;
        EXPECT_NE(out.find(c.error), std::string::npos) << out;
    }
    // The refused "yes" left the flag as it was.
    EXPECT_FALSE(GameManager::Instance()->makeupselect);
}
