/*
 * Update draws the time, subtracts the frame's length, and then tests for the end. The first-frame
 * pause comes last, so the start value is on screen before the countdown halts.
 */
#include "Timmer_Script.h"

#include "Scripts/DressUp_Scene.h"
#include "core/reflection.h"
#include "core/time.h"

BD_REGISTER_COMPONENT(Timmer_Script) {
    r.Field("remainingTime", &Timmer_Script::remainingTime);
    r.Field("timertext", &Timmer_Script::timertext);
    r.Field("canPlayTimer", &Timmer_Script::canPlayTimer);
    r.Field("isFirstFrame", &Timmer_Script::isFirstFrame);
}

void Timmer_Script::Start() {
    instance = this;
}

void Timmer_Script::OnDestroy() {
    if (instance == this) instance = nullptr;
}

std::string Timmer_Script::Display(float seconds) {
    const int s = static_cast<int>(seconds);  // truncated toward zero
    // The leading zero is fixed text: 75 s gives 75 / 60 = 1 minute and 15 left over, shown as
    // 01:15.
    return "0" + std::to_string(s / 60) + ":" + std::to_string(s % 60 / 10) + std::to_string(s % 60 % 10);
}

void Timmer_Script::Update() {
    if (!canPlayTimer) return;
    if (timertext) timertext->text = Display(remainingTime);
    // The last step can end below zero; the next running frame puts it back to 0.
    if (remainingTime > 0)
        remainingTime -= Time::deltaTime;
    else
        remainingTime = 0;
    // Stays true after the end, so the color and the flag are set again on each running frame.
    if (static_cast<int>(remainingTime) <= 0) {
        if (timertext) timertext->color = Color{1, 0, 0, 1};
        if (DressUp_Scene::instance) DressUp_Scene::instance->timer = true;
    }
    if (isFirstFrame) {
        canPlayTimer = false;
        isFirstFrame = false;
    }
}
