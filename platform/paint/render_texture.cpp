/*
 * Keeps a texture's pixels together with the rectangle that may differ from the last fill colour,
 * so that clears can rewrite less. A write first calls Sync, which compares the texture's revision
 * with the recorded one, then edits the pixels and records the new revision. PublishReach passes
 * the rectangle on to the texture. The active target and its activation count are shared by the
 * whole program.
 */
#include "paint/render_texture.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/log.h"

namespace {
RenderTexture* g_active = nullptr;
uint64_t g_activations = 0;

int ClampSize(int size, const char* what) {
    if (size >= 1 && size <= RenderTexture::kMaxSize) return size;
    const int clamped = std::clamp(size, 1, RenderTexture::kMaxSize);
    Debug::LogError(std::string("RenderTexture: ") + what + " " + std::to_string(size) + " is outside 1.." +
                    std::to_string(RenderTexture::kMaxSize) + "; using " + std::to_string(clamped));
    return clamped;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height) {
    Allocate(ClampSize(width, "width"), ClampSize(height, "height"));
}

RenderTexture::~RenderTexture() {
    // Keeps active() from returning a destroyed target; the activation count stays as it was.
    if (g_active == this) g_active = nullptr;
}

void RenderTexture::Resize(int width, int height) {
    width = ClampSize(width, "width");
    height = ClampSize(height, "height");
    if (width == width_ && height == height_) return;
    Allocate(width, height);
}

void RenderTexture::Allocate(int width, int height) {
    width_ = width;
    height_ = height;
    texture_ = Texture::Blank("RenderTexture " + std::to_string(width) + "x" + std::to_string(height), width,
                              height);
    textureRevision_ = texture_->revision();
    reached_ = {};
    fill_ = {0, 0, 0, 0};
    ++revision_;
    PublishReach();
}

void RenderTexture::PublishReach() const {
    texture_->SetTransparentOutside(fill_[3] == 0 ? std::optional<PixelRect>(reached_) : std::nullopt);
}

RenderTexture* RenderTexture::active() {
    return g_active;
}

void RenderTexture::SetActive(RenderTexture* target) {
    g_active = target;
    ++g_activations;
}

uint64_t RenderTexture::activations() {
    return g_activations;
}

void RenderTexture::Sync() const {
    // A differing revision means an edit made elsewhere, at an unknown place, so the whole target
    // then counts as reached.
    if (texture_->revision() == textureRevision_) return;
    reached_ = {0, 0, width_, height_};
    textureRevision_ = texture_->revision();
    PublishReach();
}

uint8_t* RenderTexture::BeginWrite(const PixelRect& rect) {
    Sync();
    reached_ = reached_.Union(rect);
    ++revision_;
    uint8_t* pixels = texture_->EditPixels(rect).data();
    PublishReach();
    return pixels;
}

void RenderTexture::EndWrite() {
    // Without this the next Sync would take the draw's own edit for an outside one and widen
    // reached_ to the full target.
    textureRevision_ = texture_->revision();
}

bool RenderTexture::Fill(const std::array<uint8_t, 4>& rgba) {
    Sync();
    if (reached_.empty() && rgba == fill_) return false;
    // Pixels outside reached_ already hold fill_, so the same colour rewrites only that rectangle:
    // with 40×30 reached in a 1000×1000 target, 1,200 pixels instead of 1,000,000.
    const PixelRect area = rgba == fill_ ? reached_ : PixelRect{0, 0, width_, height_};
    uint8_t* pixels = texture_->EditPixels(area).data();
    const size_t stride = size_t(width_) * 4;
    uint8_t* row = pixels + size_t(area.y) * stride + size_t(area.x) * 4;
    for (int x = 0; x < area.width; ++x) std::memcpy(row + size_t(x) * 4, rgba.data(), 4);
    for (int y = 1; y < area.height; ++y) std::memcpy(row + y * stride, row, size_t(area.width) * 4);
    fill_ = rgba;
    reached_ = {};
    ++revision_;
    textureRevision_ = texture_->revision();
    PublishReach();
    return true;
}

void RenderTexture::ClearPart(const PixelRect& part) {
    Sync();
    PixelRect cut = part;
    // All four bytes must be zero: a fill of (255, 0, 0, 0) has alpha 0, but its pixels still need
    // the memset.
    if (fill_ == std::array<uint8_t, 4>{0, 0, 0, 0}) {
        // Outside the drawn part every pixel is transparent black already.
        cut = part.Intersection(reached_);
        if (cut.empty()) return;
    } else {
        // The cleared part now differs from fill_; left out of reached_, it would be skipped by a
        // later Fill with the same colour.
        reached_ = reached_.Union(part);
    }
    uint8_t* pixels = texture_->EditPixels(cut).data();
    const size_t stride = size_t(width_) * 4;
    for (int y = cut.y; y < cut.y + cut.height; ++y)
        std::memset(pixels + size_t(y) * stride + size_t(cut.x) * 4, 0, size_t(cut.width) * 4);
    ++revision_;
    textureRevision_ = texture_->revision();
    PublishReach();
}

bool RenderTexture::AlphaZeroOutside(PixelRect& reached) const {
    Sync();
    if (fill_[3] != 0) return false;
    reached = reached_;
    return true;
}
