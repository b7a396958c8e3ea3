/*
 * Offers two pictures a turn until four turns are done. CatSetter places and fills the buttons and
 * then ends; ButtonClick puts the choice on, sends the buttons away and starts CatSetter again,
 * with tp carrying the progress between them.
 */
#include "LeftRightMiniGame1.h"

#include <array>

#include "MiniGameScene.h"
#include "core/log.h"
#include "core/random.h"
#include "core/reflection.h"
#include "core/transform.h"

BD_REGISTER_COMPONENT(LeftRightMiniGame1) {
    r.Field("tp", &LeftRightMiniGame1::tp);
    r.Field("rightBtn", &LeftRightMiniGame1::rightBtn);
    r.Field("leftBtn", &LeftRightMiniGame1::leftBtn);
    r.Field("ItemToReplace", &LeftRightMiniGame1::ItemToReplace);
    r.Field("Icons", &LeftRightMiniGame1::Icons);
    r.Field("Allitems", &LeftRightMiniGame1::Allitems);
    r.Field("b_makeup", &LeftRightMiniGame1::b_makeup);
    r.Field("b_jewelary", &LeftRightMiniGame1::b_jewelary);
    r.Field("b_bindi", &LeftRightMiniGame1::b_bindi);
    r.Field("b_lips", &LeftRightMiniGame1::b_lips);
}

using namespace MiniGameScene;

namespace {
constexpr float kButtonsY = 4.25f;
}

void LeftRightMiniGame1::Start() {
    StartCoroutine(CatSetter());
}

Routine LeftRightMiniGame1::CatSetter() {
    co_await WaitForSeconds(1.5f);
    if (tp > 3 || tp < 0) {
        Debug::Log("gameover");
        co_return;
    }
    JumpTo(leftBtn, -2.14f, kButtonsY);
    JumpTo(rightBtn, 2.44f, kButtonsY);
    SetColliderEnabled(leftBtn, true);
    SetColliderEnabled(rightBtn, true);
    // The test on tp above keeps the index within the four lists. The temporary array holds
    // pointers, so the reference is bound to the member vector and outlives the array.
    const std::vector<Sprite*>& list = *std::array{&b_makeup, &b_jewelary, &b_bindi, &b_lips}[tp];
    if (list.size() < 10) {
        Debug::LogError("LeftRightMiniGame1: an option list holds " + std::to_string(list.size()) +
                        " pictures; a turn needs 10");
        co_return;
    }
    SetPicture(Child(rightBtn, 0), list[Random::RangeInclusive(0, 4)]);
    SetPicture(Child(leftBtn, 0), list[Random::RangeInclusive(5, 9)]);
}

void LeftRightMiniGame1::ButtonClick(GameObject* option) {
    if (!option) return;
    if (GameObject* rough = Named("RoughDress")) rough->transform()->SetLocalScale({0, 0, 0});
    // A refused choice leaves tp and the colliders as they are, so the same options can be tapped
    // again.
    if (!WearChoice(option, Allitems, tp, 3, ItemToReplace, Icons)) return;
    SetColliderEnabled(leftBtn, false);
    SetColliderEnabled(rightBtn, false);
    StartCoroutine(ButtonsOut());
    ++tp;
    StartCoroutine(CatSetter());
}

Routine LeftRightMiniGame1::ButtonsOut() {
    // The buttons leave 0.5 s after the choice, one second before CatSetter brings them back.
    co_await WaitForSeconds(0.5f);
    JumpTo(leftBtn, -9.14f, kButtonsY);
    JumpTo(rightBtn, 9.44f, kButtonsY);
}
