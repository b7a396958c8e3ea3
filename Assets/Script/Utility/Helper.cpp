/*
 * Turns calls that carry an object's name into effects on that object. Each delayed action is a
 * pair: a public method that starts a coroutine and returns at once, and a private Routine that
 * waits and then does the work. The immediate actions look the object up and act within the call,
 * though their tweens play on afterwards. Lookups by name skip quietly when the object or its
 * component is absent, so a scene may leave out objects that its bindings mention.
 */
#include "Script/Utility/Helper.h"

#include "Script/Utility/Drag.h"
#include "Script/Utility/ScaleBtnEffect.h"
#include "audio/audio_source.h"
#include "core/log.h"
#include "core/reflection.h"
#include "render/particle_system.h"
#include "render/sprite_renderer.h"
#include "services/application.h"
#include "tween/tween.h"
#include "ui/box_collider_2d.h"

// The quoted names are what scene files bind to, so renaming one here breaks the scenes that use
// it, while a C++ member can be renamed freely behind its string.
BD_REGISTER_COMPONENT(Helper) {
    r.Field("currentEffect", &Helper::currentEffect);
    r.Field("currentloop", &Helper::currentloop);
    r.Field("RateLink", &Helper::RateLink);
    r.Field("PolicyLink", &Helper::PolicyLink);
    r.Field("MoreGameLink", &Helper::MoreGameLink);
    r.Method("PlaySound", &Helper::PlaySound);
    r.Method("StopSound", &Helper::StopSound);
    r.Method("PlayParticle", &Helper::PlayParticle);
    r.Method("StopParticle", &Helper::StopParticle);
    r.Method("SetSortingOrder", &Helper::SetSortingOrder);
    r.Method("AddScaleBtn", &Helper::AddScaleBtn);
    r.Method("AddDrag", &Helper::AddDrag);
    r.Method("SetAlphaColor", &Helper::SetAlphaColor);
    r.Method("enable_disable_collider", &Helper::enable_disable_collider);
    r.Method("enable_disable_objects", &Helper::enable_disable_objects);
    r.Method("SetMeshRenderer", &Helper::SetMeshRenderer);
    r.Method("SetScale", &Helper::SetScale);
    r.Method("IndicationOn", &Helper::IndicationOn);
    r.Method("IndicationOff", &Helper::IndicationOff);
    r.Method("MoveObjectX", &Helper::MoveObjectX);
    r.Method("MoveObjectY", &Helper::MoveObjectY);
    r.Method("MoveObject", &Helper::MoveObject);
    r.Method("SetParticlePosition", &Helper::SetParticlePosition);
    // A binding names one method per name: the first form stands for all three, which do nothing.
    r.Method("RotateFun", static_cast<void (Helper::*)(std::string, bool, Helper::easeType, Helper::loopType,
                                                       float, float, float, float)>(&Helper::RotateFun));
    r.Method("CallBackPolicyLink", &Helper::CallBackPolicyLink);
    r.Method("CallBackMoreLink", &Helper::CallBackMoreLink);
    r.Method("CallBackRateLink", &Helper::CallBackRateLink);
}

namespace {
// The component C of the active object called `name`, or null when there is none.
template <class C>
C* Named(const std::string& name) {
    // Two things can be missing, the object or the component on it; both come back as null, so
    // callers need a single test.
    GameObject* go = GameObject::Find(name);
    return go ? go->GetComponent<C>() : nullptr;
}
}  // namespace

// Only an empty slot is taken, so a second Helper works through its own bindings without
// displacing the first.
void Helper::Awake() {
    if (!Instance) Instance = this;
}

// Clears the slot only for its holder; otherwise destroying a second Helper would drop the shared
// one. A Helper that is already awake does not move up into the emptied slot: the next one to wake
// takes it.
void Helper::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// ---- delayed actions ----

void Helper::PlaySound(std::string s_name, float s_time) {
    // The name is moved into the coroutine, which owns it as a by-value parameter. A reference
    // would dangle, because this call returns before the wait is over.
    StartCoroutine(waitforsound(std::move(s_name), s_time));
}

