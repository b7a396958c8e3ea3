// Errors in scene files: each names its file and place, and the running scene stays as it was.
#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>

#include "../support/unprivileged.h"
#include "core/engine.h"
#include "core/scene_manager.h"
#include "scene/scene_file.h"
#include "scene_fixture.h"

namespace {

// One broken input and the text its report must hold. Most cases give only the first three strings
// and take the defaults for the rest. A whole-file case has to spell out the empty prefab list as
// {} to reach `raw`, which comes last.
struct BadCase {
    // Only a label: PrintTo shows it when a case fails, and no check reads it.
    const char* what;
    // Nodes after the scene's first one (a Probe that must never wake); or, when `raw`, the whole file
    // (nullptr: no file at all).
    const char* nodes;
    // Looked up as a substring, so a case may leave out the file name or the tail of a long
    // message and pin down just the part it is about.
    const char* message;  // must appear in the error
    // Pairs of prefab name and JSON text. The name carries its folder but no ending, as in
    // "Prefabs/A"; the test adds ".prefab.json" when it writes the file.
    std::vector<std::pair<const char*, const char*>> prefabs = {};
    // When false, `nodes` is a fragment to be spliced into a valid scene; when true, nothing is
    // added around it, so the text may be broken from its first character on.
    bool raw = false;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.what;
}

// The fixture is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base and make its members ambiguous.
class BadSceneTest : public SceneFileTest, public ::testing::WithParamInterface<BadCase> {};

// Loads a good scene, then the case's bad one, and checks both sides of the failure: the message,
// and that the good scene is still active with the same root object and has received no callback.
TEST_P(BadSceneTest, IsReportedAndTheRunningSceneStays) {
    const BadCase& c = GetParam();
    Write("Good.scene.json", R"({"scene": "Good", "nodes": [
        {"name": "Keeper", "components": [{"type": "Probe", "tag": "good"}]}]})");
    // The fragment goes in after "Half", which makes it nodes[1]; that is why so many expected
    // messages start there. "Half" also gives the cases a real node to refer to as "/Half", and
    // its Probe would log if a failed load woke any part of the scene.
    if (!c.raw)
        Write("Bad.scene.json", std::string(R"({"scene": "Bad", "nodes": [
            {"name": "Half", "components": [{"type": "Probe", "tag": "half"}]},
            )") + c.nodes + "]}");
    else if (c.nodes)
        Write("Bad.scene.json", c.nodes);
    else
        Write("Bad.scene.json", "");  // listed files must exist at install; this one goes away after
    for (const auto& [name, text] : c.prefabs) Write(std::string(name) + ".prefab.json", text);
    // "Good" and "Bad" are both in the build list, so loading "Bad" gets as far as its file and is
    // not turned away for an unlisted name.
    Install({"Good", "Bad"});
    if (!c.nodes) std::filesystem::remove(dir / "Bad.scene.json");
    ASSERT_TRUE(Load("Good")) << error;
    // Lets the good scene's start-up callbacks happen now. Left pending, they would land in the
    // log after it is cleared and look like an effect of the failed load.
    Engine::Instance().Frame(1.0f / 60);
    // Kept as a pointer so that the later comparison of roots proves it is the same object, not an
    // equal one built by reloading the scene.
    GameObject* keeper = Node("/Keeper");
    Probe::Log().clear();

    EXPECT_FALSE(Load("Bad"));
    // The whole error is printed on a mismatch, since the expected text is only a part of it. The
    // next check wants the same part in what SceneManager keeps as its last error.
    EXPECT_NE(error.find(c.message), std::string::npos) << "error was:\n" << error;
    EXPECT_NE(SceneManager::lastError().find(c.message), std::string::npos);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Good");
    EXPECT_EQ(Engine::Instance().Roots(), std::vector<GameObject*>{keeper});
    // A further frame, so that a callback or scene switch put off to the next frame would also be
    // caught by the empty log below.
    Engine::Instance().Frame(1.0f / 60);
    EXPECT_TRUE(Probe::Log().empty());  // neither scene saw a callback
}

