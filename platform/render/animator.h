#pragma once
// Animator: plays keyframed clips written in the scene file. A clip animates nodes at or below the
// animator's node (local position, scale, rotation, colour, alpha, active flag) over time, and may call
// component methods at given times:
//
//   { "type": "Animator", "enabled": false, "clips": [
//     { "name": "VersusIntro", "loop": false,
//       "tracks": [
//         { "path": "Left", "property": "pos", "keys": [[0, [-700, 0]], [1, [-180, 0], "OutBack"]] },
//         { "path": "Left/Name", "property": "alpha", "keys": [[0, 0], [1.5, 0], [2, 1]] },
//         { "path": ".", "property": "scale", "keys": [[0, 1], [0.5, 1.2], [1, 1]] },
//         { "path": "Flash", "property": "color", "children": true,
//           "keys": [[0, "#ffffff00"], [0.2, "#ffffffff"]] } ],
//       "events": [ { "time": 2, "call": "/Controller:ModeSelection.CardsMovement" } ] } ] }
//
// Enabling the animator (or activating its node) starts the clip named by `controller` (the first clip
// when it is empty) from its beginning; it advances with the frames while enabled on an active object.
// A clip that does not loop holds its last keys when it ends. Frame step: after Update, before tweens.
#include <optional>
#include <string>
#include <vector>

#include "core/component.h"
#include "core/event.h"
#include "core/math.h"
#include "tween/ease.h"

// What a track animates on its node.
enum class AnimatedProperty {
    Position,  // "pos": local position [x, y] or [x, y, z] (UI nodes: canvas pixels)
    X,         // "x": local x only
    Y,         // "y": local y only
    Scale,     // "scale": local scale, a number (all three axes) or [x, y] (z stays 1) or [x, y, z]
    Rotation,  // "rot": local rotation about z, degrees
    Color,     // "color": the colour of the node's image, text or sprite renderer
    Alpha,     // "alpha": the alpha of that colour, or of the node's canvas group when it has one
    Active,    // "active": true / false, switched when its key is reached (no easing)
};

struct AnimationKey {
    float time = 0;
    float value[4] = {0, 0, 0, 0};  // as many parts as the property has
    Ease ease = Ease::Linear;       // shapes the stretch from the previous key to this one
};

struct AnimationTrack {
    std::string path;  // below the animator's node: "A/B", "#0/Name", "." for the node itself
    AnimatedProperty property = AnimatedProperty::Position;
    bool children = false;           // colour and alpha: the node and everything below it
    int parts = 1;                   // values per key: 1, 2 or 3 for positions and scales, 4 for colours
    std::vector<AnimationKey> keys;  // ordered by time

    // The value at `time`: the first key before it, the last after it, eased in between.
    void Sample(float time, float out[4]) const;
};

struct AnimationEvent {
    float time = 0;
    Event call;
};

struct AnimationClip {
    std::string name;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    // The time of the last key or event.
    float length() const;
};

class Animator : public Component {
  public:
    // The clip to play, by name; empty plays the first.
    std::string controller;
    std::vector<AnimationClip> clips;

    void OnEnable() override;
    void Update() override;

    // Switches to the named clip from its beginning (false and nothing changes when there is no such clip).
    bool Play(const std::string& clipName);
    // Whether a clip is running: enabled on an active object, and looping or not yet at its end.
    bool isPlaying() const;
    // Seconds since the current clip started (within the cycle for a looping clip).
    float playTime() const { return time_; }

  private:
    const AnimationClip* Current() const;
    void Restart();
    void Apply(float time);
    // Calls the events of the current clip with from < time <= to (from <= time when `fromIncluded`).
    void FireEvents(float from, float to, bool fromIncluded);

    std::string playing_;  // the clip started last (controller's, or Play's)
    float time_ = 0;
    bool fresh_ = false;                    // started, its events at time 0 not yet fired
    bool done_ = false;                     // a clip that does not loop has applied its end
    std::vector<Ref<GameObject>> targets_;  // the node of each track of the current clip
};

template <>
struct FieldTraits<AnimationClip> {
    static constexpr const char* kind = "animation clip {\"name\", \"loop\", \"tracks\", \"events\"}";
    static bool Read(const Json& j, AnimationClip& out, LoadContext& ctx);
    static void Write(const AnimationClip& clip, Json& out);
    static void Copy(const AnimationClip& from, AnimationClip& to, const CloneMap& map);
};
