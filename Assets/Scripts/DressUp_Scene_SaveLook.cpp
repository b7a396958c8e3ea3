// "Save the look": the reward screen's button keeps a picture of the finished bride in the player's
// pictures folder. After a match the picture shows both brides side by side under the result banner,
// as they stood when the opponent came in; the scene itself does not move.
#include "Scripts/DressUp_Scene.h"
#include "Scripts/SoundManager.h"
#include "core/log.h"
#include "render/screenshot.h"
#include "services/saved_pictures.h"

void DressUp_Scene::SaveLook() {
    if (!ready_) return;
    SoundManager::Instance()->Play(SoundManager::Instance()->rewardiconAppear);
    std::string error;
    const auto file = SavedPictures::NewFile("Bridal look", error);
    if (!file) {
        Debug::LogError("The look was not saved: " + error);
        return;
    }
    // After a match both brides pose for the picture, the player left and the opponent right.
    Transform* player = charObj->transform();
    Transform* opponent = randomChar->transform();
    const Vector3 playerAt = player->localPosition(), opponentAt = opponent->localPosition();
    if (VS) {
        player->SetLocalPosition({-2.39f, 5.5f, 0});
        opponent->SetLocalPosition({2.48f, 5.5f, 0});
    }
    const bool saved = Screenshot::WriteWorld(file->string(), error);
    player->SetLocalPosition(playerAt);
    opponent->SetLocalPosition(opponentAt);
    if (saved)
        Debug::Log("Look saved: " + file->string());
    else
        Debug::LogError("The look was not saved: " + error);
}
