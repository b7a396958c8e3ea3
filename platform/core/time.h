#pragma once
// Frame time, written by the engine at the start of every frame.
class Time {
  public:
    static inline float time = 0.0f;          // seconds since the run began, at the start of this frame
    static inline double timeAsDouble = 0.0;  // the same, unrounded
    static inline float deltaTime = 0.0f;     // seconds since the previous frame
    static inline int frameCount = 0;         // frames begun so far
    static constexpr float fixedDeltaTime = 0.02f;
    static inline float fixedTime = 0.0f;  // time of the current (or last) fixed step
};
