/*
 * Gives each scene test a temporary folder and a freshly reset engine, and clears both afterwards.
 * A test writes its files, installs the folder through a generated build.json, loads a scene and
 * then looks up nodes among the engine's current roots. A failed load leaves its message in the
 * fixture's error string, which the next load clears.
 */
#include "scene_fixture.h"

#include <unistd.h>

#include <fstream>

#include "core/engine.h"
#include "core/log.h"
#include "core/scene_manager.h"
#include "scene/scene_file.h"
#include "scene/scene_paths.h"

void SceneFileTest::SetUp() {
    Engine::Instance().Reset();
    // The probe log is static, so entries from an earlier test would otherwise show up here.
    Probe::Log().clear();
    Debug::SetEcho(false);
    static int n = 0;
    // The process id separates test programs running side by side, and the counter separates tests
    // within one.
    dir = std::filesystem::temp_directory_path() /
          ("bd_scenefile_" + std::to_string(getpid()) + "_" + std::to_string(n++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
}

void SceneFileTest::TearDown() {
    Engine::Instance().Reset();
    Debug::TakeLines();
    Debug::SetEcho(true);
    std::filesystem::remove_all(dir);
}

void SceneFileTest::Write(const std::string& path, const std::string& text) {
    const std::filesystem::path file = dir / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

void SceneFileTest::Install(const std::vector<std::string>& scenes) {
    std::string list;
    for (const std::string& s : scenes) list += (list.empty() ? "\"" : ", \"") + s + "\"";
    Write("build.json", "{\"scenes\": [" + list + "]}");
    std::string installError;
    ASSERT_TRUE(SceneFiles::Install(dir.string(), installError)) << installError;
}

bool SceneFileTest::Load(const std::string& scene) {
    error.clear();
    return SceneManager::LoadNow(scene, error);
}

GameObject* SceneFileTest::Node(const std::string& path) {
    const std::vector<GameObject*> roots = Engine::Instance().Roots();
    std::string why;
    GameObject* go = scenefile::ResolveScenePath(path, {&roots, nullptr, nullptr}, nullptr, why);
    EXPECT_NE(go, nullptr) << path << ": " << why;
    return go;
}
