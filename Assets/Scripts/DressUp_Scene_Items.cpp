// Outfit and jewellery items (and hair, bindi, nose ring, maang tikka, which count as makeup): a tap
// records the item, dresses the player's layer and starts the category's routine, which fills the
// player's layer with the tapped item and the opponent's with a random item of the same category.
//
// Every category follows the lehenga's steps; the table below gives what differs per category.
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "Scripts/DressUp_Scene.h"
#include "Scripts/DressUp_Scene_Categories.h"
#include "Scripts/SoundManager.h"
#include "core/random.h"
#include "render/sprite_renderer.h"
#include "resources/resources.h"
#include "tween/tween.h"
#include "ui/button.h"

using namespace DressUpRig;

namespace {

// A tween of the player's layer: none, a uniform or one-axis scale, or a fade of the sprite's alpha.
struct LayerTween {
    enum Kind { None, Scale, ScaleX, ScaleY, Fade };
    Kind kind = None;
    float to = 0.0f;
    float duration = 0.0f;
    std::optional<Ease> ease;  // none: the tween system's default ease
};

constexpr LayerTween PreScale(float to) {
    return {LayerTween::Scale, to, 0.1f, Ease::Linear};
}
constexpr LayerTween PreScaleX(float to) {
    return {LayerTween::ScaleX, to, 0.1f, Ease::Linear};
}
constexpr LayerTween PreScaleY(float to) {
    return {LayerTween::ScaleY, to, 0.1f, Ease::Linear};
}
constexpr LayerTween Scale(float to, Ease ease) {
    return {LayerTween::Scale, to, 0.7f, ease};
}
constexpr LayerTween ScaleX(float to) {
    return {LayerTween::ScaleX, to, 0.7f, Ease::OutBack};
}
constexpr LayerTween ScaleY(float to) {
    return {LayerTween::ScaleY, to, 0.7f, Ease::OutBack};
}
constexpr LayerTween Fade(float to, float duration) {
    return {LayerTween::Fade, to, duration, std::nullopt};
}

void Play(GameObject* layer, const LayerTween& tween) {
    if (!layer || tween.kind == LayerTween::None) return;
    Tweener handle;
    switch (tween.kind) {
        case LayerTween::Scale:
            handle = layer->transform()->DOScale(tween.to, tween.duration);
            break;
        case LayerTween::ScaleX:
            handle = layer->transform()->DOScaleX(tween.to, tween.duration);
            break;
        case LayerTween::ScaleY:
            handle = layer->transform()->DOScaleY(tween.to, tween.duration);
            break;
        case LayerTween::Fade:
            handle = Renderer(layer)->DOFade(tween.to, tween.duration);
            break;
        case LayerTween::None:
            break;
    }
    if (tween.ease) handle.SetEase(*tween.ease);
}

// What a tap of the category takes off: the choice in another category, optionally the player's layer
// of that category, and the tick of its category button.
struct Exclusion {
    const Category* category;
    bool playerLayerOff;
    int list;  // 0 the dress-up list, 1 the makeup list
    int button;
    float tickDuration;
};

struct Checklist {
    int group = -1, row = -1;
};

}  // namespace

struct ItemCategory {
    const Category& category;
    int DressUp_Scene::*counter = &DressUp_Scene::dressupcounter;
    LayerTween preTween{};
    std::vector<Exclusion> excludes{};
    Checklist checklist{};
    float wait = 0.1f;
    LayerTween mainTween{};
    bool eventPicks = false;  // the opponent's N is 11 to 19 in a wedding event (else always 1 to 9)
    bool burst = true;        // else `actionCompleted` plays first and no sparkle follows
};

