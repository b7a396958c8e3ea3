/*
 * Owns the one shared record of the player's choices and session values, creates it on first use
 * and exposes its fields by name. The registration hands out the record through Instance, so
 * access by name and access from code reach the same object. ClearItemChoices empties the item
 * fields and leaves the rest of the record alone.
 */
#include "Script/Utility/GameManager.h"

#include <initializer_list>

#include "core/reflection.h"

// Later calls return the same pointer. The record stays owned by `instance`, so callers must not
// delete it.
GameManager* GameManager::Instance() {
    if (!instance) instance = std::make_unique<GameManager>();
    return instance.get();
}

// Every field by its name, for the tools that read and set the record by name.
BD_REGISTER_RECORD(GameManager, GameManager::Instance) {
    // The strings are the lookup keys: if a member is renamed, its string has to stay for existing
    // lookups to work. A new field cannot be reached by name until it has a line here.
    r.Field("LehengaName", &GameManager::LehengaName);
    r.Field("FrockName", &GameManager::FrockName);
    r.Field("SareeName", &GameManager::SareeName);
    r.Field("HeelsName", &GameManager::HeelsName);
    r.Field("MehndiName", &GameManager::MehndiName);
    r.Field("BanglesName", &GameManager::BanglesName);
    r.Field("EarringsName", &GameManager::EarringsName);
    r.Field("BagsName", &GameManager::BagsName);
    r.Field("NecklaceName", &GameManager::NecklaceName);
    r.Field("HaarName", &GameManager::HaarName);
    r.Field("DupattaName", &GameManager::DupattaName);
    r.Field("BgName", &GameManager::BgName);
    r.Field("FacePowderName", &GameManager::FacePowderName);
    r.Field("EyeShadowName", &GameManager::EyeShadowName);
    r.Field("BlushOnName", &GameManager::BlushOnName);
    r.Field("LipStickName", &GameManager::LipStickName);
    r.Field("LinerName", &GameManager::LinerName);
    r.Field("MascaraName", &GameManager::MascaraName);
    r.Field("LensName", &GameManager::LensName);
    r.Field("HairName", &GameManager::HairName);
    r.Field("GanaName", &GameManager::GanaName);
    r.Field("MangalSutarName", &GameManager::MangalSutarName);
    r.Field("BindiName", &GameManager::BindiName);
    r.Field("NoseRing", &GameManager::NoseRing);
    r.Field("MangTikkaName", &GameManager::MangTikkaName);
    // From here on the fields are not item choices: ClearItemChoices leaves these eight as they
    // are, so the mode, the avatar and `makeupselect`, among others, outlast a clear.
    r.Field("modeName", &GameManager::modeName);
    r.Field("UserName", &GameManager::UserName);
    r.Field("avatar", &GameManager::avatar);
    r.Field("sceneName", &GameManager::sceneName);
    r.Field("GameCategory", &GameManager::GameCategory);
    r.Field("EventType", &GameManager::EventType);
    r.Field("FModeName", &GameManager::FModeName);
    r.Field("makeupselect", &GameManager::makeupselect);
}

// Each item goes back to holding no value, which differs from holding an empty string, so readers
// must be ready for an unset choice.
void GameManager::ClearItemChoices() {
    // The list holds pointers, so the reset acts on the members themselves and not on copies. It
    // is kept by hand beside the registration above: a new item added only there would keep its
    // old choice after a clear.
    for (Name* item : {&LehengaName,  &FrockName,       &SareeName,      &HeelsName,     &MehndiName,
                       &BanglesName,  &EarringsName,    &BagsName,       &NecklaceName,  &HaarName,
                       &DupattaName,  &BgName,          &FacePowderName, &EyeShadowName, &BlushOnName,
                       &LipStickName, &LinerName,       &MascaraName,    &LensName,      &HairName,
                       &GanaName,     &MangalSutarName, &BindiName,      &NoseRing,      &MangTikkaName})
        item->reset();
}
