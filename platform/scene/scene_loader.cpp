#include "scene/scene_loader.h"

#include <algorithm>
#include <exception>

#include "core/engine.h"
#include "core/event.h"
#include "core/game_object.h"
#include "core/json.h"
#include "scene/scene_documents.h"
#include "scene/scene_paths.h"

namespace scenefile {

namespace {

constexpr size_t kReported = 5;  // errors spelled out in the message of a failed build

using Keys = std::vector<std::string_view>;
const Keys kNodeKeys = {"name", "active",     "pos",      "scale", "rot",
                        "ui",   "components", "children", "vars",  "repeat"};
const Keys kInstanceKeys = {"prefab", "overrides", "add"};
const Keys kOverrideKeys = {"name", "active", "pos", "scale", "rot", "ui", "components"};
const Keys kRepeatKeys = {"n", "from", "each", "as", "index"};
constexpr const char* kUiType = "RectTransform";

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

bool IsTextKind(std::string_view kind) {
    return kind == FieldTraits<std::string>::kind || kind == FieldTraits<std::optional<std::string>>::kind ||
           kind == FieldTraits<Ref<GameObject>>::kind;
}

// The method a binding text "path:Type.Method" names (null when it names none).
const MethodInfo* BoundMethod(const Json& call) {
    if (!call.is_string()) return nullptr;
    const std::string& text = call.get_ref<const std::string&>();
    const size_t colon = text.rfind(':');
    const size_t dot = colon == std::string::npos ? std::string::npos : text.find('.', colon);
    if (dot == std::string::npos) return nullptr;
    const TypeInfo* type =
        Registry::Instance().Find(std::string_view(text).substr(colon + 1, dot - colon - 1));
    return type ? type->FindMethod(std::string_view(text).substr(dot + 1)) : nullptr;
}

// Whether argument i of the method is a text (its placeholders then give texts).
bool TakesText(const MethodInfo* m, size_t i) {
    return m && i < m->argKinds.size() && IsTextKind(m->argKinds[i]);
}

std::string FieldNames(const TypeInfo& type) {
    std::string out;
    for (const FieldInfo* f : type.AllFields()) out += (out.empty() ? "" : ", ") + f->name;
    return out.empty() ? " (it has no fields)" : " (its fields: " + out + ")";
}

bool ReadScale(const Json& j, Vector3& out) {
    float s = 1;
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

// A node name is one segment of a node path.
bool IsNodeName(const std::string& name) {
    return name.find('/') == std::string::npos;
}
constexpr const char* kNodeNameError = "a node name cannot hold \"/\" (no node path could reach the node)";

}  // namespace

bool IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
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
    if (!IsSafeName(name)) {
        error = "\"" + name +
                "\" is not a scene name (a name such as \"GamePlay\", without \"..\" or a leading \"/\")";
        return false;
    }
    Doc doc{label, ReadDocument(root_ / label, label, error)};
    if (!doc.json) return false;
    const SceneVars none;
    const Scope scope{&doc, &none, nullptr, nullptr};
    const Json& file = *doc.json;
    if (!file.is_object()) {
        Fail(scope, "", "a scene file is an object {\"scene\": \"" + name + "\", \"nodes\": [...]}");
    } else {
        for (const auto& [key, value] : file.items()) {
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
    sceneRoots_ = Engine::Instance().stagingScene() ? Engine::Instance().stagingScene()->roots
                                                    : Engine::Instance().Roots();
    ResolveAll();
    return Finish(error);
}

GameObject* SceneLoader::InstantiatePrefab(const std::string& prefab, Transform* parent, std::string& error) {
    const Doc call{"Instantiate(\"" + prefab + "\")", nullptr};
    const SceneVars none;
    const Scope scope{&call, &none, nullptr, nullptr};
    holdNextRoot_ = true;
    GameObject* go = nullptr;
    try {
        go = InstanceOf(prefab, Json::object(), parent ? parent->gameObject() : nullptr, scope, "");
        holdNextRoot_ = false;
        sceneRoots_ = Engine::Instance().Roots();
        ResolveAll();
    } catch (const std::exception& e) {
        Fail(scope, "", std::string("building the instance failed: ") + e.what());
    }
    holdNextRoot_ = false;
    GameObject* root = heldRoot_;
    heldRoot_ = nullptr;
    if (!Finish(error)) {
        if (root) Destroy(root);
        return nullptr;
    }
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
    for (size_t i = 0; i < list.size() && !exhausted_; ++i) {
        const Json& node = list[i];
        const std::string at = place + "[" + std::to_string(i) + "]";
        if (!node.is_object()) {
            Fail(scope, at, "a node is an object {\"name\": ..., ...}");
            continue;
        }
        auto repeat = node.find("repeat");
        if (repeat == node.end()) {
            BuildNode(node, parent, scope, at, false);
            continue;
        }
        std::vector<Copy> copies;
        if (!ReadRepeat(*repeat, scope, at + ".repeat", copies)) continue;
        for (const Copy& copy : copies) {
            if (exhausted_) return;
            Scope inner = scope;
            inner.vars = &copy.vars;
            BuildNode(node, parent, inner, at + " (" + copy.label + ")", false);
        }
    }
}

GameObject* SceneLoader::BuildNode(const Json& node, GameObject* parent, const Scope& scope,
                                   const std::string& place, bool instanceRoot) {
    if (depth_ >= kMaxNodeDepth) {
        Fail(scope, place,
             "nodes are nested deeper than " + std::to_string(kMaxNodeDepth) +
                 " levels (a prefab instance counts as a level)");
        return nullptr;
    }
    if (!Spend(nodes_, 1, kMaxNodes, "nodes", scope, place)) return nullptr;
    struct Level {
        int& depth;
        explicit Level(int& d) : depth(++d) {}
        ~Level() { --depth; }
    } level(depth_);

    const bool instance = node.contains("prefab");
    CheckNodeKeys(node, instance, scope, place);
    Scope s = scope;
    SceneVars local;
    if (auto vars = node.find("vars"); vars != node.end()) {
        if (!SpendValues(scope.vars->size() + (vars->is_object() ? vars->size() : 0), scope, place + ".vars"))
            return nullptr;
        local = *scope.vars;
        ReadVars(*vars, scope, place + ".vars", local);
        s.vars = &local;
    }
    if (instance) return BuildInstance(node, parent, s, place);

    std::string name = "Node";
    if (auto n = node.find("name");
        n != node.end() && Text(*n, s, place + ".name", name) && !IsNodeName(name)) {
        Fail(s, place + ".name", kNodeNameError);
        name = "Node";
    }
    GameObject* go = Create(std::move(name), parent);
    if (instanceRoot) s.instanceRoot = go;
    ApplyPlacement(go, node, s, place);
    AddComponents(go, node, s, place);
    if (auto children = node.find("children"); children != node.end())
        BuildList(*children, go, s, place + ".children");
    return go;
}

GameObject* SceneLoader::Create(std::string name, GameObject* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent ? parent->transform() : nullptr);
    if (holdNextRoot_) {
        // A prefab instance made at run time: nothing may wake before it is complete.
        holdNextRoot_ = false;
        heldRoot_ = go;
        go->SetActive(false);
    }
    return go;
}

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
        if (!ExpandValue(value, into, Place::Value, v, error)) {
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
    bool ok = true;
    for (const auto& [key, value] : repeat.items())
        if (!Among(key, kRepeatKeys)) {
            Fail(scope, place, "unknown key \"" + key + "\" (a repeat has " + Join(kRepeatKeys) + ")");
            ok = false;
        }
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
    ok = name("as", as) && name("index", index) && ok;
    if (ok && as.empty()) {
        Fail(scope, place, "\"as\" names the variable of the repetition");
        ok = false;
    }
    if (ok && index == as) {
        Fail(scope, place + ".index", "\"index\" and \"as\" both name the variable \"" + as + "\"");
        ok = false;
    }
    const bool counted = repeat.contains("n"), listed = repeat.contains("each");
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
        if (count > static_cast<int64_t>(kMaxNodes)) {
            Fail(scope, place + ".n", "a repeat makes at most " + std::to_string(kMaxNodes) + " copies");
            return false;
        }
        if (!from.is_number_integer() || !WholeNumber(from, first)) {
            Fail(scope, place + ".from", "expected a whole number");
            return false;
        }
        if (count > 0 && __builtin_add_overflow(first, count - 1, &last)) {
            Fail(scope, place + ".from", "the copies would count past the largest whole number");
            return false;
        }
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
            if (!each[k].is_string() && !each[k].is_number() && !each[k].is_boolean()) {
                Fail(scope, place + ".each[" + std::to_string(k) + "]",
                     "expected a text, a number or true/false");
                return false;
            }
            values.push_back(each[k]);
        }
    }
    if (!ok || !SpendValues(values.size() * (scope.vars->size() + 2), scope, place)) return false;
    copies.reserve(values.size());
    for (size_t k = 0; k < values.size(); ++k) {
        Copy copy{*scope.vars, as + "=" + FormatValue(values[k])};
        copy.vars.Set(as, values[k]);
        if (!index.empty()) copy.vars.Set(index, static_cast<int64_t>(k));
        copies.push_back(std::move(copy));
    }
    return true;
}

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