// A root "P" with a single child "Body" that has neither children nor components. The override
// cases rely on this: "Body/#9" finds 0 children, and "Body" has no Kinds to change.
const char* kPrefabP = R"({"node": {"name": "P", "children": [{"name": "Body"}]}})";

// Generated texts live as long as the test cases that point at them.
const char* Keep(std::string text) {
    // BadCase stores bare pointers, so the strings must never move. A deque leaves its elements in
    // place when it grows at the end; a vector would relocate them, and the pointers into short
    // strings would dangle.
    static std::deque<std::string> kept;
    return kept.emplace_back(std::move(text)).c_str();
}

// Gives an empty string for n of 0 or less. Used to open and close the same number of nested
// objects, so that deeply nested input is still well-formed JSON.
std::string Repeated(const std::string& part, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += part;
    return out;
}

// Prefabs/P0 … P<n-1>, each holding `copies` instances of the next.
std::vector<std::pair<const char*, const char*>> PrefabChain(int n, int copies) {
    std::vector<std::pair<const char*, const char*>> files;
    // PrefabChain(2, 2) gives P0 with two instances of P1, and P1 with no children. The test `k +
    // 1 < n` leaves the last file empty, so the chain ends without naming a prefab that does not
    // exist.
    for (int k = 0; k < n; ++k) {
        std::string children;
        for (int c = 0; k + 1 < n && c < copies; ++c)
            children +=
                (c ? ", " : "") + std::string(R"({"prefab": "Prefabs/P)") + std::to_string(k + 1) + "\"}";
        // Both name and text go through Keep, because the pairs hold pointers while `children` and
        // the joined strings die at the end of each round.
        files.emplace_back(Keep("Prefabs/P" + std::to_string(k)),
                           Keep(R"({"node": {"name": "N", "children": [)" + children + "]}}"));
    }
    return files;
}

