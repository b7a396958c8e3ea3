#include "Script/Utility/GameManager.h"

#include <initializer_list>

GameManager* GameManager::Instance() {
    if (!instance) instance = std::make_unique<GameManager>();
    return instance.get();
}

void GameManager::ClearItemChoices() {
    for (Name* item : {&LehengaName,  &FrockName,       &SareeName,      &HeelsName,     &MehndiName,
                       &BanglesName,  &EarringsName,    &BagsName,       &NecklaceName,  &HaarName,
                       &DupattaName,  &BgName,          &FacePowderName, &EyeShadowName, &BlushOnName,
                       &LipStickName, &LinerName,       &MascaraName,    &LensName,      &HairName,
                       &GanaName,     &MangalSutarName, &BindiName,      &NoseRing,      &MangTikkaName})
        item->reset();
}
