/*
 * Hands out slots and serials, using serial 0 as the mark of a free slot.
 */
#include "audio/voice_id.h"

// A slot still in use is simply overwritten, which makes its earlier id stale.
VoiceId VoiceSerials::Issue(uint32_t slot) {
    if (slot >= serials_.size()) serials_.resize(slot + 1, 0);
    const uint32_t serial = next_++;
    if (next_ == 0) next_ = 1;  // after four billion sounds, skip the "no sound" serial
    serials_[slot] = serial;
    return {slot, serial};
}

void VoiceSerials::Release(uint32_t slot) {
    if (slot < serials_.size()) serials_[slot] = 0;
}

uint32_t VoiceSerials::FreeSlot() const {
    for (uint32_t slot = 0; slot < serials_.size(); ++slot) {
        if (serials_[slot] == 0) return slot;
    }
    return static_cast<uint32_t>(serials_.size());
}
