/*
 * Loads animation clips from scene JSON and plays them on the nodes of a scene. Loading runs from
 * the clip reader down through tracks to single keys, and its checks set up what playback relies
 * on: every track has at least one key, and keys are in order of time. Starting a clip looks up
 * one node per track and keeps them in targets_, in the same order as the tracks. Each frame then
 * moves time_ on, fires the events passed on the way, and samples every track at the new time to
 * write the result to its node.
 */
#include "render/animator.h"

#include <algorithm>
#include <cmath>

#include "core/game_object.h"
#include "core/json.h"
#include "core/log.h"
#include "core/reflection.h"
#include "core/time.h"
#include "render/animated_color.h"
#include "scene/scene_paths.h"

BD_REGISTER_COMPONENT(Animator) {
    r.Field("controller", &Animator::controller);
    r.Field("clips", &Animator::clips);
}

namespace {

struct PropertyName {
    AnimatedProperty property;
    const char* name;
};
// Read in both directions: ReadTrack finds the property from the name in the scene file, and
// NameOf finds the name for error messages. A property without a row here cannot be loaded.
constexpr PropertyName kProperties[] = {
    {AnimatedProperty::Position, "pos"}, {AnimatedProperty::X, "x"},
    {AnimatedProperty::Y, "y"},          {AnimatedProperty::Scale, "scale"},
    {AnimatedProperty::Rotation, "rot"}, {AnimatedProperty::Color, "color"},
    {AnimatedProperty::Alpha, "alpha"},  {AnimatedProperty::Active, "active"},
};

const char* NameOf(AnimatedProperty p) {
    for (const PropertyName& n : kProperties)
        if (n.property == p) return n.name;
    return "";
}

// Reads one key value of the track's property into `key.value`; the number of parts it has, 0 when the
// value does not fit the property.
int ReadValue(const Json& j, AnimatedProperty property, AnimationKey& key, LoadContext& ctx) {
    switch (property) {
        case AnimatedProperty::Active:
            if (!j.is_boolean()) return 0;
            // Stored as 1 or 0 so that it fits the float parts of a key; ApplyTo turns it back by
            // comparing with 0.5.
            key.value[0] = j.get<bool>() ? 1.0f : 0.0f;
            return 1;
        case AnimatedProperty::Color: {
            Color c;
            if (!FieldTraits<Color>::Read(j, c, ctx)) return 0;
            key.value[0] = c.r, key.value[1] = c.g, key.value[2] = c.b, key.value[3] = c.a;
            return 4;
        }
        case AnimatedProperty::Position:
        case AnimatedProperty::Scale:
            if (j.is_array() && (j.size() == 2 || j.size() == 3)) {
                for (size_t i = 0; i < j.size(); ++i) {
                    if (!j[i].is_number()) return 0;
                    key.value[i] = j[i].get<float>();
                }
                // The count matters later: with two parts value[2] stays 0, and ApplyTo uses the
                // track's count to know that this 0 is not a z.
                return static_cast<int>(j.size());
            }
            // Reached when the value is not a list of two or three. Only a scale may be a single
            // number, so a position fails here.
            if (property == AnimatedProperty::Position || !j.is_number()) return 0;
            key.value[0] = j.get<float>();
            return 1;
        default:
            if (!j.is_number()) return 0;
            key.value[0] = j.get<float>();
            return 1;
    }
}

const char* Expected(AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Position:
            return "[x, y] or [x, y, z]";
        case AnimatedProperty::Scale:
            return "a number, [x, y] or [x, y, z]";
        case AnimatedProperty::Color:
            return "a colour";
        case AnimatedProperty::Active:
            return "true or false";
        default:
            return "a number";
    }
}

// Checks one key completely before appending it, so a refused key leaves the track as it was. The
// first key accepted fixes the number of parts for the whole track.
bool ReadKey(const Json& j, AnimationTrack& track, LoadContext& ctx) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3 || !j[0].is_number() || j[0].get<float>() < 0) {
        ctx.Error("a key reads [time, value] or [time, value, \"Ease\"] with a time of 0 or more");
        return false;
    }
    AnimationKey key;
    key.time = j[0].get<float>();
    const int parts = ReadValue(j[1], track.property, key, ctx);
    if (parts == 0) {
        ctx.Error(std::string("a \"") + NameOf(track.property) + "\" key takes " + Expected(track.property));
        return false;
    }
    // The first key is exempt because track.parts still holds its default. After it, [1, 2]
    // followed by [1, 2, 3] is refused, since ApplyTo reads one count for all the keys.
    if (!track.keys.empty() && parts != track.parts) {
        ctx.Error("every key of a track has the same number of values");
        return false;
    }
    // Equal times are allowed and make a jump: with keys at 1 and 1, Sample at time 1 starts from
    // the second one.
    if (!track.keys.empty() && key.time < track.keys.back().time) {
        ctx.Error("keys must be in order of time");
        return false;
    }
    if (j.size() == 3) {
        const std::optional<Ease> ease =
            j[2].is_string() ? EaseFromName(j[2].get<std::string>()) : std::nullopt;
        if (!ease) {
            ctx.Error("the third entry of a key is an ease name (\"Linear\", \"OutBack\", ...)");
            return false;
        }
        key.ease = *ease;
    }
    track.parts = parts;
    track.keys.push_back(key);
    return true;
}

