// Makeup taps: skin tone, eye lens, eye shadow, lipstick, and the background. They act at once; the
// opponent gets a random item of the same kind, numbered 1 to 9 whatever the game category.
#include "Scripts/DressUp_Scene.h"
#include "Scripts/DressUp_Scene_Categories.h"
#include "Scripts/SoundManager.h"
#include "tween/tween.h"

using namespace DressUpRig;

namespace {
// Shows the category's layers on both brides: the player's with `item`, the opponent's with a random
// item numbered 1 to 9.
void DressBoth(GameObject* player, GameObject* opponent, const Category& category, const std::string& item) {
    // A picture put on a switched-off layer would not be seen, so the layers of both brides are
    // switched on before either is dressed.
    ShowLayers(player, category, true);
    ShowLayers(opponent, category, true);
    PutOn(player, category, item);
    PutOnNumbered(opponent, category, 1, 9);
}
}  // namespace

void DressUp_Scene::FacePowder() {
    // A refused tap ends here, before any sound, recorded choice or count; `clicked` is read only
    // once the tap has been taken.
    if (!TakeTap(clicked)) return;
    SoundManager::Instance()->Play(SoundManager::Instance()->bottomPanelBtns);
    // The name stays in a local, so `ItemName`, which the outfit taps and Lens share, keeps its
    // earlier value.
    const std::string item = clicked->name();
    GameManager::Instance()->*Categories::FacePowder.field = item;

    PopTick();
    Highlight(clicked, "Panels/UnselectedDown", "Panels/SelectedDown");
    SoundManager::Instance()->Play(SoundManager::Instance()->actionCompleted);

    // Skin tone does not go through DressBoth: no layer is switched on here, and the opponent gets
    // her tone after the sparkle has started.
    PutOn(charObj, Categories::FacePowder, item);

    // The burst takes its shape from the picture the renderer holds, so the new tone has to be on
    // the player first.
    ShapeSparkle(Renderer(charObj));
    PlaySparkle();

    PutOnNumbered(randomChar, Categories::FacePowder, 1, 9);

    // This counts accepted taps, not different items: tapping the same tone twice adds 2.
    makeupcounter += 1;
    submit_btn_appear();
}

void DressUp_Scene::Lens() {
    if (!TakeTap(clicked)) return;
    SoundManager::Instance()->Play(SoundManager::Instance()->bottomPanelBtns);
    ItemName = clicked->name();
    GameManager::Instance()->*Categories::Lens.field = ItemName;

    // The brush panel slides out for 0.3 seconds while the lens is put on at once; nothing below
    // waits for the tween.
    brushPanel->transform()->DOMoveX(WorldX(brushPanelDummyOUT), 0.3f).SetEase(Ease::InOutBack);

    PopTick();
    Highlight(clicked, "Panels/UnselectedDown", "Panels/SelectedDown");

    SoundManager::Instance()->Play(SoundManager::Instance()->actionCompleted);
    DressBoth(charObj, randomChar, Categories::Lens, ItemName);

    makeupcounter += 1;
    submit_btn_appear();
}

void DressUp_Scene::EyeShadow() {
    if (!TakeTap(clicked)) return;
    SoundManager::Instance()->Play(SoundManager::Instance()->bottomPanelBtns);
    const std::string item = clicked->name();
    GameManager::Instance()->*Categories::EyeShadow.field = item;

    PopTick();
    Highlight(clicked, "Panels/UnselectedDown", "Panels/SelectedDown");
    SoundManager::Instance()->Play(SoundManager::Instance()->actionCompleted);

    DressBoth(charObj, randomChar, Categories::EyeShadow, item);

    // The shape comes from the category's first slot, the same one WarmUpPanel prefetches for;
    // with another slot here the shape made ahead would go unused.
    ShapeSparkle(Renderer(Layer(charObj, Categories::EyeShadow.slots.front())));
    PlaySparkle();

    makeupcounter += 1;
    submit_btn_appear();
}

void DressUp_Scene::LipStick() {
    if (!TakeTap(clicked)) return;
    SoundManager::Instance()->Play(SoundManager::Instance()->bottomPanelBtns);
    const std::string item = clicked->name();
    GameManager::Instance()->*Categories::LipStick.field = item;

    PopTick();
    Highlight(clicked, "Panels/UnselectedDown", "Panels/SelectedDown");

    DressBoth(charObj, randomChar, Categories::LipStick, item);

    // This must follow DressBoth, or the sparkle would take the outline of the previous lipstick.
    ShapeSparkle(Renderer(Layer(charObj, Categories::LipStick.slots.front())));
    SoundManager::Instance()->Play(SoundManager::Instance()->actionCompleted);
    PlaySparkle();

    makeupcounter += 1;
    submit_btn_appear();
}

void DressUp_Scene::BG() {
    if (!TakeTap(clicked)) return;
    SoundManager::Instance()->Play(SoundManager::Instance()->bottomPanelBtns);
    PopTick();
    Highlight(clicked, "Panels/UnselectedDown", "Panels/SelectedDown");

    // The folder matches the one WarmUpPanel loads ahead for the "BG" panel, and the button's name
    // completes the path. The choice is not recorded in GameManager, and no counter is raised.
    SetSprite(bgObj, "BG/" + clicked->name());

    ShapeSparkle(Renderer(bgObj));
    SoundManager::Instance()->Play(SoundManager::Instance()->actionCompleted);
    PlaySparkle();
}
