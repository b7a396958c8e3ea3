// The game record: created on first use, null and empty texts kept apart, and its inspection by the
// scenario player's `game` and `game-set` lines.
#include <sstream>

#include "Script/Utility/GameManager.h"
#include "app/scenario_player.h"
#include "game_state_fixture.h"

namespace {
// The record is a single static object. The fixture resets it before each test, so changes made by
// one test or script do not reach the next.
class GameManagerTest : public GameStateTest {
  protected:
    // Runs script lines through the scenario player; returns what it printed.
    static std::string Run(const std::string& script, int* status = nullptr) {
        // Each call has its own player and streams, while the record lives on between calls, so
        // one script can read what another set.
        std::ostringstream out;
        std::istringstream in(script);
        const int rc = ScenarioPlayer(out).Run(in);
        if (status) *status = rc;
        return out.str();
    }
};
}  // namespace

TEST_F(GameManagerTest, FirstUseCreatesOneRecordWithNothingChosen) {
    // Must come before the first Instance() call, which creates the record.
    EXPECT_EQ(GameManager::instance, nullptr);
    GameManager* game = GameManager::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(GameManager::Instance(), game);
    EXPECT_FALSE(game->LehengaName.has_value());
    EXPECT_FALSE(game->GameCategory.has_value());
    EXPECT_FALSE(game->FModeName.has_value());
    EXPECT_FALSE(game->makeupselect);

    // Written through the first pointer and read through a new call, so both must reach the same
    // object.
    game->HeelsName = "Heel_3";
    EXPECT_EQ(GameManager::Instance()->HeelsName, "Heel_3");  // kept, never replaced
}

// A text field is an optional string: empty text is a value that was given, while reset() means
// nothing was chosen. GameManager::Name() is the empty optional.
TEST_F(GameManagerTest, NothingAndEmptyTextDiffer) {
    GameManager* game = GameManager::Instance();
    game->UserName = "";
    EXPECT_TRUE(game->UserName.has_value());
    EXPECT_NE(game->UserName, GameManager::Name());
    game->UserName.reset();
    EXPECT_FALSE(game->UserName.has_value());
}

// Eleven lines print six results, as game-set is silent on success. The value is the rest of the
// line, so "South Dressing" keeps its space; no value gives empty text, and the word null clears
// the field.
TEST_F(GameManagerTest, ScenarioLinesReadAndWriteEveryKindOfField) {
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
    // An optional without a value is not equal to "", so this also proves that the field is set.
    EXPECT_EQ(GameManager::Instance()->UserName, "");
    EXPECT_TRUE(GameManager::Instance()->makeupselect);
}

// A misspelt name must fail for reading and writing alike, and a flag takes only its two words.
TEST_F(GameManagerTest, ScenarioLinesWithAnUnknownFieldOrABadFlagFail) {
    // The expected text is a part of the output. Its quotes carry backslashes because the player
    // prints the message inside a JSON string.
    struct Case {
        const char* line;
        const char* error;
    };
    for (const Case& c : {
             Case{"game LehengaNam", "the game record has no field \\\"LehengaNam\\\""},
             Case{"game-set LehengaNam x", "the game record has no field \\\"LehengaNam\\\""},
             Case{"game-set makeupselect yes",
                  "the game record's \\\"makeupselect\\\" takes true or false, not \\\"yes\\\""},
         }) {
        // Starts at 0, the result of a good run, so the 2 expected below must come from the
        // player.
        int status = 0;
        const std::string out = Run(std::string(c.line) + "\n", &status);
        EXPECT_EQ(status, 2) << c.line;
        EXPECT_NE(out.find(c.error), std::string::npos) << out;
    }
    // The refused "yes" left the flag as it was. This call may also be the one that creates the
    // record.
    EXPECT_FALSE(GameManager::Instance()->makeupselect);
}
