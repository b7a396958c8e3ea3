/*
 * Turns the enabled canvases of the active scene and the kept scene into draw items, once per call
 * of Collect. The root canvases are gathered and sorted, then each tree is walked from parent to
 * child, with alpha, clip index and placement handed down by value so that siblings do not affect
 * each other. Geometry goes from node space through an affine to the world and then through the
 * output map to pixels. Finished items go either among the world's items or to the overlay,
 * depending on the canvas being walked. The text cache is told that the frame has ended after the
 * last tree, once the texts in use have been asked for.
 */
#include "ui/ui_drawing.h"

#include <cmath>
#include <vector>

#include "core/component_cast.h"
#include "core/engine.h"
#include "core/game_object.h"
#include "core/time.h"
#include "drawing/draw_list.h"
#include "render/frame_drawer.h"
#include "render/quad_placement.h"
#include "render/sorting_layer.h"
#include "ui/canvas.h"
#include "ui/canvas_group.h"
#include "ui/image.h"
#include "ui/image_fill.h"
#include "ui/input_field.h"
#include "ui/rect_mask_2d.h"
#include "ui/rect_transform.h"
#include "ui/scroll_rect.h"
#include "ui/selectable.h"
#include "ui/text.h"
#include "ui/text_cache.h"

namespace {
// Initialising this constant performs the registration while the library's statics are set up; the
// comma expression drops the result of SetOverlay and yields true.
[[maybe_unused]] const bool kOverlayRegistered = (FrameDrawer::SetOverlay(&UiDrawing::Collect), true);

// Divided by the map's scale where the bar is built, so its width on the output stays the same at
// every canvas scale: at 2 output pixels per canvas pixel the bar is 1 canvas pixel wide.
constexpr float kCaretWidth = 2.0f;  // output pixels
constexpr double kCaretBlink = 0.5;  // seconds shown, then as long hidden

// One Pass serves the whole frame. Collect overwrites the last three fields before each tree is
// walked, so they hold for the current canvas only. caretText is compared by address and may be
// null.
struct Pass {
    DrawList* list;
    OutputMap map;
    const Text* caretText;  // the text of the focused input field
    // The canvas being drawn sorts with the world (ScreenSpaceCamera) at this layer and order.
    bool inWorld = false;
    int sortingLayer = 0;
    int sortingOrder = 0;