Routine Helper::waitforsound(std::string s_name, float s_time) {
    co_await WaitForSeconds(s_time);
    // The lookup comes after the wait, so an object activated during the delay is still found. A
    // source that is already playing is left alone rather than restarted: with a 5 second clip,
    // calls delayed by 0 and 1 second give one uninterrupted play.
    if (auto* source = Named<AudioSource>(s_name); source && !source->isPlaying()) source->Play();
}

void Helper::StopSound(std::string s_name, float s_time) {
    StartCoroutine(waittoStopSound(std::move(s_name), s_time));
}

Routine Helper::waittoStopSound(std::string s_name, float s_time) {
    co_await WaitForSeconds(s_time);
    // This acts on whatever the source is playing when the wait ends, including a sound started
    // after StopSound was called.
    if (auto* source = Named<AudioSource>(s_name)) source->Stop();
}

void Helper::PlayParticle(std::string p_name, float p_time) {
    StartCoroutine(waitforparticle(std::move(p_name), p_time));
}

Routine Helper::waitforparticle(std::string p_name, float p_time) {
    co_await WaitForSeconds(p_time);
    // Unlike waitforsound, this calls Play even on a system that is already playing.
    if (auto* particles = Named<ParticleSystem>(p_name)) particles->Play();
}

void Helper::StopParticle(std::string p_name, float p_time) {
    StartCoroutine(waittostopParticle(std::move(p_name), p_time));
}

Routine Helper::waittostopParticle(std::string p_name, float p_time) {
    co_await WaitForSeconds(p_time);
    if (auto* particles = Named<ParticleSystem>(p_name)) particles->Stop();
}

void Helper::SetSortingOrder(std::string s_name, int SortingOrder, float s_time) {
    StartCoroutine(wait_for_order(std::move(s_name), SortingOrder, s_time));
}

Routine Helper::wait_for_order(std::string s_name, int SortingOrder, float s_time) {
    co_await WaitForSeconds(s_time);
    // Sets the order on this one renderer only; child sprites keep theirs.
    if (auto* renderer = Named<SpriteRenderer>(s_name)) renderer->sortingOrder = SortingOrder;
}

void Helper::AddScaleBtn(std::string name, float time) {
    StartCoroutine(waitingforScale(std::move(name), time));
}

Routine Helper::waitingforScale(std::string name, float time) {
    co_await WaitForSeconds(time);
    // The component goes on the object itself, so no particular component has to be there already,
    // as it must for the actions that use Named.
    if (GameObject* go = GameObject::Find(name)) go->AddComponent<ScaleBtnEffect>();
}

void Helper::AddDrag(std::string name, float time) {
    StartCoroutine(waitingforDrag(std::move(name), time));
}

Routine Helper::waitingforDrag(std::string name, float time) {
    co_await WaitForSeconds(time);
    if (GameObject* go = GameObject::Find(name)) go->AddComponent<Drag>();
}

void Helper::SetAlphaColor(std::string name, float time, float alpha) {
    // Two floats after the name select the alpha overload of waitingforDrag, which has nothing to
    // do with dragging. The wait comes first and the alpha second.
    StartCoroutine(waitingforDrag(std::move(name), time, alpha));
}

Routine Helper::waitingforDrag(std::string name, float time, float alpha) {
    co_await WaitForSeconds(time);
    // Replaces the whole colour, not just its alpha: a tinted sprite goes back to white. An alpha
    // of 0.5 gives (1, 1, 1, 0.5).
    if (auto* renderer = Named<SpriteRenderer>(name)) renderer->color = Color(1, 1, 1, alpha);
}

void Helper::enable_disable_collider(std::string name, bool flag, float time) {
    // The bool in second place selects the collider overload. Swapping the two arguments would
    // still compile, through implicit conversions, and do something else.
    StartCoroutine(waitingforDrag(std::move(name), flag, time));
}

Routine Helper::waitingforDrag(std::string name, bool flag, float time) {
    co_await WaitForSeconds(time);
    // Only a BoxCollider2D is switched; an object with another kind of collider is left as it is.
    if (auto* collider = Named<BoxCollider2D>(name)) collider->SetEnabled(flag);
}

