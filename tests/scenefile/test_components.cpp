/*
 * Registers the test components' fields and methods under the names that scene files use, so that
 * the loader can set a field or bind an event by its text. The Probe log is one list shared by all
 * Probe instances, which keeps callbacks in order across objects and means it has to be cleared
 * between tests.
 */
#include "test_components.h"

#include "core/reflection.h"

std::vector<std::string>& Probe::Log() {
    static std::vector<std::string> log;
    return log;
}

BD_REGISTER_COMPONENT(Kinds) {
    r.Field("count", &Kinds::count);
    r.Field("speed", &Kinds::speed);
    r.Field("flag", &Kinds::flag);
    r.Field("label", &Kinds::label);
    r.Field("note", &Kinds::note);
    r.Field("size", &Kinds::size);
    r.Field("offset", &Kinds::offset);
    r.Field("tint", &Kinds::tint);
    r.Field("target", &Kinds::target);
    r.Field("peer", &Kinds::peer);
    r.Field("numbers", &Kinds::numbers);
    r.Field("targets", &Kinds::targets);
    r.Field("onClick", &Kinds::onClick);
}

BD_REGISTER_COMPONENT(Calls) {
    r.Method("Ping", &Calls::Ping);
    r.Method("Take", &Calls::Take);
    r.Method("Say", &Calls::Say);
    r.Method("Aim", &Calls::Aim);
    r.Method("Place", &Calls::Place);
    r.Method("Later", &Calls::Later);
}

// The text is taken by value because the coroutine still needs it after the wait, when the
// caller's argument may be gone.
Routine Calls::Later(std::string text, float seconds) {
    co_await WaitForSeconds(seconds);
    calls.push_back("Later " + text);
}

BD_REGISTER_COMPONENT(Probe) {
    r.Field("tag", &Probe::tag);
    r.Field("count", &Probe::count);
    r.Field("type", &Probe::type);
}

BD_REGISTER_COMPONENT(RectTransform) {
    r.Field("anchorMin", &RectTransform::anchorMin);
    r.Field("sizeDelta", &RectTransform::sizeDelta);
}
