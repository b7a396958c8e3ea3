/*
 * Turns a component's settings into a running tween. Start plays it when autoPlay is set; Play has
 * Build create the tween that animationType asks for, then applies ease, delay, loops and
 * direction. The handle kept in tween_ lets a later Play restart a tween that is still active and
 * lets OnDestroy kill it. DOTween::Play takes the same path for the components that share an id.
 */
#include "tween/dotween_animation.h"

#include "core/log.h"
#include "core/reflection.h"
#include "tween/ease.h"
#include "tween/tween.h"
#include "tween/tween_targets.h"

BD_REGISTER_COMPONENT(DOTweenAnimation) {
    r.Field("id", &DOTweenAnimation::id);
    r.Field("animationType", &DOTweenAnimation::animationType);
    r.Field("target", &DOTweenAnimation::target);
    r.Field("endValueV3", &DOTweenAnimation::endValueV3);
    r.Field("endValueFloat", &DOTweenAnimation::endValueFloat);
    r.Field("endValueColor", &DOTweenAnimation::endValueColor);
    r.Field("duration", &DOTweenAnimation::duration);
    r.Field("delay", &DOTweenAnimation::delay);
    r.Field("easeType", &DOTweenAnimation::easeType);
    r.Field("loops", &DOTweenAnimation::loops);
    r.Field("loopType", &DOTweenAnimation::loopType);
    r.Field("isRelative", &DOTweenAnimation::isRelative);
    r.Field("isFrom", &DOTweenAnimation::isFrom);
    r.Field("autoPlay", &DOTweenAnimation::autoPlay);
    r.Field("jumpPower", &DOTweenAnimation::jumpPower);
    r.Field("numJumps", &DOTweenAnimation::numJumps);
    r.Method("DOPlay", &DOTweenAnimation::DOPlay);
    r.Method("DOKill", &DOTweenAnimation::DOKill);
}

namespace {
// The match is exact: "yoyo" gives nullopt, which Play turns into a warning and Restart.
std::optional<LoopType> LoopTypeFromName(std::string_view name) {
    if (name == "Restart") return LoopType::Restart;
    if (name == "Yoyo") return LoopType::Yoyo;
    if (name == "Incremental") return LoopType::Incremental;
    return std::nullopt;
}
}  // namespace

void DOTweenAnimation::Start() {
    if (autoPlay) Play();
}

void DOTweenAnimation::OnDestroy() {
    tween_.Kill();
}

std::string DOTweenAnimation::Where() const {
    return "DOTweenAnimation \"" + id + "\" on " + gameObject()->Path();
}

// The transform types return at once, while the others depend on what TweenTargets finds on go. A
// "Fade" that gets no tween falls out of the chain to the last error, whereas a misspelt type gets
// the error that lists the valid names.
std::optional<Tweener> DOTweenAnimation::Build(GameObject* go) const {
    Transform* t = go->transform();
    if (animationType == "Move") return t->DOMove(endValueV3, duration);
    if (animationType == "LocalMove") return t->DOLocalMove(endValueV3, duration);
    if (animationType == "Scale") return t->DOScale(endValueV3, duration);
    if (animationType == "Rotate") return t->DORotate(endValueV3, duration);
    if (animationType == "Jump") return t->DOJump(endValueV3, jumpPower, numJumps, duration);
    if (animationType == "Fade" || animationType == "FillAmount") {
        if (auto tween = TweenTargets::Start(animationType, go, endValueFloat, duration)) return tween;
    } else if (animationType == "Color") {
        if (auto tween = TweenTargets::Start(animationType, go, endValueColor, duration)) return tween;
    } else {
        Debug::LogError(Where() + ": unknown animationType \"" + animationType +
                        "\" (Move, LocalMove, Scale, Rotate, Jump, Fade, Color, FillAmount); nothing played");
        return std::nullopt;
    }
    Debug::LogError(Where() + ": " + go->Path() + " has no component that \"" + animationType +
                    "\" can animate; nothing played");
    return std::nullopt;
}

bool DOTweenAnimation::Play() {
    // An active tween restarts as it was built: Build is skipped, so settings changed since then
    // are not read on this path.
    if (tween_.IsActive()) {
        tween_.Restart();
        return true;
    }
    // The animated object may differ from the one holding this component, which is why Build's
    // last error names both.
    GameObject* go = target ? target.get() : gameObject();
    std::optional<Tweener> tween = Build(go);
    if (!tween) return false;

    // A wrong ease or loop name costs only a warning and a default; a wrong animationType has
    // already ended the call above.
    std::optional<Ease> ease = EaseFromName(easeType);
    if (!ease) Debug::LogWarning(Where() + ": unknown easeType \"" + easeType + "\", using OutQuad");
    std::optional<LoopType> loop = LoopTypeFromName(loopType);
    if (!loop) Debug::LogWarning(Where() + ": unknown loopType \"" + loopType + "\", using Restart");

    tween->SetEase(ease.value_or(kDefaultEase))
        .SetDelay(delay)
        .SetLoops(loops, loop.value_or(LoopType::Restart));
    tween->SetId(id);
    // isRelative reaches the tween through just one of these calls, as the argument of From or by
    // SetRelative.
    if (isFrom) {
        tween->From(isRelative);
    } else {
        tween->SetRelative(isRelative);
    }
    tween_ = *tween;
    return true;
}

namespace DOTween {
// Matches are gathered before the first one plays, and each Ref is tested again at its turn, so an
// empty one is skipped. The result counts successful plays, restarts included: three matches of
// which one has an unknown animationType give 2.
int Play(std::string_view id) {
    std::vector<Ref<DOTweenAnimation>> found;
    for (DOTweenAnimation* a : FindObjectsOfType<DOTweenAnimation>())
        if (a->id == id) found.emplace_back(a);
    int played = 0;
    for (auto& a : found)
        if (a && a->Play()) ++played;
    return played;
}
}  // namespace DOTween
