/*
 * Fills both versus plates in one pass at Start, taking the avatar from the GameManager record and
 * the player's name from the stored preferences. Each plate is handled separately, so leaving one
 * unset does not stop the other. Texts and pictures are reached by child position, so reordering a
 * plate's children changes what gets written.
 */
#include "RandomeCharacter.h"

#include "Script/Utility/GameManager.h"
#include "Scripts/DressUp_Scene_Rig.h"
#include "Scripts/PrefsKeys.h"
#include "core/log.h"
#include "core/random.h"
#include "core/reflection.h"

BD_REGISTER_COMPONENT(RandomeCharacter) {
    r.Field("randomChar", &RandomeCharacter::randomChar);
    r.Field("ourChar", &RandomeCharacter::ourChar);
    r.Field("RandomChar_Name", &RandomeCharacter::RandomChar_Name);
}

using namespace DressUpRig;

void RandomeCharacter::Start() {
    if (ourChar) {
        const GameManager::Name& avatar = GameManager::Instance()->avatar;
        if (!avatar) Debug::Log("NotSelectedAvatar");
        // The first parent is tested before the second is asked for, so an `ourChar` at the root
        // gives a null plate here, not a null dereference.
        Transform* plate =
            ourChar->transform()->parent() ? ourChar->transform()->parent()->parent() : nullptr;
        SetSprite(plate ? Child(plate->gameObject(), 1) : nullptr, "Avatars/" + avatar.value_or("Avatar_1"));
        // A player who never typed a name is "You" on her plate, as on the way back from the preview.
        const std::string name = PrefsKeys::PlayerName.Get();
        SetText(Child(ourChar, 0), name.empty() ? "You" : name);
    }
    if (randomChar) {
        SetSprite(Child(randomChar, 1), "Avatars/Avatar_" + std::to_string(Random::RangeInclusive(1, 11)));
        // The highest index drawn below is 9, hence ten entries. The portrait is already set by
        // now, so a short list costs the opponent only her random name.
        if (RandomChar_Name.size() < 10) {
            Debug::LogError("RandomeCharacter: RandomChar_Name needs at least 10 names, has " +
                            std::to_string(RandomChar_Name.size()) + "; the opponent keeps her plate's name");
            return;
        }
        // Entry 0 is never drawn: k = 1 reads the second name and k = 9 the tenth.
        const int k = Random::RangeInclusive(1, 9);
        SetText(Child(Child(Child(randomChar, 0), 0), 0), RandomChar_Name[static_cast<size_t>(k)]);
    }
}