// Several numbers sit just past a limit. 4294967296 is 2^32, which would wrap to 0 in an int; a
// repeat of 2 from 9223372036854775807 has no number for its second copy. Column 39 is the
// character after 1e999, which fills columns 34 to 38. PrefabChain(300, 1) breaks the limit of 256
// levels with few nodes, while PrefabChain(7, 10) is 7 levels deep but expands to 1 + 10 + ... +
// 10^6 = 1111111 nodes. The nested repeats stay under the copy limit singly and exceed the node
// limit together.
INSTANTIATE_TEST_SUITE_P(
    Errors, BadSceneTest,
    ::testing::Values(
        BadCase{"unreadable file", nullptr, "Bad.scene.json: the file cannot be read", {}, true},
        BadCase{"JSON syntax",
                "{\"scene\": \"Bad\",\n \"nodes\": [{\"name\": \"A\",, }]}",
                "Bad.scene.json: parse error at line 2, column",
                {},
                true},
        BadCase{"scene name",
                R"({"scene": "Other", "nodes": []})",
                "Bad.scene.json: scene: the file is named for scene \"Bad\" but says \"Other\"",
                {},
                true},
        BadCase{"unknown component type", R"({"name": "X", "components": [{"type": "Nope"}]})",
                "Bad.scene.json: nodes[1].components[0] (Nope): unknown component type \"Nope\""},
        BadCase{"unknown field", R"({"components": [{"type": "Kinds", "cont": 1}]})",
                "Bad.scene.json: nodes[1].components[0] (Kinds).cont: component type \"Kinds\" has no field "
                "\"cont\" (its fields: count, "},
        BadCase{"wrong value type", R"({"components": [{"type": "Kinds", "count": "many"}]})",
                "Bad.scene.json: nodes[1].components[0] (Kinds).count: expected a whole number"},
        BadCase{"wrong type in a list", R"({"components": [{"type": "Kinds", "targets": [3]}]})",
                "nodes[1].components[0] (Kinds).targets: expected a node path"},
        BadCase{"unknown node key", R"({"name": "X", "pso": [1, 2]})",
                "Bad.scene.json: nodes[1]: unknown key \"pso\""},
        BadCase{"wrong node value", R"({"children": [{"pos": "left"}]})",
                "Bad.scene.json: nodes[1].children[0].pos: expected a vector"},
        BadCase{"instance keys on a plain node", R"({"overrides": {}})",
                "nodes[1]: \"overrides\" belongs on a prefab instance"},
        BadCase{"unknown method",
                R"({"components": [{"type": "Calls"}, {"type": "Kinds", "onClick": ["/Half:Calls.Nope"]}]})",
                "nodes[1].components[1] (Kinds).onClick: component type \"Calls\" has no method \"Nope\""},
        BadCase{
            "wrong argument",
            R"({"components": [{"type": "Calls"}, {"type": "Kinds", "onClick": [{"call": ".:Calls.Take", "arg": "x"}]}]})",
            "nodes[1].components[1] (Kinds).onClick: expected a whole number"},
        BadCase{"missing argument",
                R"({"components": [{"type": "Kinds", "onClick": [{"call": ".:Calls.Take"}]}]})",
                "(Kinds).onClick: method \"Calls.Take\" needs an argument"},
        BadCase{
            "unknown binding key",
            R"({"components": [{"type": "Calls"}, {"type": "Kinds", "onClick": [{"call": ".:Calls.Ping", "argument": 1}]}]})",
            "(Kinds).onClick: unknown key \"argument\" in a binding"},
        BadCase{
            "too few arguments",
            R"({"components": [{"type": "Calls"}, {"type": "Kinds", "onClick": [{"call": ".:Calls.Place", "args": ["a", 1]}]}]})",
            "method \"Calls.Place\" takes 4 arguments (text, number, bool, node path), the binding gives 2"},
        BadCase{
            "an argument of the wrong kind",
            R"({"components": [{"type": "Calls"}, {"type": "Kinds", "onClick": [{"call": ".:Calls.Place", "args": ["a", "far", true, null]}]}]})",
            "(Kinds).onClick: expected a number"},
        BadCase{
            "an argument naming no node",
            R"({"components": [{"type": "Calls"}, {"type": "Kinds", "onClick": [{"call": ".:Calls.Place", "args": ["a", 1, true, "/Nowhere"]}]}]})",
            "\"/Nowhere\" resolves to nothing"},
        BadCase{"binding to a node without the component",
                R"({"components": [{"type": "Kinds", "onClick": ["/Half:Calls.Ping"]}]})",
                "(Kinds).onClick: node \"/Half\" has no component \"Calls\""},
        BadCase{"dangling reference", R"({"components": [{"type": "Kinds", "target": "/Half/Arm"}]})",
                "nodes[1].components[0] (Kinds).target: \"/Half/Arm\" resolves to nothing: \"/Half\" has no "
                "child \"Arm\""},
        BadCase{"reference without a prefix", R"({"components": [{"type": "Kinds", "target": "Half"}]})",
                "(Kinds).target: \"Half\" resolves to nothing: a node path starts with"},
        BadCase{"reference to a missing component", R"({"components": [{"type": "Kinds", "peer": "/Half"}]})",
                "(Kinds).peer: node \"/Half\" has no component of the referenced type"},
        BadCase{"bad placeholder", R"({"repeat": {"n": 2, "as": "i"}, "name": "Heel_{j}"})",
                "Bad.scene.json: nodes[1] (i=0).name: bad placeholder \"{j}\": no variable \"j\" here "
                "(known: i)"},
        BadCase{"bad repeat", R"({"repeat": {"n": -1, "as": "i"}})",
                "nodes[1].repeat.n: expected a whole number of copies"},
        BadCase{"unknown prefab", R"({"prefab": "Prefabs/Nope"})",
                "Bad.scene.json: nodes[1]: unknown prefab \"Prefabs/Nope\""},
        BadCase{"prefab name leaving the folder", R"({"prefab": "../../elsewhere"})",
                "nodes[1]: \"../../elsewhere\" is not a prefab name"},
        BadCase{"prefab cycle",
                R"({"prefab": "Prefabs/A"})",
                "Prefabs/B.prefab.json: node: prefab cycle: Prefabs/A → Prefabs/B → Prefabs/A",
                {{"Prefabs/A", R"({"node": {"name": "A", "children": [{"prefab": "Prefabs/B"}]}})"},
                 {"Prefabs/B", R"({"node": {"prefab": "Prefabs/A"}})"}}},
        BadCase{"override path to nothing",
                R"({"prefab": "Prefabs/P", "overrides": {"Body/#9": {"active": false}}})",
                "Bad.scene.json: nodes[1].overrides[\"Body/#9\"]: the path \"Body/#9\" resolves to "
                "nothing: \"P/Body\" has 0 children, so there is no #9",
                {{"Prefabs/P", kPrefabP}}},
        BadCase{"override of a missing component",
                R"({"prefab": "Prefabs/P", "overrides": {"Body": {"components": {"Kinds": {"count": 1}}}}})",
                "nodes[1].overrides[\"Body\"].components.Kinds: the node \"Body\" has no Kinds to change",
                {{"Prefabs/P", kPrefabP}}},
        BadCase{"error inside a prefab",
                R"({"prefab": "Prefabs/Q"})",
                "Prefabs/Q.prefab.json: node.components[0] (Kinds).count: expected a whole number (in the "
                "instance at Bad.scene.json: nodes[1])",
                {{"Prefabs/Q", R"({"node": {"components": [{"type": "Kinds", "count": 1.5}]}})"}}},
        // Numbers that do not fit where they go.
        BadCase{"number beyond a double",
                R"({"nodes": [{"name": "A", "pos": [1e999, 0]}]})",
                "Bad.scene.json: parse error at line 1, column 39: number overflow parsing '1e999'",
                {},
                true},
        BadCase{"number beyond a double in a prefab",
                R"({"prefab": "Prefabs/N"})",
                "nodes[1]: the prefab cannot be used: Prefabs/N.prefab.json: parse error at line 1",
                {{"Prefabs/N", R"({"node": {"pos": [0, -1e400]}})"}}},
        BadCase{"whole number beyond an int", R"({"components": [{"type": "Kinds", "count": 4294967296}]})",
                "(Kinds).count: expected a whole number from -2147483648 to 2147483647, not 4294967296"},
        BadCase{
            "placeholder beyond an int",
            R"({"repeat": {"n": 1, "as": "i", "from": 3000000000}, "components": [{"type": "Kinds", "count": "{i}"}]})",
            "nodes[1] (i=3000000000).components[0] (Kinds).count: expected a whole number from"},
        BadCase{"number beyond a float", R"({"pos": [1e39, 0]})",
                "nodes[1].pos: the number is outside the range of a float"},
        BadCase{"float field beyond a float", R"({"components": [{"type": "Kinds", "speed": -1e300}]})",
                "(Kinds).speed: the number is outside the range of a float"},
        BadCase{"scale beyond a float", R"({"scale": 1e300})", "nodes[1].scale: expected a number"},
        BadCase{"repeat counting past the largest number",
                R"({"repeat": {"n": 2, "as": "i", "from": 9223372036854775807}})",
                "nodes[1].repeat.from: the copies would count past the largest whole number"},
        BadCase{"repeat from beyond 64 bits",
                R"({"repeat": {"n": 1, "as": "i", "from": 18446744073709551615}})",
                "nodes[1].repeat.from: expected a whole number"},
        // What would be silently dropped or unreachable.
        BadCase{"key given twice", R"({"name": "A", "active": true, "name": "B"})",
                "Bad.scene.json: nodes[1]: the key \"name\" is given twice in one object"},
        BadCase{"node name with a slash", R"({"name": "Left/Right"})",
                "Bad.scene.json: nodes[1].name: a node name cannot hold \"/\""},
        BadCase{"override name with a slash",
                R"({"prefab": "Prefabs/P", "overrides": {"Body": {"name": "x/y"}}})",
                "nodes[1].overrides[\"Body\"].name: a node name cannot hold \"/\"",
                {{"Prefabs/P", kPrefabP}}},
        BadCase{"repeat index named as its variable",
                R"({"repeat": {"each": ["a"], "as": "i", "index": "i"}})",
                "nodes[1].repeat.index: \"index\" and \"as\" both name the variable \"i\""},
        // Nesting and expansion that would exhaust the stack, the memory or the time.
        BadCase{"children nested 12000 deep",
                Keep(Repeated(R"({"children": [)", 12000) + "{}" + Repeated("]}", 12000)),
                "Bad.scene.json: nodes[1].children[0].children[0]"},
        BadCase{"a value nested 100000 deep",
                Keep(R"({"components": [{"type": "Kinds", "numbers": )" + std::string(100000, '[') +
                     std::string(100000, ']') + "}]}"),
                "values are nested deeper than 256 levels"},
        BadCase{"prefab instances nested 300 deep", R"({"prefab": "Prefabs/P0"})",
                "nodes are nested deeper than 256 levels", PrefabChain(300, 1)},
        BadCase{"repeat of a million", R"({"repeat": {"n": 1000000, "as": "i"}})",
                "nodes[1].repeat.n: a repeat makes at most 100000 copies"},
        BadCase{"repeat of 2^62", R"({"repeat": {"n": 4611686018427387904, "as": "i"}})",
                "nodes[1].repeat.n: a repeat makes at most 100000 copies"},
        BadCase{"nested repeats of a million", R"({"repeat": {"n": 1000, "as": "i"}, "children": [
                    {"repeat": {"n": 1000, "as": "j"}, "prefab": "Prefabs/Nope"}]})",
                "the files make more than 100000 nodes"},
        BadCase{"prefabs instancing each other ten times", R"({"prefab": "Prefabs/P0"})",
                "the files make more than 100000 nodes", PrefabChain(7, 10)},
        BadCase{"prefab syntax",
                R"({"prefab": "Prefabs/S"})",
                "nodes[1]: the prefab cannot be used: Prefabs/S.prefab.json: parse error at line 1",
                {{"Prefabs/S", R"({"node": {"name": })"}}}));

