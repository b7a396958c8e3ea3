// The remove button of every panel ("Remove_" and the category word) takes the category's item off
// both brides: wearable layers are switched off, skin tone, lens, lipstick, hair and background go
// back to their default pictures. Counters, the submit button and the checklist stay as they are.
#include <optional>
#include <string_view>
#include <vector>

#include "Scripts/DressUp_Scene.h"
#include "Scripts/DressUp_Scene_Rig.h"
#include "Scripts/SoundManager.h"

using namespace DressUpRig;

namespace {

using GM = GameManager;

// Path from a character's body to one layer. With handChild at -1 the body's child itself is
// meant; from 0 up it is a child of that layer, which may be a hand or, for eye shadow, the eyes.
struct LayerPath {
    int bodyChild;
    int handChild = -1;
};

// A row whose layers are switched off on both brides.
struct OffRow {
    std::string_view button;
    // Pointer to the GameManager member that records the worn item, so that one loop can clear a
    // different field for each row.
    GM::Name GM::*field;
    std::vector<LayerPath> layers;
    bool dress = false;  // the player's default outfit shows again
};

// Each button name occurs once, so the order of rows does not matter. An item worn on both hands
// lists two paths, as mehndi and bangles do. A new category that only needs its layers hidden
// takes just a row here.
const std::vector<OffRow> kOffRows = {
    {"Remove_Lehenga", &GM::LehengaName, {{kLehenga}}, true},
    {"Remove_Frock", &GM::FrockName, {{kFrock}}, true},
    {"Remove_Saree", &GM::SareeName, {{kSaree}}, true},
    {"Remove_Heels", &GM::HeelsName, {{5}}},
    {"Remove_Mehndi", &GM::MehndiName, {{kLeftHand, 0}, {kRightHand, 0}}},
    {"Remove_Bangles", &GM::BanglesName, {{kLeftHand, 1}, {kRightHand, 1}}},
    {"Remove_Bag", &GM::BagsName, {{kRightHand, 2}}},
    {"Remove_Haar", &GM::HaarName, {{6}}},
    {"Remove_Dupatta", &GM::DupattaName, {{8}}},
    {"Remove_Gana", &GM::GanaName, {{kLeftHand, 2}}},
    {"Remove_MangalSutar", &GM::MangalSutarName, {{7}}},
    {"Remove_Earrings", &GM::EarringsName, {{9}}},
    {"Remove_Necklace", &GM::NecklaceName, {{10}}},
    {"Remove_Bindi", &GM::BindiName, {{kBindi}}},
    {"Remove_NoseRing", &GM::NoseRing, {{13}}},
    {"Remove_MangTikka", &GM::MangTikkaName, {{kMangTikka}}},
    {"Remove_EyeShadow", &GM::EyeShadowName, {{kEyes, 1}}},
};

// {kRightHand, 2} leads to child 2 of body child 1, while {5} leads to body child 5. The test
// keeps the -1 marker from being used as a child index.
GameObject* LayerAt(GameObject* character, LayerPath path) {
    return path.handChild < 0 ? Layer(character, path.bodyChild)
                              : Layer(character, path.bodyChild, path.handChild);
}

}  // namespace

// Looks the button's name up in kOffRows first and returns on a match; the categories with a
// default picture are compared afterwards. A name found in neither place still gets the sound and
// the highlight, but changes no item.
void DressUp_Scene::RemoveItem() {
    Ref<GameObject> button;
    if (!TakeTap(button)) return;
    SoundManager::Instance()->Play(SoundManager::Instance()->claimBtn);
    SetActive(itemSelection ? Child(itemSelection, 1) : nullptr, false);
    Highlight(button, "Panels/UnselectedDown", "Panels/SelectedDown");

    GameManager* game = GameManager::Instance();
    const std::string& name = button->name();
    for (const OffRow& row : kOffRows) {
        if (row.button != name) continue;
        game->*row.field = std::nullopt;
        // Only the renderers go off, the nodes stay active, so a later pick has to enable the
        // renderer again. A missing layer comes back as null and is skipped.
        for (GameObject* character : {charObj.get(), randomChar.get()})
            for (LayerPath layer : row.layers) SetSpriteEnabled(LayerAt(character, layer), false);
        // Only the player's outfit returns, and as a whole node set active, not just its renderer.
        if (row.dress) SetActive(Layer(charObj, kDefaultOutfit), true);
        return;
    }

    if (name == "Remove_Hair") {
        game->HairName = "Hair_0";
        for (GameObject* character : {charObj.get(), randomChar.get()})
            SetSprite(Layer(character, 12), kRoot + "Hair/Hair_0");
    } else if (name == "Remove_Lens") {
        game->LensName = "Lens_Default";
        for (GameObject* character : {charObj.get(), randomChar.get()})
            SetSprite(Layer(character, kEyes, 0), kRoot + "EyeLens/Lens_Default");
    } else if (name == "Remove_LipStick") {
        // Recorded as no lipstick, although the lip layer keeps showing a default picture; hair,
        // lens and skin record a default name instead.
        game->LipStickName = std::nullopt;
        for (GameObject* character : {charObj.get(), randomChar.get()})
            SetSprite(Layer(character, kLips), kRoot + "Lips/LipStick_Default");
    } else if (name == "Remove_FacePowder") {
        game->FacePowderName = "FacePowder_Default";
        for (GameObject* character : {charObj.get(), randomChar.get()}) {
            // Unlike a picked tone, the default has a different picture name in each folder, so
            // the recorded "FacePowder_Default" cannot be used to build these paths.
            SetSprite(character, kRoot + "SkinTones/FaceTones/Default_Face");
            SetSprite(Body(character), kRoot + "SkinTones/BodyTones/Default_Body");
            SetSprite(Layer(character, kLeftHand), kRoot + "SkinTones/LeftHandTones/Default_LeftHand");
            SetSprite(Layer(character, kRightHand), kRoot + "SkinTones/RightHandTones/Default_RightHand");
        }
    } else if (name == "Remove_BG") {
        SetSprite(bgObj, "BG/DefaultBG");
    }
}
