/*
 * Runs the game as a chain of coroutines: a setter waits, brings in two pictures, and the tap that
 * follows goes through one choice routine shared by both stages, which raises the turn counter and
 * starts the setter again. A counter past its last turn ends the stage; the end of the dress stage
 * starts the makeup setter and the ad break side by side. Both prize paths and the back button
 * meet at `done_`, which is set before a leaving coroutine starts and is tested again by the
 * setters after their wait.
 */
#include "LeftRightMiniGame.h"

#include <array>

#include "MiniGameScene.h"
#include "Script/FirebaseAnalytics.h"
#include "Scripts/GemWallet.h"
#include "Scripts/MaxMediationManager.h"
#include "core/log.h"
#include "core/random.h"
#include "core/reflection.h"
#include "core/scene_manager.h"
#include "core/transform.h"
#include "tween/tween.h"
#include "ui/canvas_group.h"
#include "ui/image.h"
#include "ui/text.h"

BD_REGISTER_COMPONENT(LeftRightMiniGame) {
    r.Field("Flag", &LeftRightMiniGame::Flag);
    r.Field("tp", &LeftRightMiniGame::tp);
    r.Field("tpMakeup", &LeftRightMiniGame::tpMakeup);
    r.Field("rightBtn", &LeftRightMiniGame::rightBtn);
    r.Field("leftBtn", &LeftRightMiniGame::leftBtn);
    r.Field("ItemToReplace", &LeftRightMiniGame::ItemToReplace);
    r.Field("ItemToReplace2", &LeftRightMiniGame::ItemToReplace2);
    r.Field("Icons", &LeftRightMiniGame::Icons);
    r.Field("Icon2", &LeftRightMiniGame::Icon2);
    r.Field("Allitems", &LeftRightMiniGame::Allitems);
    r.Field("b_Dress", &LeftRightMiniGame::b_Dress);
    r.Field("b_Shoes", &LeftRightMiniGame::b_Shoes);
    r.Field("b_hairs", &LeftRightMiniGame::b_hairs);
    r.Field("b_mehndi", &LeftRightMiniGame::b_mehndi);
    r.Field("b_bangles", &LeftRightMiniGame::b_bangles);
    r.Field("b_makeup", &LeftRightMiniGame::b_makeup);
    r.Field("b_jewelary", &LeftRightMiniGame::b_jewelary);
    r.Field("b_bindi", &LeftRightMiniGame::b_bindi);
    r.Field("b_lips", &LeftRightMiniGame::b_lips);
    r.Field("BackButton", &LeftRightMiniGame::BackButton);
    r.Method("NoThanks", &LeftRightMiniGame::NoThanks);
    r.Method("Claim2X", &LeftRightMiniGame::Claim2X);
    r.Method("BackToHome", &LeftRightMiniGame::BackToHome);
    r.Method("rev", &LeftRightMiniGame::rev);
    r.Method("CompleteMethod", &LeftRightMiniGame::CompleteMethod);
}

using namespace MiniGameScene;

namespace {
// Used for the entry and the exit alike, so the two jumps differ only in their x.
constexpr float kButtonsY = 2.25f;

// The win panel's line names the prize paid, so that a doubled claim reads 60, not the 30 it offered.
void ShowPrize(GameObject* panel, int gems) {
    // A missing panel, line or text component just leaves the prize unnamed; the payment does not
    // depend on it.
    Transform* line = panel ? panel->transform()->Find("Prize") : nullptr;
    if (auto* text = line ? line->gameObject()->GetComponent<Text>() : nullptr)
        text->text = "You won " + std::to_string(gems) + " gems";
}
}  // namespace

void LeftRightMiniGame::Start() {
    ShowGems("gem");
    StartCoroutine(CatSetter());
    FirebaseAnalytics::LogEvent("leftrighstart", "leftrighstart", "started");
}

// ---- turns ----