void SceneLoader::SetActiveFlag(GameObject* go, bool active) {
    if (go == heldRoot_)
        heldActive_ = active;
    else
        go->SetActive(active);
}

// ---- prefab instances ----

GameObject* SceneLoader::BuildInstance(const Json& node, GameObject* parent, const Scope& scope,
                                       const std::string& place) {
    std::string prefab;
    if (!Text(node["prefab"], scope, place + ".prefab", prefab)) return nullptr;
    return InstanceOf(prefab, node, parent, scope, place);
}

GameObject* SceneLoader::InstanceOf(const std::string& prefab, const Json& node, GameObject* parent,
                                    const Scope& scope, const std::string& place) {
    if (std::find(prefabStack_.begin(), prefabStack_.end(), prefab) != prefabStack_.end()) {
        std::string chain;
        for (const std::string& p : prefabStack_) chain += p + " → ";
        Fail(scope, place, "prefab cycle: " + chain + prefab);
        return nullptr;
    }
    const Doc* doc = LoadPrefab(prefab, scope, place);
    if (!doc) return nullptr;
    vias_.push_back(At(scope.doc->label, place) + (scope.via ? ", in the instance at " + *scope.via : ""));
    const Scope inner{doc, scope.vars, nullptr, &vias_.back()};
    prefabStack_.push_back(prefab);
    GameObject* go = BuildNode(doc->json->at("node"), parent, inner, "node", true);
    prefabStack_.pop_back();
    if (!go) return nullptr;

    // Everything written on the instance belongs to the instance: "~" is its root.
    Scope outer = scope;
    outer.instanceRoot = go;
    ApplyOverrideKeys(go, node, outer, place);
    ForEachTarget(go, node, "overrides", outer, place,
                  [&](GameObject* target, const Json& keys, const std::string& at) {
                      ApplyOverride(target, keys, outer, at);
                  });
    ForEachTarget(go, node, "add", outer, place,
                  [&](GameObject* target, const Json& nodes, const std::string& at) {
                      BuildList(nodes, target, outer, at);
                  });
    if (auto children = node.find("children"); children != node.end())
        BuildList(*children, go, outer, place + ".children");
    return go;
}

