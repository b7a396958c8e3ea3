#pragma once
// Event: a list of calls, such as a button's click listeners. Scene files bind entries to component
// methods by name:
//
//   "onClick": [ "/Controller:DressUp_Scene.Lehenga",
//                { "call": "/Controller:DressUp_Scene.SetBackground", "arg": "BG/Venue_2" } ]
//
// The part before ':' is a node path as the scene loader resolves it; after it the component type
// (the first component of that type on the node) and the method.
#include <functional>
#include <string>
#include <vector>

#include "core/reflection.h"

class Event {
  public:
    // `label` names the bound method ("Type.Method") for inspection; code listeners may leave it empty.
    void AddListener(std::function<void()> call, std::string label = "");
    void RemoveAllListeners();
    // Calls every listener in order (listeners added meanwhile wait for the next Invoke).
    void Invoke() const;
    size_t listenerCount() const { return calls_.size(); }
    std::vector<std::string> labels() const;

    // Fills in a listener slot reserved by the scene loader.
    void SetCall(size_t index, std::function<void()> call) { calls_[index].fn = std::move(call); }

  private:
    struct Call {
        std::function<void()> fn;
        std::string label;
    };
    std::vector<Call> calls_;
};

template <>
struct FieldTraits<Event> {
    static constexpr const char* kind = "list of method bindings";
    static bool Read(const Json& j, Event& out, LoadContext& ctx);
    static Json Write(const Event& e);
};