namespace {

constexpr float kDressRest = 1.030147f;

const ItemCategory kLehengaItems{
    .category = Categories::Lehenga,
    .preTween = PreScale(1.08f),
    .excludes = {{&Categories::Frock, false, 0, 1, 0.0f}, {&Categories::Saree, false, 0, 2, 0.0f}},
    .mainTween = Scale(kDressRest, Ease::OutQuart),
    .eventPicks = true};
const ItemCategory kFrockItems{
    .category = Categories::Frock,
    .preTween = PreScale(1.1f),
    .excludes = {{&Categories::Lehenga, false, 0, 0, 0.0f}, {&Categories::Saree, false, 0, 2, 0.0f}},
    .mainTween = Scale(1.0f, Ease::OutBack)};
const ItemCategory kSareeItems{
    .category = Categories::Saree,
    .preTween = PreScale(1.08f),
    .excludes = {{&Categories::Lehenga, false, 0, 0, 0.0f}, {&Categories::Frock, false, 0, 1, 0.0f}},
    .mainTween = Scale(kDressRest, Ease::OutQuart),
    .eventPicks = true};
const ItemCategory kHeelsItems{.category = Categories::Heels,
                               .preTween = PreScale(1.1f),
                               .checklist = {0, 1},
                               .mainTween = Scale(1.0f, Ease::OutBack),
                               .eventPicks = true};
const ItemCategory kMehndiItems{.category = Categories::Mehndi,
                                .preTween = Fade(0.0f, 0.3f),
                                .checklist = {1, 3},
                                .wait = 0.3f,
                                .mainTween = Fade(1.0f, 0.5f),
                                .burst = false};
const ItemCategory kBanglesItems{.category = Categories::Bangles,
                                 .preTween = PreScale(1.1f),
                                 .checklist = {1, 0},
                                 .mainTween = Scale(1.0f, Ease::OutBack),
                                 .eventPicks = true,
                                 .burst = false};
const ItemCategory kGanaItems{.category = Categories::Gana,
                              .preTween = PreScaleY(0.0f),
                              .checklist = {2, 2},
                              .mainTween = ScaleY(1.0f)};
const ItemCategory kBagItems{.category = Categories::Bag,
                             .preTween = PreScaleY(0.0f),
                             .checklist = {2, 0},
                             .mainTween = ScaleY(1.0f),
                             .eventPicks = true};
const ItemCategory kHaarItems{.category = Categories::Haar,
                              .preTween = PreScaleY(0.0f),
                              .checklist = {2, 1},
                              .mainTween = ScaleY(1.0f)};
const ItemCategory kDupattaItems{
    .category = Categories::Dupatta, .preTween = PreScaleY(0.0f), .mainTween = ScaleY(1.0f)};
const ItemCategory kMangalSutarItems{
    .category = Categories::MangalSutar, .preTween = PreScaleY(0.0f), .mainTween = ScaleY(1.0f)};
const ItemCategory kEarringsItems{.category = Categories::Earrings,
                                  .preTween = PreScaleY(0.0f),
                                  .checklist = {1, 1},
                                  .mainTween = ScaleY(0.2272399f),
                                  .eventPicks = true};
const ItemCategory kNecklaceItems{.category = Categories::Necklace,
                                  .preTween = PreScaleY(0.0f),
                                  .checklist = {1, 2},
                                  .mainTween = ScaleY(0.2820955f),
                                  .eventPicks = true};
const ItemCategory kBindiItems{.category = Categories::Bindi,
                               .counter = &DressUp_Scene::makeupcounter,
                               .preTween = PreScale(0.0f),
                               .excludes = {{&Categories::MangTikka, true, 1, 9, 0.5f}},
                               .mainTween = Scale(0.3596956f, Ease::OutBack),
                               .eventPicks = true};
const ItemCategory kHairItems{.category = Categories::Hair,
                              .counter = &DressUp_Scene::makeupcounter,
                              .mainTween = Scale(0.223661f, Ease::OutBack),
                              .eventPicks = true};
const ItemCategory kNoseRingItems{.category = Categories::NoseRing,
                                  .counter = &DressUp_Scene::makeupcounter,
                                  .preTween = PreScaleX(0.0f),
                                  .mainTween = ScaleX(0.1992516f),
                                  .eventPicks = true};
const ItemCategory kMangTikkaItems{.category = Categories::MangTikka,
                                   .counter = &DressUp_Scene::makeupcounter,
                                   .preTween = PreScaleY(0.0f),
                                   .excludes = {{&Categories::Bindi, true, 1, 10, 0.5f}},
                                   .mainTween = ScaleY(0.2852646f)};

// The item family listed by the panel of that name; null for the panels of other taps.
const ItemCategory* PanelCategory(std::string_view panel) {
    static const ItemCategory* const kPanels[] = {
        &kLehengaItems,  &kFrockItems, &kSareeItems, &kHeelsItems,    &kMehndiItems,      &kBanglesItems,
        &kGanaItems,     &kBagItems,   &kHaarItems,  &kDupattaItems,  &kMangalSutarItems, &kEarringsItems,
        &kNecklaceItems, &kBindiItems, &kHairItems,  &kNoseRingItems, &kMangTikkaItems};
    for (const ItemCategory* items : kPanels)
        if (items->category.name == panel) return items;
    return nullptr;
}

}  // namespace