using ErrorTest = SceneFileTest;

// The file holds nine errors: four fields of the wrong type, two references to a node that does
// not exist, and one bad placeholder in each of three copies. Reading must therefore go on past
// the first error, across nodes and kinds of error.
TEST_F(ErrorTest, EveryErrorOfAFileIsCollectedAndTheFirstOnesShown) {
    Write("Bad.scene.json", R"({"scene": "Bad", "nodes": [
        {"components": [{"type": "Kinds", "count": "a", "speed": "b", "flag": 1, "label": 2}]},
        {"components": [{"type": "Kinds", "target": "/Nowhere", "peer": "/Nowhere"}]},
        {"repeat": {"n": 3, "as": "i"}, "name": "Same_{j}"}]})");
    Install({"Bad"});
    EXPECT_FALSE(Load("Bad"));
    // Errors are separated by line breaks with none after the last, hence the one added.
    const size_t lines = static_cast<size_t>(std::count(error.begin(), error.end(), '\n')) + 1;
    // Five errors are shown and a sixth line sums up the rest: 5 + 4 = 9. Changing the number of
    // errors in the scene above, or how many are shown, changes both this count and the "4 more".
    EXPECT_EQ(lines, 6u) << error;
    EXPECT_NE(error.find("(Kinds).flag: expected true or false"), std::string::npos) << error;
    EXPECT_NE(error.find("(and 4 more errors)"), std::string::npos) << error;
}