Routine LeftRightMiniGame::CatSetter() {
    // After a tap three waits run side by side: the buttons leave at 0.5 s, the badge returns at
    // 1.0 s and the next pair arrives here at 1.5 s. Changing one of them can bring the new pair
    // in before the old one has gone or before the lock is back.
    co_await WaitForSeconds(1.5f);
    if (done_) co_return;  // the player is leaving: no stage break, no turn under the leaving overlay
    // The choice of turn 4 has already raised `tp` to 5, so the stage ends 1.5 s after the fifth
    // choice.
    if (tp > 4) {
        DressStageEnd();
        co_return;
    }
    ButtonsIn();
    ShowOptions(TurnList(true, tp));
}

Routine LeftRightMiniGame::CatSetterMakeup() {
    co_await WaitForSeconds(1.5f);
    if (done_) co_return;
    // Same pattern as the dress stage: the choice of turn 3 leaves 4 here.
    if (tpMakeup > 3) {
        StartCoroutine(MakeupStageEnd());
        co_return;
    }
    ButtonsIn();
    ShowOptions(TurnList(false, tpMakeup));
}

void LeftRightMiniGame::ButtonsIn() {
    JumpTo(leftBtn, -1.5f, kButtonsY);
    JumpTo(rightBtn, 1.5f, kButtonsY);
    // Undoes the disabling done by `Choose`; without it the next pair could not be tapped.
    SetColliderEnabled(leftBtn, true);
    SetColliderEnabled(rightBtn, true);
}

// The order in these arrays is the order of the turns: dress turn 2 gives `b_hairs`, makeup turn 2
// gives `b_bindi`. The layer and icon vectors are used with the same turn number, so a reordering
// here has to be matched in the scene's lists.
const std::vector<Sprite*>* LeftRightMiniGame::TurnList(bool dress, int turn) const {
    const std::array dressLists{&b_Dress, &b_Shoes, &b_hairs, &b_mehndi, &b_bangles};
    const std::array makeupLists{&b_makeup, &b_jewelary, &b_bindi, &b_lips};
    const auto index = static_cast<size_t>(turn);
    if (turn < 0 || index >= (dress ? dressLists.size() : makeupLists.size())) {
        Debug::LogError("LeftRightMiniGame: there is no turn " + std::to_string(turn));
        return nullptr;
    }
    return dress ? dressLists[index] : makeupLists[index];
}

void LeftRightMiniGame::ShowOptions(const std::vector<Sprite*>* options) {
    if (!options) return;
    const std::vector<Sprite*>& list = *options;
    // The draws below reach index 9, so ten entries are the minimum. The buttons have already
    // jumped in at this point and keep their former pictures when the list is refused.
    if (list.size() < 10) {
        Debug::LogError("LeftRightMiniGame: an option list holds " + std::to_string(list.size()) +
                        " pictures; a turn needs 10");
        return;
    }
    // The two ranges do not overlap, so one list entry cannot appear on both sides. Entries from
    // index 10 on are not drawn.
    SetPicture(rightBtn ? Child(rightBtn, 0) : nullptr, list[Random::RangeInclusive(0, 4)]);
    SetPicture(leftBtn ? Child(leftBtn, 0) : nullptr, list[Random::RangeInclusive(5, 9)]);
}

// ---- choices ----

void LeftRightMiniGame::ButtonClick(GameObject* option) {
    Choose(option, tp, ItemToReplace, Icons, true);
}

void LeftRightMiniGame::ButtonClickMaekup(GameObject* option) {
    Choose(option, tpMakeup, ItemToReplace2, Icon2, false);
}

// `turn` refers to `tp` or `tpMakeup`, so the increment below advances the stage the tap belongs
// to.
void LeftRightMiniGame::Choose(GameObject* option, int& turn, const std::vector<Ref<GameObject>>& layers,
                               const std::vector<Ref<GameObject>>& icons, bool dress) {
    if (!option) return;
    GameObject* badge = Named("RewardedAD");
    Transform* button = option->transform()->parent();
    // The badge counts as locked while its x scale is above 0. A locked tap uses up no turn: it
    // asks for the ad and returns, `rev` then shrinks the badge to 0, and the player has to tap
    // the right option again to wear it.
    if (badge && badge->transform()->localScale().x > 0 && button &&
        button->gameObject()->name() == "rightBtn") {
        MaxMediationManager::Instance()->ShowRewardedAd(this, &LeftRightMiniGame::rev);
        return;
    }
    if (dress)
        if (GameObject* rough = Named("RoughDress")) rough->transform()->SetLocalScale({0, 0, 0});
    // On a false result the turn, the colliders and the buttons stay as they are, so the same pair
    // can be tapped again.
    if (!WearChoice(option, Allitems, turn, dress ? 4 : 3, layers, icons)) return;
    // The buttons remain on screen for another 0.5 s; with live colliders a second tap in that
    // time would use up a further turn.
    SetColliderEnabled(leftBtn, false);
    SetColliderEnabled(rightBtn, false);
    StartCoroutine(ButtonsOut());
    // Has to come after `WearChoice`, which works on the turn just played, and before the setter's
    // wait ends, since the setter then reads the new number.
    ++turn;
    StartCoroutine(dress ? CatSetter() : CatSetterMakeup());
    StartCoroutine(LockAgain());
}

