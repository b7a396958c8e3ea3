/*
 * Draws the test ads on top of the frame and turns presses into closes and clicks on them. Collect
 * reads the ads' state from TestAds each time and paints the views first, then the full-screen
 * card; Press and Takes read the same state and use the same ViewRect and Card rectangles, so what
 * is drawn is also what reacts. Layout stays in canvas pixels: Painter converts it to output
 * pixels for drawing, and ToCanvas converts screen points the other way for presses.
 */
#include "app/test_ad_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/draw_list.h"
#include "render/frame_drawer.h"
#include "render/screen.h"
#include "ui/text_cache.h"

namespace {
// Registers Collect during static initialisation; the comma expression's `true` only gives the
// constant a value.
[[maybe_unused]] const bool kInstalled = (FrameDrawer::SetTopOverlay(&TestAdOverlay::Collect), true);

// One point of an ad view is three canvas pixels (a 360-point-wide phone screen).
constexpr float kPoint = 3.0f;

constexpr Tint kShade{12, 8, 20, 235};
constexpr Tint kCard{255, 248, 236, 255};
constexpr Tint kBand{178, 34, 84, 255};
constexpr Tint kInk{40, 24, 48, 255};
constexpr Tint kWhite{255, 255, 255, 255};
constexpr Tint kButton{60, 60, 72, 255};
constexpr Tint kView{24, 92, 112, 255};

// Sizes are in canvas pixels: a 320 × 50 point banner becomes 960 × 150. The adaptive banner takes
// the canvas's full width instead of a width in points.
Vector2 ViewSize(AdViewSize size) {
    switch (size) {
        case AdViewSize::Banner:
            return {320 * kPoint, 50 * kPoint};
        case AdViewSize::LargeBanner:
            return {320 * kPoint, 100 * kPoint};
        case AdViewSize::AdaptiveBanner:
            return {TestAdOverlay::kCanvasWidth, 50 * kPoint};
        case AdViewSize::MediumRectangle:
            return {300 * kPoint, 250 * kPoint};
    }
    return {0, 0};
}

std::string FormatTitle(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded video";
        case AdFormat::AppOpen:
            return "App open";
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::Mrec:
            return "MREC";
    }
    return "";
}

// Red is in the highest byte and alpha in the lowest: 0xFF800040 gives 255, 128, 0, 64.
Tint FromRgba(unsigned rgba) {
    return Tint{static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
                static_cast<uint8_t>(rgba >> 8), static_cast<uint8_t>(rgba)};
}

class Painter {
  public:
    explicit Painter(DrawList& list) : list_(list), map_(list.view().CanvasMap()) {}

    // The canvas has its origin at the bottom left while output rectangles start at their top
    // left, so the corner to map is (x, yMax), not (x, y).
    Rect Out(const Rect& r) const {
        const Vector2 topLeft = map_.Apply({r.x, r.yMax()});
        return {topLeft.x, topLeft.y, r.width * map_.k, r.height * map_.k};
    }

    void Fill(const Rect& canvasRect, Tint tint) { FillOut(Out(canvasRect), tint); }

    void FillOut(const Rect& outRect, Tint tint) {
        DrawItem item;
        item.tint = tint;
        item.dest = outRect;
        list_.AddOverlay(item);
    }

    // A line of text centred in a canvas rectangle, at `size` canvas pixels.
    void Text(const std::string& text, const Rect& canvasRect, float size, Tint tint) {
        // Text is rendered at its final output size rather than scaled afterwards: size 40 at a
        // scale of 0.5 asks for 20 pixels. The minimum of 1 keeps a tiny output from asking for
        // size 0.
        const int pixels = std::max(1, static_cast<int>(std::lround(size * map_.k)));
        const TextCache::Rendered* rendered = TextCache::Instance().Get(
            text, pixels, static_cast<int>(canvasRect.width * map_.k), TextCache::LineAlign::Center);
        if (!rendered) return;
        const Rect out = Out(canvasRect);
        DrawItem item;
        // The item points at the cache's texture and holds no copy, so the cached entry has to
        // outlive the drawing of this list.
        item.texture = &rendered->texture;
        item.tint = tint;
        item.source = {0, 0, rendered->width, rendered->height};
        // Centred with the rendered size, which is already in output pixels, then rounded to whole
        // pixels so the glyphs are not blurred by a half-pixel offset.
        item.dest = {std::round(out.x + (out.width - static_cast<float>(rendered->width)) * 0.5f),
                     std::round(out.y + (out.height - static_cast<float>(rendered->height)) * 0.5f),
                     static_cast<float>(rendered->width), static_cast<float>(rendered->height)};
        list_.AddOverlay(item);
    }

