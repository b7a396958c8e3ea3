// The scene loader's components and fields: "components" and "ui" entries, field values and bindings.
#include "scene/scene_loader.h"

#include "core/event.h"
#include "core/game_object.h"
#include "core/json.h"
#include "scene/scene_keys.h"

namespace scenefile {

namespace {

// A Ref<GameObject> counts as a text too, so with i = 3 the value "{i}" of such a field becomes
// the text "3" and not the number 3.
bool IsTextKind(std::string_view kind) {
    return kind == FieldTraits<std::string>::kind || kind == FieldTraits<std::optional<std::string>>::kind ||
           kind == FieldTraits<Ref<GameObject>>::kind;
}

// The method a binding text "path:Type.Method" names (null when it names none).
const MethodInfo* BoundMethod(const Json& call) {
    if (!call.is_string()) return nullptr;
    const std::string& text = call.get_ref<const std::string&>();
    // The last colon ends the path, so the path itself may hold colons and dots. The first dot
    // after it ends the type name: "Menu/Play:Button.Press" looks up type "Button" and method
    // "Press".
    const size_t colon = text.rfind(':');
    const size_t dot = colon == std::string::npos ? std::string::npos : text.find('.', colon);
    if (dot == std::string::npos) return nullptr;
    const TypeInfo* type =
        Registry::Instance().Find(std::string_view(text).substr(colon + 1, dot - colon - 1));
    return type ? type->FindMethod(std::string_view(text).substr(dot + 1)) : nullptr;
}

// Whether argument i of the method is a text (its placeholders then give texts).
bool TakesText(const MethodInfo* m, size_t i) {
    // False for an unresolved method or an index past its arguments; the placeholder then keeps
    // the type of its value.
    return m && i < m->argKinds.size() && IsTextKind(m->argKinds[i]);
}

// Builds the tail of the "has no field" message, so that a mistyped key is answered with the names
// that would have worked.
std::string FieldNames(const TypeInfo& type) {
    std::string out;
    for (const FieldInfo* f : type.AllFields()) out += (out.empty() ? "" : ", ") + f->name;
    return out.empty() ? " (it has no fields)" : " (its fields: " + out + ")";
}

}  // namespace

// Adds the "ui" transform first and then the listed components in file order. A bad entry is
// reported and skipped, and the loop goes on with the next one.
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
        // The index is part of the place, so a message about the third entry points at
        // ".components[2]".
        const std::string at = place + ".components[" + std::to_string(i) + "]";
        std::string type;
        // {"type": "Image", field: value, ...}, or {"Image": {field: value, ...}} for a component that
        // has a field called "type" of its own.
        const bool named = entry.is_object() && !entry.contains("type") && entry.size() == 1 &&
                           entry.begin().value().is_object();
        // The short form needs exactly one key whose value is an object: {"Image": {}} passes,
        // while {"Image": 5} and an entry with two keys but no "type" are refused here.
        if (!entry.is_object() || (!entry.contains("type") && !named)) {
            Fail(scope, at,
                 "a component is an object {\"type\": \"Name\", \"field\": value, ...} or {\"Name\": "
                 "{\"field\": "
                 "value, ...}}");
            continue;
        }
        // In the short form the key is the type name as it stands. In the long form "type" goes
        // through Text, so it may hold placeholders.
        if (named)
            type = entry.begin().key();
        else if (!Text(entry["type"], scope, at + ".type", type))
            continue;
        // Compared after expansion, so a "type" whose placeholder yields the RectTransform name is
        // caught as well. Without "ui" the list may name that type itself.
        if (type == kUiType && ui != node.end()) {
            Fail(scope, at, "the node already has its RectTransform from \"ui\"");
            continue;
        }
        // The long form passes the whole entry, whose "type" key ReadFields must skip. The short
        // form passes only the inner object, where "type" is a field like the others.
        AddComponent(go, type, named ? entry.begin().value() : entry, scope, at + " (" + type + ")", !named);
    }
}

// The type is looked up and the budget charged before go->AddComponent runs, so an unknown type or
// a spent budget leaves the object without the new component.
void SceneLoader::AddComponent(GameObject* go, const std::string& type, const Json& entry, const Scope& scope,
                               const std::string& place, bool entryNamesType) {
    const TypeInfo* info = Registry::Instance().Find(type);
    if (!info) {
        Fail(scope, place, "unknown component type \"" + type + "\"");
        return;
    }
    // One for the component and one for each key, "type" included: {"type": "Image", "a": 1, "b":
    // 2} costs 1 + 3 = 4.
    if (!SpendValues(1 + entry.size(), scope, place)) return;
    ReadFields(go->AddComponent(type), *info, entry, scope, place, entryNamesType);
}

// Writes fields into a component the node already has and never adds one. All the checks come
// before the first write, so a refused change leaves the component as it was.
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
    // Must come before ReadFields, which takes the keys of the value as field names; a list would
    // offer its indices instead.
    if (!fields.is_object()) {
        Fail(scope, place, "expected an object of fields {\"field\": value}");
        return;
    }
    if (!SpendValues(1 + fields.size(), scope, place)) return;
    ReadFields(c, *info, fields, scope, place, false);
}

