// The catalogue of the generated art pack: every sprite path, with its drawing and parameters.
//
// Path families (all sprites are PNG files at <path>.png under the pack folder):
//
//   ZarnikaPNGs/Dressup/<folder><prefix><N>   outfit and jewellery items, N = 1..19 (1..10 make the
//                                             player's normal lists, 11..19 the wedding-event lists
//                                             and the opponent's event picks); Hair/Hair_0 is the
//                                             default hair. Folders and prefixes as the rig uses them:
//       BridalDress/Lehenga_  FormelDress/Frock_  Saree/Saree_  Heels/Heel_
//       Mehndi/MehndiLeft/Mehndi_  Mehndi/MehndiRight/Mehndi_
//       Bangles/BangleLeft/Bangles_  Bangles/BangleRight/Bangles_  Gana/Gana_  Bag/Bag_
//       Haar/Haar_  Dupatta/Dupatta_  MangalSutar/MangalSutar_  Earings/Earrings_
//       Necklace/Necklace_  Bindi/Bindi_  Hair/Hair_  NoseRing/NoseRing_  MangTikka/MangTikka_
//   ZarnikaPNGs/Dressup/DefaultOutfit/Default_Outfit   the plain outfit of body / 17
//   ZarnikaPNGs/Dressup/SkinTones/{FaceTones,BodyTones,LeftHandTones,RightHandTones}/
//       FacePowder_1..10 (one tone name in all four folders) and Default_Face, Default_Body,
//       Default_LeftHand, Default_RightHand
//   ZarnikaPNGs/Dressup/EyeLens/Lens_1..10, Lens_Default
//   ZarnikaPNGs/Dressup/EyeShadow/EyeShadow_1..10
//   ZarnikaPNGs/Dressup/Lips/LipStick_1..10, LipStick_Default
//   UpdatedAssets/MakeUpData/{Blush,EyeShadow,Mascara,Liner,LipStick}_1..10   brush pictures, all
//       760 x 1000 at 100 px/unit centred on the rig origin (a painter quad at the origin matches
//       the face); CicleIcon, CicleIcon_Selected (swatch rings), BrushTip (soft pen texture)
//   BG/DefaultBG and BG/<venue>: Mandap, PalaceCourtyard, MarigoldGarden, Beach, NightLights,
//       Temple, Haveli, Stage, LotusPond — 1080 x 1920 at 96 px/unit (fills 11.25 x 20 units)
//   Thumbs/<folder>/<item>   a 192 x 192 button icon for every item: the folder is the item folder
//       without "ZarnikaPNGs/Dressup/" and without the hand sub-folder (Thumbs/Mehndi/Mehndi_3,
//       Thumbs/Bangles/Bangles_3, Thumbs/SkinTones/FacePowder_2, Thumbs/BG/Mandap), and
//       Thumbs/MakeUpData/<picture> is the colour swatch of each brush picture
//   Panels/, vs/png/, MainMenu/, UpdatedAssets/MakeUpData/Cicle*, UI/...   the UI kit: see kUiKit
//       below, one row per sprite (path, size in pixels, what it is for)
//   UI/Categories/<button name>   icon of each of the 25 category buttons (LehengaBtn .. BGBtn)
//   Avatars/Avatar_1..11 (256 x 256 round portraits), Profile/FramePic/Avatar_1..11 (the same
//       portraits in the gold profile frame, 300 x 300)
//
// Rig sprites are cropped to their drawing; the manifest records where the rig origin falls in each.
#include "catalogue.h"

#include <cmath>

#include "draw_backgrounds.h"
#include "draw_body.h"
#include "draw_dresses.h"
#include "draw_face.h"
#include "draw_front.h"
#include "draw_hands.h"
#include "draw_jewellery.h"
#include "draw_ui.h"

