/*
 * Dresses two figures by setting sprites on their layers, with each picture path built as root,
 * category folder and item name. Start walks a table that ties a layer and folder to a GameManager
 * field, while RandomeCharacter makes up item names from a prefix and a number. Both find the
 * layer through LayerOf, and each does nothing when its figure is not set.
 */
#include "VS_Script.h"

#include <string>

#include "Script/Utility/GameManager.h"
#include "Scripts/DressUp_Scene_Rig.h"
#include "core/random.h"
#include "core/reflection.h"

BD_REGISTER_COMPONENT(VS_Script) {
    r.Field("ourChar", &VS_Script::ourChar);
    r.Field("randomChar", &VS_Script::randomChar);
    r.Method("RandomeCharacter", &VS_Script::RandomeCharacter);
}

using namespace DressUpRig;

namespace {
using GM = GameManager;

// A layer of the figure and the category folder its picture comes from.
struct Worn {
    // Child indices in the rig: first the layer on the body, then, for what a hand wears, the
    // layer inside that hand.
    int bodyChild;
    int handChild;  // -1: the body layer itself
    const char* folder;
};

GameObject* LayerOf(GameObject* figure, const Worn& worn) {
    return worn.handChild < 0 ? Layer(figure, worn.bodyChild) : Layer(figure, worn.bodyChild, worn.handChild);
}

// Every category the figure shows, with the GameManager field of the player's choice.
struct Chosen {
    Worn worn;
    GM::Name GM::*field;
};
// Mehndi and bangles have two rows on the same field, so one choice dresses both hands, each from
// its own folder.
const Chosen kChosen[] = {
    {{kLehenga, -1, "BridalDress/"}, &GM::LehengaName},
    {{kFrock, -1, "FormelDress/"}, &GM::FrockName},
    {{kSaree, -1, "Saree/"}, &GM::SareeName},
    {{5, -1, "Heels/"}, &GM::HeelsName},
    {{kLeftHand, 0, "Mehndi/MehndiLeft/"}, &GM::MehndiName},
    {{kRightHand, 0, "Mehndi/MehndiRight/"}, &GM::MehndiName},
    {{kLeftHand, 1, "Bangles/BangleLeft/"}, &GM::BanglesName},
    {{kRightHand, 1, "Bangles/BangleRight/"}, &GM::BanglesName},
    {{kLeftHand, 2, "Gana/"}, &GM::GanaName},
    {{kRightHand, 2, "Bag/"}, &GM::BagsName},
    {{6, -1, "Haar/"}, &GM::HaarName},
    {{8, -1, "Dupatta/"}, &GM::DupattaName},
    {{7, -1, "MangalSutar/"}, &GM::MangalSutarName},
};

// Every call draws its own number, so the two hands can differ, for example Mehndi_3 on the left
// and Mehndi_7 on the right. The draws come from one random sequence, so reordering the calls
// changes the outfit a given seed produces.
void PutOn(GameObject* figure, const Worn& worn, const char* prefix) {
    SetSprite(LayerOf(figure, worn),
              kRoot + worn.folder + prefix + std::to_string(Random::RangeInclusive(1, 9)));
}
}  // namespace

void VS_Script::Start() {
    if (!ourChar) return;
    const GameManager* game = GameManager::Instance();
    for (const Chosen& c : kChosen)
        SetSprite(LayerOf(ourChar, c.worn), kRoot + c.worn.folder + (game->*c.field).value_or(""));
}

void VS_Script::RandomeCharacter() {
    if (!randomChar) return;
    // Both ends count: 3 and 4 give the lehenga, 5 the saree and 6 the frock, so the lehenga has
    // two of the four values.
    const int d = Random::RangeInclusive(3, 6);
    if (d <= 4) {
        PutOn(randomChar, {kLehenga, -1, "BridalDress/"}, "Lehenga_");
        PutOn(randomChar, {kLeftHand, 0, "Mehndi/MehndiLeft/"}, "Mehndi_");
        PutOn(randomChar, {kRightHand, 0, "Mehndi/MehndiRight/"}, "Mehndi_");
    } else if (d == 5) {
        PutOn(randomChar, {kSaree, -1, "Saree/"}, "Saree_");
        PutOn(randomChar, {kRightHand, 2, "Bag/"}, "Bag_");
    } else {
        PutOn(randomChar, {kFrock, -1, "FormelDress/"}, "Frock_");
        PutOn(randomChar, {kLeftHand, 2, "Gana/"}, "Gana_");
    }
    PutOn(randomChar, {5, -1, "Heels/"}, "Heel_");
    PutOn(randomChar, {6, -1, "Haar/"}, "Haar_");
    PutOn(randomChar, {8, -1, "Dupatta/"}, "Dupatta_");
    PutOn(randomChar, {7, -1, "MangalSutar/"}, "MangalSutar_");
    PutOn(randomChar, {kLeftHand, 1, "Bangles/BangleLeft/"}, "Bangles_");
    PutOn(randomChar, {kRightHand, 1, "Bangles/BangleRight/"}, "Bangles_");
}
