/*
 * Turns scene JSON into live game objects and supplies the name and key helpers of the loader.
 * BuildScene and InstantiatePrefab are the ways in. BuildList and BuildNode call each other down
 * the tree, passing a Scope that tells which file, variables and instance root the texts refer to.
 * A bad value seldom stops the build: Fail records it and the walk goes on, so one run can report
 * several errors. ResolveNode queues references, ResolveAll assigns them once the tree stands, and
 * Finish turns the recorded errors into the result.
 */
#include "scene/scene_loader.h"

#include <algorithm>
#include <exception>

#include "core/engine.h"
#include "core/event.h"
#include "core/game_object.h"
#include "core/json.h"
#include "scene/scene_documents.h"
#include "scene/scene_keys.h"
#include "scene/scene_paths.h"

namespace scenefile {

namespace {

constexpr size_t kReported = 5;  // errors spelled out in the message of a failed build

const Keys kNodeKeys = {"name", "active",     "pos",      "scale", "rot",
                        "ui",   "components", "children", "vars",  "repeat"};
// Kept apart from kNodeKeys so that CheckNodeKeys can tell a misplaced instance key from an
// unknown one.
const Keys kInstanceKeys = {"prefab", "overrides", "add"};
const Keys kRepeatKeys = {"n", "from", "each", "as", "index"};

// One number scales all three axes; a pair leaves z at 1, so [2, 3] gives (2, 3, 1). `out` is
// written only on success.
bool ReadScale(const Json& j, Vector3& out) {
    float s = 1;
    // A number that does not fit a float falls through to the array test and is refused there.
    if (j.is_number() && NumberToFloat(j, s)) {
        out = {s, s, s};
        return true;
    }
    if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
    float v[3] = {1, 1, 1};
    for (size_t i = 0; i < j.size(); ++i)
        if (!NumberToFloat(j[i], v[i])) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

}  // namespace

bool Among(std::string_view key, const Keys& keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string Join(const Keys& keys) {
    std::string out;
    for (std::string_view k : keys) out += (out.empty() ? "" : ", ") + std::string(k);
    return out;
}

std::string At(const std::string& label, const std::string& place) {
    return place.empty() ? label : label + ": " + place;
}

bool IsNodeName(const std::string& name) {
    return name.find('/') == std::string::npos;
}

// Checks the name segment by segment: "Prefabs/Bride" passes as two segments, while "a//b" and
// "a/../b" fail at their middle one.
bool IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // `<=` gives a trailing slash one more round: for "a/" start becomes 2, equal to the size, and
    // the empty part found there is refused. For "a" start becomes 2, past the size of 1, and the
    // loop ends.
    while (start <= name.size()) {
        const size_t slash = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = slash + 1;
    }
    return true;
}

SceneLoader::SceneLoader(std::filesystem::path scenesRoot) : root_(std::move(scenesRoot)) {}

// ---- entry points ----

bool SceneLoader::BuildScene(const std::string& name, std::string& error) {
    const std::string label = name + ".scene.json";
    // Must come before the name is joined to root_, as it becomes part of a file path.
    if (!IsSafeName(name)) {
        error = "\"" + name +
                "\" is not a scene name (a name such as \"GamePlay\", without \"..\" or a leading \"/\")";
        return false;
    }
    // ReadDocument gets `error` directly. Nothing went through Fail at this point, so Finish would
    // report success; hence the plain return. Queued references keep a pointer to this Doc, so it
    // has to outlive ResolveAll.
    Doc doc{label, ReadDocument(root_ / label, label, error)};
    if (!doc.json) return false;
    const SceneVars none;
    const Scope scope{&doc, &none, nullptr, nullptr};
    const Json& file = *doc.json;
    if (!file.is_object()) {
        Fail(scope, "", "a scene file is an object {\"scene\": \"" + name + "\", \"nodes\": [...]}");
    } else {
        for (const auto& [key, value] : file.items()) {
            // The "scene" key may be absent. When present it is compared as JSON, so a value that
            // is not a text fails too.
            if (key == "scene") {
                if (value != Json(name))
                    Fail(scope, "scene",
                         "the file is named for scene \"" + name + "\" but says " + value.dump());
            } else if (key != "nodes") {
                Fail(scope, "", "unknown key \"" + key + "\" (a scene file has \"scene\" and \"nodes\")");
            }
        }
        if (auto nodes = file.find("nodes"); nodes != file.end())
            BuildList(*nodes, nullptr, scope, "nodes");
        else
            Fail(scope, "", "the scene has no \"nodes\" list");
    }
    // Read after the build, so that roots it added can be found by paths that start with "/".
    // While a scene is being staged, its own roots count and not those of the running scene.
    sceneRoots_ = Engine::Instance().stagingScene() ? Engine::Instance().stagingScene()->roots
                                                    : Engine::Instance().Roots();
    ResolveAll();
    return Finish(error);
}

GameObject* SceneLoader::InstantiatePrefab(const std::string& prefab, Transform* parent, std::string& error) {
    // A Doc without JSON: it only lends its label, so that errors of the call itself name the
    // call.
    const Doc call{"Instantiate(\"" + prefab + "\")", nullptr};
    const SceneVars none;
    const Scope scope{&call, &none, nullptr, nullptr};
    // Set before anything is built, because Create takes the flag for the first node it makes.
    holdNextRoot_ = true;
    GameObject* go = nullptr;
    try {
        go = InstanceOf(prefab, Json::object(), parent ? parent->gameObject() : nullptr, scope, "");
        // Cleared here and again after the catch, in case no node was created; a flag left
        // standing would hold some later node instead.
        holdNextRoot_ = false;
        sceneRoots_ = Engine::Instance().Roots();
        ResolveAll();
    } catch (const std::exception& e) {
        // Recorded like any other error, so that the clean-up below still runs for what was built
        // before the exception.
        Fail(scope, "", std::string("building the instance failed: ") + e.what());
    }
    holdNextRoot_ = false;
    // The held root is used for the clean-up rather than `go`, which is still null when InstanceOf
    // threw although a root may already exist.
    GameObject* root = heldRoot_;
    heldRoot_ = nullptr;
    if (!Finish(error)) {
        if (root) Destroy(root);
        return nullptr;
    }
    // The last step on purpose: waking must wait until children, components and references are in
    // place. A root whose file says "active": false stays inactive here.
    root->SetActive(heldActive_);
    return go;
}

// ---- nodes ----

void SceneLoader::BuildList(const Json& list, GameObject* parent, const Scope& scope,
                            const std::string& place) {
    if (!list.is_array()) {
        Fail(scope, place, "expected a list of nodes [{...}, ...]");
        return;
    }
    // One bad entry does not stop its siblings, but once exhausted_ is set no further node is
    // started.
    for (size_t i = 0; i < list.size() && !exhausted_; ++i) {
        const Json& node = list[i];
        const std::string at = place + "[" + std::to_string(i) + "]";
        if (!node.is_object()) {
            Fail(scope, at, "a node is an object {\"name\": ..., ...}");
            continue;
        }
        // Repetition is handled in the list and not in BuildNode, because the copies become
        // siblings under the same parent.
        auto repeat = node.find("repeat");
        if (repeat == node.end()) {
            BuildNode(node, parent, scope, at, false);
            continue;
        }
        std::vector<Copy> copies;
        if (!ReadRepeat(*repeat, scope, at + ".repeat", copies)) continue;
        for (const Copy& copy : copies) {
            if (exhausted_) return;
            // Only the variables differ between copies. The pointer leads into `copies`, which
            // lives until the loop ends; queued references drop it in ResolveNode.
            Scope inner = scope;
            inner.vars = &copy.vars;
            BuildNode(node, parent, inner, at + " (" + copy.label + ")", false);
        }
    }
}

GameObject* SceneLoader::BuildNode(const Json& node, GameObject* parent, const Scope& scope,
                                   const std::string& place, bool instanceRoot) {
    // Tested before Level raises the depth, so depths 0 to 255 pass and the 257th nested level is
    // refused.
    if (depth_ >= kMaxNodeDepth) {
        Fail(scope, place,
             "nodes are nested deeper than " + std::to_string(kMaxNodeDepth) +
                 " levels (a prefab instance counts as a level)");
        return nullptr;
    }
    if (!Spend(nodes_, 1, kMaxNodes, "nodes", scope, place)) return nullptr;
    // Lowers depth_ again on each way out of BuildNode, early returns and exceptions included.
    struct Level {
        int& depth;
        explicit Level(int& d) : depth(++d) {}
        ~Level() { --depth; }
    } level(depth_);

    const bool instance = node.contains("prefab");
    CheckNodeKeys(node, instance, scope, place);
    // A copy, so that new variables or a new instance root reach this node and what is below it,
    // but not its siblings.
    Scope s = scope;
    SceneVars local;
    if (auto vars = node.find("vars"); vars != node.end()) {
        // The copy of the outer variables is paid for as well: 2 own variables inside a scope of
        // 10 cost 12. Charging comes before copying, so deep nesting cannot multiply them
        // unchecked.
        if (!SpendValues(scope.vars->size() + (vars->is_object() ? vars->size() : 0), scope, place + ".vars"))
            return nullptr;
        // Starting from the outer set lets the node's own entries add to it or replace values in
        // it.
        local = *scope.vars;
        ReadVars(*vars, scope, place + ".vars", local);
        s.vars = &local;
    }
    if (instance) return BuildInstance(node, parent, s, place);

    // A node without a name, or with a "/" in it, is called "Node"; in the second case the build
    // goes on to look for further errors.
    std::string name = "Node";
    if (auto n = node.find("name");
        n != node.end() && Text(*n, s, place + ".name", name) && !IsNodeName(name)) {
        Fail(s, place + ".name", kNodeNameError);
        name = "Node";
    }
    GameObject* go = Create(std::move(name), parent);
    // Has to precede placement, components and children, since each reference they queue copies
    // the scope with its "~".
    if (instanceRoot) s.instanceRoot = go;
    ApplyPlacement(go, node, s, place);
    AddComponents(go, node, s, place);
    // Components may refer to children that are only built now, because references wait for
    // ResolveAll.
    if (auto children = node.find("children"); children != node.end())
        BuildList(*children, go, s, place + ".children");
    return go;
}

GameObject* SceneLoader::Create(std::string name, GameObject* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent ? parent->transform() : nullptr);
    if (holdNextRoot_) {
        // A prefab instance made at run time: nothing may wake before it is complete.
        holdNextRoot_ = false;
        // Only the first node is held. The rest of the instance hangs below it and stays asleep
        // with it.
        heldRoot_ = go;
        go->SetActive(false);
    }
    return go;
}

// Only reports; the node is built even when a key is wrong. "overrides" on a plain node gets its
// own message, any other stray key the full list of what is allowed.
void SceneLoader::CheckNodeKeys(const Json& node, bool instance, const Scope& scope,
                                const std::string& place) {
    for (const auto& [key, value] : node.items()) {
        if (Among(key, kNodeKeys) || (instance && Among(key, kInstanceKeys))) continue;
        if (Among(key, kInstanceKeys))
            Fail(scope, place, "\"" + key + "\" belongs on a prefab instance (a node with \"prefab\")");
        else
            Fail(scope, place,
                 "unknown key \"" + key + "\" (a node may have: " + Join(kNodeKeys) +
                     "; a prefab instance also " + Join(kInstanceKeys) + ")");
    }
}

// Values are expanded against `into`, not the outer scope, so an entry can use outer variables and
// those already read from the same object. A refused entry is skipped, which leaves an outer
// variable of that name as it was.
void SceneLoader::ReadVars(const Json& vars, const Scope& scope, const std::string& place, SceneVars& into) {
    if (!vars.is_object()) {
        Fail(scope, place, "\"vars\" is an object {\"name\": value, ...}");
        return;
    }
    for (const auto& [name, value] : vars.items()) {
        const std::string at = place + "." + name;
        if (!IsVariableName(name)) {
            Fail(scope, at,
                 "\"" + name + "\" is not a variable name (letters, digits and _, not first a digit)");
            continue;
        }
        Json v;
        std::string error;
        if (!ExpandValue(value, into, Place::Value, texts_, v, error)) {
            Fail(scope, at, error);
            continue;
        }
        if (!v.is_string() && !v.is_number() && !v.is_boolean()) {
            Fail(scope, at, "a variable holds a text, a number or true/false");
            continue;
        }
        into.Set(name, std::move(v));
    }
}

bool SceneLoader::ReadRepeat(const Json& repeat, const Scope& scope, const std::string& place,
                             std::vector<Copy>& copies) {
    if (!repeat.is_object()) {
        Fail(scope, place, "\"repeat\" is {\"n\": 3, \"as\": \"i\"} or {\"each\": [...], \"as\": \"name\"}");
        return false;
    }
    // Collects faults in the keys and names without returning, so that a fault in the count or
    // list can be reported in the same run.
    bool ok = true;
    for (const auto& [key, value] : repeat.items())
        if (!Among(key, kRepeatKeys)) {
            Fail(scope, place, "unknown key \"" + key + "\" (a repeat has " + Join(kRepeatKeys) + ")");
            ok = false;
        }
    // An absent key counts as fine and leaves `out` empty; the checks below decide whether that is
    // allowed.
    auto name = [&](const char* key, std::string& out) {
        auto v = repeat.find(key);
        if (v == repeat.end()) return true;
        if (v->is_string() && IsVariableName(v->get<std::string>())) {
            out = v->get<std::string>();
            return true;
        }
        Fail(scope, place + "." + key, "expected a variable name (letters, digits and _, not first a digit)");
        return false;
    };
    std::string as, index;
    // `ok` stands last so that the names are still checked after an unknown key.
    ok = name("as", as) && name("index", index) && ok;
    if (ok && as.empty()) {
        Fail(scope, place, "\"as\" names the variable of the repetition");
        ok = false;
    }
    // `as` cannot be empty here, so an absent "index" never matches it.
    if (ok && index == as) {
        Fail(scope, place + ".index", "\"index\" and \"as\" both name the variable \"" + as + "\"");
        ok = false;
    }
    const bool counted = repeat.contains("n"), listed = repeat.contains("each");
    // Equal means both or neither was given; each is an error.
    if (counted == listed) {
        Fail(scope, place, "a repeat has either \"n\" (a count) or \"each\" (a list)");
        return false;
    }
    std::vector<Json> values;
    if (counted) {
        Json n, from = 0;
        if (!Value(repeat["n"], scope, place + ".n", n)) return false;
        if (repeat.contains("from") && !Value(repeat["from"], scope, place + ".from", from)) return false;
        int64_t count = 0, first = 0, last = 0;
        if (!n.is_number_integer() || !WholeNumber(n, count) || count < 0) {
            Fail(scope, place + ".n", "expected a whole number of copies (0 or more)");
            return false;
        }
        // Checked before the values are listed, so a huge count never gets to fill memory.
        if (count > static_cast<int64_t>(kMaxNodes)) {
            Fail(scope, place + ".n", "a repeat makes at most " + std::to_string(kMaxNodes) + " copies");
            return false;
        }
        if (!from.is_number_integer() || !WholeNumber(from, first)) {
            Fail(scope, place + ".from", "expected a whole number");
            return false;
        }
        // Tests the last value before any is made. With "from" 9223372036854775806, 2 copies still
        // fit and 3 do not. A count of 0 makes no value, so it needs no test.
        if (count > 0 && __builtin_add_overflow(first, count - 1, &last)) {
            Fail(scope, place + ".from", "the copies would count past the largest whole number");
            return false;
        }
        // {"n": 3, "from": 5} gives the values 5, 6 and 7.
        for (int64_t k = 0; k < count; ++k) values.emplace_back(first + k);
    } else {
        Json each;
        if (!Value(repeat["each"], scope, place + ".each", each)) return false;
        if (!each.is_array()) {
            Fail(scope, place + ".each", "expected a list of values");
            return false;
        }
        if (each.size() > kMaxNodes) {
            Fail(scope, place + ".each", "a repeat makes at most " + std::to_string(kMaxNodes) + " copies");
            return false;
        }
        for (size_t k = 0; k < each.size(); ++k) {
            // The same kinds of value that ReadVars accepts, as each entry becomes a variable.
            if (!each[k].is_string() && !each[k].is_number() && !each[k].is_boolean()) {
                Fail(scope, place + ".each[" + std::to_string(k) + "]",
                     "expected a text, a number or true/false");
                return false;
            }
            values.push_back(each[k]);
        }
    }
    // Every copy carries the outer variables plus up to two of its own: 3 copies in a scope of 10
    // cost 3 * (10 + 2) = 36.
    if (!ok || !SpendValues(values.size() * (scope.vars->size() + 2), scope, place)) return false;
    copies.reserve(values.size());
    for (size_t k = 0; k < values.size(); ++k) {
        Copy copy{*scope.vars, as + "=" + FormatValue(values[k])};
        copy.vars.Set(as, values[k]);
        // The index is the position from 0, whatever "from" says.
        if (!index.empty()) copy.vars.Set(index, static_cast<int64_t>(k));
        copies.push_back(std::move(copy));
    }
    return true;
}

// The keys are independent: an absent one leaves its setting alone, and a bad one is reported
// without keeping the others from being applied.
void SceneLoader::ApplyPlacement(GameObject* go, const Json& node, const Scope& scope,
                                 const std::string& place) {
    Json v;
    Transform* t = go->transform();
    if (auto active = node.find("active");
        active != node.end() && Value(*active, scope, place + ".active", v)) {
        if (v.is_boolean())
            SetActiveFlag(go, v.get<bool>());
        else
            Fail(scope, place + ".active", "expected true or false");
    }
    if (auto pos = node.find("pos"); pos != node.end() && Value(*pos, scope, place + ".pos", v)) {
        // The field reader reports through Error, which takes file and place from current_, so
        // this must be set before Read.
        current_ = Site{scope, place + ".pos", go};
        Vector3 p;
        if (FieldTraits<Vector3>::Read(v, p, *this)) t->SetLocalPosition(p);
    }
    if (auto scale = node.find("scale"); scale != node.end() && Value(*scale, scope, place + ".scale", v)) {
        Vector3 s;
        if (ReadScale(v, s))
            t->SetLocalScale(s);
        else
            Fail(scope, place + ".scale",
                 "expected a number or a vector [x, y] or [x, y, z] (numbers at most 3.4e38 in size)");
    }
    if (auto rot = node.find("rot"); rot != node.end() && Value(*rot, scope, place + ".rot", v)) {
        float degrees = 0;
        if (NumberToFloat(v, degrees))
            t->SetLocalRotationZ(degrees);
        else
            Fail(scope, place + ".rot",
                 v.is_number() ? kFloatRangeError : "expected a number (degrees about z)");
    }
}

// A held root must not wake early, so its state is only noted; InstantiatePrefab applies it at the
// end.
void SceneLoader::SetActiveFlag(GameObject* go, bool active) {
    if (go == heldRoot_)
        heldActive_ = active;
    else
        go->SetActive(active);
}

// ---- errors and references ----

void SceneLoader::Fail(const Scope& scope, const std::string& place, const std::string& message,
                       bool alwaysShown) {
    // Counts every call, even one whose text is dropped below as a duplicate.
    ++failures_;
    // The build has made all the text it may: it stops, and says so even when the report is full.
    if (texts_.exhausted() && !exhausted_) {
        exhausted_ = true;
        alwaysShown = true;
    }
    std::string text = At(scope.doc->label, place) + ": " + message;
    if (scope.via) text += " (in the instance at " + *scope.via + ")";
    // The insert must come first: seen_ then holds every distinct message, also those not spelled
    // out, and Finish works out its remainder from it.
    if (seen_.insert(text).second && (errors_.size() < kReported || alwaysShown))
        errors_.push_back(std::move(text));
}

// For readers that know neither file nor place; it relies on current_ describing the value being
// read.
void SceneLoader::Error(std::string message) {
    Fail(current_.scope, current_.place, message);
}

// Copies the site, because current_ moves on to other values long before the path is resolved.
void SceneLoader::ResolveNode(const std::string& path, std::function<std::string(GameObject*)> assign) {
    Site site = current_;
    site.scope.vars = nullptr;  // variables are gone by the time references resolve
    pending_.push_back(Pending{std::move(site), path, std::move(assign)});
    // Stores positions rather than pointers, since pending_ may move its elements as it grows.
    if (currentField_.first) pendingByField_[currentField_].push_back(pending_.size() - 1);
}

void SceneLoader::ResolveAll() {
    // Made only now, as it remembers children by name and would miss nodes added after its first
    // look at a parent.
    ChildIndex index(&sceneRoots_);
    // An assignment may ask for more (a binding whose argument is a reference): those come at the end.
    for (size_t i = 0; i < pending_.size(); ++i) {
        if (pending_[i].cancelled) continue;
        // Moved out because `assign` may queue more references, and a growing pending_ would
        // invalidate a reference into it.
        Pending p = std::move(pending_[i]);
        // Errors and new references raised by `assign` then carry the place of this one.
        current_ = p.site;
        const PathOrigin origin{&sceneRoots_, p.site.scope.instanceRoot, p.site.holder};
        std::string why;
        GameObject* go = ResolveScenePath(p.path, origin, &index, why);
        if (!go) {
            Fail(p.site.scope, p.site.place, "\"" + p.path + "\" resolves to nothing: " + why);
            continue;
        }
        const std::string error = p.assign(go);
        if (!error.empty()) Fail(p.site.scope, p.site.place, error);
    }
    // Cleared together, since pendingByField_ holds positions in pending_.
    pending_.clear();
    pendingByField_.clear();
}

bool SceneLoader::Finish(std::string& error) const {
    if (errors_.empty()) return true;
    error.clear();
    for (const std::string& e : errors_) error += (error.empty() ? "" : "\n") + e;
    // With 8 distinct messages and 5 spelled out, this adds "(and 3 more errors)".
    if (seen_.size() > errors_.size())
        error += "\n(and " + std::to_string(seen_.size() - errors_.size()) + " more errors)";
    return false;
}

}  // namespace scenefile