namespace artgen {

namespace {

using rig::LayerId;
// Ends in a slash because folder names are appended directly. PreviewBrides uses the same root as
// the jobs, so the previews name the files the jobs stand for.
const std::string kRoot = "ZarnikaPNGs/Dressup/";
// The item loop includes this number. Raising it adds items made by the same formulas, and Lehenga
// and Saree treat those above 10 as heavy or silk.
constexpr int kItems = 19;     // prefix + 1 .. 19
// Used for skin tones, lenses, eye shadows and lipsticks alike.
constexpr int kMakeup = 10;    // makeup items 1 .. 10
constexpr int kPictures = 10;  // brush pictures per kind
// The insets and corner radii in Thumb and AddBackgrounds are plain pixel amounts, so changing
// this side also changes the proportions of the frame.
constexpr int kThumb = 192;

// ---- the UI kit: every UI sprite, its size in pixels and its use (centre pivot, 100 px/unit) ----

struct UiSprite {
    const char* path;
    // AddUiKit passes the same two numbers to draw as doubles, so a drawing can fill its image at
    // the size the row states.
    int w, h;
    const char* what;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*draw)(cairo_t* cr, double w, double h);
};

// The three macros expand to captureless lambdas, which convert to the draw pointer. ICON and
// ROUND pass on the width alone, so their rows need square sizes; BTN passes both sides, as in the
// 420 x 140 pills. The colour is pasted behind col::, so a row writes kRed and not col::kRed.
#define ICON(name) [](cairo_t* cr, double w, double) { DrawIcon(cr, Icon::name, w); }
#define BTN(kind, colour) [](cairo_t* cr, double w, double h) { kind(cr, w, h, col::colour); }
#define ROUND(colour) [](cairo_t* cr, double w, double) { RoundButton(cr, w, col::colour); }

// Adding a sprite means adding a row, which AddUiKit turns into one flat job. In the checklist
// drawings the last number is the state: 0 neutral, 1 chosen, 2 missing. For the loading bar and
// ring, true gives the fill and false the track behind it.
const UiSprite kUiKit[] = {
    {"Panels/selectedUp", 220, 220, "category button, chosen", [](cairo_t* cr, double w, double) { CategoryTile(cr, w, true); }},
    {"Panels/UnselectedUp", 220, 220, "category button", [](cairo_t* cr, double w, double) { CategoryTile(cr, w, false); }},
    {"Panels/SelectedDown", 200, 200, "item / swatch / remove button, chosen", [](cairo_t* cr, double w, double) { ItemTile(cr, w, true); }},
    {"Panels/UnselectedDown", 200, 200, "item / swatch / remove button", [](cairo_t* cr, double w, double) { ItemTile(cr, w, false); }},
    {"vs/png/GreenLine", 420, 70, "checklist row, category chosen", [](cairo_t* cr, double w, double h) { ChecklistLine(cr, w, h, 1); }},
    {"vs/png/GreenCircle", 64, 64, "checklist mark, category chosen", [](cairo_t* cr, double w, double) { ChecklistCircle(cr, w, 1); }},
    {"vs/png/RedlLine", 420, 70, "checklist row, category missing", [](cairo_t* cr, double w, double h) { ChecklistLine(cr, w, h, 2); }},
    {"vs/png/RedCircle", 64, 64, "checklist mark, category missing", [](cairo_t* cr, double w, double) { ChecklistCircle(cr, w, 2); }},
    {"vs/png/Win", 900, 340, "result banner, win", [](cairo_t* cr, double w, double h) { Banner(cr, w, h, "YOU WIN!", col::kRed); }},
    {"vs/png/Lose", 900, 340, "result banner, loss", [](cairo_t* cr, double w, double h) { Banner(cr, w, h, "YOU LOSE", col::kPurple); }},
    {"MainMenu/MusicOn", 160, 160, "music button image, music on", ICON(MusicOn)},
    {"MainMenu/MusicOff", 160, 160, "music button image, music off", ICON(MusicOff)},
    {"UpdatedAssets/MakeUpData/CicleIcon", 128, 128, "swatch ring", [](cairo_t* cr, double w, double) { SwatchRing(cr, w, false); }},
    {"UpdatedAssets/MakeUpData/CicleIcon_Selected", 128, 128, "swatch ring, chosen", [](cairo_t* cr, double w, double) { SwatchRing(cr, w, true); }},
    {"UpdatedAssets/MakeUpData/BrushTip", 64, 64, "soft round pen texture of the painters", [](cairo_t* cr, double w, double) { Glow(cr, {w / 2, w / 2}, w / 2, col::kWhite, 1); }},
    {"UI/Panels/Popup", 900, 700, "popup card with a header band (not dressed, exit, watch ad)", [](cairo_t* cr, double w, double h) { Panel(cr, w, h, col::kIvory, col::kMagenta, 50, true); }},
    {"UI/Panels/Window", 900, 1200, "large window (profile editor, reward screen, spin screen)", [](cairo_t* cr, double w, double h) { Panel(cr, w, h, col::kIvory, col::kMaroon, 60, true); }},
    {"UI/Panels/Card", 600, 800, "plain card", [](cairo_t* cr, double w, double h) { Panel(cr, w, h, col::kCream, col::kRed, 50, false); }},
    {"UI/Panels/BottomPanel", 1080, 300, "strip behind the item lists", [](cairo_t* cr, double w, double h) { Panel(cr, w, h, {0.99, 0.86, 0.9}, col::kMagenta, 40, false); }},
    {"UI/Panels/CategoryBar", 260, 1400, "strip behind a category list", [](cairo_t* cr, double w, double h) { Panel(cr, w, h, {0.99, 0.9, 0.82}, col::kMaroon, 60, false); }},
    {"UI/Panels/ModeBar", 640, 180, "dress-up / makeup mode bar", [](cairo_t* cr, double w, double h) { Panel(cr, w, h, col::kRani, col::kMaroon, 70, false); }},
    {"UI/Panels/GemBar", 340, 110, "gem counter background", [](cairo_t* cr, double w, double h) { Bar(cr, w, h, false); }},
    {"UI/Panels/NamePlate", 440, 120, "player / opponent name plate", BTN(PillButton, kMaroon)},
    {"UI/Panels/InputField", 720, 130, "name input field", [](cairo_t* cr, double w, double h) { Panel(cr, w, h, col::kWhite, col::kGold, 40, false); }},
    {"UI/Panels/ScoreBox", 380, 220, "score box of a player", [](cairo_t* cr, double w, double h) { Panel(cr, w, h, col::kIvory, col::kRed, 40, true); }},
    {"UI/Panels/TimerBar", 440, 150, "countdown panel", BTN(PillButton, kMaroon)},
    {"UI/Panels/RewardPanel", 820, 560, "reward amount panel", [](cairo_t* cr, double w, double h) { Panel(cr, w, h, col::kPaleGold, col::kSaffron, 50, true); }},
    {"UI/Panels/White", 16, 16, "white square to tint (dim screens, dark backdrops)", [](cairo_t* cr, double, double) { cairo_set_source_rgb(cr, 1, 1, 1); cairo_paint(cr); }},
    {"UI/Panels/Dim", 16, 16, "60 % black square (dim screen)", [](cairo_t* cr, double, double) { cairo_set_source_rgba(cr, 0, 0, 0, 0.6); cairo_paint(cr); }},
    {"UI/Buttons/Pill_Red", 420, 140, "wide button", BTN(PillButton, kRed)},
    {"UI/Buttons/Pill_Green", 420, 140, "wide button (claim, yes)", BTN(PillButton, kEmerald)},
    {"UI/Buttons/Pill_Gold", 420, 140, "wide button (spin, buy)", BTN(PillButton, kMarigold)},
    {"UI/Buttons/Pill_Magenta", 420, 140, "wide button (play, submit)", BTN(PillButton, kMagenta)},
    {"UI/Buttons/Pill_Blue", 420, 140, "wide button (no, later)", BTN(PillButton, kRoyalBlue)},
    {"UI/Buttons/Round_Red", 160, 160, "round button", ROUND(kRed)},
    {"UI/Buttons/Round_Green", 160, 160, "round button", ROUND(kEmerald)},
    {"UI/Buttons/Round_Gold", 160, 160, "round button", ROUND(kMarigold)},
    {"UI/Buttons/Round_Magenta", 160, 160, "round button", ROUND(kMagenta)},
    {"UI/Buttons/Round_Blue", 160, 160, "round button", ROUND(kTurquoise)},
    {"UI/Icons/Gem", 128, 128, "gem", ICON(Gem)},
    {"UI/Icons/Home", 128, 128, "home", ICON(Home)},
    {"UI/Icons/Exit", 128, 128, "exit", ICON(Exit)},
    {"UI/Icons/Back", 128, 128, "back", ICON(Back)},
    {"UI/Icons/Next", 128, 128, "next", ICON(Next)},
    {"UI/Icons/Tick", 128, 128, "submit / ok", ICON(Tick)},
    {"UI/Icons/Close", 128, 128, "close", ICON(Close)},
    {"UI/Icons/Lock", 128, 128, "padlock", ICON(Lock)},
    {"UI/Icons/MusicOn", 128, 128, "music on", ICON(MusicOn)},
    {"UI/Icons/MusicOff", 128, 128, "music off", ICON(MusicOff)},
    {"UI/Icons/SoundOn", 128, 128, "sound on", ICON(SoundOn)},
    {"UI/Icons/SoundOff", 128, 128, "sound off", ICON(SoundOff)},
    {"UI/Icons/Settings", 128, 128, "settings", ICON(Settings)},
    {"UI/Icons/Play", 128, 128, "play", ICON(Play)},
    {"UI/Icons/Star", 128, 128, "star (rate)", ICON(Star)},
    {"UI/Icons/Heart", 128, 128, "heart", ICON(Heart)},
    {"UI/Icons/Remove", 128, 128, "remove-item button image", ICON(Remove)},
    {"UI/Icons/Ad", 128, 128, "watch-ad badge", ICON(Ad)},
    {"UI/Icons/NoAds", 128, 128, "remove ads", ICON(NoAds)},
    {"UI/Icons/Wheel", 128, 128, "fortune wheel button", ICON(Wheel)},
    {"UI/Icons/Edit", 128, 128, "edit profile", ICON(Edit)},
    {"UI/Icons/Share", 128, 128, "share", ICON(Share)},
    {"UI/Icons/Privacy", 128, 128, "privacy policy", ICON(Privacy)},
    {"UI/Icons/Trophy", 128, 128, "trophy", ICON(Trophy)},
    {"UI/Icons/Timer", 128, 128, "timer", ICON(Timer)},
    {"UI/Icons/Plus", 128, 128, "add gems", ICON(Plus)},
    {"UI/Icons/Makeup", 128, 128, "makeup mode", ICON(Makeup)},
    {"UI/Icons/DressUp", 128, 128, "dress-up mode", ICON(DressUp)},
    {"UI/Icons/More", 128, 128, "more games", ICON(More)},
    {"UI/Lock/Overlay", 200, 200, "lock overlay over an item button", [](cairo_t* cr, double w, double) { LockOverlay(cr, w); }},
    {"UI/Lock/PriceTag", 240, 80, "price tag base under the lock (gem + price text)", [](cairo_t* cr, double w, double h) { PriceTag(cr, w, h); }},
    {"UI/Checklist/Board", 540, 780, "checklist board", [](cairo_t* cr, double w, double h) { ChecklistBoard(cr, w, h); }},
    {"UI/Checklist/Row", 420, 70, "checklist row, neutral", [](cairo_t* cr, double w, double h) { ChecklistLine(cr, w, h, 0); }},
    {"UI/Checklist/Circle", 64, 64, "checklist mark, neutral", [](cairo_t* cr, double w, double) { ChecklistCircle(cr, w, 0); }},
    {"UI/Loading/Strip", 1080, 320, "category transition strip", [](cairo_t* cr, double w, double h) { LoadingStrip(cr, w, h); }},
    {"UI/Loading/Dot", 48, 48, "progress animation node", [](cairo_t* cr, double w, double) { Glow(cr, {w / 2, w / 2}, w / 2, col::kMarigold, 1); Dot(cr, {w / 2, w / 2}, w * 0.28, col::kWhite); }},
    {"UI/Loading/Ring", 220, 220, "loading ring fill (radial fill image)", [](cairo_t* cr, double w, double) { Ring(cr, w, true); }},
    {"UI/Loading/RingBack", 220, 220, "loading ring track", [](cairo_t* cr, double w, double) { Ring(cr, w, false); }},
    {"UI/Loading/BarBack", 820, 70, "loading bar track", [](cairo_t* cr, double w, double h) { Bar(cr, w, h, false); }},
    {"UI/Loading/BarFill", 820, 70, "loading bar fill (horizontal fill image)", [](cairo_t* cr, double w, double h) { Bar(cr, w, h, true); }},
    {"UI/Loading/Screen", 540, 960, "full-screen loading overlay", [](cairo_t* cr, double w, double h) { LoadingScreen(cr, w, h); }},
    {"UI/Popups/NotEnoughGems", 900, 800, "not-enough-gems popup card", [](cairo_t* cr, double w, double h) { NotEnoughGems(cr, w, h); }},
    {"UI/Badges/VS", 400, 400, "versus badge", [](cairo_t* cr, double w, double) { VsBadge(cr, w); }},
    {"UI/Badges/BackLight", 800, 800, "glow rays behind the result banner", [](cairo_t* cr, double w, double) { BackLight(cr, w); }},
    {"UI/Badges/GemPile", 400, 260, "reward gems", [](cairo_t* cr, double w, double h) { GemPile(cr, w, h); }},
    {"UI/Wheel/Wheel", 900, 900, "fortune wheel: prize 450 - 50k at 90 + 45k degrees", [](cairo_t* cr, double w, double) { Wheel(cr, w); }},
    {"UI/Wheel/Pointer", 140, 190, "wheel pointer (top, pointing down)", [](cairo_t* cr, double w, double h) { WheelPointer(cr, w, h); }},
    {"UI/Wheel/Centre", 240, 240, "wheel hub", [](cairo_t* cr, double w, double) { WheelCentre(cr, w); }},
    {"UI/Logo/Title", 1000, 560, "title logo \"Bridal Duel\"", [](cairo_t* cr, double w, double h) { TitleLogo(cr, w, h); }},
    {"UI/Cards/Single", 600, 800, "mode card, single player", [](cairo_t* cr, double w, double h) { ModeCard(cr, Card::Single, w, h); }},
    {"UI/Cards/Versus", 600, 800, "mode card, versus", [](cairo_t* cr, double w, double h) { ModeCard(cr, Card::Versus, w, h); }},
    {"UI/Cards/NorthWedding", 600, 800, "event card, north wedding", [](cairo_t* cr, double w, double h) { ModeCard(cr, Card::NorthWedding, w, h); }},
    {"UI/Cards/SouthWedding", 600, 800, "event card, south wedding", [](cairo_t* cr, double w, double h) { ModeCard(cr, Card::SouthWedding, w, h); }},
    {"UI/Cards/MiniGame", 600, 800, "mini game card", [](cairo_t* cr, double w, double h) { ModeCard(cr, Card::MiniGame, w, h); }},
    {"UI/Brushes/EyeShadowBrush", 120, 420, "eye-shadow brush tool", [](cairo_t* cr, double w, double h) { BrushTool(cr, Brush::EyeShadow, w, h); }},
    {"UI/Brushes/BlushOnBrush", 120, 420, "blush brush tool", [](cairo_t* cr, double w, double h) { BrushTool(cr, Brush::BlushOn, w, h); }},
    {"UI/Brushes/MascaraBrush", 120, 420, "mascara wand", [](cairo_t* cr, double w, double h) { BrushTool(cr, Brush::Mascara, w, h); }},
    {"UI/Brushes/LipStickBrush", 120, 420, "lipstick", [](cairo_t* cr, double w, double h) { BrushTool(cr, Brush::LipStick, w, h); }},
    {"UI/Brushes/EyeLinerBrush", 120, 420, "eyeliner pencil", [](cairo_t* cr, double w, double h) { BrushTool(cr, Brush::EyeLiner, w, h); }},
    {"UI/Particles/Sparkle", 64, 64, "sparkle burst particle", [](cairo_t* cr, double w, double) { DrawParticle(cr, Particle::Sparkle, w); }},
    {"UI/Particles/Petal", 64, 64, "marigold petal particle", [](cairo_t* cr, double w, double) { DrawParticle(cr, Particle::Petal, w); }},
    {"UI/Particles/Confetti", 64, 64, "confetti particle (tint it)", [](cairo_t* cr, double w, double) { DrawParticle(cr, Particle::Confetti, w); }},
    {"UI/Particles/Lightning", 96, 160, "lightning bolt of the versus scene", [](cairo_t* cr, double w, double) { DrawParticle(cr, Particle::Lightning, w); }},
    {"UI/Particles/Glow", 64, 64, "soft white glow", [](cairo_t* cr, double w, double) { DrawParticle(cr, Particle::Glow, w); }},
    {"UI/Deco/Marigold", 160, 160, "marigold flower", [](cairo_t* cr, double w, double h) { DrawDeco(cr, Deco::Marigold, w, h); }},
    {"UI/Deco/Lotus", 160, 160, "lotus", [](cairo_t* cr, double w, double h) { DrawDeco(cr, Deco::Lotus, w, h); }},
    {"UI/Deco/Diya", 160, 160, "oil lamp", [](cairo_t* cr, double w, double h) { DrawDeco(cr, Deco::Diya, w, h); }},
    {"UI/Deco/Mandala", 400, 400, "mandala", [](cairo_t* cr, double w, double h) { DrawDeco(cr, Deco::Mandala, w, h); }},
    {"UI/Deco/Garland", 1080, 200, "marigold garland along the top of a screen", [](cairo_t* cr, double w, double h) { DrawDeco(cr, Deco::Garland, w, h); }},
    {"UI/Deco/Corner", 200, 200, "corner ornament (top-left; mirror for the others)", [](cairo_t* cr, double w, double h) { DrawDeco(cr, Deco::Corner, w, h); }},
};

#undef ICON
#undef BTN
#undef ROUND

// Takes the box, pixel density and resting scale from the layer, so sprites made for one layer
// share one scale. No width or height is set, since a rig sprite gets its size from the box and
// the crop.
SpriteJob OnLayer(std::string path, LayerId id, DrawFn draw) {
    const rig::Layer& l = rig::GetLayer(id);
    SpriteJob j;
    j.path = std::move(path);
    j.on_rig = true;
    j.box = l.box;
    j.ppu = l.ppu;
    j.rest_scale = l.rest_scale;
    j.draw = std::move(draw);
    return j;
}

// The drawing gets pixel coordinates, and on_rig is left at its default. A density other than 100
// has to be given by the caller, as AddBackgrounds does with 96.
SpriteJob FlatJob(std::string path, int w, int h, DrawFn draw, double ppu = 100) {
    SpriteJob j;
    j.path = std::move(path);
    j.width = w;
    j.height = h;
    j.ppu = ppu;
    j.draw = std::move(draw);
    return j;
}

// A button icon: the item drawn over the rig region `view`, on an optional underlay (skin).
SpriteJob Thumb(std::string path, Box view, DrawFn underlay, DrawFn item) {
    // The drawing runs after this function has returned, so [=] copies the view and both functions
    // into the job. A null underlay is skipped, but item must be callable, because calling an
    // empty std::function throws.
    return FlatJob(std::move(path), kThumb, kThumb, [=](cairo_t* cr) {
        ThumbTile(cr, kThumb);
        cairo_save(cr);
        // The clip must be set while coordinates are still pixels; it keeps the area from 7 to 185
        // on both axes. FitRigBox only scales and moves, so parts of a drawing outside view would
        // otherwise spill over the rim of the tile.
        AddPoly(cr, RoundRect(7, 7, kThumb - 14, kThumb - 14, 19));
        cairo_clip(cr);
        // Leaves a square of 164 pixels. The lehenga view is 25 x 49 units, so the scale is 164 /
        // 49 = 3.35 and the view becomes about 84 pixels wide, with 40 pixels spare on either
        // side.
        FitRigBox(cr, view, 14, 14, kThumb - 28);
        if (underlay) underlay(cr);
        item(cr);
        cairo_restore(cr);
    });
}

// Numbers are not padded, so names read Heel_3 and Heel_12.
std::string N(int n) {
    return std::to_string(n);
}

// ---- design parameters per item number ----

CholiDesign Choli(int n, Rgb colour, Rgb trim) {
    // The style cycles through 0, 1 and 2. The motif position is three ahead of the number, so it
    // differs from the MotifAt(n) that Lehenga asks for on the skirt.
    return {colour, trim, n % 3, MotifAt(n + 3)};
}

// The design depends on the number alone, so the sprite, its thumb and a portrait with the same n
// match. Item 12 gives 8 + 2 * 2 = 12 panels, hem half-width 9, border height 3.5, a knee band and
// the heavy finish; item 1 gives 10 panels, 10 and 5, with neither.
LehengaDesign Lehenga(int n) {
    LehengaDesign d;
    // The indices handed to Pick in this function reach 19 * 7 + 3 = 136, so Pick has to cope with
    // numbers that large.
    d.fabric = Pick(Fabrics(), n * 7);
    d.choli = Choli(n, Pick(Fabrics(), n * 7 + 3).base, d.fabric.thread);
    d.panels = 8 + 2 * (n % 5);
    // Runs from 9 to 12, which stays inside the 12.5 units that the thumb view shows on either
    // side of the centre. A wider hem needs a wider view in Families.
    d.hem_half_width = 9.0 + (n % 4) * 1.0;
    d.border = BorderAt(n);
    d.border_height = 3.5 + (n % 3) * 1.5;
    d.buti = MotifAt(n);
    d.knee_band = n % 2 == 0;
    d.heavy = n > 10;  // north-wedding lehengas are heavy with zari
    return d;
}

// silk is set before the pallu, choli and border that read it. Silk sarees take pallu and choli
// from the fabric's border colour; the others pick them elsewhere in the fabric list. Item 12 is
// silk with fabric index 37, a Temple border 2.8 high and 6 pleats; item 2 has index 7, border
// height 2 and 8 pleats.
SareeDesign Saree(int n) {
    SareeDesign d;
    d.fabric = Pick(Fabrics(), n * 3 + 1);
    d.silk = n > 10;  // south-wedding silks: broad contrasting temple borders
    d.pallu = d.silk ? d.fabric.border : Pick(Fabrics(), n * 3 + 5).base;
    d.choli = Choli(n, d.silk ? d.fabric.border : Pick(Fabrics(), n * 3 + 2).base, d.fabric.thread);
    d.border = d.silk ? BorderStyle::Temple : BorderAt(n + 2);
    d.border_height = d.silk ? 2.8 : 2.0;
    d.buti = MotifAt(n + 1);
    d.pleats = 6 + n % 3;
    return d;
}

// Item 3 gives fabric index 17, one tier, hem half-width 7.5, the net, sash index 19 and neckline
// 0.
FrockDesign Frock(int n) {
    FrockDesign d;
    d.fabric = Pick(Fabrics(), n * 5 + 2);
    d.tiers = 1 + n % 3;
    d.hem_half_width = 7.5 + (n % 3) * 1.2;
    // Rig y points up, so a lower value is a longer frock. The range is -39 to -43.5, which ends
    // above the -46 where the thumb view stops.
    d.hem_y = -39 - (n % 4) * 1.5;
    d.motif = MotifAt(n + 2);
    d.net = n % 2 == 1;
    d.sash = Pick(Fabrics(), n * 5 + 4).base;
    d.neckline = n % 3;
    return d;
}

// Heels 4, 8, 12 and 16 take the middle tone of their metal in place of a fabric colour. The
// fields are given by position, so a new field order in HeelsDesign has to be repeated here.
HeelsDesign Heels(int n) {
    const Metal& m = Pick(Metals(), n);
    return {n % 6, n % 4 == 0 ? m.mid : Pick(Fabrics(), n * 3).base, m, Pick(Stones(), n)};
}

MehndiDesign Mehndi(int n) {
    // The ink follows n % 4 and the next value n % 5. As 4 and 5 share no factor, the pair repeats
    // after 20 numbers, so items 1 to 19 all differ.
    static const Rgb kInks[] = {col::kHenna, {0.32, 0.09, 0.04}, {0.62, 0.25, 0.08}, {0.40, 0.08, 0.06}};
    // The divisions shift the last two cycles against the first: n = 7 gives ink 3, then 2, 3 and
    // (7 + 2) % 4 = 1.
    return {kInks[n % 4], n % 5, (n / 2) % 4, (n + n / 3) % 4};
}

BanglesDesign Bangles(int n) {
    // Indexed by style, so the count belongs to the style and the array needs one entry for each
    // of the five values of n % 5.
    static const int kCounts[] = {9, 12, 4, 8, 14};
    const int style = n % 5;
    // Item 8 has style 3 with count 8 and, since 8 % 3 is 2, metal 1. Item 7 has style 2 with
    // count 4 and metal 0.
    return {Pick(Fabrics(), n * 3).base,
            Pick(Fabrics(), n * 3 + 7).base,
            Pick(Metals(), n % 3 == 2 ? 1 : 0),
            Pick(Stones(), n),
            kCounts[style],
            style};
}

// Item 4 gives style 4, kRings[1] = 3 rings and a final false, as that flag is set for odd
// numbers.
GanaDesign Gana(int n) {
    static const int kRings[] = {1, 3, 5};
    return {Pick(Metals(), n), Pick(Stones(), n + 1), n % 5, kRings[n % 3], n % 2 == 1};
}

// Both colours come from one fabric, so they stay a matched pair. Item 6 uses fabric index 44,
// style 1, metal 6 and stone 8.
BagDesign Bag(int n) {
    const Fabric& f = Pick(Fabrics(), n * 7 + 2);
    return {n % 5, f.base, f.thread, Pick(Metals(), n), Pick(Stones(), n + 2)};
}

// styles and strands set the cycle lengths and must be at least 1, as they are divisors. Items 4,
// 9, 14 and 19 take metal 3; the rest use 1 for odd and 0 for even numbers. Jewel(5, 4, 3) gives
// metal 1, stones 5 and 8, style 1 and 1 + 2 = 3 strands, while strands = 1 gives one strand for
// any n.
JewelDesign Jewel(int n, int styles, int strands) {
    return {Pick(Metals(), n % 5 == 4 ? 3 : n % 2), Pick(Stones(), n), Pick(Stones(), n + 3), n % styles,
            1 + n % strands};
}

// The colour cycles every 5 numbers and the last value every 7, so the pair first repeats after 35
// and no two of the 19 bindis share both.
BindiDesign Bindi(int n) {
    static const Rgb kColours[] = {col::kRed, col::kMaroon, col::kMagenta, col::kCrimson, col::kRani};
    return {kColours[n % 5], Pick(Metals(), n), Pick(Stones(), n), n % 7};
}

HairDesign Hair(int n) {
    // The default hair is fixed here, so a change to the formula below leaves it alone.
    if (n == 0) return {HairColours()[0], 0, false, 0};
    // The colour index does not rise evenly: items 1 to 5 ask for 1, 3, 1, 3 and 4. The flag is
    // true for 3, 7, 11, 15 and 19.
    return {Pick(HairColours(), n / 2 + n % 3), n % 7, n % 4 == 3, n % 3};
}

// The second value steps through 0.45, 0.50, 0.55 and 0.60. The three colours come from one
// fabric, while the border style and motif run one and five positions ahead of the number.
DupattaDesign Dupatta(int n) {
    const Fabric& f = Pick(Fabrics(), n * 3 + 4);
    return {f.base, 0.45 + 0.05 * (n % 4), BorderAt(n + 1), f.border, f.thread, MotifAt(n + 5)};
}

// ---- outfit and jewellery families ----

using ItemDraw = std::function<void(cairo_t*, int n, int side)>;

// One layer on which a family's item is drawn. side is -1 for left, 1 for right and 0 for items
// without a side; only the Mehndi and Bangles drawings read it. The folder needs its ending slash,
// because the item name is appended directly.
struct Place {
    std::string folder;
    LayerId layer;
    int side;
};

// Describes one kind of item: AddItems makes its sprites and thumbs, and AddCategoryIcons draws
// item 1 for the button. places must not be empty, because the last one gives the side shown in
// icons. thumb_view is in rig units, and underlay may be null.
struct Family {
    std::string thumb_folder, prefix;
    std::vector<Place> places;
    ItemDraw draw;
    Box thumb_view;
    DrawFn underlay;
};

// The underlays of the icons share this tone.
const Rgb kSkin = DefaultSkin();

// The bare default face (with its default eyes and lips) under face items in icons.
void DefaultFace(cairo_t* cr) {
    // The skin goes first, as lens and lips are painted on top of it. The thumbs of lenses and
    // lipsticks then draw their own version over these defaults.
    DrawFaceSkin(cr, kSkin);
    DrawLens(cr, IrisDefault());
    DrawLips(cr, LipDefault(), false);
}

// The order of the rows matters: AddCategoryIcons pairs row i with entry i of its button names, so
// a family inserted, removed or moved here needs the same change there. The vector is built afresh
// on each call.
std::vector<Family> Families() {
    // Side 1 is the arm at positive x and -1 the one at negative x, in line with the Mehndi,
    // Bangles and Gana views in the table.
    const DrawFn right_arm = [](cairo_t* cr) { DrawArmSkin(cr, kSkin, 1); };
    const DrawFn left_arm = [](cairo_t* cr) { DrawArmSkin(cr, kSkin, -1); };
    const DrawFn face = DefaultFace;
    // Draws the whole body; the narrow heels view and the clip of the icon leave just the part
    // near the feet visible.
    const DrawFn feet = [](cairo_t* cr) { DrawBodySkin(cr, kSkin); };
    // Body, face, then hair, so that the dupatta drawn afterwards lies over a complete head.
    const DrawFn veiled_head = [](cairo_t* cr) {
        DrawBodySkin(cr, kSkin);
        DefaultFace(cr);
        DrawHair(cr, Hair(0));
    };
    // In the two families with a left and a right place, right comes last, because icons use the
    // side of the last place. Their views lie at positive x and their underlay is the right arm,
    // so the three have to change together. Gana is on the left, with side -1, negative x and the
    // left arm.
    return {
        {"BridalDress",
         "Lehenga_",
         {{"BridalDress/", LayerId::Lehenga, 0}},
         [](cairo_t* cr, int n, int) { DrawLehenga(cr, Lehenga(n)); },
         {-12.5, -57.5, 12.5, -8.5},
         nullptr},
        {"FormelDress",
         "Frock_",
         {{"FormelDress/", LayerId::Frock, 0}},
         [](cairo_t* cr, int n, int) { DrawFrock(cr, Frock(n)); },
         {-11, -46, 11, -8.5},
         nullptr},
        {"Saree",
         "Saree_",
         {{"Saree/", LayerId::Saree, 0}},
         [](cairo_t* cr, int n, int) { DrawSaree(cr, Saree(n)); },
         {-12.5, -57.5, 12.5, -7.5},
         nullptr},
        {"Heels",
         "Heel_",
         {{"Heels/", LayerId::Heels, 0}},
         [](cairo_t* cr, int n, int) { DrawHeels(cr, Heels(n)); },
         {0.4, -59, 4.3, -53.5},
         feet},
        {"Mehndi",
         "Mehndi_",
         {{"Mehndi/MehndiLeft/", LayerId::LeftMehndi, -1}, {"Mehndi/MehndiRight/", LayerId::RightMehndi, 1}},
         [](cairo_t* cr, int n, int side) { DrawMehndi(cr, Mehndi(n), side); },
         {5.0, -30.8, 8.8, -23.5},
         right_arm},
        {"Bangles",
         "Bangles_",
         {{"Bangles/BangleLeft/", LayerId::LeftBangle, -1},
          {"Bangles/BangleRight/", LayerId::RightBangle, 1}},
         [](cairo_t* cr, int n, int side) { DrawBangles(cr, Bangles(n), side); },
         {5.3, -27.8, 8.4, -21.8},
         right_arm},
        {"Gana",
         "Gana_",
         {{"Gana/", LayerId::Gana, -1}},
         [](cairo_t* cr, int n, int) { DrawGana(cr, Gana(n)); },
         {-8.8, -30.8, -5.2, -25.2},
         left_arm},
        {"Bag",
         "Bag_",
         {{"Bag/", LayerId::Bag, 1}},
         [](cairo_t* cr, int n, int) { DrawBag(cr, Bag(n)); },
         {4.8, -39.5, 10.8, -25.0},
         right_arm},
        {"Haar",
         "Haar_",
         {{"Haar/", LayerId::Haar, 0}},
         [](cairo_t* cr, int n, int) { DrawHaar(cr, Jewel(n, 4, 3)); },
         {-4.5, -21.5, 4.5, -4.5},
         nullptr},
        {"Dupatta",
         "Dupatta_",
         {{"Dupatta/", LayerId::Dupatta, 0}},
         [](cairo_t* cr, int n, int) { DrawDupatta(cr, Dupatta(n)); },
         {-8.5, -14, 8.5, 7.8},
         veiled_head},
        {"MangalSutar",
         "MangalSutar_",
         {{"MangalSutar/", LayerId::MangalSutar, 0}},
         [](cairo_t* cr, int n, int) { DrawMangalSutar(cr, Jewel(n, 5, 2)); },
         {-3.5, -16, 3.5, -4.5},
         nullptr},
        {"Earings",
         "Earrings_",
         {{"Earings/", LayerId::Earrings, 0}},
         [](cairo_t* cr, int n, int) { DrawEarrings(cr, Jewel(n, 7, 1)); },
         {1.6, -3.9, 4.6, 2.3},
         nullptr},
        {"Necklace",
         "Necklace_",
         {{"Necklace/", LayerId::Necklace, 0}},
         [](cairo_t* cr, int n, int) { DrawNecklace(cr, Jewel(n, 5, 1)); },
         {-3.2, -11.6, 3.2, -5.0},
         nullptr},
        {"Bindi",
         "Bindi_",
         {{"Bindi/", LayerId::Bindi, 0}},
         [](cairo_t* cr, int n, int) { DrawBindi(cr, Bindi(n)); },
         {-1.2, 0.2, 1.2, 3.0},
         face},
        {"Hair",
         "Hair_",
         {{"Hair/", LayerId::Hair, 0}},
         [](cairo_t* cr, int n, int) { DrawHair(cr, Hair(n)); },
         {-7.5, -21, 7.5, 7.8},
         face},
        {"NoseRing",
         "NoseRing_",
         {{"NoseRing/", LayerId::NoseRing, 0}},
         [](cairo_t* cr, int n, int) { DrawNoseRing(cr, Jewel(n, 5, 1)); },
         {-0.8, -3.6, 3.8, 2.4},
         face},
        {"MangTikka",
         "MangTikka_",
         {{"MangTikka/", LayerId::MangTikka, 0}},
         [](cairo_t* cr, int n, int) { DrawMangTikka(cr, Jewel(n, 6, 1)); },
         {-3.6, 1.6, 3.6, 5.8},
         face},
    };
}

// Adds one sprite for each place plus one thumb per item. With 17 families, two of them with two
// places, and the extra hair 0, that is 362 sprites and 324 thumbs; the default outfit brings it
// to 687 jobs.
void AddItems(std::vector<SpriteJob>& jobs) {
    // The temporary vector lives until the loop ends, but the jobs run later, so their lambdas
    // copy draw, n and side and do not refer to f or p.
    for (const Family& f : Families()) {
        const int first = f.prefix == "Hair_" ? 0 : 1;  // Hair_0 is the default hair
        for (int n = first; n <= kItems; ++n) {
            // Number 3 of Mehndi becomes "Mehndi_3". Its left and right sprites share that name in
            // different folders, and a single thumb stands for both.
            const std::string item = f.prefix + N(n);
            for (const Place& p : f.places) {
                jobs.push_back(
                    OnLayer(kRoot + p.folder + item, p.layer,
                            [draw = f.draw, n, side = p.side](cairo_t* cr) { draw(cr, n, side); }));
            }
            const int side = f.places.back().side;
            jobs.push_back(Thumb("Thumbs/" + f.thumb_folder + "/" + item, f.thumb_view, f.underlay,
                                 [draw = f.draw, n, side](cairo_t* cr) { draw(cr, n, side); }));
        }
    }
    // Added outside the loop because it has no number and no thumb.
    jobs.push_back(
        OnLayer(kRoot + "DefaultOutfit/Default_Outfit", LayerId::DefaultOutfit, DrawDefaultOutfit));
}

// ---- skin tones and makeup ----

void AddSkin(std::vector<SpriteJob>& jobs, const std::string& name, Rgb tone) {
    // One call gives the four layers the same tone, so face, body and hands cannot drift apart. A
    // given name is used in all four folders; when it is empty, each folder takes its own default
    // name, which PreviewBrides repeats.
    jobs.push_back(OnLayer(kRoot + "SkinTones/FaceTones/" + (name.empty() ? "Default_Face" : name),
                           LayerId::Face, [=](cairo_t* cr) { DrawFaceSkin(cr, tone); }));
    jobs.push_back(OnLayer(kRoot + "SkinTones/BodyTones/" + (name.empty() ? "Default_Body" : name),
                           LayerId::Body, [=](cairo_t* cr) { DrawBodySkin(cr, tone); }));
    // -1 and 1 select the arm, as in Place.
    jobs.push_back(OnLayer(kRoot + "SkinTones/LeftHandTones/" + (name.empty() ? "Default_LeftHand" : name),
                           LayerId::LeftHand, [=](cairo_t* cr) { DrawArmSkin(cr, tone, -1); }));
    jobs.push_back(OnLayer(kRoot + "SkinTones/RightHandTones/" + (name.empty() ? "Default_RightHand" : name),
                           LayerId::RightHand, [=](cairo_t* cr) { DrawArmSkin(cr, tone, 1); }));
}

// Adds six default sprites and, for each number, 11 jobs: four skins with one thumb, then a sprite
// and a thumb for lens, eye shadow and lipstick. That makes 116.
void AddMakeup(std::vector<SpriteJob>& jobs) {
    const DrawFn face = DefaultFace;
    // The eye view starts at x = 0.2, so the icon is centred on the eye at positive x and not on
    // the pair.
    const Box eye_view{0.2, -0.6, 2.6, 1.9}, lips_view{-1.4, -3.9, 1.4, -1.7},
        face_view{-3.8, -4.9, 3.8, 4.8};
    // The default tone, lens and lips get a sprite but no thumb.
    AddSkin(jobs, "", DefaultSkin());
    jobs.push_back(OnLayer(kRoot + "EyeLens/Lens_Default", LayerId::Lens,
                           [](cairo_t* cr) { DrawLens(cr, IrisDefault()); }));
    jobs.push_back(OnLayer(kRoot + "Lips/LipStick_Default", LayerId::Lips,
                           [](cairo_t* cr) { DrawLips(cr, LipDefault(), false); }));
    for (int n = 1; n <= kMakeup; ++n) {
        // Names count from 1 and the lists from 0, hence n - 1: FacePowder_1 is the first skin
        // tone.
        const Rgb tone = Pick(SkinTones(), n - 1), iris = Pick(IrisColours(), n - 1);
        const Rgb shadow = Pick(EyeShadowShades(), n - 1), lips = Pick(LipShades(), n - 1);
        AddSkin(jobs, "FacePowder_" + N(n), tone);
        // There is no underlay because the face skin is the item itself; the thumb shows the tone
        // without lens or lips.
        jobs.push_back(Thumb("Thumbs/SkinTones/FacePowder_" + N(n), face_view, nullptr,
                             [=](cairo_t* cr) { DrawFaceSkin(cr, tone); }));
        // One function serves the sprite and the thumb, so the two cannot differ; the jobs hold
        // their own copies.
        const DrawFn lens = [=](cairo_t* cr) { DrawLens(cr, iris); };
        jobs.push_back(OnLayer(kRoot + "EyeLens/Lens_" + N(n), LayerId::Lens, lens));
        jobs.push_back(Thumb("Thumbs/EyeLens/Lens_" + N(n), eye_view, face, lens));
        const DrawFn shade = [=](cairo_t* cr) { DrawEyeShadow(cr, shadow); };
        jobs.push_back(OnLayer(kRoot + "EyeShadow/EyeShadow_" + N(n), LayerId::EyeShadow, shade));
        jobs.push_back(Thumb("Thumbs/EyeShadow/EyeShadow_" + N(n), eye_view, face, [=](cairo_t* cr) {
            DrawLens(cr, IrisDefault());
            DrawEyeShadow(cr, shadow);
        }));
        // Even numbers pass true as the last argument and odd ones false, like the default lips.
        const DrawFn lip = [=](cairo_t* cr) { DrawLips(cr, lips, n % 2 == 0); };
        jobs.push_back(OnLayer(kRoot + "Lips/LipStick_" + N(n), LayerId::Lips, lip));
        jobs.push_back(Thumb("Thumbs/Lips/LipStick_" + N(n), lips_view, face, lip));
    }
}

// Makes five kinds of ten pictures with a swatch for each, 100 jobs in all.
void AddBrushPictures(std::vector<SpriteJob>& jobs) {
    struct Kind {
        const char* name;
        BrushPicture picture;
        // A view without ownership, read while the jobs are being built. The jobs store the picked
        // colour and not the span.
        std::span<const Rgb> shades;
    };
    // Mascara and liner share one shade list, so Mascara_4 and Liner_4 have the same swatch
    // colour.
    const Kind kinds[] = {{"Blush_", BrushPicture::Blush, BlushShades()},
                          {"EyeShadow_", BrushPicture::EyeShadow, EyeShadowShades()},
                          {"Mascara_", BrushPicture::Mascara, LinerShades()},
                          {"Liner_", BrushPicture::Liner, LinerShades()},
                          {"LipStick_", BrushPicture::LipStick, LipShades()}};
    // This one canvas serves all five kinds, so their pictures have the same size and line up with
    // each other.
    const rig::Layer& canvas = rig::GetLayer(LayerId::EyeShadowCanvas);
    // Rounded to the nearest, not up: a product a hair above 760 still gives 760, where ceil would
    // give 761.
    const int w = static_cast<int>(std::lround((canvas.box.x1 - canvas.box.x0) * canvas.ppu));
    const int h = static_cast<int>(std::lround((canvas.box.y1 - canvas.box.y0) * canvas.ppu));
    for (const Kind& k : kinds) {
        for (int n = 1; n <= kPictures; ++n) {
            const Rgb c = Pick(k.shades, n - 1);
            const BrushPicture pic = k.picture;
            const std::string name = k.name + N(n);
            // A flat job with rig space set inside it, so the picture keeps its full canvas and
            // centre pivot and is not cropped to the drawing. FlatJob records 100 pixels per unit,
            // so canvas.ppu must be 100 as well. Although canvas is a reference, [=] copies the
            // layer itself.
            jobs.push_back(FlatJob("UpdatedAssets/MakeUpData/" + name, w, h, [=](cairo_t* cr) {
                UseRigSpace(cr, canvas.box, canvas.ppu);
                DrawBrushPicture(cr, pic, c);
            }));
            // The number 128 is both the image size and the size given to the drawing, and the two
            // must agree.
            jobs.push_back(
                FlatJob("Thumbs/MakeUpData/" + name, 128, 128, [=](cairo_t* cr) { Swatch(cr, 128, c); }));
        }
    }
}

// ---- UI kit, avatars, category icons and backgrounds ----

void AddUiKit(std::vector<SpriteJob>& jobs) {
    // The row is copied into the job. Its strings are literals, so the copied pointers stay valid.
    for (const UiSprite& u : kUiKit) {
        jobs.push_back(FlatJob(u.path, u.w, u.h, [u](cairo_t* cr) { u.draw(cr, u.w, u.h); }));
    }
}

// A bust portrait of a bride, made of the rig's own layers.
void Portrait(cairo_t* cr, int k) {
    // Paints in the current rig space, so the caller sets the transform and the clip first. For k
    // = 3 the parts are tone index 9, lehenga 3, iris 0 and hair 5; an even k wears a saree.
    const Rgb tone = Pick(SkinTones(), k * 3);
    DrawBodySkin(cr, tone);
    if (k % 2) {
        DrawLehenga(cr, Lehenga(k));
    } else {
        DrawSaree(cr, Saree(k));
    }
    DrawNecklace(cr, Jewel(k, 5, 1));
    // The face follows the dress and necklace, and the hair follows the face so that it can fall
    // over it. Earrings and bindi come last, so the hair does not cover them.
    DrawFaceSkin(cr, tone);
    // Portraits 3, 6 and 9 get the first iris colour; the others use k as the index.
    DrawLens(cr, Pick(IrisColours(), k % 3 == 0 ? 0 : k));
    DrawLips(cr, Pick(LipShades(), k), true);
    DrawHair(cr, Hair(k + 2));
    DrawEarrings(cr, Jewel(k, 7, 1));
    DrawBindi(cr, Bindi(k));
}

void AddAvatars(std::vector<SpriteJob>& jobs) {
    // The region is 15 x 20 units, so its height decides the scale in both pictures below.
    const Box bust{-7.5, -12.5, 7.5, 7.5};
    for (int k = 1; k <= 11; ++k) {
        // The plain and the framed picture of one k share this background. The fabric index runs
        // from 6 to 56.
        const Rgb ground = Lighten(Pick(Fabrics(), k * 5 + 1).base, 0.35);
        jobs.push_back(FlatJob("Avatars/Avatar_" + N(k), 256, 256, [=](cairo_t* cr) {
            cairo_arc(cr, 128, 128, 122, 0, 2 * kPi);
            cairo_save(cr);
            // clip_preserve keeps the circle as the current path, so the fill can use it. The fill
            // then clears the path, and the portrait starts without one.
            cairo_clip_preserve(cr);
            SetColour(cr, ground);
            cairo_fill(cr);
            // 248 pixels for 20 units is 12.4 per unit, and the box ends at y = 14 + 248 = 262.
            // The circle ends at 250, so the bust is cut by the rim and not by the lower edge of
            // its box.
            FitRigBox(cr, bust, 4, 14, 248);
            Portrait(cr, k);
            cairo_restore(cr);
            // Drawn after the restore, so the ring is stroked in pixels and without the clip,
            // which would cut away the outer half of the line. It reaches 122 + 3 = 125 from the
            // centre, within the 128 available.
            StrokePoly(cr, Circle({128, 128}, 122, 64), col::kWhite, 6);
        }));
        jobs.push_back(FlatJob("Profile/FramePic/Avatar_" + N(k), 300, 300, [=](cairo_t* cr) {
            // Drawn before the clip is set, so it stays visible as the frame around the circle of
            // radius 112.
            Medallion(cr, 300);
            cairo_arc(cr, 150, 150, 112, 0, 2 * kPi);
            cairo_save(cr);
            cairo_clip_preserve(cr);
            SetColour(cr, ground);
            cairo_fill(cr);
            // The scale is 11 pixels per unit here. The box ends at y = 272, again below the
            // circle, which ends at 262.
            FitRigBox(cr, bust, 40, 52, 220);
            Portrait(cr, k);
            cairo_restore(cr);
            StrokePoly(cr, Circle({150, 150}, 112, 64), col::kGold, 8);
        }));
    }
}

// Makes 25 buttons: 17 from the families, 7 for makeup and 1 for backgrounds. families must be in
// the order given by Families().
void AddCategoryIcons(std::vector<SpriteJob>& jobs, const std::vector<Family>& families) {
    constexpr int kSize = 160;
    // The helper captures by reference because it is called within this function alone. The job
    // inside it runs later and therefore copies what it needs.
    auto icon = [&](const std::string& button, Box view, DrawFn under, DrawFn item) {
        jobs.push_back(FlatJob("UI/Categories/" + button, kSize, kSize, [=](cairo_t* cr) {
            Medallion(cr, kSize);
            // The radius is 80 - 16 = 64. The view is fitted into a square of 116 pixels whose
            // corners lie outside this circle, so drawing near them is cut off. No restore is
            // needed, because nothing follows the item.
            cairo_arc(cr, kSize / 2.0, kSize / 2.0, kSize / 2.0 - 16, 0, 2 * kPi);
            cairo_clip(cr);
            FitRigBox(cr, view, 22, 22, kSize - 44);
            if (under) under(cr);
            item(cr);
        }));
    };
    // Entry i belongs to row i of Families(), and there must be one for each row, as the loop
    // below reads this array by family index. The names are also the sprite names under
    // UI/Categories.
    const char* kItemButtons[] = {"LehengaBtn",     "FrockBtn",    "SareeBtn",    "HeelsBtn", "MehndiBtn",
                                  "BanglesBtn",     "GanaBtn",     "BagBtn",      "HaarBtn",  "DupattaBtn",
                                  "MangalSutarBtn", "EarringsBtn", "NecklaceBtn", "BindiBtn", "HairBtn",
                                  "NoseRingBtn",    "MangTikkaBtn"};
    for (size_t i = 0; i < families.size(); ++i) {
        const Family& f = families[i];
        const std::string button = kItemButtons[i];
        // small items fill the medallion on their own
        const bool alone = button == "BagBtn" || button == "EarringsBtn";
        // The bag's thumb view is 14.5 units high; this one is 7.6, which makes the bag about 1.9
        // times as large. The families other than bag and earrings reuse their thumb view.
        const Box view = button == "BagBtn"        ? Box{5.6, -38.2, 10.2, -30.6}
                         : button == "EarringsBtn" ? Box{2.1, -3.8, 4.5, -0.2}
                                                   : f.thumb_view;
        // The button shows item 1, so hair uses Hair_1 and not the default Hair_0. The side comes
        // from the last place, as in AddItems.
        icon(button, view, alone ? nullptr : f.underlay,
             [draw = f.draw, side = f.places.back().side](cairo_t* cr) { draw(cr, 1, side); });
    }
    const DrawFn face = DefaultFace;
    const Box eye{0.2, -0.6, 2.6, 1.9}, whole_face{-3.8, -4.9, 3.8, 4.8};
    // Index 4 is the tone of FacePowder_5, because AddMakeup picks with n - 1. In the same way,
    // index 2 for the lens button is Lens_3.
    icon("FacePowderBtn", whole_face, nullptr, [](cairo_t* cr) { DrawFaceSkin(cr, Pick(SkinTones(), 4)); });
    icon("LensBtn", eye, face, [](cairo_t* cr) { DrawLens(cr, Pick(IrisColours(), 2)); });
    // The colour is given directly and not taken from the shade list, so a change to that list
    // does not reach this icon.
    icon("EyeShadowBtn", eye, face, [](cairo_t* cr) {
        DrawLens(cr, IrisDefault());
        DrawEyeShadow(cr, col::kPurple);
    });
    // The brush picture is drawn straight over the face in rig space, so it lands at the same rig
    // coordinates as on its canvas.
    icon("BlushOnBtn", whole_face, face,
         [](cairo_t* cr) { DrawBrushPicture(cr, BrushPicture::Blush, BlushShades()[0]); });
    icon("MascaraBtn", eye, face, [](cairo_t* cr) {
        DrawLens(cr, IrisDefault());
        DrawBrushPicture(cr, BrushPicture::Mascara, LinerShades()[0]);
    });
    icon("LinerBtn", eye, face, [](cairo_t* cr) {
        DrawLens(cr, IrisDefault());
        DrawBrushPicture(cr, BrushPicture::Liner, LinerShades()[0]);
    });
    // The same region as lips_view in AddMakeup, written out again; the two must stay equal for
    // the button and the thumbs to frame the lips alike.
    icon("LipStickBtn", {-1.4, -3.9, 1.4, -1.7}, face,
         [](cairo_t* cr) { DrawLips(cr, LipShades()[0], true); });
    // The helper above is not used, since a venue is drawn in pixels and not in rig units.
    jobs.push_back(FlatJob("UI/Categories/BGBtn", kSize, kSize, [](cairo_t* cr) {
        Medallion(cr, kSize);
        cairo_arc(cr, kSize / 2.0, kSize / 2.0, kSize / 2.0 - 16, 0, 2 * kPi);
        cairo_clip(cr);
        cairo_translate(cr, 16, -10);
        // This scale makes the venue as wide as the circle, from x = 16 to 144, and about 228
        // pixels high. As it starts at y = -10, the circle shows roughly rows 219 to 1299 of the
        // 1920.
        cairo_scale(cr, 128.0 / 1080, 128.0 / 1080);
        DrawVenue(cr, Venue::Mandap, 1080, 1920);
    }));
}

// name is used under both BG and Thumbs/BG, so a new row yields a background and its icon.
struct VenueItem {
    const char* name;
    Venue venue;
};
constexpr VenueItem kVenues[] = {{"DefaultBG", Venue::Default},
                                 {"Mandap", Venue::Mandap},
                                 {"PalaceCourtyard", Venue::PalaceCourtyard},
                                 {"MarigoldGarden", Venue::MarigoldGarden},
                                 {"Beach", Venue::Beach},
                                 {"NightLights", Venue::NightLights},
                                 {"Temple", Venue::Temple},
                                 {"Haveli", Venue::Haveli},
                                 {"Stage", Venue::Stage},
                                 {"LotusPond", Venue::LotusPond}};

// Ten venues give 20 jobs. The background and its thumb call the same drawing at the same nominal
// size, and the thumb merely scales it down.
void AddBackgrounds(std::vector<SpriteJob>& jobs) {
    constexpr int kW = 1080, kH = 1920;
    constexpr double kPpu = 96;  // 1080 / 11.25 = 1920 / 20: the background fills the view
    for (const VenueItem& v : kVenues) {
        const Venue venue = v.venue;
        jobs.push_back(FlatJob(
            std::string("BG/") + v.name, kW, kH, [=](cairo_t* cr) { DrawVenue(cr, venue, kW, kH); }, kPpu));
        jobs.push_back(FlatJob(std::string("Thumbs/BG/") + v.name, kThumb, kThumb, [=](cairo_t* cr) {
            ThumbTile(cr, kThumb);
            AddPoly(cr, RoundRect(12, 12, kThumb - 24, kThumb - 24, 16));
            cairo_clip(cr);
            // Scaled to a width of 168, the venue is about 299 pixels high, so part of it must be
            // left out. Moving it up by 35 % of 168, or 58.8 pixels, shows rows 378 to 1458 of the
            // 1920.
            cairo_translate(cr, 12, 12 - (kThumb - 24) * 0.35);
            cairo_scale(cr, (kThumb - 24.0) / kW, (kThumb - 24.0) / kW);
            DrawVenue(cr, venue, kW, kH);
        }));
    }
}

}  // namespace