    // The single exit for finished items, so images, radial fans, texts and the caret of one
    // canvas end up in the same part of the list.
    void Add(const DrawItem& item) const {
        if (inWorld)
            list->AddWorld(item, sortingLayer, sortingOrder);
        else
            list->AddOverlay(item);
    }
};

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// What the walk knows of a node once it has reached it, handed down to its children so that no
// child works it out again from the root.
struct Placed {
    Transform::Affine toWorld;   // the node's LocalToWorld
    Vector2 size;                // the size of its rectangle (none without a RectTransform)
    // Combines the node's own enabled groups with the parent's value, so one group that is not
    // interactable switches it off for the whole subtree.
    bool groupsInteract = true;  // CanvasGroup::AllowsInteraction for the node
};

// The output box of a rectangle `r` of the space that `a` maps to the world (the box of its turned
// corners).
Rect OutputBox(const OutputMap& map, const Rect& r, const Transform::Affine& a) {
    // The bounds start inside out, so the first corner sets all four. All corners are needed
    // because a turn can make any of them the outermost: a square of side 2 turned by 45 degrees
    // gets a box about 2.83 wide.
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const Vector2 corner :
         {r.min(), Vector2{r.xMin(), r.yMax()}, r.max(), Vector2{r.xMax(), r.yMin()}}) {
        const Vector3 w = a.Apply({corner.x, corner.y, 0});
        const Vector2 p = map.Apply({w.x, w.y});
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void AddQuad(Pass& pass, const Transform::Affine& affine, Vector2 min, Vector2 size, DrawItem& item) {
    if (!PlaceQuad(pass.map, affine, min, size, false, false, item)) return;
    if (!QuadBounds(item).Overlaps(pass.list->clip(item.clip))) return;
    pass.Add(item);
}

// The sprite's region of its texture cut to a fill box (v counts from the bottom, texture rows from the top).
PixelRect CutSource(const PixelRect& r, const FillBox& box) {
    // Both edges are rounded rather than an edge and a length, so two cuts that meet at a fraction
    // meet at the same texel. The v axis is flipped: for 100 rows from y 0, a box from v 0 to 0.25
    // gives rows 75 to 100, the bottom quarter.
    const int x0 = r.x + static_cast<int>(std::lround(box.u0 * r.width));
    const int x1 = r.x + static_cast<int>(std::lround(box.u1 * r.width));
    const int y0 = r.y + static_cast<int>(std::lround((1 - box.v1) * r.height));
    const int y1 = r.y + static_cast<int>(std::lround((1 - box.v0) * r.height));
    // A very small fill can round both edges to the same texel; the source is then kept one texel
    // wide or high.
    return {x0, y0, std::max(x1 - x0, 1), std::max(y1 - y0, 1)};
}

void AddRadial(Pass& pass, const Image& image, const Rect& rect, const Transform::Affine& affine,
               const DrawItem& base) {
    // The fan's points are fractions of the rectangle, and fewer than three of them enclose no
    // area.
    const RadialFan fan = RadialFill(image.fillOrigin, image.fillClockwise, image.fillAmount);
    if (fan.count < 3) return;
    const Sprite* sprite = image.sprite;
    const Texture* texture = sprite ? sprite->texture() : nullptr;
    // Without a sprite, a 1 by 1 region and divisors of 1 keep the texture coordinates between 0
    // and 1 and avoid a division by zero.
    const PixelRect sr = sprite ? sprite->rect() : PixelRect{0, 0, 1, 1};
    const float tw = texture ? static_cast<float>(texture->width()) : 1.0f;
    const float th = texture ? static_cast<float>(texture->height()) : 1.0f;
    DrawVertex corners[RadialFan::kMaxPoints];
    for (int i = 0; i < fan.count; ++i) {
        const Vector2 uv = fan.points[i];
        const Vector3 world = affine.Apply({rect.x + uv.x * rect.width, rect.y + uv.y * rect.height, 0});
        const Vector2 out = pass.map.Apply({world.x, world.y});
        // The same fraction places the vertex and picks its texel, so the sprite is uncovered in
        // place and not squeezed into the fan. v is flipped because texture rows count from the
        // top.
        corners[i] = {out.x,
                      out.y,
                      base.tint.r,
                      base.tint.g,
                      base.tint.b,
                      base.tint.a,
                      (sr.x + uv.x * sr.width) / tw,
                      (sr.y + (1 - uv.y) * sr.height) / th};
    }
    DrawItem item = base;
    item.kind = DrawItem::Kind::Triangles;
    // A fan of n points makes n - 2 triangles: 5 points give 3 triangles and 9 vertices. The loop
    // below writes exactly this many, so the two must change together.
    item.count = static_cast<uint32_t>(fan.count - 2) * 3;
    DrawVertex* v = pass.list->AddVertices(item.count, item.first);
    // Each triangle joins point 0 to two neighbours; 5 points give (0,1,2), (0,2,3) and (0,3,4).
    for (int i = 1; i + 1 < fan.count; ++i) {
        *v++ = corners[0];
        *v++ = corners[i];
        *v++ = corners[i + 1];
    }
    pass.Add(item);
}

// The graphics of a node whose rectangle is `nodeRect`, in the space `affine` maps to the world.
void DrawImage(Pass& pass, const Image& image, const Rect& nodeRect, const Transform::Affine& affine,
               Color color, float alpha, uint16_t clip) {
    DrawItem item;
    item.tint = Tint::Of(color, alpha);
    item.clip = clip;
    // Leaves before any geometry is worked out when the colour and the group alpha together make
    // the image invisible.
    if (item.tint.a == 0) return;
    Rect rect = nodeRect;
    const Sprite* sprite = image.sprite;
    if (sprite) {
        item.texture = &sprite->sharedTexture();
        item.source = sprite->rect();
        // The height checks keep the aspect and its use clear of a division by zero.
        if (image.preserveAspect && item.source.width > 0 && item.source.height > 0 && rect.height > 0) {
            const float aspect =
                static_cast<float>(item.source.width) / static_cast<float>(item.source.height);
            // Takes the largest size of the sprite's shape that fits, then centres it. A 50 by 100
            // sprite in a 200 by 100 rectangle has aspect 0.5, so it becomes 50 by 100 and starts
            // 75 from the left.
            const float w = std::min(rect.width, rect.height * aspect), h = w / aspect;
            rect = {rect.x + (rect.width - w) * 0.5f, rect.y + (rect.height - h) * 0.5f, w, h};
        }
    }
    // A full Filled image takes the plain path below. The fill comes after the aspect fit, so its
    // fractions refer to the fitted rectangle.
    if (image.type == Image::Type::Filled && image.fillAmount < 1.0f) {
        if (image.fillAmount <= 0.0f) return;
        if (image.fillMethod == Image::FillMethod::Radial360) {
            AddRadial(pass, image, rect, affine, item);
            return;
        }
        // The source and the rectangle are cut by the same box, which keeps the sprite's scale: a
        // box from u 0 to 0.25 leaves 20 of a width of 80 and a quarter of the texels.
        const FillBox box = LinearFill(image.fillMethod, image.fillOrigin, image.fillAmount);
        if (sprite) item.source = CutSource(item.source, box);
        rect = {rect.x + box.u0 * rect.width, rect.y + box.v0 * rect.height, (box.u1 - box.u0) * rect.width,
                (box.v1 - box.v0) * rect.height};
    }
    AddQuad(pass, affine, rect.min(), rect.size(), item);
}

// A font size in canvas pixels as output pixels.
int PixelSize(int fontSize, float k) {
    // At least 1, so a small font on a small output never asks for size 0. Size 14 at a scale of
    // 1.5 gives 21.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * k)));
}

// Text is rendered at its output pixel size, so it is not stretched from a canvas-sized bitmap;
// the measured size is then divided by the scale to place it in canvas units.
void DrawText(Pass& pass, const Text& text, const Rect& rect, const Transform::Affine& affine, Color color,
              float alpha, uint16_t clip) {
    DrawItem item;
    item.tint = Tint::Of(color, alpha);
    item.clip = clip;
    if (item.tint.a == 0) return;
    // The blink has a period of one second: at 12.3 s the remainder is 0.3 and the caret shows, at
    // 12.7 s it is hidden.
    const bool caret =
        &text == pass.caretText && std::fmod(Time::timeAsDouble, 2 * kCaretBlink) < kCaretBlink;
    const float k = pass.map.k;  // output pixels per canvas pixel
    int pixelSize = PixelSize(text.fontSize, k);
    const Vector2 align = AlignmentFraction(text.alignment);
    // The remainder is the anchor's column, so this relies on TextAnchor listing left, centre,
    // right in each row and on LineAlign using the same order. MiddleRight is 5, and 5 % 3 is 2,
    // Right.
    const auto lines = static_cast<TextCache::LineAlign>(static_cast<int>(text.alignment) % 3);
    const int wrapWidth = static_cast<int>(rect.width * k);
    const TextCache::Rendered* rendered = TextCache::Instance().Get(text.text, pixelSize, wrapWidth, lines);
    // The lower limit is capped at the starting size, so a minimum above fontSize never enlarges
    // the text.
    if (text.resizeTextForBestFit) {
        // Smaller by a tenth at a time until the wrapped text fits the rectangle's height.
        const int smallest = std::min(PixelSize(text.resizeTextMinSize, k), pixelSize);
        while (rendered && static_cast<float>(rendered->height) > rect.height * k && pixelSize > smallest) {
            // Drops by at least one pixel each time, which ends the loop: 40, 36, 32, 28 and so
            // on. Text still too tall at the smallest size is drawn at that size and overflows.
            pixelSize = std::max(smallest, std::min(pixelSize - 1, pixelSize * 9 / 10));
            rendered = TextCache::Instance().Get(text.text, pixelSize, wrapWidth, lines);
        }
    }
    Vector2 end{rect.x + rect.width * align.x, 0};  // where the caret goes
    float height = 0;
    if (rendered) {
        const Vector2 size{static_cast<float>(rendered->width) / k, static_cast<float>(rendered->height) / k};
        // The free space is shared out by the anchor's fraction. It is negative when the text is
        // larger than the rectangle, so upper text keeps its top edge and runs out below.
        const Vector2 min{rect.x + (rect.width - size.x) * align.x,
                          rect.y + (rect.height - size.y) * align.y};
        // The item holds an address inside the cached entry. The cache keeps each Rendered behind
        // its own pointer, so adding more texts to the map does not move it.
        item.texture = &rendered->texture;
        item.source = {0, 0, rendered->width, rendered->height};
        if (PlaceQuad(pass.map, affine, min, size, false, false, item)) {
            // Unscaled and unturned text lands on whole pixels, one texel each.
            if (item.angle == 0 && std::fabs(item.dest.width - static_cast<float>(rendered->width)) < 0.5f &&
                std::fabs(item.dest.height - static_cast<float>(rendered->height)) < 0.5f) {
                item.dest = {std::round(item.dest.x), std::round(item.dest.y),
                             static_cast<float>(rendered->width), static_cast<float>(rendered->height)};
            }
            if (QuadBounds(item).Overlaps(pass.list->clip(clip))) pass.Add(item);
        }
        end = {min.x + static_cast<float>(rendered->lastLineEnd) / k, min.y};
        height = size.y;
    }
    if (!caret) return;
    const float line = static_cast<float>(TextCache::Instance().LineHeight(pixelSize)) / k;
    if (!rendered) end.y = rect.y + (rect.height - line) * align.y;
    DrawItem bar;
    // The caret shares the text's tint, alpha included, and so fades with it.
    bar.tint = item.tint;
    bar.clip = clip;
    AddQuad(pass, affine, {end.x, end.y + std::max(height - line, 0.0f)}, {kCaretWidth / k, line}, bar);
}

// A node and its subtree; `parent` is what the walk knows of the node's parent (null at a root canvas).
void DrawNode(Pass& pass, GameObject* go, float alpha, uint16_t clip, const Placed* parent) {
    if (!go->activeSelf()) return;
    const Selectable* selectable = nullptr;
    bool masks = false;
    bool groupsInteract = true;
    const ScrollRect* scroll = nullptr;
    // A first pass over the components, before anything is drawn, because a group or selectable
    // may stand after the graphic it affects.
    for (const auto& c : go->components()) {
        Component* comp = c.get();
        if (const auto* group = ComponentAs<CanvasGroup>(comp)) {
            if (group->enabled()) {
                alpha *= group->alpha;
                groupsInteract = groupsInteract && group->interactable;
            }
        } else if (const auto* nested = ComponentAs<Canvas>(comp)) {
            // At a root canvas `parent` is null and FindCanvases has already checked that it is
            // enabled; a disabled nested canvas ends its whole subtree.
            if (parent && !nested->enabled()) return;
        } else if (const auto* s = ComponentAs<Selectable>(comp)) {
            if (!selectable) selectable = s;
        } else if (const auto* mask = ComponentAs<RectMask2D>(comp)) {
            masks = masks || mask->enabled();
        } else if (const auto* sr = ComponentAs<ScrollRect>(comp)) {
            if (sr->enabled()) scroll = sr;
        }
    }
    if (alpha <= 0) return;
    Placed self;
    // Below the root one step from the parent's affine is enough; the root's own ancestors are not
    // walked, so it works out the full chain.
    self.toWorld =
        parent ? go->transform()->LocalToWorldWithin(parent->toWorld) : go->transform()->LocalToWorld();
    self.groupsInteract =
        parent ? parent->groupsInteract && groupsInteract : CanvasGroup::AllowsInteraction(go);
    // A node without a RectTransform draws no graphics and hands on an empty size, but its
    // children are still visited.
    if (const RectTransform* rt = RectTransform::Of(go)) {
        self.size = parent ? rt->SizeIn(parent->size) : rt->size();
        const Rect rect = rt->RectAround(self.size);
        // The first selectable's tint applies to the graphics of this node and is not handed to
        // the children.
        const Color tint =
            selectable ? selectable->TintWhereGroupsAllow(self.groupsInteract) : Color::white();
        for (const auto& c : go->components()) {
            const auto* graphic = ComponentAs<Graphic>(c.get());
            if (!graphic || !graphic->enabled()) continue;
            const Color color = Multiply(graphic->color, tint);
            if (const auto* image = ComponentAs<Image>(c.get()))
                DrawImage(pass, *image, rect, self.toWorld, color, alpha, clip);
            else if (const auto* text = ComponentAs<Text>(c.get()))
                DrawText(pass, *text, rect, self.toWorld, color, alpha, clip);
        }
        // Narrowed after the node's own graphics were added, so the mask cuts the children only.
        // Passing the current clip makes nested masks intersect.
        if (masks) clip = pass.list->AddClip(OutputBox(pass.map, rect, self.toWorld), clip);
    }
    if (scroll) {
        // The view rectangle may belong to another node, so its rectangle and transform are asked
        // of that node and not taken from `self`.
        if (RectTransform* view = scroll->viewRect())
            clip = pass.list->AddClip(OutputBox(pass.map, view->rect(), view->transform()->LocalToWorld()),
                                      clip);
    }
    for (Transform* child : go->transform()->children())
        DrawNode(pass, child->gameObject(), alpha, clip, &self);
}

// Root canvases below `t` (a canvas's own tree is not searched for more).
void FindCanvases(GameObject* go, std::vector<Canvas*>& out) {
    if (!go->activeSelf()) return;
    if (Canvas* canvas = go->GetComponent<Canvas>()) {
        // The search stops at a disabled canvas too, so canvases nested in it are not picked up as
        // roots.
        if (canvas->enabled()) out.push_back(canvas);
        return;
    }
    for (Transform* child : go->transform()->children()) FindCanvases(child->gameObject(), out);
}
}  // namespace

void UiDrawing::Collect(DrawList& list) {
    // Kept between frames to reuse its storage; clearing it first drops the previous frame's
    // pointers.
    static std::vector<Canvas*> canvases;
    canvases.clear();
    Engine& engine = Engine::Instance();
    const SceneData* scenes[] = {engine.activeScene(), engine.dontDestroyScene()};
    // The kept scene comes second, so at equal sorting orders its canvases are drawn after those
    // of the active scene.
    for (const SceneData* scene : scenes)
        if (scene)
            for (GameObject* root : scene->roots) FindCanvases(root, canvases);
    // Lowest sorting order first, hierarchy order kept among equals (few canvases: an insertion sort).
    for (size_t i = 1; i < canvases.size(); ++i)
        for (size_t j = i; j > 0 && canvases[j - 1]->sortingOrder > canvases[j]->sortingOrder; --j)
            std::swap(canvases[j - 1], canvases[j]);

    const InputField* focused = InputField::focused();
    Pass pass{&list, list.view().CanvasMap(), focused ? focused->textComponent.get() : nullptr};
    for (Canvas* canvas : canvases) {
        pass.inWorld = canvas->renderMode == Canvas::RenderMode::ScreenSpaceCamera;
        pass.sortingLayer = SortingLayer::GetLayerValueFromName(canvas->sortingLayerName);
        pass.sortingOrder = canvas->sortingOrder;
        // Each tree starts at full alpha and clip index 0, so nothing carries over from the canvas
        // before it.
        DrawNode(pass, canvas->gameObject(), 1.0f, 0, nullptr);
    }
    // Has to follow the walk: the texts asked for in this frame then count as in use when old ones
    // are let go.
    TextCache::Instance().EndFrame();
}
