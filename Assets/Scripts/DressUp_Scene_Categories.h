#pragma once
// The outfit and makeup categories as they sit on the layer rig: the `GameManager` field of the
// player's choice, the layers a category's pictures go on, each with its art folder, and the prefix of
// the numbered items the opponent is given. Items, removal, scoring, the versus figures and the makeup
// taps all read this one table.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "Script/Utility/GameManager.h"
#include "Scripts/DressUp_Scene_Rig.h"

namespace DressUpRig {

// Where the body itself and the face (the character's root) are named in a slot.
inline constexpr int kBodySlot = -1;
inline constexpr int kFaceSlot = -2;

// A layer a category's pictures go on.
struct RigSlot {
    int layer = kFaceSlot;              // a body layer, kBodySlot or kFaceSlot
    int child = -1;                     // the layer's own layer (a hand's or the eyes'); -1: the layer itself
    const char* folder = "";            // below kRoot
    const char* restPicture = nullptr;  // what a removal shows again; none: it switches the layer off
};

// The few slots of a category, listed in their order.
class RigSlots {
  public:
    constexpr RigSlots(std::initializer_list<RigSlot> slots) {
        for (const RigSlot& slot : slots) slots_[count_++] = slot;
    }
    constexpr const RigSlot* begin() const { return slots_.data(); }
    constexpr const RigSlot* end() const { return slots_.data() + count_; }
    constexpr const RigSlot& front() const { return slots_[0]; }

  private:
    std::array<RigSlot, 4> slots_{};
    std::size_t count_ = 0;
};

struct Category {
    std::string_view name;  // of its panel, and of its remove button after "Remove_"
    GameManager::Name GameManager::*field;
    RigSlots slots;
    const char* prefix;  // of the numbered items ("Lehenga_" and a number)
    bool dress = false;  // the dresses exclude one another and take the default outfit's place
    const char* removedChoice = nullptr;  // what `field` holds once removed; none: no choice
};

namespace Categories {
using GM = GameManager;
inline constexpr Category Lehenga{
    "Lehenga", &GM::LehengaName, {{kLehenga, -1, "BridalDress/"}}, "Lehenga_", true};
inline constexpr Category Frock{"Frock", &GM::FrockName, {{kFrock, -1, "FormelDress/"}}, "Frock_", true};
inline constexpr Category Saree{"Saree", &GM::SareeName, {{kSaree, -1, "Saree/"}}, "Saree_", true};
inline constexpr Category Heels{"Heels", &GM::HeelsName, {{kHeels, -1, "Heels/"}}, "Heel_"};
inline constexpr Category Mehndi{
    "Mehndi",
    &GM::MehndiName,
    {{kLeftHand, kMehndi, "Mehndi/MehndiLeft/"}, {kRightHand, kMehndi, "Mehndi/MehndiRight/"}},
    "Mehndi_"};
inline constexpr Category Bangles{
    "Bangles",
    &GM::BanglesName,
    {{kLeftHand, kBangle, "Bangles/BangleLeft/"}, {kRightHand, kBangle, "Bangles/BangleRight/"}},
    "Bangles_"};
inline constexpr Category Gana{"Gana", &GM::GanaName, {{kLeftHand, kHeld, "Gana/"}}, "Gana_"};
inline constexpr Category Bag{"Bag", &GM::BagsName, {{kRightHand, kHeld, "Bag/"}}, "Bag_"};
inline constexpr Category Haar{"Haar", &GM::HaarName, {{kHaar, -1, "Haar/"}}, "Haar_"};
inline constexpr Category Dupatta{"Dupatta", &GM::DupattaName, {{kDupatta, -1, "Dupatta/"}}, "Dupatta_"};
inline constexpr Category MangalSutar{
    "MangalSutar", &GM::MangalSutarName, {{kMangalSutar, -1, "MangalSutar/"}}, "MangalSutar_"};
inline constexpr Category Earrings{"Earrings", &GM::EarringsName, {{kEarrings, -1, "Earings/"}}, "Earrings_"};
inline constexpr Category Necklace{
    "Necklace", &GM::NecklaceName, {{kNecklace, -1, "Necklace/"}}, "Necklace_"};
inline constexpr Category Bindi{"Bindi", &GM::BindiName, {{kBindi, -1, "Bindi/"}}, "Bindi_"};
inline constexpr Category Hair{"Hair",  &GM::HairName, {{kHair, -1, "Hair/", "Hair_0"}},
                               "Hair_", false,         "Hair_0"};
inline constexpr Category NoseRing{"NoseRing", &GM::NoseRing, {{kNoseRing, -1, "NoseRing/"}}, "NoseRing_"};
inline constexpr Category MangTikka{
    "MangTikka", &GM::MangTikkaName, {{kMangTikka, -1, "MangTikka/"}}, "MangTikka_"};
inline constexpr Category FacePowder{"FacePowder",
                                     &GM::FacePowderName,
                                     {{kFaceSlot, -1, "SkinTones/FaceTones/", "Default_Face"},
                                      {kBodySlot, -1, "SkinTones/BodyTones/", "Default_Body"},
                                      {kLeftHand, -1, "SkinTones/LeftHandTones/", "Default_LeftHand"},
                                      {kRightHand, -1, "SkinTones/RightHandTones/", "Default_RightHand"}},
                                     "FacePowder_",
                                     false,
                                     "FacePowder_Default"};
inline constexpr Category Lens{"Lens",  &GM::LensName, {{kEyes, kLens, "EyeLens/", "Lens_Default"}},
                               "Lens_", false,         "Lens_Default"};
inline constexpr Category EyeShadow{
    "EyeShadow", &GM::EyeShadowName, {{kEyes, kEyeShadow, "EyeShadow/"}}, "EyeShadow_"};
inline constexpr Category LipStick{
    "LipStick", &GM::LipStickName, {{kLips, -1, "Lips/", "LipStick_Default"}}, "LipStick_"};

inline constexpr const Category* kAll[] = {
    &Lehenga, &Frock,    &Saree,     &Heels,       &Mehndi,   &Bangles,   &Gana,
    &Bag,     &Haar,     &Dupatta,   &MangalSutar, &Earrings, &Necklace,  &Bindi,
    &Hair,    &NoseRing, &MangTikka, &FacePowder,  &Lens,     &EyeShadow, &LipStick};
}  // namespace Categories

// The category of that name; null for none.
const Category* FindCategory(std::string_view name);

// The slot's node on `character` (null when the scene lacks it).
GameObject* Layer(GameObject* character, const RigSlot& slot);
// The slot's art folder, and the path of `item`'s picture in it.
std::string Folder(const RigSlot& slot);
std::string Picture(const RigSlot& slot, std::string_view item);

// Every slot of the category shows `item`.
void PutOn(GameObject* character, const Category& category, std::string_view item);
// Every slot of the category shows a numbered item, each its own random number from `lowest` to
// `highest` (drawn in slot order).
void PutOnNumbered(GameObject* character, const Category& category, int lowest, int highest);
// Switches every slot's sprite renderer on or off.
void ShowLayers(GameObject* character, const Category& category, bool shown);
// Takes the category off: each slot shows its rest picture again, or is switched off when it has none.
void TakeOff(GameObject* character, const Category& category);

}  // namespace DressUpRig
