#pragma once
// Event: a list of calls, such as a button's click listeners. Scene files bind entries to component
// methods by name:
//
//   "onClick": [ "/Controller:DressUp_Scene.Lehenga",
//                { "call": "/Controller:DressUp_Scene.SetBackground", "arg": "BG/Venue_2" },
//                { "call": "/Helper:Helper.SetScale", "args": ["Star", 1.2, 1.2, 0.5, 0] } ]
//
// The part before ':' is a node path as the scene loader resolves it; after it the component type
// (the first component of that type on the node) and the method.
#include <functional>
#include <string>
#include <vector>

#include "core/listeners.h"
#include "core/reflection.h"

class Event {
  public:
    // Names one listener for RemoveListener.
    using ListenerId = ::ListenerId;

    // `label` names the bound method ("Type.Method") for inspection; code listeners may leave it empty.
    ListenerId AddListener(std::function<void()> call, std::string label = "");
    // Removes that one listener; false when it is not (or no longer) in the list. A listener removed
    // while the list is being invoked is not called after its removal.
    bool RemoveListener(ListenerId id);
    void RemoveAllListeners();
    // Calls every listener in order (listeners added meanwhile wait for the next Invoke).
    void Invoke() const;
    size_t listenerCount() const { return calls_.size(); }
    std::vector<std::string> labels() const;

    // A listener bound to a method of a component: the scene loader's bindings. The call is made on
    // `target` while it lives; a copy of the event made for a copied node tree re-points the target.
    ListenerId AddBinding(Component* target, std::function<void(Component*)> call, std::string label);
    // Fills in a binding slot reserved by the scene loader (AddBinding with a null target).
    void SetBinding(ListenerId id, Component* target, std::function<void(Component*)> call);

    // The same listeners with every binding whose target `map` knows re-pointed to its copy.
    Event CopiedFor(const CloneMap& map) const;

  private:
    struct Call {
        std::function<void()> fn;
        Ref<Component> target;
        std::function<void(Component*)> bound;
        std::string label;
    };

    ListenerList<Call> calls_;
};

template <>
struct FieldTraits<Event> {
    static constexpr const char* kind = "list of method bindings";
    static bool Read(const Json& j, Event& out, LoadContext& ctx);
    static void Write(const Event& e, Json& out);
    static void Copy(const Event& from, Event& to, const CloneMap& map) { to = from.CopiedFor(map); }
};
