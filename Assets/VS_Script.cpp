#include "VS_Script.h"

#include <string>

#include "Script/Utility/GameManager.h"
#include "Scripts/DressUp_Scene_Categories.h"
#include "core/random.h"
#include "core/reflection.h"

BD_REGISTER_COMPONENT(VS_Script) {
    r.Field("ourChar", &VS_Script::ourChar);
    r.Field("randomChar", &VS_Script::randomChar);
    r.Method("RandomeCharacter", &VS_Script::RandomeCharacter);
}

using namespace DressUpRig;

void VS_Script::Start() {
    if (!ourChar) return;
    const GameManager* game = GameManager::Instance();
    // Every category the figure shows, as the player chose it (a category without a choice shows no
    // picture: its bare folder is none).
    for (const Category* shown :
         {&Categories::Lehenga, &Categories::Frock, &Categories::Saree, &Categories::Heels,
          &Categories::Mehndi, &Categories::Bangles, &Categories::Gana, &Categories::Bag, &Categories::Haar,
          &Categories::Dupatta, &Categories::MangalSutar})
        PutOn(ourChar, *shown, (game->*shown->field).value_or(""));
}

void VS_Script::RandomeCharacter() {
    if (!randomChar) return;
    // One dress with its matching piece, then the rest of the outfit, each numbered 1 to 9.
    const int d = Random::RangeInclusive(3, 6);
    if (d <= 4) {
        PutOnNumbered(randomChar, Categories::Lehenga, 1, 9);
        PutOnNumbered(randomChar, Categories::Mehndi, 1, 9);
    } else if (d == 5) {
        PutOnNumbered(randomChar, Categories::Saree, 1, 9);
        PutOnNumbered(randomChar, Categories::Bag, 1, 9);
    } else {
        PutOnNumbered(randomChar, Categories::Frock, 1, 9);
        PutOnNumbered(randomChar, Categories::Gana, 1, 9);
    }
    for (const Category* worn : {&Categories::Heels, &Categories::Haar, &Categories::Dupatta,
                                 &Categories::MangalSutar, &Categories::Bangles})
        PutOnNumbered(randomChar, *worn, 1, 9);
}
