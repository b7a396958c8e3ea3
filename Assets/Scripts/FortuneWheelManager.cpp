#include "Scripts/FortuneWheelManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "Scripts/DressUp_Scene_Rig.h"
#include "Scripts/GemWallet.h"
#include "Scripts/MaxMediationManager.h"
#include "Scripts/PrefsKeys.h"
#include "Scripts/SoundManager.h"
#include "core/log.h"
#include "core/random.h"
#include "core/reflection.h"
#include "core/time.h"
#include "core/transform.h"
#include "storage/player_prefs.h"
#include "tween/tween.h"
#include "ui/image.h"
#include "ui/text.h"

BD_REGISTER_COMPONENT(FortuneWheelManager) {
    r.Field("_sectorsAngles", &FortuneWheelManager::_sectorsAngles);
    r.Field("_finalAngle", &FortuneWheelManager::_finalAngle);
    r.Field("_startAngle", &FortuneWheelManager::_startAngle);
    r.Field("_currentLerpRotationTime", &FortuneWheelManager::_currentLerpRotationTime);
    r.Field("helper", &FortuneWheelManager::helper);
    r.Field("Circle", &FortuneWheelManager::Circle);
    r.Field("spinScreen", &FortuneWheelManager::spinScreen);
    r.Field("gembar", &FortuneWheelManager::gembar);
    r.Field("SpinBtn", &FortuneWheelManager::SpinBtn);
    r.Field("achievedGems", &FortuneWheelManager::achievedGems);
    r.Field("ourGems", &FortuneWheelManager::ourGems);
    r.Method("TurnWheel", &FortuneWheelManager::TurnWheel);
    r.Method("CompleteMethod", &FortuneWheelManager::CompleteMethod);
    r.Method("GetReward", &FortuneWheelManager::GetReward);
    r.Method("SpinPanelOn", &FortuneWheelManager::SpinPanelOn);
}

using DressUpRig::Child;

namespace {
constexpr float kSpinSeconds = 4;

// The prize table: where a sector's spin comes to rest, its text and its gems.
struct Prize {
    // Whole degrees, zero or negative, because the wheel turns towards negative angles;
    // GiveAwardByAngle looks for an exact match.
    int rest;
    const char* text;
    int gems;
};
// One row for each angle WheelSpin can draw, negated. The draw of 360 ends on a full turn, so its
// row is 0 and not -360.
constexpr Prize kPrizes[] = {{-45, "400 Gems", 400},  {-90, "350 Gems", 350},  {-135, "300 Gems", 300},
                             {-180, "250 Gems", 250}, {-225, "200 Gems", 200}, {-270, "150 Gems", 150},
                             {-315, "100 Gems", 100}, {0, "50 Gems", 50}};

Text* TextOf(GameObject* node) {
    return node ? node->GetComponent<Text>() : nullptr;
}

const Prize* PrizeAt(int rest) {
    const Prize* prize = std::find_if(std::begin(kPrizes), std::end(kPrizes),
                                      [rest](const Prize& p) { return p.rest == rest; });
    return prize == std::end(kPrizes) ? nullptr : prize;
}

// Where a spin to `finalAngle` comes to rest: the remainder of a division by 360 (sign of the dividend).
int RestOf(float finalAngle) {
    return static_cast<int>(std::fmod(finalAngle, 360.0f));
}

// A number as the log shows it: whole numbers plainly, others with their fraction.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}
}  // namespace

void FortuneWheelManager::Start() {
    ourGems = PrefsKeys::GemsTotal.Get();
    StartCoroutine(CheckTimer());
}

// ---- the spin ----

void FortuneWheelManager::TurnWheel() {
    // A tap on the shrinking button during a spin would have an ad paid for with nothing to spin.
    if (Turning()) return;
    Debug::Log(std::to_string(ourGems));
    DressUpRig::SetActive(Child(spinScreen, 4), false);
    if (GameObject* button = Child(spinScreen, 2))
        button->transform()->DOScale(0.0f, 0.5f).SetEase(Ease::InBack);
    SoundManager* sound = SoundManager::Instance();
    sound->Play(sound->spinSound);
    GameObject* badge = Child(SpinBtn, 0);
    if (badge && badge->activeSelf())
        MaxMediationManager::Instance()->ShowRewardedAd(this, &FortuneWheelManager::CompleteMethod);
    else
        WheelSpin();
}

