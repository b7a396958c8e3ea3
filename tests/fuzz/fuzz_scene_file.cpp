// A scene file and its prefabs from one input (see SplitFiles): the scene is "Fuzz.scene.json", each
// "### Prefabs/Name" part a prefab file. The scene is built with every check and then dropped, so
// nothing of it wakes; a build may fail, but never crash, hang or leak.
#include <cstddef>
#include <cstdint>

#include "core/engine.h"
#include "core/log.h"
#include "fuzz_files.h"
#include "scene/scene_file.h"
#include "scene/scene_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Debug::SetEcho(false), true);
    (void)quiet;
    const std::filesystem::path& dir = FuzzFolder("scene");
    std::filesystem::remove_all(dir);
    WriteFile(dir / "build.json", R"({"scenes": ["Fuzz"]})");
    for (const auto& [name, text] : SplitFiles({reinterpret_cast<const char*>(data), size}, "Fuzz.scene")) {
        if (!scenefile::IsSafeName(name)) continue;
        WriteFile(dir / (name + (name == "Fuzz.scene" ? ".json" : ".prefab.json")), text);
    }
    std::string error;
    if (!SceneFiles::Install(dir.string(), error)) return 0;
    Engine::Instance().ReplaceScene(
        "Fuzz", 0,
        [&](std::string& e) {
            scenefile::SceneLoader(dir).BuildScene("Fuzz", e);
            return false;
        },
        error);
    Debug::TakeLines();
    return 0;
}
