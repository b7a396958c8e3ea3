/*
 * Keeps a list that links game objects to their paint sources, and measures the pixels of a render
 * target by count and by hash. The list holds plain pointers, so a source has to be unregistered
 * before it is destroyed.
 */
#include "paint/paint_canvas.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "paint/render_texture.h"

namespace {
std::vector<std::pair<const GameObject*, const PaintCanvasSource*>>& Sources() {
    static std::vector<std::pair<const GameObject*, const PaintCanvasSource*>> sources;
    return sources;
}
}  // namespace

void PaintCanvas::Register(const GameObject* owner, const PaintCanvasSource* source) {
    if (!owner || !source) return;
    auto& sources = Sources();
    // The source is the key: registering it again moves it to the new owner. Several sources may
    // share an owner, and Find then returns the one earliest in the list.
    for (auto& entry : sources)
        if (entry.second == source) {
            entry.first = owner;
            return;
        }
    sources.emplace_back(owner, source);
}

void PaintCanvas::Unregister(const PaintCanvasSource* source) {
    std::erase_if(Sources(), [source](const auto& entry) { return entry.second == source; });
}

const PaintCanvasSource* PaintCanvas::Find(const GameObject* owner) {
    for (const auto& [o, source] : Sources())
        if (o == owner) return source;
    return nullptr;
}

int PaintCanvas::PaintedPixels(const RenderTexture& target) {
    const auto pixels = target.pixels();
    int painted = 0;
    // Index 3 is the alpha byte of the first pixel, and each comparison adds 0 or 1.
    for (size_t i = 3; i < pixels.size(); i += 4) painted += pixels[i] > 0;
    return painted;
}

std::string PaintCanvas::Hash(const RenderTexture& target) {
    // 64-bit FNV-1a over the bytes in stored order. Width and height are not mixed in, so 2 × 8
    // and 4 × 4 targets with equal bytes hash alike.
    uint64_t h = 14695981039346656037ull;
    for (const uint8_t byte : target.pixels()) {
        h ^= byte;
        h *= 1099511628211ull;
    }
    // Sixteen zero-padded hex digits and the terminating null.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}