// A scene name becomes part of a file path, so names that climb out with ".." or start at the root
// must be refused for their form.
TEST_F(ErrorTest, SceneNamesCannotLeaveTheScenesFolder) {
    Write("Good.scene.json", R"({"scene": "Good", "nodes": []})");
    Install({"Good"});
    for (const char* name : {"../Good", "/etc/Good", "Sub/../../Good", ""}) {
        EXPECT_FALSE(Load(name)) << name;
        // Checking the wording matters: a load that merely failed to find such a file would also
        // return false, and would hide that the path had been tried.
        EXPECT_NE(error.find("is not a scene name"), std::string::npos) << error;
    }
}

// A good list is installed first, so that each refused one has something to damage: the build list
// and the scenes folder in use must both still be the first ones after every case.
TEST_F(ErrorTest, ABadBuildListIsRefusedAndChangesNothing) {
    Write("Good.scene.json", R"({"scene": "Good", "nodes": []})");
    Install({"Good"});
    struct Case {
        // Written as it stands, so it can be broken JSON as well as a valid document of the wrong
        // shape.
        const char* file;  // nullptr: no build.json
        const char* message;
    } cases[] = {
        {nullptr, "build.json: the file cannot be read"},
        {"{\"scenes\": [", "build.json: parse error at line 1"},
        {R"({"scene": ["Good"]})", "build.json: expected {\"scenes\": "},
        {R"({"scenes": ["Good", "Good"]})", "build.json: scenes[1]: \"Good\" is listed twice"},
        {R"({"scenes": ["Good", "../Outside"]})", "build.json: scenes[1]: expected a scene name"},
        {R"({"scenes": ["Good", "Missing"]})",
         "build.json: scenes[1]: \"Missing\" names no scene file (there is no Missing.scene.json)"},
        {R"({"scenes": ["Good"], "scenes": []})", "build.json: the key \"scenes\" is given twice"},
        {R"({"scenes": ["Good"], "version": 1e999})",
         "build.json: parse error at line 1, column 38: number overflow"},
    };
    // In the last case 1e999 fills columns 33 to 37 and the parser reports the character after it,
    // column 38.
    for (const Case& c : cases) {
        const std::filesystem::path other = dir / "other";
        // The cases share one folder name. Without this, the case that has no build.json would
        // find the one left by an earlier case.
        std::filesystem::remove_all(other);
        std::filesystem::create_directories(other);
        if (c.file) std::ofstream(other / "build.json") << c.file;
        // Makes the first entry, "Good", a valid one in the lists that have two, so that the error
        // has to point at scenes[1].
        std::ofstream(other / "Good.scene.json") << R"({"nodes": []})";
        std::string installError;
        // Calls SceneFiles directly, as the build list has to come from the case's own text and
        // from a folder other than the fixture's.
        EXPECT_FALSE(SceneFiles::Install(other.string(), installError)) << c.file;
        EXPECT_NE(installError.find(c.message), std::string::npos) << installError;
        // "Good" is also in most of the refused lists, so this check alone could miss a partly
        // accepted one; the folder check below tells the two installs apart.
        EXPECT_EQ(SceneManager::buildList(), std::vector<std::string>{"Good"});
        EXPECT_EQ(SceneFiles::root(), dir.string());
    }
    // The first install must still work as well as be reported: the scene is read from its folder
    // after all the refusals.
    EXPECT_TRUE(Load("Good")) << error;
}