    // A rectangle with a 6-pixel frame.
    void Framed(const Rect& r, Tint fill, Tint frame) {
        // The frame is a full rectangle with the fill painted over it, so the order matters. A
        // 960-wide view keeps a 948-wide interior.
        Fill(r, frame);
        Fill({r.x + 6, r.y + 6, r.width - 12, r.height - 12}, fill);
    }

  private:
    DrawList& list_;
    OutputMap map_;
};

void DrawView(Painter& p, const AdView& view) {
    const Rect r = TestAdOverlay::ViewRect(view);
    // A background of 0 counts as not set and gets the default colour.
    const Tint fill = view.backgroundRgba ? FromRgba(view.backgroundRgba) : kView;
    p.Framed(r, fill, kBand);
    const bool tall = view.format == AdFormat::Mrec;
    // Strips scale their text to their height, up to 40: a 150-high banner would allow 45 and is
    // held to 40.
    const float line = tall ? 64 : std::min(40.0f, r.height * 0.3f);
    if (tall) {
        p.Text("Test Ad", {r.x, r.y + r.height * 0.55f, r.width, r.height * 0.3f}, 96, kWhite);
        p.Text(FormatTitle(view.format) + " · " + view.network, {r.x, r.y + r.height * 0.3f, r.width, line},
               line * 0.7f, kWhite);
    } else {
        p.Text("Test Ad · " + FormatTitle(view.format) + " · " + view.network, r, line, kWhite);
    }
}

void DrawCard(Painter& p, const ShowingAd& ad) {
    using TestAdOverlay::kCanvasHeight;
    using TestAdOverlay::kCanvasWidth;
    const TestAdOverlay::CardLayout layout = TestAdOverlay::Card();
    const Rect& c = layout.card;
    // The shade reaches one canvas beyond each edge, so output outside the canvas's 9:16 area is
    // dimmed too.
    p.Fill({-kCanvasWidth, -kCanvasHeight, 3 * kCanvasWidth, 3 * kCanvasHeight}, kShade);
    p.Framed(c, kCard, kBand);
    p.Fill({c.x, c.yMax() - 260, c.width, 260}, kBand);
    p.Text("Test Ad", {c.x, c.yMax() - 260, c.width, 260}, 150, kWhite);
    p.Text(FormatTitle(ad.format), {c.x, c.yMax() - 460, c.width, 140}, 90, kInk);
    p.Text("served by " + ad.network + " (" + ad.sdk + " SDK)", {c.x, c.yMax() - 580, c.width, 90}, 40, kInk);
    p.Text("unit " + ad.unit, {c.x, c.yMax() - 660, c.width, 70}, 34, kInk);
    p.Text("No real ad is shown in this build", {c.x, c.y + 30, c.width, 70}, 36, kInk);
    // Rounded up, so 0.2 s left still reads "1 s" and the text does not reach 0 while time
    // remains.
    const auto seconds = [](double s) { return std::to_string(static_cast<int>(std::ceil(s))) + " s"; };
    if (ad.format == AdFormat::Rewarded) {
        std::string status = "Reward granted";
        if (!ad.rewarded)
            status = ad.playerDriven ? "Reward in " + seconds(ad.countdown) : "Watching for the reward";
        p.Text(status, {c.x, c.y + 600, c.width, 120}, 64, kBand);
        if (ad.playerDriven) {
            // How much of the video has played.
            const Rect bar{c.x + 120, c.y + 560, c.width - 240, 24};
            // With a 5 s countdown and 2 s left, 0.6 has played and the 680-wide bar fills to 408.
            // A granted reward shows a full bar whatever the countdown says, and the clamp below
            // keeps the fill inside the bar.
            const double played = ad.rewarded ? 1.0 : 1.0 - ad.countdown / TestAds::kRewardedCountdown;
            p.Fill(bar, kButton);
            p.Fill({bar.x, bar.y, bar.width * static_cast<float>(std::clamp(played, 0.0, 1.0)), bar.height},
                   kBand);
        }
    } else if (ad.playerDriven) {
        const std::string status =
            ad.closeOffered ? "Close the ad with X"
                            : "You can close the ad in " + seconds(TestAds::kCloseButtonAfter - ad.elapsed);
        p.Text(status, {c.x, c.y + 600, c.width, 120}, 56, kBand);
    }
    if (ad.closeOffered) {
        p.Framed(layout.close, kButton, kWhite);
        p.Text("X", layout.close, 80, kWhite);
    }
    // Press tests this same condition for the skip button; change both together, or a visible
    // button stops reacting or a hidden one reacts.
    if (ad.playerDriven && ad.format == AdFormat::Rewarded && !ad.rewarded) {
        p.Framed(layout.skip, kButton, kWhite);
        p.Text("Skip (no reward)", layout.skip, 40, kWhite);
    }
}