// Takes the object itself instead of a name, because a lookup by name finds active objects only
// and could never reach one that is to be switched on.
void Helper::enable_disable_objects(GameObject* go, bool flag, float time) {
    StartCoroutine(waitforgo(Ref<GameObject>(go), flag, time));
}

Routine Helper::waitforgo(Ref<GameObject> go, bool flag, float time) {
    co_await WaitForSeconds(time);
    // The Ref is tested after the wait, since the object may have been destroyed in the meantime;
    // it is also empty if null was passed.
    if (go) go->SetActive(flag);
}

// ---- immediate actions ----

void Helper::SetMeshRenderer(std::string g_name, bool flag) {
    // Despite the method's name, it is the SpriteRenderer that is switched. The object stays
    // active, so it can still be found by name and shown again.
    if (auto* renderer = Named<SpriteRenderer>(g_name)) renderer->SetEnabled(flag);
}

// The target scale is absolute, not a factor: 1.2 means a local scale of 1.2 whatever it was
// before. `setDelay` holds the tween back; the lookup is done at once.
void Helper::SetScale(std::string g_name, float scaleX, float scaleY, float time, float setDelay) {
    if (GameObject* go = GameObject::Find(g_name))
        go->transform()->DOScale(Vector3(scaleX, scaleY, 0), time).SetDelay(setDelay);
}

void Helper::IndicationOn(std::string name) {
    if (GameObject* go = GameObject::Find(name)) go->transform()->SetLocalScale(Vector3(1, 1, 0));
}

// Hides the object by shrinking it to nothing while it stays active, which is what lets
// IndicationOn find it again by name.
void Helper::IndicationOff(std::string name) {
    if (GameObject* go = GameObject::Find(name)) go->transform()->SetLocalScale(Vector3(0, 0, 0));
}

// Positions in the three move methods are local to the parent, and are targets rather than
// distances. This one runs at constant speed and leaves y and z alone.
void Helper::MoveObjectX(std::string name, float posX, float time, float delay) {
    if (GameObject* go = GameObject::Find(name))
        go->transform()->DOLocalMoveX(posX, time).SetDelay(delay).SetEase(Ease::Linear);
}

// Differs from MoveObjectX in its ease too: OutBack runs a little past posY and then settles back
// on it.
void Helper::MoveObjectY(std::string name, float posY, float time, float delay) {
    if (GameObject* go = GameObject::Find(name))
        go->transform()->DOLocalMoveY(posY, time).SetDelay(delay).SetEase(Ease::OutBack);
}

// Moves both axes in one tween and also brings local z to 0, which the single-axis methods leave
// alone.
void Helper::MoveObject(std::string name, float posX, float posY, float time, float delay) {
    if (GameObject* go = GameObject::Find(name))
        go->transform()->DOLocalMove(Vector3(posX, posY, 0), time).SetDelay(delay).SetEase(Ease::Linear);
}

void Helper::SetParticlePosition(std::string ObjectName, std::string TargetObjectName) {
    GameObject* object = GameObject::Find(ObjectName);
    GameObject* target = GameObject::Find(TargetObjectName);
    // Copies the world position once, so the two may have different parents; the object does not
    // follow the target afterwards.
    if (object && target) object->transform()->SetPosition(target->transform()->position());
}

void Helper::RotateFun(std::string, bool, easeType, loopType, float, float, float, float) {}
void Helper::RotateFun(std::string, bool, easeType, loopType, std::string, float, float, float) {}
void Helper::RotateFun(std::string, bool, easeType, loopType, std::string, float, int) {}

// ---- links ----

void Helper::CallBackPolicyLink() {
    // The address is read from the field at the moment of the call, so a value set by the scene is
    // the one logged and opened.
    Debug::Log("_QV Privacy Policy Link {" + PolicyLink + "}");
    Application::OpenURL(PolicyLink);
}

void Helper::CallBackMoreLink() {
    Debug::Log("_QV More Games Link {" + MoreGameLink + "}");
    Application::OpenURL(MoreGameLink);
}

void Helper::CallBackRateLink() {
    Application::OpenURL(RateLink);
}
