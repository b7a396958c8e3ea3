/*
 * Converts between script coordinates and the engine's, and answers layout queries as JSON. Both
 * conversions read the screen height at the time of the call.
 */
#include "app/scenario_layout.h"

#include "app/scenario_input.h"
#include "app/test_ad_overlay.h"
#include "core/engine.h"
#include "core/game_object.h"
#include "core/json.h"
#include "render/screen.h"
#include "ui/button.h"
#include "ui/ui_driver.h"

// On a screen 960 high, script y 100 becomes 860.
Vector2 ScriptPoint(float x, float y) {
    return {x, static_cast<float>(Screen::height()) - y};
}

Json ScriptRect(const std::optional<Rect>& r) {
    if (!r) return nullptr;
    // The top edge in script terms is the height minus yMax: on a screen 960 high, a rectangle
    // with y 100 and height 50 has yMax 150 and prints 810.
    return Json::array({r->x, static_cast<float>(Screen::height()) - r->yMax(), r->width, r->height});
}

void AddLayoutCommands(ScenarioPlayer::CommandTable& commands, std::function<void(const Json&)> print) {
    commands["hit?"] = [print](const std::string& args) {
        const auto v = ScriptNumbers(args, 2, "hit? X Y");
        const Vector2 at = ScriptPoint(v[0], v[1]);
        // An ad comes before the nodes under it. The ad flag tells a press it takes from one that
        // hits nothing, as both print a null hit.
        if (TestAdOverlay::Takes(at)) {
            print(Json{{"hit", nullptr}, {"ad", true}});
            return;
        }
        GameObject* receiver = UiDriver::PressReceiver(at);
        print(Json{{"hit", receiver ? Json(receiver->Path()) : Json(nullptr)}, {"ad", false}});
    };
    commands["buttons?"] = [print](const std::string&) {
        Json buttons = Json::array();
        Engine::Instance().ForEachObject(true, [&](GameObject* go) {
            const Button* button = go->GetComponent<Button>();
            // Returning true passes over this object and goes on with the walk.
            if (!button || !go->activeInHierarchy()) return true;
            buttons.push_back(Json{{"path", go->Path()},
                                   {"enabled", button->enabled() && button->IsInteractable()},
                                   {"screenRect", ScriptRect(UiDriver::ScreenRect(go))},
                                   {"visibleRect", ScriptRect(UiDriver::VisibleScreenRect(go))}});
            return true;
        });
        print(Json{{"buttons", buttons}});
    };
}
