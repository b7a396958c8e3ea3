/*
 * Turns hand-placed control points into the outlines of the figure and keeps the fixed table of
 * layers. The curved outlines go through Smooth, the face and body are first completed by
 * Symmetric, and the fingers are capsules. Face, body and arm are in rig units, while the hand is
 * built in its own space and reaches the rig through HandToRig or UseHandSpace, which apply the
 * same mapping. The lid and arm-edge functions reuse the control points of the closed shapes they
 * border, so an edit to those points moves both. Nothing here draws or changes state except
 * UseHandSpace, which alters the cairo transform.
 */
#include "rig.h"

#include <array>
#include <stdexcept>

namespace artgen::rig {

// The first and last points lie on x = 0, so Symmetric keeps one copy of each: 9 points become 16,
// and 6 steps per segment give 96.
Poly FaceOutline() {
    return Smooth(Symmetric({{0, 4.5},
                             {1.9, 4.15},
                             {2.8, 3.05},
                             {3.05, 1.3},
                             {3.0, -0.5},
                             {2.72, -2.15},
                             {2.05, -3.5},
                             {1.1, -4.35},
                             {0, kChinY}}),
                  true, 6);
}

// The inner edge reaches x = 2.85 at y = 0, inside the face outline there, so ear and face overlap
// without a gap.
Poly Ear() {
    return Smooth({{2.9, 1.3}, {3.35, 1.15}, {3.55, 0.4}, {3.45, -0.4}, {3.3, -0.95}, {3.0, -0.9}, {2.85, 0}},
                  true, 5);
}

namespace {
// Eight points in a fixed order: 0 is the inner corner, 1 to 3 the upper edge, 4 the outer corner,
// 5 to 7 the lower edge. The lid functions pick points by these indices, so inserting or
// reordering one means changing them too. The corners lie at x = 1.3 - 0.78 = 0.52 and 2.08.
Poly EyeControl() {
    const double x0 = kEye.x - kEyeHalfWidth, x1 = kEye.x + kEyeHalfWidth, y = kEye.y;
    return {{x0, y - 0.02}, {x0 + 0.35, y + 0.3}, {kEye.x + 0.05, y + 0.38}, {x1 - 0.25, y + 0.25},
            {x1, y + 0.06}, {x1 - 0.3, y - 0.18}, {kEye.x, y - 0.24},        {x0 + 0.3, y - 0.15}};
}
}  // namespace

Poly EyeOpening() {
    return Smooth(EyeControl(), true, 5);
}

// As an open curve it has no neighbours past the corners, so its first and last segments bend
// slightly differently from EyeOpening; the two middle ones coincide with it.
Poly EyeUpperLid() {
    const Poly c = EyeControl();
    return Smooth(Poly(c.begin(), c.begin() + 5), false, 5);
}

// Runs from the outer corner to the inner one, against the upper lid. A positive Offset therefore
// moves either lid away from the eye, but Ribbon needs one of the two reversed first.
Poly EyeLowerLid() {
    const Poly c = EyeControl();
    return Smooth({c[4], c[5], c[6], c[7], c[0]}, false, 5);
}

Poly UpperLip() {
    const Pt c = kLips;
    return Smooth({{c.x - 0.92, c.y + 0.02},
                   {c.x - 0.5, c.y + 0.3},
                   {c.x - 0.17, c.y + 0.4},
                   {c.x, c.y + 0.3},
                   {c.x + 0.17, c.y + 0.4},
                   {c.x + 0.5, c.y + 0.3},
                   {c.x + 0.92, c.y + 0.02},
                   {c.x + 0.4, c.y - 0.02},
                   {c.x, c.y + 0.02},
                   {c.x - 0.4, c.y - 0.02}},
                  true, 5);
}

// The top edge dips to c.y - 0.04 while the upper lip's lower edge rises to c.y + 0.02 in the
// middle, which leaves a narrow mouth line between the two shapes.
Poly LowerLip() {
    const Pt c = kLips;
    return Smooth({{c.x - 0.9, c.y + 0.02},
                   {c.x - 0.4, c.y - 0.04},
                   {c.x + 0.4, c.y - 0.04},
                   {c.x + 0.9, c.y + 0.02},
                   {c.x + 0.55, c.y - 0.32},
                   {c.x, c.y - 0.46},
                   {c.x - 0.55, c.y - 0.32}},
                  true, 5);
}

// Goes down the outer side to the ankle and back up the inside of the leg to (0, -25.6). Starting
// and ending on the axis lets the mirrored half join into one outline with two legs. The neck
// starts at y = -3.0, above the chin at -4.6, so the face layer, which sorts higher, covers its
// top.
Poly BodyOutline() {
    return Smooth(Symmetric({{0, -3.0},
                             {1.05, -3.0},
                             {1.12, -4.6},
                             {kNeckBase.x, kNeckBase.y},
                             {2.6, -7.0},
                             {4.6, -7.8},
                             {kShoulder.x, kShoulder.y},
                             {kArmpit.x, kArmpit.y},
                             {4.1, -12.2},
                             {3.5, -14.0},
                             {kWaist.x, kWaist.y},
                             {3.6, -18.2},
                             {kHip.x, kHip.y},
                             {4.45, -23.0},
                             {4.1, -28.0},
                             {3.05, -37.5},
                             {3.1, -44.0},
                             {2.2, -53.4},
                             {2.05, -54.6},
                             {1.15, -54.6},
                             {0.85, -44.0},
                             {0.6, -37.5},
                             {0.4, -28.0},
                             {0.0, -25.6}}),
                  true, 6);
}

// The top at y = -54.2 overlaps the leg, which ends at -54.6, so no gap opens at the ankle.
Poly Foot() {
    return Smooth({{1.15, -54.2},
                   {2.05, -54.2},
                   {2.5, -55.4},
                   {3.15, -57.2},
                   {3.65, -58.05},
                   {3.4, -58.4},
                   {2.75, -58.2},
                   {2.2, -57.5},
                   {1.55, -56.6},
                   {1.05, -55.6}},
                  true, 5);
}

namespace {
const Poly kArmOuter = {{4.7, -8.0},   {5.35, -8.9}, {5.75, -11.5}, {6.05, -14.5},
                        {6.35, -17.3}, {6.8, -20.5}, {7.2, -23.5},  {7.35, -26.3}};
// Listed from the wrist up to the armpit, so that it continues kArmOuter, which runs down, as one
// loop.
const Poly kArmInner = {{6.2, -26.1},  {5.95, -23.5}, {5.6, -20.5}, {5.15, -17.3},
                        {4.85, -14.5}, {4.5, -12.0},  {4.2, -10.6}};
const Pt kWrist{6.77, -26.15};
// The direction of the forearm, from (5.74, -17.3), about midway between the edges at that height,
// to kWrist; roughly (0.116, -0.993).
const Pt kAlong = Normalised(Pt{1.03, -8.85});
// Must stay below kAlong, because constants at namespace scope are initialised in the order they
// are written.
const Pt kOutwards{-kAlong.y, kAlong.x};  // across the hand, away from the body

struct Finger {
    Pt knuckle, tip;
    double radius;
};
// The position in this array is the finger number taken by FingerTip and Knuckle, so the order is
// part of their contract.
const std::array<Finger, 5> kFingers = {{
    {{0.66, 1.85}, {0.8, 3.05}, 0.17},
    {{0.26, 2.0}, {0.32, 3.55}, 0.2},
    {{-0.16, 2.0}, {-0.18, 3.75}, 0.21},
    {{-0.56, 1.95}, {-0.68, 3.5}, 0.2},
    {{-0.72, 0.75}, {-1.28, 2.35}, 0.22},
}};
}  // namespace

Poly Arm() {
    Poly ctrl = kArmOuter;
    ctrl.insert(ctrl.end(), kArmInner.begin(), kArmInner.end());
    // One more point between the armpit and the top of the shoulder shapes the closing stretch of
    // the loop.
    ctrl.push_back({4.3, -8.6});
    return Smooth(ctrl, true, 5);
}
// Leaves out the first control point, the top of the shoulder, so the edge starts at (5.35, -8.9).
Poly ArmOuterEdge() {
    return Smooth(Poly(kArmOuter.begin() + 1, kArmOuter.end()), false, 5);
}
Poly ArmInnerEdge() {
    return Smooth(kArmInner, false, 5);
}

// The palm and five fingers stay separate but overlapping polygons, meant to be added to one path
// and filled as a union. The palm begins at v = -0.1, slightly behind the wrist, to overlap the
// arm.
std::vector<Poly> HandPartsLocal() {
    std::vector<Poly> parts;
    parts.push_back(
        Smooth({{-0.56, -0.1}, {0.56, -0.1}, {0.86, 0.8}, {0.88, 1.95}, {0.2, 2.1}, {-0.8, 2.0}, {-0.9, 0.9}},
               true, 5));
    for (const Finger& f : kFingers) parts.push_back(Capsule(f.knuckle, f.tip, f.radius, 8));
    return parts;
}

// The hand origin lands on the wrist, and the axes are unit vectors at right angles, so lengths
// are kept. For example (0, 2) becomes about (7.00, -28.14).
Pt HandToRig(Pt l) {
    return kWrist + kOutwards * l.x + kAlong * l.y;
}

Poly HandToRig(const Poly& local) {
    Poly out;
    out.reserve(local.size());
    for (const Pt& p : local) out.push_back(HandToRig(p));
    return out;
}

// Multiplies into the current transform, so the rig transform must already be set, and the caller
// has to save and restore around it. The mapping includes a reflection: a polygon added here winds
// opposite to one added in rig units, and overlapping the two in one path would cut holes.
void UseHandSpace(cairo_t* cr) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, kOutwards.x, kOutwards.y, kAlong.x, kAlong.y, kWrist.x, kWrist.y);
    cairo_transform(cr, &m);
}