void SceneLoader::ForEachTarget(
    GameObject* root, const Json& node, const char* key, const Scope& scope, const std::string& place,
    const std::function<void(GameObject*, const Json&, const std::string&)>& apply) {
    auto map = node.find(key);
    if (map == node.end()) return;
    const std::string at = place + "." + key;
    if (!map->is_object()) {
        Fail(scope, at, "\"" + std::string(key) + "\" is an object {\"path/below/the/root\": ...}");
        return;
    }
    if (!SpendValues(map->size(), scope, at)) return;
    for (const auto& [text, value] : map->items()) {
        const std::string here = at + "[\"" + text + "\"]";
        std::string path, why;
        if (!Text(text, scope, here, path)) continue;
        if (GameObject* target = FindBelow(root, path, why))
            apply(target, value, here);
        else
            Fail(scope, here, "the path \"" + path + "\" resolves to nothing: " + why);
    }
}

const SceneLoader::Doc* SceneLoader::LoadPrefab(const std::string& prefab, const Scope& scope,
                                                const std::string& place) {
    if (auto it = prefabs_.find(prefab); it != prefabs_.end()) return it->second.get();
    if (!IsSafeName(prefab)) {
        Fail(scope, place,
             "\"" + prefab +
                 "\" is not a prefab name (a path such as \"Prefabs/Bride\", without \"..\" or a "
                 "leading \"/\")");
        return nullptr;
    }
    const std::string label = prefab + ".prefab.json";
    const std::filesystem::path file = root_ / label;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        Fail(scope, place, "unknown prefab \"" + prefab + "\" (there is no " + label + ")");
        return nullptr;
    }
    std::string error;
    auto doc = std::make_unique<Doc>(Doc{label, ReadDocument(file, label, error)});
    if (!doc->json) {
        Fail(scope, place, "the prefab cannot be used: " + error);
        return nullptr;
    }
    const Json& json = *doc->json;
    const Scope own{doc.get(), scope.vars, nullptr, nullptr};
    bool ok = json.is_object() && json.contains("node") && json["node"].is_object();
    if (!ok) {
        Fail(own, "", "a prefab file is an object {\"node\": {...}}");
        return nullptr;
    }
    for (const auto& [key, value] : json.items())
        if (key != "node") {
            Fail(own, "", "unknown key \"" + key + "\" (a prefab file has one \"node\")");
            ok = false;
        }
    if (json["node"].contains("repeat")) {
        Fail(own, "node", "a prefab's root node cannot repeat");
        ok = false;
    }
    if (!ok) return nullptr;
    return prefabs_.emplace(prefab, std::move(doc)).first->second.get();
}

