/*
 * Turns the "path:Type.Method" entries of scene files into calls on live components, and keeps and
 * runs those calls. Reading splits an entry, looks up its type and method in the registry, lets
 * the method bind the arguments and takes a place in the list that has no target yet; the target
 * is filled in once the node path is resolved. Invoke runs plain listeners as they are and hands
 * bound ones their target. Writing gives back only the labels.
 */
#include "core/event.h"
#include "core/json.h"

#include <algorithm>

Event::ListenerId Event::AddListener(std::function<void()> call, std::string label) {
    return calls_.Add({std::move(call), {}, {}, std::move(label)});
}

Event::ListenerId Event::AddBinding(Component* target, std::function<void(Component*)> call,
                                    std::string label) {
    // The entry starts with an empty plain function, so Invoke goes by its bound call alone.
    const ListenerId id = AddListener({}, std::move(label));
    SetBinding(id, target, std::move(call));
    return id;
}

void Event::SetBinding(ListenerId id, Component* target, std::function<void(Component*)> call) {
    // An id that finds no entry changes nothing, so a slot removed before its node is resolved
    // stays removed.
    if (Call* c = calls_.Find(id)) {
        c->target = target;
        c->bound = std::move(call);
    }
}

bool Event::RemoveListener(ListenerId id) {
    return calls_.Remove(id);
}

void Event::RemoveAllListeners() {
    calls_.Clear();
}

void Event::Invoke() const {
    calls_.VisitPresent([](const Call& c) {
        if (c.fn) c.fn();
        // A slot still waiting for its node has an empty bound call, and a target that has died
        // reads as null; both are passed over without an error.
        if (c.bound)
            if (Component* target = c.target.get()) c.bound(target);
    });
}

std::vector<std::string> Event::labels() const {
    std::vector<std::string> out;
    calls_.ForEach([&out](const Call& c) { out.push_back(c.label); });
    return out;
}

Event Event::CopiedFor(const CloneMap& map) const {
    Event copy = *this;
    copy.calls_.ForEach([&map](Call& c) {
        // A target outside the copied tree is not in the map and stays as it is, so original and
        // copy then call the same component. Plain functions are copied with whatever they
        // capture.
        if (Component* moved = map.Find(c.target.get())) c.target = moved;
    });
    return copy;
}

namespace {
// "path:Type.Method" → its three parts; false when the text has another shape.
bool SplitBinding(const std::string& text, std::string& path, std::string& type, std::string& method) {
    // The last colon splits the text, so a path may hold colons and dots itself:
    // "/A:B:Button.Click" gives "/A:B", "Button" and "Click".
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos) return false;
    const size_t dot = text.find('.', colon);
    if (dot == std::string::npos) return false;
    path = text.substr(0, colon);
    type = text.substr(colon + 1, dot - colon - 1);
    method = text.substr(dot + 1);
    return !path.empty() && !type.empty() && !method.empty();
}

