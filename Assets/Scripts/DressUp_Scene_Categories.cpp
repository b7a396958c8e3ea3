/*
 * Dresses and undresses a character by walking the slots of a category's table entry. Layer turns
 * each slot into a node and Picture turns it into an art path, so the table decides which nodes
 * change and which folder is read.
 */
#include "Scripts/DressUp_Scene_Categories.h"

#include "core/random.h"

namespace DressUpRig {

const Category* FindCategory(std::string_view name) {
    for (const Category* category : Categories::kAll)
        if (category->name == name) return category;
    return nullptr;
}

GameObject* Layer(GameObject* character, const RigSlot& slot) {
    // The negative markers must be sorted out first, because the last line takes `layer` as a
    // layer index. Mehndi's first slot ends at kMehndi under kLeftHand; Saree's, with child -1,
    // stops at kSaree.
    if (slot.layer == kFaceSlot) return character;
    if (slot.layer == kBodySlot) return Body(character);
    return slot.child < 0 ? Layer(character, slot.layer) : Layer(character, slot.layer, slot.child);
}

std::string Folder(const RigSlot& slot) {
    return kRoot + slot.folder;
}

std::string Picture(const RigSlot& slot, std::string_view item) {
    return Folder(slot) + std::string(item);
}

void PutOn(GameObject* character, const Category& category, std::string_view item) {
    for (const RigSlot& slot : category.slots) SetSprite(Layer(character, slot), Picture(slot, item));
}

void PutOnNumbered(GameObject* character, const Category& category, int lowest, int highest) {
    for (const RigSlot& slot : category.slots)
        SetSprite(Layer(character, slot),
                  Picture(slot, category.prefix + std::to_string(Random::RangeInclusive(lowest, highest))));
}

void ShowLayers(GameObject* character, const Category& category, bool shown) {
    for (const RigSlot& slot : category.slots) SetSpriteEnabled(Layer(character, slot), shown);
}

// Changes only the sprites: the choice held in the category's GameManager field stays as it was.
void TakeOff(GameObject* character, const Category& category) {
    for (const RigSlot& slot : category.slots) {
        if (slot.restPicture)
            SetSprite(Layer(character, slot), Picture(slot, slot.restPicture));
        else
            SetSpriteEnabled(Layer(character, slot), false);
    }
}

}  // namespace DressUpRig