// A number outside 0 to 4 throws std::out_of_range; a negative one becomes a huge index and is
// caught the same way.
Pt FingerTip(int finger) {
    return kFingers.at(static_cast<size_t>(finger)).tip;
}
Pt Knuckle(int finger) {
    return kFingers.at(static_cast<size_t>(finger)).knuckle;
}

namespace {
// node, what, order, rest scale, ppu, box
const std::array<Layer, 31> kLayers = {{
    {LayerId::Face, "root", "face skin", 11, 1, 100, {-3.7, -4.9, 3.7, 4.7}},
    {LayerId::Body, "body", "body skin", 0, 1, 34, {-5.6, -58.8, 5.6, -2.9}},
    {LayerId::LeftHand, "body/0", "left hand skin", 7, 1, 50, {-8.6, -32.5, -4.0, -7.8}},
    {LayerId::LeftMehndi, "body/0/0", "left-hand mehndi", 8, 1, 80, {-8.9, -31.5, -5.3, -19.5}},
    {LayerId::LeftBangle, "body/0/1", "left bangle", 9, 1, 60, {-8.3, -27.4, -5.3, -18.5}},
    {LayerId::Gana, "body/0/2", "hand ornament (gana)", 10, 1, 80, {-8.9, -31.0, -5.4, -24.8}},
    {LayerId::RightHand, "body/1", "right hand skin", 7, 1, 50, {4.0, -32.5, 8.6, -7.8}},
    {LayerId::RightMehndi, "body/1/0", "right-hand mehndi", 8, 1, 80, {5.3, -31.5, 8.9, -19.5}},
    {LayerId::RightBangle, "body/1/1", "right bangle", 9, 1, 60, {5.3, -27.4, 8.3, -18.5}},
    {LayerId::Bag, "body/1/2", "bag", 10, 1, 50, {5.0, -40.5, 11.0, -24.5}},
    {LayerId::Saree, "body/2", "saree", 3, 1, 32, {-8.5, -58.2, 11.0, -7.2}},
    {LayerId::Frock, "body/3", "frock", 3, 1, 32, {-11.5, -47.0, 11.5, -8.4}},
    {LayerId::Lehenga, "body/4", "lehenga", 3, 1, 32, {-12.5, -58.2, 12.5, -8.4}},
    {LayerId::Heels, "body/5", "heels", 1, 1, 60, {-4.2, -58.8, 4.2, -53.4}},
    {LayerId::Haar, "body/6", "long necklace (haar)", 5, 1, 50, {-4.5, -22.5, 4.5, -4.2}},
    {LayerId::MangalSutar, "body/7", "mangalsutra", 4, 1, 50, {-3.5, -17.5, 3.5, -4.2}},
    {LayerId::Dupatta, "body/8", "dupatta", 18, 1, 40, {-11.0, -36.0, 11.0, 7.8}},
    {LayerId::Earrings, "body/9", "earrings", 19, 0.2272399, 100, {-4.8, -6.2, 4.8, 2.2}},
    {LayerId::Necklace, "body/10", "necklace", 6, 0.2820955, 60, {-5.0, -13.0, 5.0, -4.0}},
    {LayerId::Bindi, "body/11", "bindi", 20, 0.3596956, 100, {-0.8, 0.9, 0.8, 2.6}},
    {LayerId::Hair, "body/12", "hair", 16, 0.223661, 62, {-7.5, -24.0, 7.5, 8.6}},
    {LayerId::NoseRing, "body/13", "nose ring", 20, 0.1992516, 100, {-0.6, -3.8, 3.7, 2.6}},
    {LayerId::MangTikka, "body/14", "maang tikka", 20, 0.2852646, 100, {-3.9, 2.3, 3.9, 6.2}},
    {LayerId::Lens, "body/15/0", "eye lens", 12, 1, 100, {-2.3, -0.1, 2.3, 1.0}},
    {LayerId::EyeShadow, "body/15/1", "eye shadow", 13, 1, 100, {-2.6, 0.1, 2.6, 1.7}},
    {LayerId::EyeShadowBrush, "body/15/2", "eye-shadow brush layer", 14, 1, 100, kMakeupBox},
    {LayerId::EyeShadowCanvas, "body/16/0", "eye-shadow brush canvas", 15, 1, 100, kMakeupBox},
    {LayerId::MascaraCanvas, "body/16/2", "mascara brush canvas", 15, 1, 100, kMakeupBox},
    {LayerId::LinerCanvas, "body/16/4", "liner brush canvas", 15, 1, 100, kMakeupBox},
    {LayerId::DefaultOutfit, "body/17", "default outfit", 2, 1, 32, {-7.5, -44.0, 7.5, -8.4}},
    {LayerId::Lips, "body/19", "lips", 13, 1, 100, {-1.2, -3.45, 1.2, -2.2}},
}};
}  // namespace

std::span<const Layer> Layers() {
    return kLayers;
}

// Searches by id because the rows are not in enum order: Lips comes last in the table but before
// DefaultOutfit in the enum.
const Layer& GetLayer(LayerId id) {
    for (const Layer& l : kLayers) {
        if (l.id == id) return l;
    }
    // Reached when an id has no row; a new LayerId without one still compiles and fails here at
    // its first lookup.
    throw std::logic_error("layer missing from the rig table");
}

}  // namespace artgen::rig