// Files with a modification time beyond what std::filesystem's clock can hold (after 2262) load, and
// a change of them is still seen.
TEST_F(ErrorTest, FilesChangedAfterTheYear2262Load) {
    // Sets access and modification time through the system call, which takes plain seconds. An
    // ASSERT inside a lambda leaves only the lambda: the test is marked failed but runs on.
    auto farFuture = [](const std::filesystem::path& file, time_t seconds) {
        const timespec times[2] = {{seconds, 0}, {seconds, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0) << file;
    };
    // The start of the year 2300 in UTC, as seconds since 1970. In nanoseconds that is about
    // 1.04e19, more than the 9.22e18 a signed 64-bit count can hold. The constant itself needs a
    // 64-bit time_t.
    constexpr time_t k2300 = 10413792000;
    Write("Late.scene.json", R"({"scene": "Late", "nodes": [{"name": "Before"}]})");
    Install({"Late"});
    // Dated only after the first install, because build.json has to exist by then; the second
    // install below is the one that meets the far dates.
    farFuture(dir / "build.json", k2300);
    farFuture(dir / "Late.scene.json", k2300);
    std::string installError;
    // Goes to SceneFiles with the folder as it stands, so that build.json is read with the date
    // just given to it.
    ASSERT_TRUE(SceneFiles::Install(dir.string(), installError)) << installError;
    ASSERT_TRUE(Load("Late")) << error;
    EXPECT_NE(Node("/Before"), nullptr);
    // "After!" has as many letters as "Before", so the file keeps its size and the change cannot
    // be noticed by length alone.
    Write("Late.scene.json", R"({"scene": "Late", "nodes": [{"name": "After!"}]})");
    // Writing the file gave it the present time, so it is moved ahead again, one second past its
    // earlier date. Times cut off at the largest value the clock holds would look equal here, and
    // the old scene would be loaded.
    farFuture(dir / "Late.scene.json", k2300 + 1);
    ASSERT_TRUE(Load("Late")) << error;
    EXPECT_NE(Node("/After!"), nullptr);
}

// A folder or file the player may not read is reported as unreadable, never as missing.
TEST_F(ErrorTest, AnUnreadableScenesFolderOrBuildListIsSaidToBeUnreadable) {
    namespace fs = std::filesystem;
    // The process id keeps test runs that happen at the same time out of each other's folders.
    const fs::path base = fs::temp_directory_path() / ("bd_unreadable_scenes_" + std::to_string(getpid()));
    // Clears what an interrupted run with the same process id may have left behind.
    fs::remove_all(base);
    fs::create_directories(base / "Scenes");
    // Set outright, whatever the umask, so that another user can pass through this folder and the
    // only obstacles are the ones placed below.
    fs::permissions(base, fs::perms(0755));
    std::ofstream(base / "Scenes" / "build.json") << R"({"scenes": []})";
    const std::string scenes = (base / "Scenes").string();
    // Returns the error text instead of the result, so that the whole message can be compared. It
    // is left empty if Install reports nothing, which fails both comparisons.
    auto install = [&] {
        std::string e;
        SceneFiles::Install(scenes, e);
        return e;
    };
    // The file is closed first, while its folder is still open, so the error has to name the file.
    fs::permissions(base / "Scenes" / "build.json", fs::perms::none);
    // Permission bits do not stop root, so the install runs as an unprivileged user; otherwise the
    // test would fail wherever the tests run as root.
    EXPECT_EQ(AsUnprivileged(install),
              "build.json: the file cannot be read (" + scenes + "/build.json: Permission denied)");
    // Now build.json cannot even be looked up. The message must blame the folder, and not say that
    // the list is missing.
    fs::permissions(base / "Scenes", fs::perms::none);
    EXPECT_EQ(AsUnprivileged(install), "the scenes folder " + scenes + " cannot be read (Permission denied)");
    // An ordinary user has to be able to list the folder again, or remove_all could not empty it
    // and would throw.
    fs::permissions(base / "Scenes", fs::perms(0755));
    fs::remove_all(base);
}

}  // namespace