Routine LeftRightMiniGame::ButtonsOut() {
    co_await WaitForSeconds(0.5f);
    JumpTo(leftBtn, -9.14f, kButtonsY);
    JumpTo(rightBtn, 9.44f, kButtonsY);
}

Routine LeftRightMiniGame::LockAgain() {
    co_await WaitForSeconds(1.0f);
    if (GameObject* badge = Named("RewardedAD")) badge->transform()->SetLocalScale({1, 1, 1});
}

void LeftRightMiniGame::rev() {
    // Scale 0 is the unlocked state that `Choose` tests; `LockAgain` sets it back to 1 after the
    // next choice.
    if (GameObject* badge = Named("RewardedAD")) badge->transform()->SetLocalScale({0, 0, 0});
}

// ---- stage ends ----

void LeftRightMiniGame::DressStageEnd() {
    Debug::Log("gameover");
    Flag = "makeup";
    if (GameObject* icons = Named("Icons")) icons->transform()->DOMoveY(6, 1).SetDelay(2);
    if (GameObject* icons = Named("Icons2")) icons->transform()->DOMoveY(3.9f, 1).SetDelay(2);
    if (GameObject* face = Named("Face")) {
        face->transform()->DOScale(Vector3{0.3f, 0.3f, 0}, 0.5f);
        face->transform()->DOMove({0, 0, 0}, 0.5f);
    }
    // Both coroutines start together. The setter is due after 1.5 s, while the break needs about
    // 2.2 s to cover the screen and fill the bar, so the first makeup pair jumps in behind the
    // overlay.
    StartCoroutine(CatSetterMakeup());
    // The handle is kept so that `BackToHome` can stop the break before it starts its own cover.
    stageBreak_ = StartCoroutine(ADLoading());
}

Routine LeftRightMiniGame::MakeupStageEnd() {
    Debug::Log("makeup gameover");
    if (GameObject* face = Named("Face")) {
        face->transform()->DOScale(Vector3{0.11f, 0.11f, 0}, 0.5f);
        face->transform()->DOMove({0, 2.6f, 0}, 0.5f);
    }
    tpMakeup = 10;
    PlayBurst("E1");
    PlaySource("s_win");
    FirebaseAnalytics::LogEvent("leftrighend", "leftrighend", "completed");
    co_await WaitForSeconds(2.0f);
    if (CanvasGroup* panel = Group("WinPanel"))
        panel->DOFade(1, 0.5f).OnComplete([this] {
            // The prize buttons answer once the panel can be seen, and only while nothing was paid.
            if (CanvasGroup* shown = Group("WinPanel"); shown && !done_) SetTappable(shown, true);
        });
    PlayBurst("WinningBlast");
}

// ---- prize ----

bool LeftRightMiniGame::Pay(int gems) {
    // The first payment wins. If "no thanks" pays 30 while a rewarded ad is still pending, a later
    // `CompleteMethod` gets false here, adds nothing and starts no second leave.
    if (done_) return false;
    done_ = true;
    if (CanvasGroup* panel = Group("WinPanel")) {
        SetTappable(panel, false);
        ShowPrize(panel->gameObject(), gems);
    }
    GemWallet::Add(gems);
    return true;
}

void LeftRightMiniGame::NoThanks() {
    if (Pay(30)) StartCoroutine(ADLoadingScene());
}

