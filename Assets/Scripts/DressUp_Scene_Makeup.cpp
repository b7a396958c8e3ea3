// Makeup taps: skin tone, eye lens, eye shadow, lipstick, and the background. They act at once; the
// opponent gets a random item of the same kind, numbered 1 to 9 whatever the game category.
#include "Scripts/DressUp_Scene.h"
#include "Scripts/DressUp_Scene_Categories.h"
#include "Scripts/SoundManager.h"
#include "tween/tween.h"

using namespace DressUpRig;

void DressUp_Scene::FacePowder() {
    if (!TakeTap(clicked)) return;
    SoundManager::Instance()->Play(SoundManager::Instance()->bottomPanelBtns);
    const std::string item = clicked->name();
    GameManager::Instance()->*Categories::FacePowder.field = item;

    PopTick();
    Highlight(clicked, "Panels/UnselectedDown", "Panels/SelectedDown");
    SoundManager::Instance()->Play(SoundManager::Instance()->actionCompleted);

    PutOn(charObj, Categories::FacePowder, item);

    ShapeSparkle(Renderer(charObj));
    PlaySparkle();

    PutOnNumbered(randomChar, Categories::FacePowder, 1, 9);

    makeupcounter += 1;
    submit_btn_appear();
}

void DressUp_Scene::Lens() {
    if (!TakeTap(clicked)) return;
    SoundManager::Instance()->Play(SoundManager::Instance()->bottomPanelBtns);
    ItemName = clicked->name();
    GameManager::Instance()->*Categories::Lens.field = ItemName;

    brushPanel->transform()->DOMoveX(WorldX(brushPanelDummyOUT), 0.3f).SetEase(Ease::InOutBack);

    PopTick();
    Highlight(clicked, "Panels/UnselectedDown", "Panels/SelectedDown");

    ShowLayers(charObj, Categories::Lens, true);
    ShowLayers(randomChar, Categories::Lens, true);
    SoundManager::Instance()->Play(SoundManager::Instance()->actionCompleted);

    PutOn(charObj, Categories::Lens, ItemName);
    PutOnNumbered(randomChar, Categories::Lens, 1, 9);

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

    ShowLayers(charObj, Categories::EyeShadow, true);
    ShowLayers(randomChar, Categories::EyeShadow, true);
    PutOn(charObj, Categories::EyeShadow, item);
    PutOnNumbered(randomChar, Categories::EyeShadow, 1, 9);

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

    ShowLayers(charObj, Categories::LipStick, true);
    ShowLayers(randomChar, Categories::LipStick, true);
    PutOn(charObj, Categories::LipStick, item);
    PutOnNumbered(randomChar, Categories::LipStick, 1, 9);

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

    SetSprite(bgObj, "BG/" + clicked->name());

    ShapeSparkle(Renderer(bgObj));
    SoundManager::Instance()->Play(SoundManager::Instance()->actionCompleted);
    PlaySparkle();
}
