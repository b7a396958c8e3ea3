#pragma once
// Components registered for the scene file tests only.
#include <optional>
#include <string>
#include <vector>

#include "core/component.h"
#include "core/event.h"
#include "core/game_object.h"
#include "core/math.h"
#include "core/ref.h"
#include "core/routine.h"

// One field of each kind a scene can set.
class Kinds : public Component {
  public:
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    std::optional<std::string> note;
    Vector2 size;
    Vector3 offset;
    Color tint;
    Ref<GameObject> target;
    Ref<Kinds> peer;
    std::vector<int> numbers;
    std::vector<Ref<GameObject>> targets;
    Event onClick;
};

// Methods to bind: each call is written to `calls`.
class Calls : public Component {
  public:
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void Take(int v) { calls.push_back("Take " + std::to_string(v)); }
    void Say(std::string text) { calls.push_back("Say " + text); }
    void Aim(Ref<GameObject> go) { calls.push_back("Aim " + (go ? go->Path() : std::string("null"))); }
    void Place(std::string name, float x, bool flag, GameObject* go) {
        calls.push_back("Place " + name + " " + std::to_string(x) + (flag ? " on " : " off ") +
                        (go ? go->Path() : std::string("null")));
    }
    Routine Later(std::string text, float seconds);
};

// Writes its lifecycle callbacks, with its tag and its `count` field, to Log().
class Probe : public Component {
  public:
    std::string tag;
    int count = 0;
    std::string type;  // a field that shares its name with the component entry's "type" key
    static std::vector<std::string>& Log();
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const char* what) { Log().push_back(tag + "." + what + "(" + std::to_string(count) + ")"); }
};

// Stands in for the UI's rect transform, which this test does not link: the loader treats "ui" as a
// shorthand for a component of this name.
class RectTransform : public Component {
  public:
    Vector2 anchorMin;
    Vector2 sizeDelta;
};
