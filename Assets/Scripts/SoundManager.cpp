#include "Scripts/SoundManager.h"

#include "Scripts/PrefsKeys.h"
#include "Scripts/SilentStandIn.h"
#include "core/game_object.h"
#include "core/reflection.h"

BD_REGISTER_COMPONENT(SoundManager) {
    r.Field("source", &SoundManager::source);
    r.Field("sourceForLoop", &SoundManager::sourceForLoop);
    r.Field("profilepanelAppear", &SoundManager::profilepanelAppear);
    r.Field("profilepanelDisappear", &SoundManager::profilepanelDisappear);
    r.Field("playbtnAppear", &SoundManager::playbtnAppear);
    r.Field("playbtn", &SoundManager::playbtn);
    r.Field("bottomBtnsinMainMenu", &SoundManager::bottomBtnsinMainMenu);
    r.Field("profileBtn", &SoundManager::profileBtn);
    r.Field("selectionPanelsAppear", &SoundManager::selectionPanelsAppear);
    r.Field("vscharsCollide", &SoundManager::vscharsCollide);
    r.Field("vsScreensMerge", &SoundManager::vsScreensMerge);
    r.Field("modeSelection", &SoundManager::modeSelection);
    r.Field("logoApear", &SoundManager::logoApear);
    r.Field("leftIcons", &SoundManager::leftIcons);
    r.Field("rightIcons", &SoundManager::rightIcons);
    r.Field("avatarSelection", &SoundManager::avatarSelection);
    r.Field("charAppear", &SoundManager::charAppear);
    r.Field("charZoomIN", &SoundManager::charZoomIN);
    r.Field("claimBtn", &SoundManager::claimBtn);
    r.Field("bottomPanelBtns", &SoundManager::bottomPanelBtns);
    r.Field("actionCompleted", &SoundManager::actionCompleted);
    r.Field("levelUp", &SoundManager::levelUp);
    r.Field("scoreboxAppear", &SoundManager::scoreboxAppear);
    r.Field("scoreboxDisappear", &SoundManager::scoreboxDisappear);
    r.Field("rewardCoinsAppear", &SoundManager::rewardCoinsAppear);
    r.Field("scoreCalculate", &SoundManager::scoreCalculate);
    r.Field("scoreAchieved", &SoundManager::scoreAchieved);
    r.Field("timerAppear", &SoundManager::timerAppear);
    r.Field("timerDisappear", &SoundManager::timerDisappear);
    r.Field("charappearattheEnd", &SoundManager::charappearattheEnd);
    r.Field("vsiconAppear", &SoundManager::vsiconAppear);
    r.Field("currentStatus", &SoundManager::currentStatus);
    r.Field("rewardiconAppear", &SoundManager::rewardiconAppear);
    r.Field("ModeSelectionPanels", &SoundManager::ModeSelectionPanels);
    r.Field("zoomInBtn", &SoundManager::zoomInBtn);
    r.Field("spinSound", &SoundManager::spinSound);
    r.Field("CanPlaySound", &SoundManager::CanPlaySound);
    // Play is overloaded, so the cast picks the one-argument form; a bare &SoundManager::Play
    // would be ambiguous here.
    r.Method("Play", static_cast<void (SoundManager::*)(AudioClip*)>(&SoundManager::Play));
    r.Method("Stop", &SoundManager::Stop);
    r.Method("PlayLoop", &SoundManager::PlayLoop);
    r.Method("StopLoop", &SoundManager::StopLoop);
}

namespace {
// The constexpr constructor lets this be set up at compile time, so it is ready before any code
// runs.
SilentStandIn<SoundManager> g_effectsStandIn("No SoundManager is loaded; sound effects are silent");
}  // namespace

// The result is not null even with no manager loaded, so callers use it without a check.
SoundManager* SoundManager::Instance() {
    return g_effectsStandIn.Get(instance_);
}

void SoundManager::Awake() {
    // The second test lets the kept manager pass if it wakes again, instead of destroying itself.
    if (instance_ && instance_.get() != this) {
        // Every scene brings the sound prefab, so that it can be started on its own; the manager of the
        // run's first scene stays, with its switch as the music button left it, and a later one goes
        // with its whole object (its music switcher included).
        gameObject()->SetActive(false);
        Destroy(gameObject());
        return;
    }
    DontDestroyOnLoad(gameObject());
    instance_ = this;
    g_effectsStandIn.Loaded();
    // Any stored value other than 0 turns the effects on.
    CanPlaySound = PrefsKeys::Sound.Get() != 0;
}

void SoundManager::Play(AudioClip* clip) {
    Play(clip, 1.0f);
}

void SoundManager::PlayClip(AudioClip* SoundManager::*field) {
    SoundManager* manager = Instance();
    manager->Play(manager->*field);
}

void SoundManager::Play(AudioClip* clip, float vol) {
    if (CanPlaySound && source) source->PlayOneShot(clip, vol);
}

// This acts only while CanPlaySound is on, so to cut effects that are already playing, call it
// before clearing the switch.
void SoundManager::Stop(AudioClip* /*clip*/) {
    if (CanPlaySound && source) source->Stop();
}

void SoundManager::PlayLoop(AudioClip* clip) {
    if (CanPlaySound && sourceForLoop) sourceForLoop->PlayOneShot(clip, 1.0f);
}

// The switch is not tested, so a clip started before the effects were turned off can still be
// stopped.
void SoundManager::StopLoop() {
    if (sourceForLoop) sourceForLoop->Stop();
}