void DressUp_Scene::TapItem(const ItemCategory& items, Routine (DressUp_Scene::*procedure)()) {
    if (!TakeTap(clicked)) return;
    SoundManager::Instance()->Play(SoundManager::Instance()->bottomPanelBtns);
    ItemName = clicked->name();
    GameManager::Instance()->*items.category.field = ItemName;
    // The item shows after the category's wait: its pictures are made ready meanwhile.
    for (const RigSlot& slot : items.category.slots) WarmUpPicture(Picture(slot, ItemName));
    StartCoroutine((this->*procedure)());
    PopTick();
    for (const RigSlot& slot : items.category.slots) Play(Layer(charObj, slot), items.preTween);
    Highlight(clicked, "Panels/UnselectedDown", "Panels/SelectedDown");
    for (const Exclusion& excluded : items.excludes) {
        GameManager::Instance()->*excluded.category->field = std::nullopt;
        if (excluded.playerLayerOff) ShowLayers(charObj, *excluded.category, false);
        if (GameObject* tick = CategoryTick(excluded.list, excluded.button))
            tick->transform()->DOScale(0.0f, excluded.tickDuration).SetEase(Ease::InBack);
    }
    if (items.checklist.group >= 0) MarkChecklist(items.checklist.group, items.checklist.row);
    this->*items.counter += 1;
    submit_btn_appear();
}

namespace {
// The item buttons of a panel, by name (they are named after their pictures).
std::vector<std::string> PanelItems(GameObject* panel) {
    std::vector<std::string> items;
    std::vector<Transform*> open{panel->transform()};
    while (!open.empty()) {
        Transform* t = open.back();
        open.pop_back();
        for (Transform* child : t->children()) open.push_back(child);
        const std::string& item = t->gameObject()->name();
        if (t->gameObject()->GetComponent<Button>() && !item.starts_with("Remove_")) items.push_back(item);
    }
    return items;
}
}  // namespace

