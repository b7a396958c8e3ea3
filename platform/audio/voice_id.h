#pragma once
// A handle to one sound that was started. Ids are generation-checked: when the sound has ended or
// was stopped and its slot serves a newer sound, the old id refers to nothing, so holding on to a
// stale id is harmless (it is simply not playing, and stopping it stops nothing).
#include <cstdint>
#include <vector>

struct VoiceId {
    uint32_t slot = 0;
    uint32_t serial = 0;  // 0: no sound was started

    bool valid() const { return serial != 0; }
    friend bool operator==(const VoiceId&, const VoiceId&) = default;
};

// The current serial of every voice slot of a backend: a slot gets a new serial each time it
// starts a sound, and an id counts only while its serial is the slot's current one.
class VoiceSerials {
  public:
    VoiceId Issue(uint32_t slot);
    bool Owns(VoiceId id) const {
        return id.valid() && id.slot < serials_.size() && serials_[id.slot] == id.serial;
    }
    // The slot's sound is over; no id refers to it any more.
    void Release(uint32_t slot);
    // A slot with no sound: one after the last in use when all are taken.
    uint32_t FreeSlot() const;

  private:
    std::vector<uint32_t> serials_;  // 0 for a free slot
    uint32_t next_ = 1;
};
