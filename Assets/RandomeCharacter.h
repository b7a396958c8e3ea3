#pragma once
// RandomeCharacter: the two name plates of the versus match, filled when the scene starts. The player's
// plate shows her avatar ("Avatars/" + GameManager::avatar, "Avatars/Avatar_1" when none was chosen) on
// child 1 of the parent of the parent of `ourChar` and her stored name ("You" when none) on child 0 of
// `ourChar`; the opponent's plate shows "Avatars/Avatar_" + a number from 1 to 11 on child 1 of
// `randomChar` and an entry from 1 to 9 of RandomChar_Name on child 0 of child 0 of child 0 of
// `randomChar`.
#include <string>
#include <vector>

#include "core/component.h"
#include "core/game_object.h"
#include "core/ref.h"

class RandomeCharacter : public Component {
  public:
    Ref<GameObject> randomChar;                // the opponent's name plate
    Ref<GameObject> ourChar;                   // the player's name plate
    std::vector<std::string> RandomChar_Name;  // entries 1 to 9 are used (at least 10 entries)

    void Start() override;
};
