#pragma once
// FnvHash: FNV-1a over the bytes of each value added (values, never structs, so padding plays no part).
#include <cstdint>
#include <cstring>

class FnvHash {
  public:
    template <class T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) h_ = (h_ ^ b) * 0x100000001b3ull;
    }
    uint64_t value() const { return h_; }

  private:
    uint64_t h_ = 0xcbf29ce484222325ull;
};