void SceneLoader::ApplyOverride(GameObject* target, const Json& keys, const Scope& scope,
                                const std::string& place) {
    if (!keys.is_object()) {
        Fail(scope, place, "an override is an object {\"pos\": ..., \"components\": {\"Type\": {...}}, ...}");
        return;
    }
    for (const auto& [key, value] : keys.items())
        if (!Among(key, kOverrideKeys))
            Fail(scope, place,
                 "unknown key \"" + key + "\" in an override (it may have: " + Join(kOverrideKeys) +
                     (key == "children" ? "; new children go in the instance's \"add\")" : ")"));
    ApplyOverrideKeys(target, keys, scope, place);
}

void SceneLoader::ApplyOverrideKeys(GameObject* target, const Json& keys, const Scope& scope,
                                    const std::string& place) {
    if (auto n = keys.find("name"); n != keys.end()) {
        std::string name;
        if (Text(*n, scope, place + ".name", name)) {
            if (IsNodeName(name))
                target->SetName(std::move(name));
            else
                Fail(scope, place + ".name", kNodeNameError);
        }
    }
    ApplyPlacement(target, keys, scope, place);
    if (auto ui = keys.find("ui"); ui != keys.end())
        ChangeComponent(target, kUiType, *ui, scope, place + ".ui");
    auto components = keys.find("components");
    if (components == keys.end()) return;
    if (!components->is_object()) {
        Fail(scope, place + ".components",
             "here \"components\" changes existing components: {\"Type\": {\"field\": value}}");
        return;
    }
    for (const auto& [type, fields] : components->items())
        ChangeComponent(target, type, fields, scope, place + ".components." + type);
}

// ---- components and fields ----

void SceneLoader::AddComponents(GameObject* go, const Json& node, const Scope& scope,
                                const std::string& place) {
    const auto ui = node.find("ui");
    if (ui != node.end()) {
        if (ui->is_object())
            AddComponent(go, kUiType, *ui, scope, place + ".ui (" + kUiType + ")", false);
        else
            Fail(scope, place + ".ui", "\"ui\" is an object of RectTransform fields");
    }
    auto list = node.find("components");
    if (list == node.end()) return;
    if (!list->is_array()) {
        Fail(scope, place + ".components", "expected a list of components [{\"type\": ..., ...}]");
        return;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        const std::string at = place + ".components[" + std::to_string(i) + "]";
        std::string type;
        // {"type": "Image", field: value, ...}, or {"Image": {field: value, ...}} for a component that
        // has a field called "type" of its own.
        const bool named = entry.is_object() && !entry.contains("type") && entry.size() == 1 &&
                           entry.begin().value().is_object();
        if (!entry.is_object() || (!entry.contains("type") && !named)) {
            Fail(scope, at,
                 "a component is an object {\"type\": \"Name\", \"field\": value, ...} or {\"Name\": "
                 "{\"field\": "
                 "value, ...}}");
            continue;
        }
        if (named)
            type = entry.begin().key();
        else if (!Text(entry["type"], scope, at + ".type", type))
            continue;
        if (type == kUiType && ui != node.end()) {
            Fail(scope, at, "the node already has its RectTransform from \"ui\"");
            continue;
        }
        AddComponent(go, type, named ? entry.begin().value() : entry, scope, at + " (" + type + ")", !named);
    }
}