// Each key is handled on its own: after a bad one is reported, the remaining keys are still read.
void SceneLoader::ReadFields(Component* c, const TypeInfo& type, const Json& entry, const Scope& scope,
                             const std::string& place, bool entryNamesType) {
    for (const auto& [key, value] : entry.items()) {
        if (entryNamesType && key == "type") continue;
        const std::string at = place + "." + key;
        // Handled ahead of FindField and set through SetEnabled. The value may be a placeholder:
        // "{on}" works when the variable holds true or false, because Value keeps the type of a
        // lone placeholder.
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

// Takes one value from the file to the component: checks binding keys, charges the budgets,
// expands placeholders, cancels what an earlier value left pending, then calls the field's own
// reader.
void SceneLoader::ReadField(Component* c, const FieldInfo& field, const Json& value, const Scope& scope,
                            const std::string& place) {
    // An unknown key is reported but does not stop the reading of the field. Entries that are not
    // objects are passed over in this check.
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
    // The caller has already charged one for the key, so a list of 3 costs 3 more here. Lists
    // nested inside it are not counted.
    if (value.is_array() && !SpendValues(value.size(), scope, place)) return;
    Json expanded;
    // Points at the value in the file unless placeholders make a copy necessary; the copy lives in
    // expanded, which must outlast field.read.
    const Json* v = &value;
    std::string error;
    // Texts are charged on either path, but not on both: ExpandField charges what it produces, and
    // SpendTexts charges a value that is used as it stands.
    if (HasPlaceholders(value)) {
        if (!ExpandField(field, value, scope, expanded, error)) {
            Fail(scope, place, error);
            return;
        }
        v = &expanded;
    } else if (!SpendTexts(value, texts_, error)) {
        Fail(scope, place, error);
        return;
    }
    // Set before field.read, which is handed this loader as its last argument.
    current_ = Site{scope, place, c->gameObject()};
    // A value read again (an override) replaces the first one: its references must not land.
    const auto key = std::make_pair(static_cast<const Component*>(c), &field);
    // The entries are marked and not erased because pendingByField_ holds indices into pending_,
    // and erasing one would shift those after it.
    if (auto earlier = pendingByField_.find(key); earlier != pendingByField_.end()) {
        for (size_t i : earlier->second) pending_[i].cancelled = true;
        pendingByField_.erase(earlier);
    }
    currentField_ = key;
    // Lets a reader that has already reported its own, more exact message suppress the general one
    // below.
    const size_t before = failures_;
    if (!field.read(c, *v, *this) && failures_ == before)
        Fail(scope, place, "the value is not a valid " + field.kind);
    currentField_ = {nullptr, nullptr};
}

// Chooses between Place::Text and Place::Value. Text fields always get texts, other fields keep
// the type of a lone placeholder, and a list of event bindings is decided argument by argument.
bool SceneLoader::ExpandField(const FieldInfo& field, const Json& value, const Scope& scope, Json& out,
                              std::string& error) {
    const SceneVars& vars = *scope.vars;
    if (IsTextKind(field.kind)) return ExpandValue(value, vars, Place::Text, texts_, out, error);
    if (field.kind != FieldTraits<Event>::kind || !value.is_array())
        return ExpandValue(value, vars, Place::Value, texts_, out, error);
    // Bindings: the call is a text; an argument is a text where the method takes one.
    out = Json::array();
    for (const Json& binding : value) {
        Json b;
        if (binding.is_object()) {
            b = Json::object();
            // The method is looked up from the call text as written, before its placeholders are
            // replaced. The contains test is needed because indexing a const object with an absent
            // key is not allowed.
            const MethodInfo* m = binding.contains("call") ? BoundMethod(binding["call"]) : nullptr;
            for (const auto& [key, v] : binding.items()) {
                if (key == "args" && v.is_array()) {
                    // b[key][i] lengthens the array by one at each step, which works because i
                    // runs upwards from 0.
                    b[key] = Json::array();
                    for (size_t i = 0; i < v.size(); ++i)
                        if (!ExpandValue(v[i], vars, TakesText(m, i) ? Place::Text : Place::Value, texts_,
                                         b[key][i], error))
                            return false;
                    continue;
                }
                // A single "arg" is argument 0 of the method. With i = 3, "{i}" becomes "3" if
                // that argument is a text and the number 3 otherwise.
                if (!ExpandValue(
                        v, vars,
                        key == "call" || (key == "arg" && TakesText(m, 0)) ? Place::Text : Place::Value,
                        texts_, b[key], error))
                    return false;
            }
        } else if (!ExpandValue(binding, vars, Place::Text, texts_, b, error)) {
            return false;
        }
        out.push_back(std::move(b));
    }
    return true;
}

// Reaching the limit exactly is still allowed; only passing it fails. From then on exhausted_
// makes each call return false without a word, so the limit is reported once and not for every
// value that follows.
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

// Reports its own errors, so a caller only has to stop on false; out is then unchanged.
bool SceneLoader::Text(const Json& value, const Scope& scope, const std::string& place, std::string& out) {
    if (!value.is_string()) {
        Fail(scope, place, "expected a text");
        return false;
    }
    Json text;
    std::string error;
    if (!ExpandText(value.get_ref<const std::string&>(), *scope.vars, Place::Text, texts_, text, error)) {
        Fail(scope, place, error);
        return false;
    }
    // The get cannot meet another type, since Place::Text makes ExpandText give a string even for
    // a lone placeholder.
    out = text.get<std::string>();
    return true;
}

// The counterpart of Text for places that take other types: with i = 3, "{i}" gives the number 3.
// Errors are reported here as well.
bool SceneLoader::Value(const Json& value, const Scope& scope, const std::string& place, Json& out) {
    std::string error;
    if (ExpandValue(value, *scope.vars, Place::Value, texts_, out, error)) return true;
    Fail(scope, place, error);
    return false;
}

}  // namespace scenefile