void DressUp_Scene::WarmUpPanel(GameObject* panel) {
    WarmUpPictures(panel);
    if (!panel) return;
    // A skin-tone or background tap shows its pictures in the tap's frame: they are made ready for
    // every item of the panel. (An outfit item shows after its wait, made ready at the tap.)
    const Category& tones = Categories::FacePowder;
    static const std::map<std::string_view, std::vector<std::string>> kFolders{
        {tones.name, {Folder(*tones.slots.begin()), Folder(*(tones.slots.begin() + 1))}}, {"BG", {"BG/"}}};
    // The sparkle of a tap is shaped on what it puts on the player (a face, eye shadow, lips, an
    // outfit item): each item's shape is made on a worker while the panel opens, so that the burst
    // reads no picture in its frame.
    static const std::map<std::string_view, std::string> kShapes{
        {tones.name, Folder(tones.slots.front())},
        {Categories::EyeShadow.name, Folder(Categories::EyeShadow.slots.front())},
        {Categories::LipStick.name, Folder(Categories::LipStick.slots.front())}};
    const ItemCategory* items = PanelCategory(panel->name());
    const auto shaped = kShapes.find(panel->name());
    const std::string shapes = shaped != kShapes.end() ? shaped->second
                               : items && items->burst ? Folder(items->category.slots.front())
                                                       : "";
    const auto found = kFolders.find(panel->name());
    for (const std::string& item : PanelItems(panel)) {
        if (found != kFolders.end())
            for (const std::string& folder : found->second) WarmUpPicture(folder + item);
        if (shapes.empty()) continue;
        if (std::shared_ptr<Texture> shape = PrefetchShape(shapes + item)) shapesAhead_.push_back(shape);
    }
}

void DressUp_Scene::ForgetPrefetchedShapes() {
    if (shapesAhead_.empty()) return;
    // The shape under the sparkle is left to it: the burst gives it back when it ends.
    const GameObject* sparkle = Child(ParticlesObject, 1);
    const ParticleSystem* burst = sparkle ? sparkle->GetComponent<ParticleSystem>() : nullptr;
    const SpriteRenderer* shaped = burst ? burst->shapeSpriteRenderer.get() : nullptr;
    const Texture* kept = shaped && shaped->sprite ? shaped->sprite->texture() : nullptr;
    for (const std::weak_ptr<Texture>& asked : shapesAhead_)
        if (const std::shared_ptr<Texture> shape = asked.lock(); shape && shape.get() != kept)
            shape->ForgetOpaqueMask();
    shapesAhead_.clear();
}

Routine DressUp_Scene::ItemProcedure(const ItemCategory& items, std::string item) {
    if (!ready_) co_return;
    const Category& category = items.category;
    // The burst is shaped on the new picture after the wait; its shape is made meanwhile (when the
    // panel's opening has not made it yet).
    if (items.burst) PrefetchShape(Picture(category.slots.front(), item));
    co_await WaitForSeconds(items.wait);

    for (GameObject* character : {charObj.get(), randomChar.get()}) ShowLayers(character, category, true);
    if (category.dress) {
        for (GameObject* character : {charObj.get(), randomChar.get()})
            for (const Category* other : Categories::kAll)
                if (other->dress && other != &category) ShowLayers(character, *other, false);
        SetActive(Layer(charObj, kDefaultOutfit), false);
    }
    if (!items.burst) SoundManager::Instance()->Play(SoundManager::Instance()->actionCompleted);

    for (const RigSlot& slot : category.slots) Play(Layer(charObj, slot), items.mainTween);

    const bool event = items.eventPicks && GameManager::Instance()->GameCategory == "Event";
    for (const RigSlot& slot : category.slots) {
        SetSprite(Layer(charObj, slot), Picture(slot, item));
        const int n = event ? Random::RangeInclusive(11, 19) : Random::RangeInclusive(1, 9);
        SetSprite(Layer(randomChar, slot), Picture(slot, category.prefix + std::to_string(n)));
    }

    if (items.burst) {
        ShapeSparkle(Renderer(Layer(charObj, category.slots.front())));
        SoundManager::Instance()->Play(SoundManager::Instance()->actionCompleted);
        PlaySparkle();
    }
}

