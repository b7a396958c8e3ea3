// The bride's layer rig: the anchor points of the figure and the table of layers (node, sorting
// order, rest scale, drawing box and resolution). Every layer node sits at the rig origin (the
// centre of the face) and each sprite carries its own pivot, so this table is all a rig prefab needs.
//
// Units are rig units (100 design pixels each), y up. "Left" is the screen-left side (x < 0).
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "canvas.h"
#include "shapes.h"

namespace artgen::rig {

// Face.
inline constexpr double kChinY = -4.6;
inline constexpr double kFaceHalfWidth = 3.05;
inline constexpr Pt kEye{1.3, 0.45};  // right eye centre; the left eye is mirrored
inline constexpr double kEyeHalfWidth = 0.78;
inline constexpr double kIrisRadius = 0.34;
inline constexpr Pt kNoseTip{0, -1.35};
inline constexpr Pt kNosePiercing{0.44, -1.62};  // the nath side (screen right)
inline constexpr Pt kLips{0, -2.8};
inline constexpr Pt kCheek{1.95, -1.25};
inline constexpr Pt kBindi{0, 1.72};
inline constexpr Pt kTikka{0, 3.3};
inline constexpr Pt kParting{0, 5.05};
inline constexpr Pt kEarLobe{3.26, -0.88};
inline constexpr double kHairlineY = 3.9;

// Body.
inline constexpr Pt kNeckBase{1.3, -6.1};
inline constexpr Pt kShoulder{5.3, -8.8};
inline constexpr Pt kArmpit{4.25, -10.7};
inline constexpr Pt kWaist{3.1, -16.0};
inline constexpr Pt kHip{4.5, -20.5};
inline constexpr double kHemY = -56.3;
inline constexpr Pt kAnkle{1.6, -54.5};
inline constexpr double kFloorY = -58.4;

// Shapes of the figure (right side; MirrorX gives the left).
Poly FaceOutline();
Poly Ear();  // right ear
Poly EyeOpening();
Poly EyeUpperLid();  // open curve, inner corner to outer corner
Poly EyeLowerLid();
Poly UpperLip();
Poly LowerLip();
Poly BodyOutline();  // neck, torso and legs, both sides
Poly Foot();         // right foot, on tip-toe, pointing outwards
Poly Arm();          // right arm from the shoulder to the wrist
Poly ArmOuterEdge();
Poly ArmInnerEdge();
// The right hand, back facing the viewer, in hand space (u outwards, v from the wrist towards the
// fingertips), and the map from hand space to rig units.
std::vector<Poly> HandPartsLocal();
Pt HandToRig(Pt local);
Poly HandToRig(const Poly& local);
// Sets the hand space of the right hand as the current cairo transform.
void UseHandSpace(cairo_t* cr);
Pt FingerTip(int finger);  // 0 little .. 3 index, 4 thumb; hand space
Pt Knuckle(int finger);

// Layers.
enum class LayerId {
    Face,
    Body,
    LeftHand,
    LeftMehndi,
    LeftBangle,
    Gana,
    RightHand,
    RightMehndi,
    RightBangle,
    Bag,
    Saree,
    Frock,
    Lehenga,
    Heels,
    Haar,
    MangalSutar,
    Dupatta,
    Earrings,
    Necklace,
    Bindi,
    Hair,
    NoseRing,
    MangTikka,
    Lens,
    EyeShadow,
    Lips,
    DefaultOutfit,
    EyeShadowBrush,  // painted layers: their pictures come from UpdatedAssets/MakeUpData
    EyeShadowCanvas,
    MascaraCanvas,
    LinerCanvas,
};

struct Layer {
    LayerId id;
    std::string_view node;  // child path from the character root ("root", "body", "body/0/1", ...)
    std::string_view what;
    int order;          // sorting order
    double rest_scale;  // the node's scale at rest (the scale the item tweens return to)
    double ppu;         // drawing resolution in pixels per rig unit
    Box box;            // drawing area in rig units
};

// The frame of the brush-painted makeup pictures: centred on the rig origin at 100 px per unit, so
// a painter quad placed at the origin lines the picture up with the face.
inline constexpr Box kMakeupBox{-3.8, -5.0, 3.8, 5.0};

std::span<const Layer> Layers();
const Layer& GetLayer(LayerId id);

}  // namespace artgen::rig
