#pragma once
// SceneWarmUp: holds a scene load back (SceneManager::SetPreparer) while the pictures its files name
// (scene/scene_pictures.h) are decoded on the workers, the scene before it still running and drawn, for
// at most kMaxWait seconds; then the new scene's first frames find its pictures made instead of showing
// without them until their decodes are done. A picture the renderer already holds costs nothing.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "drawing/texture_cache.h"
#include "resources/texture.h"

class SceneWarmUp {
  public:
    static constexpr double kMaxWait = 0.5;

    explicit SceneWarmUp(TextureCache& cache) : cache_(cache) {}
    // Installs Ready as the scene manager's preparer; the destructor removes it.
    void Install();
    ~SceneWarmUp();
    SceneWarmUp(const SceneWarmUp&) = delete;
    SceneWarmUp& operator=(const SceneWarmUp&) = delete;

    // True once every picture of `scene` is made, or kMaxWait after it was first asked about.
    bool Ready(const std::string& scene);

  private:
    TextureCache& cache_;
    bool installed_ = false;
    std::string scene_;  // the scene being prepared ("" when none)
    std::chrono::steady_clock::time_point since_;
    std::vector<std::shared_ptr<Texture>> waiting_;
};
