/*
 * Turns a script's node path into a GameObject. ResolveNodePath splits the path at slashes, finds
 * a starting node from the first segment, then lets Step walk down one segment at a time until the
 * path ends or a step gives null. A first segment with a leading @ goes through FieldTarget, which
 * may call ResolveNodePath again with the path a field holds. Failures come back as null, with the
 * message in the caller's error string.
 */
#include "app/node_path.h"

#include <charconv>
#include <vector>

#include "core/engine.h"
#include "core/game_object.h"
#include "core/path_segment.h"
#include "core/json.h"
#include "core/reflection.h"

namespace {
// Empty pieces are dropped: "/A//B/" gives A and B, and "/" gives an empty list. The views point
// into the text of path, which must outlive them.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // After a trailing slash start equals path.size(); find then gives npos and the loop ends.
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const size_t end = slash == std::string_view::npos ? path.size() : slash;
        if (end > start) parts.push_back(path.substr(start, end - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

// from_chars has to stop exactly at the end of the text, so "" and "2x" fail; "-1" parses but is
// refused by the last test.
bool ParseIndex(std::string_view text, int& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size() && out >= 0;
}

// One segment below `at` (core/path_segment.h).
GameObject* Step(GameObject* at, std::string_view text, std::string& error) {
    PathSegment seg;
    if (!ParsePathSegment(text, seg, error)) return nullptr;
    Transform* t = at->transform();
    switch (seg.kind) {
        case PathSegment::Self:
            return at;
        case PathSegment::Parent:
            if (!t->parent()) error = "\"" + at->name() + "\" is a root, it has no parent";
            return t->parent() ? t->parent()->gameObject() : nullptr;
        case PathSegment::Index:
            // seg.k is compared as size_t: with 3 children #0 to #2 pass and #3 fails.
            if (seg.k >= static_cast<size_t>(t->childCount())) {
                error = "\"" + at->name() + "\" has " + std::to_string(t->childCount()) + " children, no #" +
                        std::to_string(seg.k);
                return nullptr;
            }
            return t->GetChild(static_cast<int>(seg.k))->gameObject();
        case PathSegment::Name:
            break;
    }
    // seen counts only children with the right name, because && skips the increment for the
    // others. For name[1] the first match compares 0 with 1 and the second one is returned.
    size_t seen = 0;
    for (Transform* c : t->children())
        if (c->gameObject()->name() == seg.name && seen++ == seg.k) return c->gameObject();
    error = "\"" + at->name() + "\" has no child \"" + std::string(text) + "\"";
    return nullptr;
}

// @TYPE or @TYPE[k]: the node of the first component of TYPE, or of the k-th in hierarchy order
// (active or not).
GameObject* ComponentTarget(std::string_view type, int k, std::string& error) {
    Component* found = nullptr;
    // A negative k means that no index was written. That form prefers an active object, while a
    // written index counts inactive ones too.
    if (k < 0) {
        found = FirstComponentOfType(type);
    } else {
        int seen = 0;
        Engine::Instance().ForEachObject(true, [&](GameObject* go) {
            // seen goes on rising after the match, so k equals it only once and a later component
            // of the same object cannot replace found.
            for (const auto& c : go->components())
                if (c->TypeName() == type && seen++ == k) found = c.get();
            return found == nullptr;
        });
    }
    if (!found)
        error = k < 0 ? "no loaded object has a component \"" + std::string(type) + "\""
                      : "there is no component \"" + std::string(type) + "\" number " + std::to_string(k);
    return found ? found->gameObject() : nullptr;
}

// Strips the @ and a trailing [i], then splits at the first dot. Without a dot the index picks a
// component; with one it picks an entry of the field's list.
GameObject* FieldTarget(std::string_view seg, std::string& error) {
    // @TYPE.FIELD, @TYPE.FIELD[i], @TYPE, @TYPE[k]
    std::string_view reference = seg.substr(1);
    int index = -1;
    if (!reference.empty() && reference.back() == ']') {
        // For "T.f[12]" open is 3 and the size is 7, so the digits are the 7 - 3 - 2 = 2
        // characters after the bracket.
        const size_t open = reference.rfind('[');
        if (open == std::string_view::npos ||
            !ParseIndex(reference.substr(open + 1, reference.size() - open - 2), index)) {
            error = "bad field reference \"" + std::string(seg) + "\"";
            return nullptr;
        }
        reference = reference.substr(0, open);
    }
    const size_t dot = reference.find('.');
    if (dot == std::string_view::npos) return ComponentTarget(reference, index, error);
    const std::string_view type = reference.substr(0, dot), fieldName = reference.substr(dot + 1);
    Component* c = FirstComponentOfType(type);
    if (!c) {
        error = "no loaded object has a component \"" + std::string(type) + "\"";
        return nullptr;
    }
    const FieldInfo* field = c->type() ? c->type()->FindField(fieldName) : nullptr;
    if (!field) {
        error = "\"" + std::string(type) + "\" has no field \"" + std::string(fieldName) + "\"";
        return nullptr;
    }
    Json value = field->write(c);
    if (index >= 0) {
        if (!value.is_array() || index >= static_cast<int>(value.size())) {
            error = "\"" + std::string(type) + "." + std::string(fieldName) + "\" has no entry " +
                    std::to_string(index);
            return nullptr;
        }
        // nlohmann's assignment takes its argument by value, so the entry is copied before the
        // list that holds it is released.
        value = value[static_cast<size_t>(index)];
    }
    // The order matters: get<std::string> throws on a value that is no string, and [0] needs a
    // text that is not empty.
    if (!value.is_string() || value.get<std::string>().empty() || value.get<std::string>()[0] != '/') {
        error = "\"" + std::string(type) + "." + std::string(fieldName) + "\" does not refer to a node";
        return nullptr;
    }
    return ResolveNodePath(value.get<std::string>(), error);
}
}  // namespace

Component* FirstComponentOfType(std::string_view typeName) {
    Component* found = nullptr;
    for (bool includeInactive : {false, true}) {
        Engine::Instance().ForEachObject(includeInactive, [&](GameObject* go) {
            // found is overwritten for each object, so the walk has to stop at the first hit;
            // returning false does that.
            found = go->GetComponentByTypeName(typeName);
            return found == nullptr;
        });
        if (found) return found;
    }
    return nullptr;
}

GameObject* ResolveNodePath(std::string_view path, std::string& error) {
    const std::vector<std::string_view> parts = Split(path);
    if (parts.empty()) {
        error = "empty path";
        return nullptr;
    }
    GameObject* at = nullptr;
    size_t next = 1;
    // Split yields no empty pieces, so parts[0][0] exists, and a path that gave a piece has a
    // first character.
    if (parts[0][0] == '@') {
        at = FieldTarget(parts[0], error);
    } else if (path[0] == '/') {
        // The first root with the name wins; unlike the bare-name branch below, this one does not
        // look for duplicates.
        for (GameObject* root : Engine::Instance().Roots())
            if (root->name() == parts[0]) {
                at = root;
                break;
            }
        if (!at) error = "no root object \"" + std::string(parts[0]) + "\"";
    } else {
        std::vector<GameObject*> matches;
        Engine::Instance().ForEachObject(true, [&](GameObject* go) {
            if (go->name() == parts[0]) matches.push_back(go);
            // The walk goes on after a match, so that the message about an ambiguous name can list
            // the path of each candidate.
            return true;
        });
        if (matches.empty()) {
            error = "no object named \"" + std::string(parts[0]) + "\"";
        } else if (matches.size() > 1) {
            error = "\"" + std::string(parts[0]) + "\" is not unique:";
            for (GameObject* m : matches) error += " " + m->Path();
        } else {
            at = matches[0];
        }
    }
    for (; at && next < parts.size(); ++next) at = Step(at, parts[next], error);
    return at;
}
