/*
 * Lets a scene load only when its pictures are ready: the first call for a name requests the
 * missing ones, and later calls drop those the cache now holds until none is left or time runs
 * out.
 */
#include "render/scene_warm_up.h"

#include <algorithm>

#include "core/scene_manager.h"
#include "scene/scene_pictures.h"
#include "resources/resources.h"
#include "resources/sprite.h"
#include "resources/warm_up.h"

void SceneWarmUp::Install() {
    SceneManager::SetPreparer([this](const std::string& scene) { return Ready(scene); });
    installed_ = true;
}

SceneWarmUp::~SceneWarmUp() {
    if (installed_) SceneManager::SetPreparer({});
}

bool SceneWarmUp::Ready(const std::string& scene) {
    const auto now = std::chrono::steady_clock::now();
    if (scene != scene_) {
        scene_ = scene, since_ = now;
        waiting_.clear();
        for (const std::string& path : scenefile::PicturePaths(scene)) {
            const Sprite* sprite = Resources::LoadSprite(path);
            if (!sprite || !sprite->sharedTexture()) continue;
            const std::shared_ptr<Texture>& texture = sprite->sharedTexture();
            // The cache's warm-up skips a texture without a size, so it is not waited for.
            if (texture->width() <= 0 || texture->height() <= 0 || cache_.HasPicture(texture)) continue;
            WarmUp::Request(texture);
            waiting_.push_back(texture);
        }
    }
    std::erase_if(waiting_, [&](const std::shared_ptr<Texture>& t) { return cache_.HasPicture(t); });
    if (!waiting_.empty() && std::chrono::duration<double>(now - since_).count() < kMaxWait) return false;
    // Forgetting the name makes a later load of the same scene check its pictures again with a
    // fresh clock.
    scene_.clear();
    waiting_.clear();
    return true;
}