void SceneLoader::AddComponent(GameObject* go, const std::string& type, const Json& entry, const Scope& scope,
                               const std::string& place, bool entryNamesType) {
    const TypeInfo* info = Registry::Instance().Find(type);
    if (!info) {
        Fail(scope, place, "unknown component type \"" + type + "\"");
        return;
    }
    if (!SpendValues(1 + entry.size(), scope, place)) return;
    ReadFields(go->AddComponent(type), *info, entry, scope, place, entryNamesType);
}

void SceneLoader::ChangeComponent(GameObject* go, const std::string& type, const Json& fields,
                                  const Scope& scope, const std::string& place) {
    const TypeInfo* info = Registry::Instance().Find(type);
    if (!info) {
        Fail(scope, place, "unknown component type \"" + type + "\"");
        return;
    }
    Component* c = go->GetComponentByTypeName(type);
    if (!c) {
        Fail(scope, place, "the node \"" + go->name() + "\" has no " + type + " to change");
        return;
    }
    if (!fields.is_object()) {
        Fail(scope, place, "expected an object of fields {\"field\": value}");
        return;
    }
    if (!SpendValues(1 + fields.size(), scope, place)) return;
    ReadFields(c, *info, fields, scope, place, false);
}

void SceneLoader::ReadFields(Component* c, const TypeInfo& type, const Json& entry, const Scope& scope,
                             const std::string& place, bool entryNamesType) {
    for (const auto& [key, value] : entry.items()) {
        if (entryNamesType && key == "type") continue;
        const std::string at = place + "." + key;
        if (key == "enabled") {
            Json v;
            if (!Value(value, scope, at, v)) continue;
            if (v.is_boolean())
                c->SetEnabled(v.get<bool>());
            else
                Fail(scope, at, "expected true or false");
            continue;
        }
        const FieldInfo* field = type.FindField(key);
        if (!field) {
            Fail(scope, at,
                 "component type \"" + type.name + "\" has no field \"" + key + "\"" + FieldNames(type));
            continue;
        }
        ReadField(c, *field, value, scope, at);
    }
}

void SceneLoader::ReadField(Component* c, const FieldInfo& field, const Json& value, const Scope& scope,
                            const std::string& place) {
    if (field.kind == FieldTraits<Event>::kind && value.is_array()) {
        for (const Json& binding : value) {
            if (!binding.is_object()) continue;
            for (const auto& [key, v] : binding.items())
                if (key != "call" && key != "arg" && key != "args")
                    Fail(
                        scope, place,
                        "unknown key \"" + key + "\" in a binding (it has \"call\" and \"arg\" or \"args\")");
        }
    }
    if (value.is_array() && !SpendValues(value.size(), scope, place)) return;
    Json expanded;
    const Json* v = &value;
    if (HasPlaceholders(value)) {
        std::string error;
        if (!ExpandField(field, value, scope, expanded, error)) {
            Fail(scope, place, error);
            return;
        }
        v = &expanded;
    }
    current_ = Site{scope, place, c->gameObject()};
    // A value read again (an override) replaces the first one: its references must not land.
    const auto key = std::make_pair(static_cast<const Component*>(c), &field);
    if (auto earlier = pendingByField_.find(key); earlier != pendingByField_.end()) {
        for (size_t i : earlier->second) pending_[i].cancelled = true;
        pendingByField_.erase(earlier);
    }
    currentField_ = key;
    const size_t before = failures_;
    if (!field.read(c, *v, *this) && failures_ == before)
        Fail(scope, place, "the value is not a valid " + field.kind);
    currentField_ = {nullptr, nullptr};
}

