#include "core/event.h"

void Event::AddListener(std::function<void()> call, std::string label) {
    calls_.push_back({std::move(call), std::move(label)});
}

void Event::RemoveAllListeners() {
    calls_.clear();
}

void Event::Invoke() const {
    const std::vector<Call> snapshot = calls_;  // a listener may change the list
    for (const Call& c : snapshot)
        if (c.fn) c.fn();
}

std::vector<std::string> Event::labels() const {
    std::vector<std::string> out;
    for (const Call& c : calls_) out.push_back(c.label);
    return out;
}

namespace {
// "path:Type.Method" → its three parts; false when the text has another shape.
bool SplitBinding(const std::string& text, std::string& path, std::string& type, std::string& method) {
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos) return false;
    const size_t dot = text.find('.', colon);
    if (dot == std::string::npos) return false;
    path = text.substr(0, colon);
    type = text.substr(colon + 1, dot - colon - 1);
    method = text.substr(dot + 1);
    return !path.empty() && !type.empty() && !method.empty();
}
}  // namespace

bool FieldTraits<Event>::Read(const Json& j, Event& out, LoadContext& ctx) {
    if (!j.is_array()) {
        ctx.Error("expected a list of bindings \"path:Type.Method\" or {\"call\": ..., \"arg\": ...}");
        return false;
    }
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
        const Json arg = entry.is_object() && entry.contains("arg") ? entry["arg"] : Json(nullptr);
        if (!m->argKind.empty() && arg.is_null()) {
            ctx.Error("method \"" + type + "." + method + "\" needs an argument (" + m->argKind + ")");
            ok = false;
            continue;
        }
        // The list slot is taken now so that listeners keep the order of the file.
        out.AddListener({}, type + "." + method);
        const size_t slot = out.listenerCount() - 1;
        ctx.ResolveNode(path, [&out, &ctx, slot, m, arg, type, path](GameObject* go) -> std::string {
            Component* target = go->GetComponentByTypeName(type);
            if (!target) return "node \"" + path + "\" has no component \"" + type + "\"";
            std::function<void()> fn = m->bind(target, arg, ctx);
            if (!fn) return "the argument of \"" + type + "." + m->name + "\" is not valid";
            out.SetCall(slot, std::move(fn));
            return "";
        });
    }
    return ok;
}

Json FieldTraits<Event>::Write(const Event& e) {
    Json a = Json::array();
    for (const std::string& label : e.labels()) a.push_back(label);
    return a;
}
