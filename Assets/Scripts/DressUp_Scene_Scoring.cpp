// The versus scoring: five outfit categories in a fixed order (heels, long necklace, bag, earrings,
// mangalsutra), each scored only when the player chose an item in it. In a scored category both
// layers pop, sparkles fly from each bride's item to her score box, and both totals count up.
#include "Scripts/DressUp_Scene.h"
#include "Scripts/DressUp_Scene_Categories.h"
#include "Scripts/SoundManager.h"
#include "core/random.h"
#include "tween/tween.h"

using namespace DressUpRig;

namespace {
// One row of the scoring. The opponent's points are drawn between theirLowest and theirHighest,
// both included. The scales are absolute targets, not factors, so restScale has to be the layer's
// normal scale or the layer stays resized after its round.
struct ScoredCategory {
    const Category& category;  // scored on its first slot
    int theirLowest, theirHighest;
    float popScale, restScale;
};
// The rows are played in this order. The player draws 10 to 14 against at most 9, so gains at
// least one point more in each scored category; with all five scored the player adds 50 to 70 and
// the opponent 20 to 45.
const ScoredCategory kScored[] = {
    {Categories::Heels, 5, 9, 1.2f, 1.0f},       {Categories::Haar, 0, 9, 1.2f, 1.0f},
    {Categories::Bag, 5, 9, 1.2f, 1.0f},         {Categories::Earrings, 5, 9, 0.4f, 0.2272399f},
    {Categories::MangalSutar, 5, 9, 1.2f, 1.0f},
};
constexpr int kOursLowest = 10, kOursHighest = 14;
}  // namespace

Routine DressUp_Scene::ProgressChecking() {
    if (!ready_) co_return;
    SoundManager* sound = SoundManager::Instance();
    for (const ScoredCategory& scored : kScored) {
        // An unset choice skips the round for both brides: the opponent gains nothing there
        // either.
        if (!(GameManager::Instance()->*scored.category.field)) continue;
        const int ours = Random::RangeInclusive(kOursLowest, kOursHighest);
        const int theirs = Random::RangeInclusive(scored.theirLowest, scored.theirHighest);
        GameObject* ourLayer = Layer(charObj, scored.category.slots.front());
        GameObject* theirLayer = Layer(randomChar, scored.category.slots.front());
        Transform* ourSparkles = progressParticles->transform();
        Transform* theirSparkles = progressParticles2->transform();

        // The zero-length move puts the sparkles on the items before they play; otherwise a later
        // round would start them at the score boxes, where the last one ended.
        ourSparkles->DOLocalMove(WorldSpot(ourLayer), 0);
        theirSparkles->DOLocalMove(WorldSpot(theirLayer), 0);
        for (GameObject* layer : {ourLayer, theirLayer})
            if (layer) layer->transform()->DOScale(scored.popScale, 0.5f).SetEase(Ease::OutBack);
        progressParticles->Play();
        progressParticles2->Play();
        ourSparkles->DOLocalMove(Vector3(-4, 0, 0), 0.3f).SetEase(Ease::Linear);
        theirSparkles->DOLocalMove(Vector3(4, 0, 0), 0.3f).SetEase(Ease::Linear);
        co_await WaitForSeconds(0.3f);

        sound->Play(sound->scoreAchieved);
        ourSparkles->DOLocalMove(WorldSpot(Child(score1, 0)), 0.3f).SetEase(Ease::Linear);
        theirSparkles->DOLocalMove(WorldSpot(Child(score2, 0)), 0.3f).SetEase(Ease::Linear);
        co_await WaitForSeconds(0.3f);

        // The pop takes 0.5 s and 0.6 s have passed, so growing and shrinking do not overlap.
        for (GameObject* layer : {ourLayer, theirLayer})
            if (layer) layer->transform()->DOScale(scored.restScale, 0.5f).SetEase(Ease::InBack);
        progressParticles->Stop();
        progressParticles2->Stop();
        sound->Play(sound->scoreCalculate);
        Tween::To(
            this, [this] { return ourScore; }, [this](int v) { ourScore = v; }, ourScore + ours, 0.5f)
            .OnUpdate([this] { SetText(Child(score1, 0), std::to_string(ourScore)); });
        Tween::To(
            this, [this] { return randomScore; }, [this](int v) { randomScore = v; }, randomScore + theirs,
            0.5f)
            .OnUpdate([this] { SetText(Child(score2, 0), std::to_string(randomScore)); });
        // Longer than the 0.5 s count, because the next round adds to the current totals: 12
        // points followed by 13 end at 25 only when the first count has finished.
        co_await WaitForSeconds(1.0f);
    }
    co_await WaitForSeconds(0.5f);
    StartCoroutine(FinalResult());
}