// Leaves `done_` alone, because nothing is paid until the ad calls back. If no reward comes, both
// prize buttons still work.
void LeftRightMiniGame::Claim2X() {
    if (done_) return;
    MaxMediationManager::Instance()->ShowRewardedAd(this, &LeftRightMiniGame::CompleteMethod);
}

void LeftRightMiniGame::CompleteMethod() {
    if (Pay(60)) StartCoroutine(ADLoadingScene());
}

void LeftRightMiniGame::BackToHome() {
    if (done_) return;
    // Set before the coroutine starts, so a second tap, a late reward or a waiting setter finds
    // the game already closing.
    done_ = true;
    // Back still shows in the first 0.2 s of the stage break: the leave takes over its overlay alone.
    StopCoroutine(stageBreak_);
    if (CanvasGroup* panel = Group("WinPanel")) SetTappable(panel, false);
    StartCoroutine(backwait());
}

// ---- loading bars ----

Routine LeftRightMiniGame::FillBar() {
    Image* fill = BarFill("bar");
    if (!fill) co_return;
    // From empty the bar needs 20 steps: 19 x 0.051 is 0.969 and 20 x 0.051 is 1.02, about 2 s in
    // all. A bar left full would end the loop at once, which is why callers empty it first.
    while (fill->fillAmount < 1) {
        co_await WaitForSeconds(0.1f);
        fill->fillAmount = fill->fillAmount + 0.051f;
    }
}

Routine LeftRightMiniGame::CoverAndFill() {
    if (Image* fill = BarFill("bar")) fill->fillAmount = 0;
    FadeOverlay("loading", 1, 0.2f);
    co_await WaitForSeconds(0.2f);
    SetActive(BackButton, false);
    // Awaited, not just started, so that callers show their ad or change the scene only after the
    // bar has filled.
    co_await FillBar();
}

Routine LeftRightMiniGame::ADLoading() {
    co_await CoverAndFill();
    MaxMediationManager::Instance()->ShowInterstitial();
    co_await WaitForSeconds(0.2f);
    FadeOverlay("loading", 0, 0.2f);
    co_await WaitForSeconds(0.2f);
    // A break stopped by `BackToHome` does not get this far, so the back button is not brought
    // back during the leave.
    SetActive(BackButton, true);
}

Routine LeftRightMiniGame::ADLoadingScene() {
    // A doubled prize is granted while its ad still shows: the gems fly and the game leaves once the
    // ad is closed, so that the player sees them and the exit's interstitial has the screen.
    while (MaxMediationManager::Instance()->IsRewardedAdShowing()) co_await NextFrame{};
    GameObject* fly = Named("GemFly");
    GameObject* target = Named("pos");
    if (fly && target) fly->transform()->DOMove(target->transform()->localPosition(), 1);
    PlaySource("s_score");
    if (Image* fill = BarFill("bar")) fill->fillAmount = 0;
    co_await WaitForSeconds(1.0f);
    PlaySource("s_win");
    // `Pay` has already stored the gems; the counter is refreshed only now, after the 1 s flight,
    // so that it rises as they arrive.
    ShowGems("gem");
    co_await WaitForSeconds(1.0f);
    if (CanvasGroup* panel = Group("WinPanel")) panel->DOFade(0, 0.5f);
    FadeOverlay("loading", 1, 0.2f);
    SetActive(BackButton, false);
    co_await WaitForSeconds(1.0f);
    co_await FillBar();
    // From the start of the flight to the scene change takes about 8.2 s: three waits of 1 s,
    // about 2 s for the bar, these 3 s and a last 0.2 s.
    co_await WaitForSeconds(3.0f);
    FadeOverlay("loading", 0, 0.52f);
    co_await WaitForSeconds(0.2f);
    MaxMediationManager::Instance()->ShowInterstitial();
    SceneManager::LoadScene("SelectionScene");
}

Routine LeftRightMiniGame::backwait() {
    co_await CoverAndFill();
    co_await WaitForSeconds(3.0f);
    MaxMediationManager::Instance()->ShowInterstitial();
    FadeOverlay("loading", 0, 0.52f);
    co_await WaitForSeconds(0.2f);
    SceneManager::LoadScene("SelectionScene");
}
