// The versus match up to the scoring: the per-frame countdown end and checklist marks, the match
// introduction after the submit (the bride shown off, moved to the left half, the countdown brought in)
// and the opponent's entrance when the countdown has run out (the score boxes and the versus badge).
#include <utility>

#include "Scripts/DressUp_Scene.h"
#include "Scripts/DressUp_Scene_Rig.h"
#include "Scripts/SoundManager.h"
#include "Timmer_Script.h"
#include "tween/tween.h"
#include "ui/image.h"
#include "ui/text.h"

using namespace DressUpRig;

namespace {
using GM = GameManager;

// The checklist rows the per-frame step turns red while their category is empty: group field, row.
struct ChecklistRow {
    // Member pointers let the table be a constant that needs no scene; Update applies them to its
    // own scene and to the GameManager.
    Ref<GameObject> DressUp_Scene::*group;
    int row;
    GM::Name GM::*field;
};
constexpr ChecklistRow kChecklist[] = {
    {&DressUp_Scene::firstOBJ, 1, &GM::HeelsName},     {&DressUp_Scene::secondOBJ, 0, &GM::BanglesName},
    {&DressUp_Scene::secondOBJ, 1, &GM::EarringsName}, {&DressUp_Scene::secondOBJ, 2, &GM::NecklaceName},
    {&DressUp_Scene::secondOBJ, 3, &GM::MehndiName},   {&DressUp_Scene::thirdOBJ, 0, &GM::BagsName},
    {&DressUp_Scene::thirdOBJ, 1, &GM::HaarName},      {&DressUp_Scene::thirdOBJ, 2, &GM::GanaName},
};

// The countdown text is red: the squared distance of its colour from (1, 0, 0, 1) is below 1e-10.
bool IsRed(const Text* text) {
    // Without a text the countdown does not count as run out, so Update would not bring the
    // opponent in.
    if (!text) return false;
    const Color c = text->color;
    // Alpha counts too, so a half-transparent red fails. The limit leaves room for rounding only:
    // one channel off by 1/255 already gives about 0.000015.
    const float d = (c.r - 1) * (c.r - 1) + c.g * c.g + c.b * c.b + (c.a - 1) * (c.a - 1);
    return d < 9.9999994e-11f;
}
}  // namespace

void DressUp_Scene::Update() {
    if (!ready_) return;
    GameObject* countdown = Child(timerBar, 0);
    // The colour of the countdown text is the signal that the time is up. It can stay red for many
    // frames; `timer`, which RandomCharAppear clears before its first wait, keeps the entrance
    // from starting again.
    if (timer && IsRed(countdown ? countdown->GetComponent<Text>() : nullptr)) {
        if (Timmer_Script::instance) Timmer_Script::instance->canPlayTimer = false;
        StartCoroutine(RandomCharAppear());
    }
    GameManager* game = GameManager::Instance();
    for (const ChecklistRow& row : kChecklist) {
        if (game->*row.field) continue;
        GameObject* line = Child(this->*row.group, row.row);
        SetSprite(line, "vs/png/RedlLine");
        SetSprite(Child(line, 0), "vs/png/RedCircle");
    }
}

// Started by submit once the dress test is passed, in every mode but "SimpleSelection". Each wait
// is at least as long as the tweens started just before it, 7.3 s in all; a shorter wait would let
// the next move take hold of a bride that is still moving.
Routine DressUp_Scene::VSScreen() {
    if (!ready_) co_return;
    SoundManager* sound = SoundManager::Instance();
    backbutton->SetActive(false);
    homeBtn->SetActive(false);
    bottomPanel->SetActive(false);
    sound->Play(sound->leftIcons);
    SlideControlsOut();
    co_await WaitForSeconds(0.3f);

    sound->Play(sound->charAppear);
    ShowOffBride();
    co_await WaitForSeconds(1.0f);

    sound->Play(sound->levelUp);
    if (checkerBlast) checkerBlast->Play();
    co_await WaitForSeconds(1.5f);

    Image* dim = dimScreenObj->GetComponent<Image>();
    dimScreenObj->SetActive(true);
    if (dim) dim->DOFade(1.0f, 1.5f);
    co_await WaitForSeconds(1.5f);

    // The zero-length jump to the far left happens under the full dim, so that the bride is not
    // seen leaving the middle; the slide to -2.39 further down is the part on show.
    charObj->transform()->DOLocalMove(Vector3(-14, 5.5f, 0), 0).SetEase(Ease::Linear);
    charObj->transform()->DOScale(0.1877499f, 1.0f).SetEase(Ease::Linear);
    if (dim) dim->DOFade(0.0f, 1.5f);
    co_await WaitForSeconds(1.5f);

    dimScreenObj->SetActive(false);
    sound->Play(sound->leftIcons);
    charObj->transform()->DOLocalMove(Vector3(-2.39f, 5.5f, 0), 0.8f).SetEase(Ease::OutBack);
    co_await WaitForSeconds(0.8f);

    sound->Play(sound->timerAppear);
    timerBar->transform()->DOMoveX(WorldX(dummyTimerIN), 0.5f).SetEase(Ease::OutBack);
    if (Timmer_Script::instance) Timmer_Script::instance->canPlayTimer = true;
    co_await WaitForSeconds(0.7f);

    if (Timmer_Script::instance) Timmer_Script::instance->canPlayTimer = true;
}

// Takes 4.2 s up to the scoring. The waits mostly let a move finish, but the second score box sets
// off after 0.3 s, while the first, moving for 0.5 s, is still on its way.
Routine DressUp_Scene::RandomCharAppear() {
    if (!ready_) co_return;
    SoundManager* sound = SoundManager::Instance();
    timer = false;
    co_await WaitForSeconds(0.5f);

    sound->Play(sound->timerDisappear);
    timerBar->transform()->DOMoveX(WorldX(dummyTimerOUT), 0.8f).SetEase(Ease::OutBack);
    co_await WaitForSeconds(0.8f);

    sound->Play(sound->charappearattheEnd);
    randomChar->transform()->DOLocalMove(Vector3(2.48f, 5.5f, 0), 0.8f).SetEase(Ease::OutBack);
    co_await WaitForSeconds(0.8f);

    darkScreen->SetActive(true);
    sound->Play(sound->scoreboxAppear);
    score1->transform()->DOMoveY(WorldY(dummyscore1), 0.5f).SetEase(Ease::OutBack);
    co_await WaitForSeconds(0.3f);

    sound->Play(sound->scoreboxAppear);
    score2->transform()->DOMoveY(WorldY(dummyscore2), 0.5f).SetEase(Ease::OutBack);
    co_await WaitForSeconds(0.3f);

    sound->Play(sound->vsiconAppear);
    vsObj->transform()->DOLocalMove(Vector3(0, 0, 0), 0.7f).SetEase(Ease::InOutBack);
    co_await WaitForSeconds(1.0f);

    vsObj->transform()->DOScale(0.0f, 0.5f).SetEase(Ease::InBack);
    co_await WaitForSeconds(0.5f);

    // The scoring comes last because it takes the places of the score boxes and of the opponent's
    // layers as the ends of the sparkles' flight; both must have come to rest by then.
    StartCoroutine(ProgressChecking());
}
