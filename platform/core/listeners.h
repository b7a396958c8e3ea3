#pragma once
// The one listener list of the engine and the game: calls added and removed by id, such as an SDK's
// callback list, a toggle's value listeners, a game signal or a button's click listeners.
//
//   id_ = AdMediationSdk::Interstitial.OnAdLoadedEvent.AddListener([this](auto& unit, auto& info) { ... });
//   AdMediationSdk::Interstitial.OnAdLoadedEvent.RemoveListener(id_);
//
// Invoking calls the listeners present when it began, in the order they were added; one removed by an
// earlier listener of the same invocation is not called, one added meanwhile waits for the next.
// Main thread only.
//
// ListenerList<Entry> is that list over entries of any kind, for a list whose entries carry more than
// a call (Event's bindings); Listeners<Args...> is the list of plain calls taking Args.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

using ListenerId = uint64_t;  // 0 is never handed out

template <class Entry>
class ListenerList {
  public:
    ListenerId Add(Entry entry) {
        entries_.push_back({next_, std::move(entry)});
        return next_++;
    }
    // False when `id` is not (or no longer) in the list.
    bool Remove(ListenerId id) {
        const auto it =
            std::find_if(entries_.begin(), entries_.end(), [id](const Item& i) { return i.id == id; });
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }
    void Clear() { entries_.clear(); }
    size_t size() const { return entries_.size(); }
    // The entry of `id`; null when it is not in the list.
    Entry* Find(ListenerId id) {
        for (Item& i : entries_)
            if (i.id == id) return &i.entry;
        return nullptr;
    }
    // Visits every entry in order, for reading or changing them in place.
    template <class Visit>
    void ForEach(Visit visit) {
        for (Item& i : entries_) visit(i.entry);
    }
    template <class Visit>
    void ForEach(Visit visit) const {
        for (const Item& i : entries_) visit(i.entry);
    }
    // Visits the entries present now, skipping those a visit removes before their turn (a visit may
    // change the list).
    template <class Visit>
    void VisitPresent(Visit visit) const {
        const std::vector<Item> present = entries_;
        for (const Item& i : present)
            if (std::any_of(entries_.begin(), entries_.end(), [&i](const Item& e) { return e.id == i.id; }))
                visit(i.entry);
    }

  private:
    struct Item {
        ListenerId id;
        Entry entry;
    };
    std::vector<Item> entries_;
    ListenerId next_ = 1;
};

template <class... Args>
class Listeners {
  public:
    using Call = std::function<void(Args...)>;

    ListenerId AddListener(Call call) { return list_.Add(std::move(call)); }
    // False when `id` is not (or no longer) in the list.
    bool RemoveListener(ListenerId id) { return list_.Remove(id); }
    void RemoveAllListeners() { list_.Clear(); }
    size_t listenerCount() const { return list_.size(); }
    void Invoke(Args... args) const {
        list_.VisitPresent([&](const Call& call) { call(args...); });
    }

  private:
    ListenerList<Call> list_;
};