void FortuneWheelManager::CompleteMethod() {
    WheelSpin(true);
}

bool FortuneWheelManager::Turning() const {
    return startPending_ || helper;
}

void FortuneWheelManager::WheelSpin(bool afterAd) {
    if (Turning()) return;  // a spin at a time
    _sectorsAngles = {45, 90, 135, 180, 225, 270, 315, 360};
    const float angle = _sectorsAngles[static_cast<size_t>(Random::RangeInclusive(0, 7))];
    const float finalAngle = -(angle + 2160);  // six full turns and the sector, turning clockwise
    const Prize* prize = PrizeAt(RestOf(finalAngle));
    if (!prize) {
        Debug::LogError("FortuneWheelManager: the wheel would rest at " + std::to_string(RestOf(finalAngle)) +
                        ", which is no sector; no spin");
        return;
    }
    // The spin is paid for: its prize, the first spin's flags and the next daily time are stored now
    // and together, before the wheel turns, so that nothing that happens during the turn can lose them.
    bool first = false;
    int credited = 0;  // less than the prize at the wallet's top
    {
        PlayerPrefs::Transaction spin;
        GetReward();  // the daily time moves with a spin that happens, and only then
        const int before = PrefsKeys::GemsTotal.Get();
        credited = GemWallet::Add(prize->gems) - before;
        // The first prize makes every later spin wait for an ad, from this moment on.
        if (PrefsKeys::SpinFlag.Get() == 0) {
            PrefsKeys::SpinOneTime.Set(1);
            PrefsKeys::SpinFlag.Set(1);
            first = true;
        }
    }
    if (first) DressUpRig::SetActive(Child(SpinBtn, 0), true);
    achievedGems = prize->gems;
    uncounted_ = credited;
    Debug::Log(std::to_string(PrefsKeys::GemsTotal.Get()));
    startPending_ = true;
    StartCoroutine(Turn(finalAngle, afterAd));
}

Routine FortuneWheelManager::Turn(float finalAngle, bool afterAd) {
    // The reward arrives while its ad still shows: the wheel turns once the player is back.
    while (afterAd && MaxMediationManager::Instance()->IsRewardedAdShowing()) co_await NextFrame{};
    startPending_ = false;
    _currentLerpRotationTime = 0;
    _finalAngle = finalAngle;
    helper = true;
}

// Runs on every frame, spinning or not. Once the 4 s are over it keeps drawing the wheel at its
// end angle and calls GiveAwardByAngle each time, which acts only while `helper` is set.
void FortuneWheelManager::Update() {
    _currentLerpRotationTime += Time::deltaTime;
    if (_currentLerpRotationTime > kSpinSeconds) {
        _currentLerpRotationTime = kSpinSeconds;
        // The rest must be known before the prize is looked up, since GiveAwardByAngle reads it
        // from _startAngle. It is also where the next spin begins. fmod keeps the sign, so -2205
        // becomes -45.
        _startAngle = std::fmod(_finalAngle, 360.0f);
        GiveAwardByAngle();
    }
    const float u = _currentLerpRotationTime / kSpinSeconds;
    // The curve starts and ends with zero speed. After 1 s (u = 0.25) about a tenth of the way is
    // done, after 2 s exactly half; a first spin from 0 to -2205 then stands at -1102.5.
    const float s = std::clamp(u * u * u * (u * (6 * u - 15) + 10), 0.0f, 1.0f);
    if (Circle) Circle->transform()->SetLocalRotationZ(_startAngle + (_finalAngle - _startAngle) * s);
}

void FortuneWheelManager::GiveAwardByAngle() {
    if (!helper) return;
    helper = false;
    // The prize of this rest was stored when the spin was paid for; here it shows.
    const Prize* prize = PrizeAt(static_cast<int>(_startAngle));
    if (!prize) {
        Debug::LogError("FortuneWheelManager: the wheel rests at " +
                        std::to_string(static_cast<int>(_startAngle)) + ", which is no sector");
        return;
    }
    if (Text* text = TextOf(Child(spinScreen, 3))) text->text = prize->text;
    StartCoroutine(CongratsAnimation());
}

