#pragma once
// ValueEvent<T>: the code-side listener list of a control whose change carries a value (a toggle's new
// state, a slider's new value). Scene files bind the parameterless `onValueChanged` Event instead.
#include <functional>
#include <vector>

template <class T>
class ValueEvent {
  public:
    void AddListener(std::function<void(T)> call) { calls_.push_back(std::move(call)); }
    void RemoveAllListeners() { calls_.clear(); }
    size_t listenerCount() const { return calls_.size(); }
    // Calls every listener in order, on a copy of the list (listeners added meanwhile wait for the next
    // Invoke).
    void Invoke(T value) const {
        const std::vector<std::function<void(T)>> calls = calls_;
        for (const auto& call : calls) call(value);
    }

  private:
    std::vector<std::function<void(T)>> calls_;
};