// The binding's arguments as the method's reader takes them: null for a parameterless method, else a list
// of one value per parameter ("arg" gives the one value of a one-parameter method, "args" the list).
bool ReadArguments(const Json& entry, const MethodInfo& m, const std::string& name, Json& args,
                   LoadContext& ctx) {
    const bool hasArg = entry.is_object() && entry.contains("arg");
    const bool hasArgs = entry.is_object() && entry.contains("args");
    if (entry.is_object())
        for (const auto& [key, value] : entry.items())
            if (key != "call" && key != "arg" && key != "args") {
                ctx.Error("unknown key \"" + key +
                          "\" in a binding (it has \"call\" and \"arg\" or \"args\")");
                return false;
            }
    const size_t n = m.argKinds.size();
    if (hasArg && hasArgs) {
        ctx.Error("a binding gives \"arg\" or \"args\", not both");
        return false;
    }
    if (n == 0) {
        if (hasArg || hasArgs) {
            ctx.Error("method \"" + name + "\" takes no argument");
            return false;
        }
        args = nullptr;
        return true;
    }
    const std::string wanted =
        std::to_string(n) + " argument" + (n == 1 ? "" : "s") + " (" + m.ArgKindList() + ")";
    // A single value is wrapped so that bind sees one shape: "arg": 5 becomes [5], the same as
    // "args": [5]. A null "arg" is refused like a missing one.
    if (hasArg && n == 1 && !entry["arg"].is_null()) {
        args = Json::array({entry["arg"]});
        return true;
    }
    // Only the count is compared here; the values themselves go on to the method's bind.
    if (hasArgs && entry["args"].is_array() && entry["args"].size() == n) {
        args = entry["args"];
        return true;
    }
    if (hasArgs && entry["args"].is_array())
        ctx.Error("method \"" + name + "\" takes " + wanted + ", the binding gives " +
                  std::to_string(entry["args"].size()));
    else
        ctx.Error("method \"" + name + "\" needs " +
                  (n == 1 ? "an argument (" + m.ArgKindList() + ")" : wanted + ", given as \"args\": [...]"));
    return false;
}
}  // namespace

bool FieldTraits<Event>::Read(const Json& j, Event& out, LoadContext& ctx) {
    if (!j.is_array()) {
        ctx.Error("expected a list of bindings \"path:Type.Method\" or {\"call\": ..., \"arg\": ...}");
        return false;
    }
    // A value that is not a list has left the event untouched; from here on the old listeners are
    // gone, even if entries below fail.
    out.RemoveAllListeners();
    bool ok = true;
    for (const Json& entry : j) {
        const Json* call = entry.is_string()                             ? &entry
                           : entry.is_object() && entry.contains("call") ? &entry["call"]
                                                                         : nullptr;
        std::string path, type, method;
        if (!call || !call->is_string() || !SplitBinding(call->get<std::string>(), path, type, method)) {
            ctx.Error(
                "a binding must read \"path:Type.Method\" (or {\"call\": \"path:Type.Method\", \"arg\": "
                "value})");
            ok = false;
            // A bad entry is skipped and the rest are still read, so one load reports the faults
            // of several entries while the result stays false.
            continue;
        }
        const TypeInfo* info = Registry::Instance().Find(type);
        if (!info) {
            ctx.Error("binding names an unknown component type \"" + type + "\"");
            ok = false;
            continue;
        }
        const MethodInfo* m = info->FindMethod(method);
        if (!m) {
            ctx.Error("component type \"" + type + "\" has no method \"" + method + "\"");
            ok = false;
            continue;
        }
        Json args;
        if (!ReadArguments(entry, *m, type + "." + method, args, ctx)) {
            ok = false;
            continue;
        }
        std::function<void(Component*)> fn = m->bind(args, ctx);
        // This check comes before a slot is taken, so a refused binding leaves no entry in the
        // list.
        if (!fn) {
            ok = false;
            continue;
        }
        // The list slot is taken now so that listeners keep the order of the file.
        const Event::ListenerId slot = out.AddBinding(nullptr, {}, type + "." + method);
        // The callback holds the event by reference, so the event must stay at its address until
        // the callback has run. The returned text is the error message, empty on success.
        ctx.ResolveNode(path, [&out, slot, fn, type, path](GameObject* go) -> std::string {
            Component* target = go->GetComponentByTypeName(type);
            if (!target) return "node \"" + path + "\" has no component \"" + type + "\"";
            out.SetBinding(slot, target, fn);
            return "";
        });
    }
    return ok;
}

void FieldTraits<Event>::Write(const Event& e, Json& out) {
    out = Json::array();
    // A label has neither node path nor arguments: "/Controller:DressUp_Scene.Lehenga" is written
    // as "DressUp_Scene.Lehenga".
    for (const std::string& label : e.labels()) out.push_back(label);
}
