#pragma once
// Timmer_Script: the versus countdown on the timer panel. Every frame while it runs it shows the time
// left as "0" + minutes + ":" + tens of seconds + seconds (30 s shows 00:30, 600 s shows 010:00), then
// counts the frame's time off; from the frame in which less than one second is left the text turns red
// and the play scene's `timer` flag is raised, which starts the opponent's entrance.
//
// The countdown shows its start value for one frame after the scene starts, then waits until the match
// introduction sets canPlayTimer again.
#include "core/component.h"
#include "core/ref.h"
#include "ui/text.h"

class Timmer_Script : public Component {
  public:
    float remainingTime = 30;  // seconds; the scene may configure another start value
    Ref<Text> timertext;
    bool canPlayTimer = true;
    bool isFirstFrame = true;

    // The countdown of the current scene; set when its scene starts.
    static inline Timmer_Script* instance = nullptr;

    void Start() override;
    void OnDestroy() override;
    void Update() override;

    // The text shown for a time left of `seconds`.
    static std::string Display(float seconds);
};