// On a 540 × 960 screen, (270, 480) becomes (540, 960). The minimum of 1 avoids dividing by zero
// while the screen has no size.
Vector2 ToCanvas(Vector2 screenPoint) {
    return {screenPoint.x * TestAdOverlay::kCanvasWidth / static_cast<float>(std::max(Screen::width(), 1)),
            screenPoint.y * TestAdOverlay::kCanvasHeight / static_cast<float>(std::max(Screen::height(), 1))};
}
// The banner or MREC on screen at a canvas point, the last created on top.
std::optional<AdView> ViewAt(Vector2 at) {
    const std::vector<AdView> views = TestAds::AdViews();
    // Collect paints the views in list order, so searching from the end finds the one the player
    // sees on top where two overlap.
    for (auto it = views.rbegin(); it != views.rend(); ++it) {
        if (it->loaded && it->shown && TestAdOverlay::ViewRect(*it).Contains(at)) return *it;
    }
    return std::nullopt;
}
}  // namespace

Rect TestAdOverlay::ViewRect(const AdView& view) {
    const Vector2 size = ViewSize(view.size);
    // This arithmetic depends on the numeric order of the position values. Value 4 is column 1,
    // row 1: a 900 × 750 rectangle lands at x 90, y 585.
    const int pos = static_cast<int>(view.position);  // rows of three: top, centre, bottom
    const int column = pos % 3;
    const int row = pos / 3;
    const float x = column == 0 ? 0 : column == 1 ? (kCanvasWidth - size.x) * 0.5f : kCanvasWidth - size.x;
    const float y = row == 0 ? kCanvasHeight - size.y : row == 1 ? (kCanvasHeight - size.y) * 0.5f : 0;
    return {x, y, size.x, size.y};
}

TestAdOverlay::CardLayout TestAdOverlay::Card() {
    // The close button lies above the card, whose top edge is at 1660, while the skip button lies
    // inside it.
    return {{80, 260, 920, 1400}, {930, 1770, 120, 120}, {290, 400, 500, 110}};
}

void TestAdOverlay::Collect(DrawList& list) {
    const std::vector<AdView> views = TestAds::AdViews();
    const std::optional<ShowingAd> showing = TestAds::Showing();
    if (views.empty() && !showing) return;
    Painter p(list);
    for (const AdView& view : views) {
        if (view.loaded && view.shown) DrawView(p, view);
    }
    // Added after the views, so the shade and card cover any banner still shown.
    if (showing) DrawCard(p, *showing);
}

bool TestAdOverlay::Press(Vector2 screenPoint) {
    const Vector2 at = ToCanvas(screenPoint);
    if (const std::optional<ShowingAd> showing = TestAds::Showing()) {
        const CardLayout layout = Card();
        // The buttons are tested before the card because the skip button is inside it; with the
        // card first, a press on skip would count as a click on the ad.
        if (showing->closeOffered && layout.close.Contains(at)) {
            TestAds::Close(false);
        } else if (showing->playerDriven && showing->format == AdFormat::Rewarded && !showing->rewarded &&
                   layout.skip.Contains(at)) {
            TestAds::Close(false);
        } else if (layout.card.Contains(at)) {
            TestAds::Click();
        }
        // Presses on the shade do nothing but are still taken, so they do not reach the game.
        return true;
    }
    const std::optional<AdView> view = ViewAt(at);
    // With no view under the point the press is left to the game; otherwise the answer is whatever
    // ClickAdView returns.
    return view && TestAds::ClickAdView(view->id);
}

bool TestAdOverlay::Takes(Vector2 screenPoint) {
    return TestAds::Showing() || ViewAt(ToCanvas(screenPoint));
}