Routine FortuneWheelManager::CongratsAnimation() {
    Debug::Log("InCongratulations");
    Debug::Log(std::to_string(ourGems));
    co_await WaitForSeconds(1);
    SoundManager* sound = SoundManager::Instance();
    sound->Play(sound->actionCompleted);
    Text* prizeText = TextOf(Child(spinScreen, 3));
    if (prizeText) prizeText->DOFade(1, 1);
    co_await WaitForSeconds(1);
    if (prizeText) prizeText->DOFade(0, 1);
    co_await WaitForSeconds(1);
    sound->Play(sound->scoreCalculate);
    // The counter counts up to the wallet as it is now (the gem offer may have changed it since the
    // menu started), from what it held before this prize.
    const int wallet = PrefsKeys::GemsTotal.Get();
    ourGems = wallet - uncounted_;
    uncounted_ = 0;
    Tween::To(
        this, [this] { return ourGems; }, [this](int v) { ourGems = v; }, wallet, 0.5f)
        .OnUpdate([this] { ShowCount(); });
    if (spinScreen) {
        spinScreen->SetActive(false);
        for (int i : {0, 1})
            if (GameObject* panel = Child(spinScreen, i)) panel->transform()->SetLocalScale({0, 0, 0});
    }
}

// ---- the daily time ----

void FortuneWheelManager::ShowCount() {
    if (Text* count = TextOf(Child(gembar, 1))) count->text = std::to_string(ourGems);
}

void FortuneWheelManager::GetReward() {
    PrefsKeys::SavedDate.Set(DateTime::Now().AddMinutes(1440));
    // A congratulation stopped here would never count its prize, nor clear its prize line: the counter
    // shows the prize at once and the line fades, so that it does not stand over the next spin.
    if (uncounted_ > 0) {
        ourGems = PrefsKeys::GemsTotal.Get();
        uncounted_ = 0;
        ShowCount();
        if (Text* prizeText = TextOf(Child(spinScreen, 3))) {
            DOTween::Kill(prizeText);
            prizeText->DOFade(0, 0.3f);
        }
    }
    StopAllCoroutines();
    StartCoroutine(CheckTimer());
}

// Keeps "ButtonCheck" at 1 while the next daily spin is still ahead and sets it to 0 when the time
// has come. A due time already past sets 0 at once, without a wait.
Routine FortuneWheelManager::CheckTimer() {
    const std::optional<DateTime> due = PrefsKeys::SavedDate.Read();
    if (!due) {
        Debug::LogWarning(
            "FortuneWheelManager: the stored \"SavedDate\" is not a date; the daily spin time is "
            "not counted");
        co_return;
    }
    TimeSpan left = *due - DateTime::Now();
    Debug::Log(Number(left.TotalMinutes()));
    if (left.TotalMilliseconds() <= 0) {
        Debug::Log("no");
        PrefsKeys::ButtonCheck.Set(0);
        co_return;
    }
    if (PrefsKeys::ButtonCheck.Get() != 0) {
        Debug::Log("yes");
    } else {
        co_await WaitForSeconds(0.6f);
        PrefsKeys::ButtonCheck.Set(1);
    }
    while (left.TotalMilliseconds() > 0) {
        // Taken from the clock on each pass instead of counting seconds down, so that late
        // wake-ups do not add up. The last pass can log a time at or below zero, and its wait
        // delays the end by one more second.
        left = *due - DateTime::Now();
        Debug::Log(std::to_string(left.Hours()) + ":" + std::to_string(left.Minutes()) + ":" +
                   std::to_string(left.Seconds()));
        co_await WaitForSeconds(1);
    }
    PrefsKeys::ButtonCheck.Set(0);
    Debug::Log("The daily spin is due");
}

void FortuneWheelManager::SpinPanelOn(Ref<GameObject> popup) {
    // Once "DailySpin" is stored the popup is no longer opened from here; a null popup is ignored
    // as well.
    if (PrefsKeys::DailySpin.Present() || !popup) return;
    popup->transform()->DOScale(1.0f, 0.5f).SetEase(Ease::OutBack);
    if (Transform* parent = popup->transform()->parent())
        if (auto* image = parent->gameObject()->GetComponent<Image>()) image->SetEnabled(true);
}
