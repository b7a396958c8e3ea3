#pragma once
// The frame times a player feels, over a scenario run: while a TimedFrames exists, every frame the
// scenario player runs is the engine's frame and its drawing offscreen (540 × 960 in the page) as the window
// draws (only when it can have changed, without waiting for pictures still being made), timed by the wall
// clock and paced at 60 a second as the window paces them. A scene load waits for its pictures as the
// window's does (render/scene_warm_up.h); its frames count like any other, and the largest is also
// reported on its own (load_ms).
#include <memory>
#include <string>
#include <vector>

#include "drawing/render_backend.h"
#include "render/frame_drawer.h"
#include "render/scene_warm_up.h"

class TimedFrames {
  public:
    struct Report {
        size_t frames = 0;  // timed frames (scene loads among them)
        int drawn = 0;      // of those, the frames drawn
        int part = 0;       // frames drawn in part
        double loadMs = 0, p50Ms = 0, p99Ms = 0, maxMs = 0;
    };

    // Frames drawn at `width` × `height`. Null (with `error`) when no offscreen renderer can be made.
    static std::unique_ptr<TimedFrames> Start(int width, int height, std::string& error);
    // Gives the scenario player its own frames back.
    ~TimedFrames();
    TimedFrames(const TimedFrames&) = delete;
    TimedFrames& operator=(const TimedFrames&) = delete;

    // What was timed so far (zeros before the first frame).
    Report Summary() const;

  private:
    explicit TimedFrames(std::unique_ptr<RenderBackend> backend);
    void RunTimed(float dt);

    std::unique_ptr<RenderBackend> backend_;
    ChangedFrameDrawer drawer_;
    SceneWarmUp warmUp_;
    std::vector<double> frames_;
    double loadMs_ = 0;
    int drawn_ = 0;
};
