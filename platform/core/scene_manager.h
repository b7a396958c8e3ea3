#pragma once
// Scenes by name and build index. A load requested during a frame happens at the start of the next,
// or of a later one while the preparer holds it back.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct Scene {
    std::string name;
    int buildIndex = -1;
    bool IsValid() const { return !name.empty(); }
};

class SceneManager {
  public:
    // Builds the named scene's objects (the scene file loader installs itself here). Returns false with
    // a message when the scene cannot be built; the running scene then stays as it is.
    using Builder = std::function<bool(const std::string& scene, std::string& error)>;

    static void SetBuildList(std::vector<std::string> names);
    static const std::vector<std::string>& buildList();
    static int sceneCountInBuildSettings();
    static int BuildIndexOf(std::string_view name);
    static void SetBuilder(Builder builder);
    // Asked at the start of each frame while a requested load waits: true once the scene may be built.
    // Until then the running scene goes on (a renderer decodes the new scene's pictures meanwhile).
    // Without one a requested load happens at the start of the next frame.
    using Preparer = std::function<bool(const std::string& scene)>;
    static void SetPreparer(Preparer preparer);

    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    static Scene GetActiveScene();

    // Step 1 of the frame: performs the requested load, if any.
    static void ProcessPendingLoad();
    // Loads at once (the scenario player and tests, between frames). False with the error on failure.
    static bool LoadNow(const std::string& name, std::string& error);
    static bool loadPending();
    // Increases with every completed load.
    static uint64_t loadCount();
    // The error of the last failed load ("" after a success).
    static const std::string& lastError();
};