bool SceneLoader::ExpandField(const FieldInfo& field, const Json& value, const Scope& scope, Json& out,
                              std::string& error) {
    const SceneVars& vars = *scope.vars;
    if (IsTextKind(field.kind)) return ExpandValue(value, vars, Place::Text, out, error);
    if (field.kind != FieldTraits<Event>::kind || !value.is_array())
        return ExpandValue(value, vars, Place::Value, out, error);
    // Bindings: the call is a text; an argument is a text where the method takes one.
    out = Json::array();
    for (const Json& binding : value) {
        Json b;
        if (binding.is_object()) {
            b = Json::object();
            const MethodInfo* m = binding.contains("call") ? BoundMethod(binding["call"]) : nullptr;
            for (const auto& [key, v] : binding.items()) {
                if (key == "args" && v.is_array()) {
                    b[key] = Json::array();
                    for (size_t i = 0; i < v.size(); ++i)
                        if (!ExpandValue(v[i], vars, TakesText(m, i) ? Place::Text : Place::Value, b[key][i],
                                         error))
                            return false;
                    continue;
                }
                if (!ExpandValue(
                        v, vars,
                        key == "call" || (key == "arg" && TakesText(m, 0)) ? Place::Text : Place::Value,
                        b[key], error))
                    return false;
            }
        } else if (!ExpandValue(binding, vars, Place::Text, b, error)) {
            return false;
        }
        out.push_back(std::move(b));
    }
    return true;
}

bool SceneLoader::Spend(size_t& used, size_t amount, size_t limit, const char* what, const Scope& scope,
                        const std::string& place) {
    if (exhausted_) return false;
    used += amount;
    if (used <= limit) return true;
    exhausted_ = true;
    Fail(scope, place,
         "the files make more than " + std::to_string(limit) + " " + what +
             " (the most one build may make); building stops here",
         true);
    return false;
}

bool SceneLoader::SpendValues(size_t amount, const Scope& scope, const std::string& place) {
    return Spend(values_, amount, kMaxValues, "components, field values, variables and overrides", scope,
                 place);
}

bool SceneLoader::Text(const Json& value, const Scope& scope, const std::string& place, std::string& out) {
    if (!value.is_string()) {
        Fail(scope, place, "expected a text");
        return false;
    }
    Json text;
    std::string error;
    if (!ExpandText(value.get_ref<const std::string&>(), *scope.vars, Place::Text, text, error)) {
        Fail(scope, place, error);
        return false;
    }
    out = text.get<std::string>();
    return true;
}

bool SceneLoader::Value(const Json& value, const Scope& scope, const std::string& place, Json& out) {
    std::string error;
    if (ExpandValue(value, *scope.vars, Place::Value, out, error)) return true;
    Fail(scope, place, error);
    return false;
}

// ---- errors and references ----

void SceneLoader::Fail(const Scope& scope, const std::string& place, const std::string& message,
                       bool alwaysShown) {
    ++failures_;
    std::string text = At(scope.doc->label, place) + ": " + message;
    if (scope.via) text += " (in the instance at " + *scope.via + ")";
    if (seen_.insert(text).second && (errors_.size() < kReported || alwaysShown))
        errors_.push_back(std::move(text));
}

void SceneLoader::Error(std::string message) {
    Fail(current_.scope, current_.place, message);
}

void SceneLoader::ResolveNode(const std::string& path, std::function<std::string(GameObject*)> assign) {
    Site site = current_;
    site.scope.vars = nullptr;  // variables are gone by the time references resolve
    pending_.push_back(Pending{std::move(site), path, std::move(assign)});
    if (currentField_.first) pendingByField_[currentField_].push_back(pending_.size() - 1);
}

void SceneLoader::ResolveAll() {
    ChildIndex index(&sceneRoots_);
    // An assignment may ask for more (a binding whose argument is a reference): those come at the end.
    for (size_t i = 0; i < pending_.size(); ++i) {
        if (pending_[i].cancelled) continue;
        Pending p = std::move(pending_[i]);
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
    pending_.clear();
    pendingByField_.clear();
}

bool SceneLoader::Finish(std::string& error) const {
    if (errors_.empty()) return true;
    error.clear();
    for (const std::string& e : errors_) error += (error.empty() ? "" : "\n") + e;
    if (seen_.size() > errors_.size())
        error += "\n(and " + std::to_string(seen_.size() - errors_.size()) + " more errors)";
    return false;
}

}  // namespace scenefile
