/*
 * Fits a node to its content and places its children, but only when a hash of the layout's inputs
 * differs from the last one. Rebuild drives this in a fixed order: fit the node, size the
 * children, hash, compare, place. Subclasses supply the sizes, settings and placement, and can use
 * PlaceChild and AlignBlock for the arithmetic.
 */
#include "ui/layout_group.h"

#include <cstring>

#include "core/game_object.h"
#include "ui/content_size_fitter.h"
#include "ui/rect_transform.h"

// Each byte is xored in before the multiplication, so the result depends on order and values must
// be added in a fixed sequence.
void LayoutSignature::AddBytes(const void* data, size_t n) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) {
        h_ ^= bytes[i];
        h_ *= 1099511628211ull;
    }
}

void LayoutSignature::Add(float v) {
    AddBytes(&v, sizeof v);
}
void LayoutSignature::Add(int v) {
    AddBytes(&v, sizeof v);
}
void LayoutSignature::Add(const void* p) {
    AddBytes(&p, sizeof p);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform()->children())
        if (child->gameObject()->activeSelf())
            if (RectTransform* rt = RectTransform::Of(child->gameObject())) out.push_back(rt);
    return out;
}

void LayoutGroup::PlaceChild(RectTransform* child, Vector2 lowerLeft) {
    const Vector2 s = child->size();
    // The pivot is set, not the corner: a corner at x = 20, a width of 100 and a pivot of 0.5 give
    // 70.
    child->SetLocalPivotPosition({lowerLeft.x + child->pivot.x * s.x, lowerLeft.y + child->pivot.y * s.y});
}

Vector2 LayoutGroup::AlignBlock(Rect area, Vector2 blockSize) const {
    const Vector2 f = AlignmentFraction(childAlignment);
    // A block larger than the area makes the free space negative, so it overhangs by the same
    // fractions.
    return {area.x + (area.width - blockSize.x) * f.x, area.y + (area.height - blockSize.y) * f.y};
}

bool LayoutGroup::Rebuild(bool force) {
    RectTransform* self = RectTransform::Of(gameObject());
    if (!self) return false;
    bool changed = false;
    const ContentSizeFitter* fitter = GetComponent<ContentSizeFitter>();
    if (fitter && fitter->enabled()) {
        using Fit = ContentSizeFitter::FitMode;
        // Width first: a grid's preferred height depends on its width.
        if (fitter->horizontalFit == Fit::PreferredSize) {
            const float w = PreferredSize().x;
            // Compared before the write, which would hide the difference.
            changed = changed || self->size().x != w;
            self->SetSizeWithCurrentAnchors(0, w);
        }
        if (fitter->verticalFit == Fit::PreferredSize) {
            const float h = PreferredSize().y;
            changed = changed || self->size().y != h;
            self->SetSizeWithCurrentAnchors(1, h);
        }
    }

    const std::vector<RectTransform*> children = LayoutChildren();
    // Runs before the hash, so the signature covers the sizes the group imposes.
    if (SizeChildren(children)) changed = true;
    const Rect own = self->rect();
    LayoutSignature sig;
    AddSettings(sig);
    for (int side : {padding.left, padding.right, padding.top, padding.bottom}) sig.Add(side);
    sig.Add(static_cast<int>(childAlignment));
    sig.Add(own.width);
    sig.Add(own.height);
    sig.Add(self->pivot.x);
    sig.Add(self->pivot.y);
    // Positions are left out, so moving a child does not trigger a placement; the addresses catch
    // a changed order.
    for (const RectTransform* c : children) {
        const Vector2 s = c->size();
        sig.Add(static_cast<const void*>(c));
        sig.Add(s.x);
        sig.Add(s.y);
        sig.Add(c->pivot.x);
        sig.Add(c->pivot.y);
    }
    // `placed_` covers the first run, when `signature_` holds no earlier result.
    if (!force && placed_ && sig.value() == signature_) return changed;
    signature_ = sig.value();
    placed_ = true;
    // The rectangle starts at minus pivot times size: with width 200, pivot 0.5 and padding 10
    // left and 20 right, the area starts at -90 and is 170 wide.
    const Rect area{own.x + padding.left, own.y + padding.bottom, own.width - padding.horizontal(),
                    own.height - padding.vertical()};
    PlaceChildren(children, area);
    return true;
}
