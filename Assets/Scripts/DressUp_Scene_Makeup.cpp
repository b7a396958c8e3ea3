// Makeup taps: skin tone, eye lens, eye shadow, lipstick, and the background. They act at once; the
// opponent gets a random item of the same kind, numbered 1 to 9 whatever the game category.
#include "Scripts/DressUp_Scene.h"
#include "Scripts/DressUp_Scene_Rig.h"
#include "Scripts/SoundManager.h"
#include "core/random.h"
#include "tween/tween.h"

using namespace DressUpRig;

namespace {
// Draws a new number on each call, both ends included: the prefix "Lens_" gives a name from
// "Lens_1" to "Lens_9". The caller puts the folder in front, so the result has to match a
// picture's name there.
std::string OpponentItem(const std::string& prefix) {
    return prefix + std::to_string(Random::RangeInclusive(1, 9));
}
}  // namespace

// The tapped button's name doubles as the picture name: "FacePowder_4" is looked up in four
// folders, for face, body and each hand. Renaming a button therefore breaks the lookup.
void DressUp_Scene::FacePowder() {
    if (!TakeTap(clicked)) return;
    SoundManager::Instance()->Play(SoundManager::Instance()->bottomPanelBtns);
    const std::string item = clicked->name();
    GameManager::Instance()->FacePowderName = item;

    PopTick();
    Highlight(clicked, "Panels/UnselectedDown", "Panels/SelectedDown");
    SoundManager::Instance()->Play(SoundManager::Instance()->actionCompleted);

    SetSprite(charObj, kRoot + "SkinTones/FaceTones/" + item);
    SetSprite(Body(charObj), kRoot + "SkinTones/BodyTones/" + item);
    SetSprite(Layer(charObj, kLeftHand), kRoot + "SkinTones/LeftHandTones/" + item);
    SetSprite(Layer(charObj, kRightHand), kRoot + "SkinTones/RightHandTones/" + item);

    // Follows the sprite change because the burst is handed the renderer that now holds the new
    // face; PlaySparkle comes last.
    ShapeSparkle(Renderer(charObj));
    PlaySparkle();

    SetSprite(randomChar, kRoot + "SkinTones/FaceTones/" + OpponentItem("FacePowder_"));
    SetSprite(Body(randomChar), kRoot + "SkinTones/BodyTones/" + OpponentItem("FacePowder_"));
    SetSprite(Layer(randomChar, kLeftHand), kRoot + "SkinTones/LeftHandTones/" + OpponentItem("FacePowder_"));
    SetSprite(Layer(randomChar, kRightHand),
              kRoot + "SkinTones/RightHandTones/" + OpponentItem("FacePowder_"));

    // Counts taps, not kinds of makeup: a second skin tone adds one again. It is raised first so
    // that submit_btn_appear runs with this tap counted.
    makeupcounter += 1;
    submit_btn_appear();
}

void DressUp_Scene::Lens() {
    if (!TakeTap(clicked)) return;
    SoundManager::Instance()->Play(SoundManager::Instance()->bottomPanelBtns);
    ItemName = clicked->name();
    GameManager::Instance()->LensName = ItemName;

    // Moves along x only. Without a marker WorldX gives 0, so the panel would stop at x = 0.
    brushPanel->transform()->DOMoveX(WorldX(brushPanelDummyOUT), 0.3f).SetEase(Ease::InOutBack);

    PopTick();
    Highlight(clicked, "Panels/UnselectedDown", "Panels/SelectedDown");

    SetSpriteEnabled(Layer(charObj, kEyes, 0), true);
    SetSpriteEnabled(Layer(randomChar, kEyes, 0), true);
    SoundManager::Instance()->Play(SoundManager::Instance()->actionCompleted);

    SetSprite(Layer(charObj, kEyes, 0), kRoot + "EyeLens/" + ItemName);
    SetSprite(Layer(randomChar, kEyes, 0), kRoot + "EyeLens/" + OpponentItem("Lens_"));

    makeupcounter += 1;
    submit_btn_appear();
}

void DressUp_Scene::EyeShadow() {
    if (!TakeTap(clicked)) return;
    SoundManager::Instance()->Play(SoundManager::Instance()->bottomPanelBtns);
    const std::string item = clicked->name();
    GameManager::Instance()->EyeShadowName = item;

    PopTick();
    Highlight(clicked, "Panels/UnselectedDown", "Panels/SelectedDown");
    SoundManager::Instance()->Play(SoundManager::Instance()->actionCompleted);

    // Removing eye shadow switches these renderers off and SetSprite does not switch them on, so
    // without these two lines a new pick after a removal would stay invisible.
    SetSpriteEnabled(Layer(charObj, kEyes, 1), true);
    SetSpriteEnabled(Layer(randomChar, kEyes, 1), true);
    SetSprite(Layer(charObj, kEyes, 1), kRoot + "EyeShadow/" + item);
    SetSprite(Layer(randomChar, kEyes, 1), kRoot + "EyeShadow/" + OpponentItem("EyeShadow_"));

    ShapeSparkle(Renderer(Layer(charObj, kEyes, 1)));
    PlaySparkle();

    makeupcounter += 1;
    submit_btn_appear();
}

// The lips are a direct child of the body, so Layer takes one index here where the eye layers need
// two.
void DressUp_Scene::LipStick() {
    if (!TakeTap(clicked)) return;
    SoundManager::Instance()->Play(SoundManager::Instance()->bottomPanelBtns);
    const std::string item = clicked->name();
    GameManager::Instance()->LipStickName = item;

    PopTick();
    Highlight(clicked, "Panels/UnselectedDown", "Panels/SelectedDown");

    SetSpriteEnabled(Layer(charObj, kLips), true);
    SetSpriteEnabled(Layer(randomChar, kLips), true);
    SetSprite(Layer(charObj, kLips), kRoot + "Lips/" + item);
    SetSprite(Layer(randomChar, kLips), kRoot + "Lips/" + OpponentItem("LipStick_"));

    ShapeSparkle(Renderer(Layer(charObj, kLips)));
    SoundManager::Instance()->Play(SoundManager::Instance()->actionCompleted);
    PlaySparkle();

    makeupcounter += 1;
    submit_btn_appear();
}

// Changes one picture shared by both brides: no opponent item is drawn, no name is recorded in
// GameManager, and makeupcounter stays as it is. The path starts at "BG/", without kRoot.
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
