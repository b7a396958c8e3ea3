/*
 * Collects one frame's items, clips and vertices and puts them in drawing order. Begin must come
 * first, since it resets the storage and lays down the viewport as clip 0, which AddClip reads.
 * World items get a packed 64-bit key that Sort orders by, while overlay items stay as added, and
 * ForEach walks the one and then the other. Fingerprint goes through ForEach too, so it has to
 * follow Sort to describe the drawn order.
 */
#include "drawing/draw_list.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "drawing/fnv_hash.h"

namespace {
uint8_t Channel(float v) {
    // Halves round away from zero, so 0.5 gives 127.5 and then 128.
    return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
}

// The hash of a list: its values, and rectangles as their four floats.
class Hash : public FnvHash {
  public:
    using FnvHash::Add;
    void Add(const Rect& r) {
        for (float f : {r.x, r.y, r.width, r.height}) FnvHash::Add(f);
    }
};

void AddItem(Hash& h, const DrawItem& item) {
    h.Add(item.kind);
    const Texture* texture = item.texture ? item.texture->get() : nullptr;
    h.Add(texture);
    // The revision tells apart two states of one texture object, whose address alone would hash
    // the same.
    h.Add(texture ? texture->revision() : 0);
    for (uint8_t c : {item.tint.r, item.tint.g, item.tint.b, item.tint.a}) h.Add(c);
    h.Add(item.additive);
    h.Add(item.clip);
    for (int v : {item.source.x, item.source.y, item.source.width, item.source.height}) h.Add(v);
    h.Add(item.dest);
    for (float f : {item.pivot.x, item.pivot.y, item.angle}) h.Add(f);
    h.Add(item.flipX);
    h.Add(item.flipY);
    h.Add(item.first);
    h.Add(item.count);
}
}  // namespace

Tint Tint::Of(Color c, float alpha) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a * alpha)};
}

void DrawList::Begin(const RenderView& view, Color background) {
    view_ = view;
    background_ = background;
    world_.clear();
    overlay_.clear();
    vertices_.clear();
    clips_.clear();
    clips_.push_back(view.viewport());
}

void DrawList::AddWorld(const DrawItem& item, int sortingLayer, int sortingOrder) {
    // Layer, then order, then the order of adding: one key, so a plain sort keeps hierarchy order.
    const uint64_t layer = static_cast<uint64_t>(std::clamp(sortingLayer, 0, 0xFF));
    // Adding 2^31 makes signed orders compare correctly as unsigned bits: -1 becomes 0x7FFFFFFF
    // and 0 becomes 0x80000000, so -1 sorts below 0.
    const uint64_t order =
        static_cast<uint64_t>(static_cast<int64_t>(sortingOrder) + 0x80000000LL) & 0xFFFFFFFF;
    // Capped at 24 bits so that the count cannot spill into the order's bits above it.
    const uint64_t sequence = std::min<uint64_t>(world_.size(), 0xFFFFFF);
    world_.push_back({layer << 56 | order << 24 | sequence, item});
}

void DrawList::AddOverlay(const DrawItem& item) {
    overlay_.push_back(item);
}

uint16_t DrawList::AddClip(Rect rect, uint16_t inside) {
    const Rect& outer = clips_[std::min<size_t>(inside, clips_.size() - 1)];
    const float x0 = std::max(rect.x, outer.x), y0 = std::max(rect.y, outer.y);
    const float x1 = std::min(rect.x + rect.width, outer.x + outer.width);
    const float y1 = std::min(rect.y + rect.height, outer.y + outer.height);
    if (clips_.size() >= std::numeric_limits<uint16_t>::max()) return inside;
    // Rectangles that miss each other leave a clip of no size: 0 to 10 inside 20 to 30 gives x0 =
    // 20, x1 = 10 and a width of 0.
    clips_.push_back({x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)});
    return static_cast<uint16_t>(clips_.size() - 1);
}

DrawVertex* DrawList::AddVertices(uint32_t n, uint32_t& first) {
    first = static_cast<uint32_t>(vertices_.size());
    vertices_.resize(vertices_.size() + n);
    // Taken after the resize, which may move the storage.
    return vertices_.data() + first;
}

void DrawList::Sort() {
    // Keys end in the order of adding: a list added in drawing order (all of one layer and order, say)
    // is left as it is, which is what sorting it would give.
    const auto byKey = [](const Keyed& a, const Keyed& b) { return a.key < b.key; };
    if (!std::is_sorted(world_.begin(), world_.end(), byKey)) std::sort(world_.begin(), world_.end(), byKey);
}

uint64_t DrawList::Fingerprint() const {
    Hash h;
    h.Add(view_.outputWidth());
    h.Add(view_.outputHeight());
    for (float f : {background_.r, background_.g, background_.b, background_.a}) h.Add(f);
    h.Add(clips_.size());
    for (const Rect& clip : clips_) h.Add(clip);
    h.Add(size());
    ForEach([&h](const DrawItem& item) { AddItem(h, item); });
    for (const DrawVertex& v : vertices_) {
        for (float f : {v.x, v.y, v.u, v.v}) h.Add(f);
        for (uint8_t c : {v.r, v.g, v.b, v.a}) h.Add(c);
    }
    return h.value();
}