// The functions above store their drawings in the jobs without calling them. The order of the
// calls fixes the order of the list. Paths have to stay unique across the parts, because a path
// names the output file.
std::vector<SpriteJob> BuildCatalogue() {
    std::vector<SpriteJob> jobs;
    AddItems(jobs);
    AddMakeup(jobs);
    AddBrushPictures(jobs);
    AddUiKit(jobs);
    AddAvatars(jobs);
    // Families() is built again here with the same rows as in AddItems, so buttons and thumbs use
    // the same drawings.
    AddCategoryIcons(jobs, Families());
    AddBackgrounds(jobs);
    AddFrontEnd(jobs);
    return jobs;
}

// Lists by layer and path what three sample brides wear, without drawing anything. The paths are
// put together by hand here, so a renamed folder or prefix in the jobs must be renamed here too.
std::vector<std::vector<PreviewLayer>> PreviewBrides() {
    // n numbers everything but the dress and the skin tone. It must lie between 1 and 10, because
    // lenses, eye shadows and lipsticks end there although the items go on to 19.
    auto bride = [](const std::string& tone, LayerId dress, const std::string& dress_path, int n) {
        // These are the default names from AddSkin, and the two places must agree.
        const std::string face = tone.empty() ? "Default_Face" : tone,
                          body = tone.empty() ? "Default_Body" : tone;
        const std::string lh = tone.empty() ? "Default_LeftHand" : tone,
                          rh = tone.empty() ? "Default_RightHand" : tone;
        return std::vector<PreviewLayer>{
            {LayerId::Face, kRoot + "SkinTones/FaceTones/" + face},
            {LayerId::Body, kRoot + "SkinTones/BodyTones/" + body},
            {LayerId::LeftHand, kRoot + "SkinTones/LeftHandTones/" + lh},
            {LayerId::RightHand, kRoot + "SkinTones/RightHandTones/" + rh},
            {dress, kRoot + dress_path},
            {LayerId::Heels, kRoot + "Heels/Heel_" + N(n)},
            {LayerId::LeftMehndi, kRoot + "Mehndi/MehndiLeft/Mehndi_" + N(n)},
            {LayerId::RightMehndi, kRoot + "Mehndi/MehndiRight/Mehndi_" + N(n)},
            {LayerId::LeftBangle, kRoot + "Bangles/BangleLeft/Bangles_" + N(n)},
            {LayerId::RightBangle, kRoot + "Bangles/BangleRight/Bangles_" + N(n)},
            {LayerId::Gana, kRoot + "Gana/Gana_" + N(n)},
            {LayerId::Bag, kRoot + "Bag/Bag_" + N(n)},
            {LayerId::Haar, kRoot + "Haar/Haar_" + N(n)},
            {LayerId::MangalSutar, kRoot + "MangalSutar/MangalSutar_" + N(n)},
            {LayerId::Dupatta, kRoot + "Dupatta/Dupatta_" + N(n)},
            {LayerId::Earrings, kRoot + "Earings/Earrings_" + N(n)},
            {LayerId::Necklace, kRoot + "Necklace/Necklace_" + N(n)},
            {LayerId::Hair, kRoot + "Hair/Hair_" + N(n)},
            {LayerId::NoseRing, kRoot + "NoseRing/NoseRing_" + N(n)},
            {LayerId::MangTikka, kRoot + "MangTikka/MangTikka_" + N(n)},
            {LayerId::Lens, kRoot + "EyeLens/Lens_" + N(n)},
            {LayerId::EyeShadow, kRoot + "EyeShadow/EyeShadow_" + N(n)},
            {LayerId::Lips, kRoot + "Lips/LipStick_" + N(n)},
        };
    };
    // Together the three cover the lehenga, saree and frock layers, with default and numbered
    // tones. The second wears Saree_12, a silk one since 12 > 10, with accessories and makeup
    // numbered 2.
    return {bride("", LayerId::Lehenga, "BridalDress/Lehenga_1", 1),
            bride("FacePowder_6", LayerId::Saree, "Saree/Saree_12", 2),
            bride("FacePowder_2", LayerId::Frock, "FormelDress/Frock_3", 3)};
}

}  // namespace artgen
