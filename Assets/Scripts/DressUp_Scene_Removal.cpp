// The remove button of every panel ("Remove_" and the category word) takes the category's item off
// both brides: wearable layers are switched off, skin tone, lens, lipstick, hair and background go
// back to their default pictures. Counters, the submit button and the checklist stay as they are.
#include <string_view>

#include "Scripts/DressUp_Scene.h"
#include "Scripts/DressUp_Scene_Categories.h"
#include "Scripts/SoundManager.h"

using namespace DressUpRig;

void DressUp_Scene::RemoveItem() {
    Ref<GameObject> button;
    if (!TakeTap(button)) return;
    SoundManager::Instance()->Play(SoundManager::Instance()->claimBtn);
    SetActive(itemSelection ? Child(itemSelection, 1) : nullptr, false);
    Highlight(button, "Panels/UnselectedDown", "Panels/SelectedDown");

    const std::string_view name = button->name();
    if (name == "Remove_BG") {
        SetSprite(bgObj, "BG/DefaultBG");
        return;
    }
    const Category* category = name.starts_with("Remove_") ? FindCategory(name.substr(7)) : nullptr;
    if (!category) return;
    GameManager::Instance()->*category->field =
        category->removedChoice ? GameManager::Name(category->removedChoice) : std::nullopt;
    for (GameObject* character : {charObj.get(), randomChar.get()}) TakeOff(character, *category);
    if (category->dress) SetActive(Layer(charObj, kDefaultOutfit), true);
}
