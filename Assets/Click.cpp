/*
 * Routes a tap to whichever controller the scene holds, looked up afresh each time.
 */
#include "Click.h"

#include "LeftRightMiniGame.h"
#include "LeftRightMiniGame1.h"
#include "MiniGameScene.h"
#include "Scripts/PrefsKeys.h"
#include "core/reflection.h"

BD_REGISTER_COMPONENT(Click) {}

void Click::OnMouseDown() {
    GameObject* option = MiniGameScene::Child(gameObject(), 0);
    if (auto* game = FindObjectOfType<LeftRightMiniGame>()) {
        // The two methods advance separate turn counters, so Flag must pick the one of the running
        // stage.
        if (game->Flag == "Dress")
            game->ButtonClick(option);
        else
            game->ButtonClickMaekup(option);
        MiniGameScene::PlaySource("s_btn");
    } else if (auto* reduced = FindObjectOfType<LeftRightMiniGame1>()) {
        reduced->ButtonClick(option);
    }
    PrefsKeys::adss.Set(PrefsKeys::adss.Get() + 1);
}
