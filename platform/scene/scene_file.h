#pragma once
// Scenes as data: the scene files under Assets/Scenes/ (format: docs/scene-files.md).
//
//   Assets/Scenes/build.json                 {"scenes": ["Splash", "Loading", "MainMenu", ...]}
//   Assets/Scenes/<Name>.scene.json          {"scene": "<Name>", "nodes": [...]}
//   Assets/Scenes/Prefabs/<Name>.prefab.json {"node": {...}}
//
// Install once at start-up; SceneManager then builds its scenes from these files. A scene with any
// error (each reported with its file and place) is not started and the running scene stays.
#include <string>

class GameObject;
class Transform;

class SceneFiles {
  public:
    // Reads "<scenesRoot>/build.json", sets the SceneManager build list from it and makes scene loads
    // build "<scenesRoot>/<Name>.scene.json". False with `error` when the build list cannot be read;
    // nothing changes then.
    static bool Install(const std::string& scenesRoot, std::string& error);
    // The folder given to Install ("" before).
    static const std::string& root();

    // A new instance of a prefab ("Prefabs/Bride") under `parent` (a root of the active scene when
    // null). It is woken at once: Awake and OnEnable run before this returns, Start with the next frame.
    // Null with a logged error when the prefab has an error; what was built then never wakes and is
    // destroyed with the frame's destroys.
    static GameObject* Instantiate(const std::string& prefab, Transform* parent = nullptr);
};
