// "Save the look": the reward screen's button keeps a picture of the finished bride in the player's
// pictures folder. After a match the picture shows both brides side by side under the result banner,
// as they stood when the opponent came in; the scene itself does not move. A picture that cannot be
// written (a full disk, a folder that cannot be made) leaves no file behind, and a note under the
// button tells the player.
#include <system_error>

#include "Scripts/DressUp_Scene.h"
#include "Scripts/DressUp_Scene_Rig.h"
#include "Scripts/SoundManager.h"
#include "core/log.h"
#include "render/screenshot.h"
#include "services/saved_pictures.h"

namespace {
constexpr const char* kNotSaved = "THE LOOK WAS NOT SAVED";

// The note under the save button, or its text (null when the scene has none).
GameObject* Below(GameObject* rewardScreen, std::string_view path) {
    Transform* node = rewardScreen ? rewardScreen->transform()->Find(path) : nullptr;
    return node ? node->gameObject() : nullptr;
}
}  // namespace

void DressUp_Scene::SaveLook() {
    if (!ready_) return;
    SoundManager::Instance()->Play(SoundManager::Instance()->rewardiconAppear);
    GameObject* note = Below(rewardScreen, "SaveLook/Note");
    auto failed = [this, note](const std::string& error) {
        Debug::LogError("The look was not saved: " + error);
        DressUpRig::SetText(Below(rewardScreen, "SaveLook/Note/Text"), kNotSaved);
        DressUpRig::SetActive(note, true);
    };
    std::string error;
    const auto file = SavedPictures::NewFile("Bridal look", error);
    if (!file) return failed(error);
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
    if (!saved) {
        std::error_code ec;
        std::filesystem::remove(*file, ec);  // the name kept for the picture, when nothing was written
        return failed(error);
    }
    Debug::Log("Look saved: " + file->string());
    DressUpRig::SetActive(note, false);
}