// The named taps and routines bound by the item buttons. Each routine takes the item name when it is
// started, so a later tap does not change what an earlier routine loads.
void DressUp_Scene::Lehenga() {
    TapItem(kLehengaItems, &DressUp_Scene::LehengaProcedure);
}
Routine DressUp_Scene::LehengaProcedure() {
    return ItemProcedure(kLehengaItems, ItemName);
}
void DressUp_Scene::Frock() {
    TapItem(kFrockItems, &DressUp_Scene::FrockProcedure);
}
Routine DressUp_Scene::FrockProcedure() {
    return ItemProcedure(kFrockItems, ItemName);
}
void DressUp_Scene::Saree() {
    TapItem(kSareeItems, &DressUp_Scene::SareeProcedure);
}
Routine DressUp_Scene::SareeProcedure() {
    return ItemProcedure(kSareeItems, ItemName);
}
void DressUp_Scene::Heels() {
    TapItem(kHeelsItems, &DressUp_Scene::HeelsProcedure);
}
Routine DressUp_Scene::HeelsProcedure() {
    return ItemProcedure(kHeelsItems, ItemName);
}
void DressUp_Scene::Mehndi() {
    TapItem(kMehndiItems, &DressUp_Scene::MehndiProcedure);
}
Routine DressUp_Scene::MehndiProcedure() {
    return ItemProcedure(kMehndiItems, ItemName);
}
void DressUp_Scene::Bangles() {
    TapItem(kBanglesItems, &DressUp_Scene::BanglesProcedure);
}
Routine DressUp_Scene::BanglesProcedure() {
    return ItemProcedure(kBanglesItems, ItemName);
}
void DressUp_Scene::Gana() {
    TapItem(kGanaItems, &DressUp_Scene::GanaProcedure);
}
Routine DressUp_Scene::GanaProcedure() {
    return ItemProcedure(kGanaItems, ItemName);
}
void DressUp_Scene::Bags() {
    TapItem(kBagItems, &DressUp_Scene::BagsProcedure);
}
Routine DressUp_Scene::BagsProcedure() {
    return ItemProcedure(kBagItems, ItemName);
}
void DressUp_Scene::Haar() {
    TapItem(kHaarItems, &DressUp_Scene::HaarProcedure);
}
Routine DressUp_Scene::HaarProcedure() {
    return ItemProcedure(kHaarItems, ItemName);
}
void DressUp_Scene::Dupatta() {
    TapItem(kDupattaItems, &DressUp_Scene::DupattaProcedure);
}
Routine DressUp_Scene::DupattaProcedure() {
    return ItemProcedure(kDupattaItems, ItemName);
}
void DressUp_Scene::MangalSutar() {
    TapItem(kMangalSutarItems, &DressUp_Scene::MangalSutarProcedure);
}
Routine DressUp_Scene::MangalSutarProcedure() {
    return ItemProcedure(kMangalSutarItems, ItemName);
}
void DressUp_Scene::Earrings() {
    TapItem(kEarringsItems, &DressUp_Scene::EarringsProcedure);
}
Routine DressUp_Scene::EarringsProcedure() {
    return ItemProcedure(kEarringsItems, ItemName);
}
void DressUp_Scene::Necklace() {
    TapItem(kNecklaceItems, &DressUp_Scene::NecklaceProcedure);
}
Routine DressUp_Scene::NecklaceProcedure() {
    return ItemProcedure(kNecklaceItems, ItemName);
}
void DressUp_Scene::Bindi() {
    TapItem(kBindiItems, &DressUp_Scene::BindiProcedure);
}
Routine DressUp_Scene::BindiProcedure() {
    return ItemProcedure(kBindiItems, ItemName);
}
void DressUp_Scene::Hair() {
    TapItem(kHairItems, &DressUp_Scene::HairProcedure);
}
Routine DressUp_Scene::HairProcedure() {
    return ItemProcedure(kHairItems, ItemName);
}
void DressUp_Scene::NoseRing() {
    TapItem(kNoseRingItems, &DressUp_Scene::NoseRingProcedure);
}
Routine DressUp_Scene::NoseRingProcedure() {
    return ItemProcedure(kNoseRingItems, ItemName);
}
void DressUp_Scene::MangTikka() {
    TapItem(kMangTikkaItems, &DressUp_Scene::MangTikkaProcedure);
}
Routine DressUp_Scene::MangTikkaProcedure() {
    return ItemProcedure(kMangTikkaItems, ItemName);
}