// Stops at the first unknown key and reports it, so a misspelt key is an error rather than
// ignored. The callers test for an object first.
bool KnownKeys(const Json& j, std::initializer_list<const char*> keys, const char* what, LoadContext& ctx) {
    for (const auto& item : j.items()) {
        const std::string& key = item.key();
        if (std::none_of(keys.begin(), keys.end(), [&key](const char* k) { return key == k; })) {
            ctx.Error(std::string(what) + " has no key \"" + key + "\"");
            return false;
        }
    }
    return true;
}

bool ReadTrack(const Json& j, AnimationTrack& track, LoadContext& ctx) {
    if (!j.is_object() || !KnownKeys(j, {"path", "property", "children", "keys"}, "a track", ctx)) {
        // KnownKeys has already reported its own failure, so only the wrong kind of value needs a
        // message here.
        if (!j.is_object()) ctx.Error("a track is {\"path\", \"property\", \"keys\"}");
        return false;
    }
    track.path = j.contains("path") && j["path"].is_string() ? j["path"].get<std::string>() : ".";
    const std::string property =
        j.contains("property") && j["property"].is_string() ? j["property"].get<std::string>() : "";
    const auto found = std::find_if(std::begin(kProperties), std::end(kProperties),
                                    [&](const PropertyName& n) { return property == n.name; });
    if (found == std::end(kProperties)) {
        ctx.Error("a track's \"property\" is one of pos, x, y, scale, rot, color, alpha, active");
        return false;
    }
    track.property = found->property;
    if (j.contains("children")) {
        if (!j["children"].is_boolean()) {
            ctx.Error("a track's \"children\" is true or false");
            return false;
        }
        track.children = j["children"].get<bool>();
    }
    // An empty list must be refused: Sample and length() take the front or back key without
    // checking that there is one.
    if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty()) {
        ctx.Error("a track needs a list of \"keys\"");
        return false;
    }
    for (const Json& k : j["keys"])
        if (!ReadKey(k, track, ctx)) return false;
    // The path is checked against the scene; the node is looked up again when the clip starts.
    const std::string path = track.path == "." || track.path.empty() ? "." : "./" + track.path;
    ctx.ResolveNode(path, [](GameObject*) { return std::string(); });
    return true;
}

bool ReadEvent(const Json& j, AnimationEvent& event, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("time") || !j["time"].is_number() || j["time"].get<float>() < 0 ||
        !j.contains("call")) {
        ctx.Error(
            "an event is {\"time\": seconds, \"call\": \"path:Type.Method\"} (with \"arg\" or \"args\")");
        return false;
    }
    event.time = j["time"].get<float>();
    // Everything except the time belongs to the method binding, so the time is taken out of a copy
    // and the rest goes to the Event reader, wrapped as a list of one binding.
    Json binding = j;
    binding.erase("time");
    return FieldTraits<Event>::Read(Json::array({binding}), event.call, ctx);
}

}  // namespace

