/*
 * Holds at most one requested scene load and carries it out when the frame's load step runs.
 * LoadScene only checks the request against the build list and records the name;
 * ProcessPendingLoad waits for the preparer, then passes the name to LoadNow, which runs the
 * builder through Engine::ReplaceScene. The functions share one State, so the build list must be
 * set before LoadScene is called, and the builder before a load is performed.
 */
#include "core/scene_manager.h"

#include <algorithm>
#include <optional>

#include "core/engine.h"
#include "core/log.h"
#include "core/redraw.h"

namespace {
struct State {
    std::vector<std::string> buildList;
    SceneManager::Builder builder;
    SceneManager::Preparer preparer;
    std::optional<std::string> pending;
    uint64_t loads = 0;
    std::string lastError;
};
// Built on the first call, so static initialisers in other files can use it whatever their order.
State& S() {
    static State state;
    return state;
}
}  // namespace

void SceneManager::SetBuildList(std::vector<std::string> names) {
    S().buildList = std::move(names);
}
const std::vector<std::string>& SceneManager::buildList() {
    return S().buildList;
}
int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(S().buildList.size());
}

int SceneManager::BuildIndexOf(std::string_view name) {
    const auto& list = S().buildList;
    auto it = std::find(list.begin(), list.end(), name);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void SceneManager::SetBuilder(Builder builder) {
    S().builder = std::move(builder);
}

void SceneManager::SetPreparer(Preparer preparer) {
    S().preparer = std::move(preparer);
}

void SceneManager::LoadScene(std::string_view name) {
    if (BuildIndexOf(name) < 0) {
        Debug::LogError("Scene '" + std::string(name) +
                        "' couldn't be loaded because it has not been added to the build list");
        return;
    }
    // A later request overwrites one still waiting: the last LoadScene before the load step wins.
    S().pending = std::string(name);
}

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it is outside the build list");
        return;
    }
    // Stored by name, and LoadNow looks the index up again. With the list {"A", "B", "A"}, index 2
    // stores "A" and the scene gets index 0.
    S().pending = S().buildList[static_cast<size_t>(buildIndex)];
}

Scene SceneManager::GetActiveScene() {
    SceneData* s = Engine::Instance().activeScene();
    if (!s) return {};
    return {s->name, s->buildIndex};
}

bool SceneManager::loadPending() {
    return S().pending.has_value();
}
uint64_t SceneManager::loadCount() {
    return S().loads;
}
const std::string& SceneManager::lastError() {
    return S().lastError;
}

void SceneManager::ProcessPendingLoad() {
    if (!S().pending) return;
    // The request stays pending here, so the preparer is asked again on the next call.
    if (S().preparer && !S().preparer(*S().pending)) {
        Redraw::Request();  // the frames go on drawing, and the renderer its decodes
        return;
    }
    // Taken out before the build, so a LoadScene made during it stays pending for the next call,
    // and a failed load is not retried.
    const std::string name = std::move(*S().pending);
    S().pending.reset();
    std::string error;
    LoadNow(name, error);
}

// Does not require the name to be in the build list: an unlisted scene gets index -1. A waiting
// request is left pending.
bool SceneManager::LoadNow(const std::string& name, std::string& error) {
    State& s = S();
    if (!s.builder) {
        error = "no scene loader is installed";
    } else if (Engine::Instance().ReplaceScene(
                   name, BuildIndexOf(name), [&](std::string& e) { return s.builder(name, e); }, error)) {
        s.loads++;
        s.lastError.clear();
        Redraw::Request();
        return true;
    }
    // The caller's error keeps the bare reason; lastError adds the scene name.
    s.lastError = "scene \"" + name + "\" was not started: " + error;
    Debug::LogError(s.lastError);
    return false;
}