// Finds the first key strictly later than `time` and blends from the key before it. With keys 0 at
// 1.5 and 1 at 2, time 1.75 gives t = 0.5 and, with a linear ease, the value 0.5.
void AnimationTrack::Sample(float time, float out[4]) const {
    const auto next =
        std::find_if(keys.begin(), keys.end(), [time](const AnimationKey& k) { return k.time > time; });
    const AnimationKey& b = next == keys.end() ? keys.back() : *next;
    // No blending before the first key, from the last key on, or for the active flag, which keeps
    // the latest key reached.
    if (next == keys.begin() || next == keys.end() || property == AnimatedProperty::Active) {
        const AnimationKey& held = next == keys.begin() ? keys.front() : *(next - 1);
        std::copy(std::begin(held.value), std::end(held.value), out);
        return;
    }
    const AnimationKey& a = *(next - 1);
    // The divisor is above zero even when keys share a time, because b is later than `time` and a
    // is not. The eased value is not clamped, so an ease that overshoots carries the result past
    // the key.
    const float t = EaseValue(b.ease, (time - a.time) / (b.time - a.time));
    for (int i = 0; i < 4; ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * t;
}

// The back key is enough for a track since its keys are ordered; events may be in any order, so
// each is compared. A clip with neither has length 0.
float AnimationClip::length() const {
    float end = 0;
    for (const AnimationTrack& t : tracks) end = std::max(end, t.keys.back().time);
    for (const AnimationEvent& e : events) end = std::max(end, e.time);
    return end;
}

bool FieldTraits<AnimationClip>::Read(const Json& j, AnimationClip& out, LoadContext& ctx) {
    if (!j.is_object() || !KnownKeys(j, {"name", "loop", "tracks", "events"}, "a clip", ctx)) {
        if (!j.is_object()) ctx.Error(std::string("expected an ") + kind);
        return false;
    }
    // Clears whatever the clip held, so keys left out of the JSON get their defaults.
    out = AnimationClip();
    if (j.contains("name") && !FieldTraits<std::string>::Read(j["name"], out.name, ctx)) return false;
    if (j.contains("loop") && !FieldTraits<bool>::Read(j["loop"], out.loop, ctx)) return false;
    // A bad track or event does not stop the loops below: the reader is called before `&& ok`, so
    // one load reports the errors of all of them.
    bool ok = true;
    if (j.contains("tracks")) {
        if (!j["tracks"].is_array()) {
            ctx.Error("a clip's \"tracks\" is a list");
            return false;
        }
        out.tracks.resize(j["tracks"].size());
        for (size_t i = 0; i < out.tracks.size(); ++i)
            ok = ReadTrack(j["tracks"][i], out.tracks[i], ctx) && ok;
    }
    if (j.contains("events")) {
        if (!j["events"].is_array()) {
            ctx.Error("a clip's \"events\" is a list");
            return false;
        }
        out.events.resize(j["events"].size());  // sized first: the bindings are filled in place later
        for (size_t i = 0; i < out.events.size(); ++i)
            ok = ReadEvent(j["events"][i], out.events[i], ctx) && ok;
    }
    return ok;
}

// Writes a summary, with the length and the number of tracks in place of their contents. Read
// would not take it back, as "length" is not a key it knows.
void FieldTraits<AnimationClip>::Write(const AnimationClip& clip, Json& out) {
    out = Json{
        {"name", clip.name}, {"loop", clip.loop}, {"length", clip.length()}, {"tracks", clip.tracks.size()}};
}

void FieldTraits<AnimationClip>::Copy(const AnimationClip& from, AnimationClip& to, const CloneMap& map) {
    to = from;
    // The assignment copied the calls as they were, so each is replaced by one made for the clone
    // through `map`. Tracks need no such step because they hold paths, not nodes.
    for (size_t i = 0; i < from.events.size(); ++i) to.events[i].call = from.events[i].call.CopiedFor(map);
}

// Searches by name on each call, and the first of two clips with the same name wins. The pointer
// leads into `clips`, so it holds only while that list is unchanged.
const AnimationClip* Animator::Current() const {
    for (const AnimationClip& c : clips)
        if (c.name == playing_) return &c;
    return playing_.empty() && !clips.empty() ? &clips.front() : nullptr;
}

void Animator::OnEnable() {
    // Replaces any clip chosen by an earlier Play, so enabling again goes back to the controller's
    // clip.
    playing_ = controller;
    Restart();
}

bool Animator::Play(const std::string& clipName) {
    if (std::none_of(clips.begin(), clips.end(), [&](const AnimationClip& c) { return c.name == clipName; }))
        return false;
    playing_ = clipName;
    Restart();
    return true;
}

// Resets the playback state and looks up the nodes of the current clip, so it must run after
// playing_ is set.
void Animator::Restart() {
    time_ = 0;
    fresh_ = true;
    done_ = false;
    targets_.clear();
    const AnimationClip* clip = Current();
    if (!clip) return;
    for (const AnimationTrack& track : clip->tracks) {
        std::string error;
        GameObject* node = scenefile::FindBelow(gameObject(), track.path, error);
        if (!node)
            Debug::LogError("Animator on \"" + gameObject()->Path() + "\", clip \"" + clip->name +
                            "\": track \"" + track.path + "\": " + error);
        // A node that was not found is stored as well, as null, to keep targets_[i] matched with
        // tracks[i].
        targets_.emplace_back(node);
    }
    // Shows the first pose at once instead of at the next Update. Events at time 0 wait for that
    // Update, which sees fresh_.
    if (isActiveAndEnabled()) Apply(0);
}

bool Animator::isPlaying() const {
    const AnimationClip* clip = Current();
    // A clip of length 0 that does not loop never counts as playing.
    return isActiveAndEnabled() && clip && (clip->loop || time_ < clip->length());
}

void Animator::Update() {
    const AnimationClip* clip = Current();
    if (!clip || done_) return;
    const float length = clip->length();
    if (fresh_) {
        // Cleared before the events run: one that calls Play sets it again for the new clip, and
        // clearing it afterwards would lose that.
        fresh_ = false;
        FireEvents(0, 0, true);
    }
    float from = time_;
    time_ += Time::deltaTime;
    // A looping clip of length 0 takes the other branch, since taking 0 from time_ would never end
    // the loop below.
    if (clip->loop && length > 0) {
        // With length 2, time 1.9 and a step of 0.3, this fires the events in (1.9, 2], sets time_
        // to 0.2 and fires those at 0; the call after the loop covers (0, 0.2].
        while (time_ >= length) {  // each cycle ended in this frame calls its events once
            FireEvents(from, length, false);
            time_ -= length;
            from = 0;
            FireEvents(0, 0, true);
        }
        FireEvents(from, time_, false);
    } else {
        if (time_ >= length) {
            // Held at the exact end so that Apply gives the last keys; done_ then makes later
            // updates return early.
            time_ = length;
            done_ = true;
        }
        FireEvents(from, time_, false);
    }
    if (Current() == clip) Apply(time_);  // an event may have switched clips
}

// Leaving out `from` but including `to` lets neighbouring frames share a boundary without firing
// an event twice: (0, 0.5] then (0.5, 1]. Events within one range run in the order of the list,
// not of their times.
void Animator::FireEvents(float from, float to, bool fromIncluded) {
    const AnimationClip* clip = Current();
    if (!clip) return;
    for (const AnimationEvent& e : clip->events)
        if ((fromIncluded ? e.time >= from : e.time > from) && e.time <= to) e.call.Invoke();
}

namespace {
void ApplyTo(GameObject* node, const AnimationTrack& track, const float v[4]) {
    Transform* t = node->transform();
    switch (track.property) {
        case AnimatedProperty::Position: {
            const Vector3 p = t->localPosition();
            // A track with two parts keeps the node's present z.
            t->SetLocalPosition({v[0], v[1], track.parts == 3 ? v[2] : p.z});
            break;
        }
        case AnimatedProperty::X: {
            // Reads the position back and changes one axis, so separate x and y tracks can move
            // the same node together.
            Vector3 p = t->localPosition();
            p.x = v[0];
            t->SetLocalPosition(p);
            break;
        }
        case AnimatedProperty::Y: {
            Vector3 p = t->localPosition();
            p.y = v[0];
            t->SetLocalPosition(p);
            break;
        }
        case AnimatedProperty::Scale:
            t->SetLocalScale(track.parts == 1   ? Vector3{v[0], v[0], v[0]}
                             : track.parts == 2 ? Vector3{v[0], v[1], 1}
                                                : Vector3{v[0], v[1], v[2]});
            break;
        case AnimatedProperty::Rotation:
            t->SetLocalRotationZ(v[0]);
            break;
        case AnimatedProperty::Color:
        case AnimatedProperty::Alpha: {
            // Nodes with no colour or alpha to set are passed over silently, which lets a track
            // with `children` cover a mixed subtree.
            auto paint = [&](GameObject* go) {
                if (track.property == AnimatedProperty::Alpha)
                    AnimatedColor::SetAlpha(go, v[0]);
                else if (Color* c = AnimatedColor::ColorOf(go))
                    *c = Color{v[0], v[1], v[2], v[3]};
            };
            paint(node);
            if (track.children) {
                // Walks all the levels below the node with a list used as a stack, so depth does
                // not cost recursion.
                std::vector<Transform*> below(t->children().begin(), t->children().end());
                while (!below.empty()) {
                    Transform* c = below.back();
                    below.pop_back();
                    paint(c->gameObject());
                    below.insert(below.end(), c->children().begin(), c->children().end());
                }
            }
            break;
        }
        case AnimatedProperty::Active:
            node->SetActive(v[0] > 0.5f);
            break;
    }
}
}  // namespace

// Tracks are applied in list order, so when two drive the same property of a node the later one
// wins.
void Animator::Apply(float time) {
    const AnimationClip* clip = Current();
    if (!clip) return;
    for (size_t i = 0; i < clip->tracks.size() && i < targets_.size(); ++i) {
        GameObject* node = targets_[i].get();
        // The track's path led to no node; Restart has already logged it, and the other tracks
        // still play.
        if (!node) continue;
        float v[4];
        clip->tracks[i].Sample(time, v);
        ApplyTo(node, clip->tracks[i], v);
    }
}
