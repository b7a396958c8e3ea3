/*
 * Gives scene data a set of effects that it can start by text name and plain arguments, without
 * holding pointers to the objects concerned. The public methods are the entry points. The private
 * Routine methods beside them carry a wait time and the same kind of arguments, so that a delayed
 * effect can outlive the call that asked for it. The EnumNames specialisations at the end tie each
 * enumerator to the text that stands for it.
 */
#pragma once
// Helper: one-line effects that a scene's controls and animations call with the name of a scene
// object: delayed sound, particle, sorting, drag, alpha, collider and activation changes, immediate
// scale and move tweens, and the rate, more-games and privacy-policy links (settings of the component).
//
//   "onClick": [ { "call": "/Helper:Helper.PlaySound", "args": ["s_bg", 0.5] } ]
//
// A delayed action waits, then looks the object up by name among the active objects; when there is
// none it is skipped, and nothing else is affected. Calls never cancel one another.
#include <string>

#include "core/component.h"
#include "core/game_object.h"
#include "core/routine.h"
#include "ui/enum_field.h"

// Names are looked up only when a wait is over, so an object that is created, shown or renamed
// during the wait still counts, and one hidden by then is missed.
class Helper : public Component {
  public:
    // A new enumerator also needs an entry in the matching EnumNames table below and a mention in
    // its kind text; the compiler checks neither.
    enum class SelectEffect {
        rotateInLoop,
        scalePingPong,
        shakePositionInLoop,
        shakeScaleInLoop,
        shakeRotationInLoop,
        moveRightInLoop,
        moveLeftInLoop,
        jumpInLoop,
    };
    enum class easeType {
        linear,
        easeInElastic,
        easeOutElastic,
        easeInOutElastic,
        easeInBack,
        easeOutBack,
        easeInOutBack,
        easeInBounce,
        easeOutBounce,
        easeInOutBounce,
    };
    enum class loopType { loop, none, pingPong };

    // The first Helper created; a later one is not the shared one.
    static inline Helper* Instance = nullptr;

    SelectEffect currentEffect = SelectEffect::rotateInLoop;
    loopType currentloop = loopType::loop;
    std::string RateLink = "https://play.google.com/store/apps/details?id=com.zarnikastudio.bridalduel";
    std::string PolicyLink = "https://zarnikastudio.com/privacy-policy";
    std::string MoreGameLink = "https://play.google.com/store/apps/dev?id=zarnikastudio";

    // Instance is a plain pointer, so unlike a Ref it does not turn empty by itself when its
    // component is destroyed.
    void Awake() override;
    void OnDestroy() override;

    // Delayed actions.
    void PlaySound(std::string s_name, float s_time);
    // Stopping does not call off a start that is still waiting: PlaySound("a", 2) followed by
    // StopSound("a", 0.5) reaches the stop first, and the sound still starts at 2 seconds.
    void StopSound(std::string s_name, float s_time);
    void PlayParticle(std::string p_name, float p_time);
    void StopParticle(std::string p_name, float p_time);
    void SetSortingOrder(std::string s_name, int SortingOrder, float s_time);
    // The ScaleBtnEffect it adds is an empty marker, so the button itself behaves as before.
    void AddScaleBtn(std::string name, float time);
    void AddDrag(std::string name, float time);
    // Here the time comes before the value, while the two enable_disable calls below put the flag
    // before the time. Swapped arguments still compile, because bool and float convert silently:
    // 0.5 becomes true and true becomes 1.0.
    void SetAlphaColor(std::string name, float time, float alpha);
    void enable_disable_collider(std::string name, bool flag, float time);
    // Taking the object itself lets this call show a hidden one, which a lookup by name among the
    // active objects could not find.
    void enable_disable_objects(GameObject* go, bool flag, float time);

    // Immediate actions.
    void SetMeshRenderer(std::string g_name, bool flag);
    void SetScale(std::string g_name, float scaleX, float scaleY, float time, float setDelay);
    void IndicationOn(std::string name);
    void IndicationOff(std::string name);
    void MoveObjectX(std::string name, float posX, float time, float delay);
    void MoveObjectY(std::string name, float posY, float time, float delay);
    void MoveObject(std::string name, float posX, float posY, float time, float delay);
    void SetParticlePosition(std::string ObjectName, std::string TargetObjectName);
    // Kept for the scenes' bindings; they have no effect.
    void RotateFun(std::string f_name, bool isLocal, easeType ease, loopType loop, float rotationX,
                   float rotationY, float rotationZ, float f_time);
    // This overload and the one above both take eight arguments; the fifth tells them apart, a
    // number there and a text here. Taking the address of any RotateFun needs the exact signature
    // spelled out.
    void RotateFun(std::string f_name, bool isLocal, easeType ease, loopType loop, std::string rotationXYZ,
                   float angleXYZ, float f_time, float delay);
    void RotateFun(std::string f_name, bool isLocal, easeType ease, loopType loop, std::string rotationXYZ,
                   float angleXYZ, int speed);

    // Links.
    void CallBackPolicyLink();
    void CallBackMoreLink();
    void CallBackRateLink();

  private:
    // Texts are passed by value so that a routine resumed later reads its own copy and not a
    // caller's string that is already gone.
    Routine waitforsound(std::string s_name, float s_time);
    Routine waittoStopSound(std::string s_name, float s_time);
    Routine waitforparticle(std::string p_name, float p_time);
    Routine waittostopParticle(std::string p_name, float p_time);
    Routine wait_for_order(std::string s_name, int SortingOrder, float s_time);
    Routine waitingforScale(std::string name, float time);
    Routine waitingforDrag(std::string name, float time);
    Routine waitingforDrag(std::string name, float time, float alpha);
    // The two three-argument overloads differ in their second parameter: a bool selects this one,
    // a float the alpha one. An int or a double there converts equally well to both and makes the
    // call ambiguous.
    Routine waitingforDrag(std::string name, bool flag, float time);
    // Holds a Ref across the wait, since the object may be destroyed in the meantime and a Ref can
    // be tested for that afterwards.
    Routine waitforgo(Ref<GameObject> go, bool flag, float time);
};

// A specialisation has to be declared before anything uses EnumNames for this type, so it stands
// in the header right after the class.
template <>
struct EnumNames<Helper::SelectEffect> {
    static constexpr const char* kind =
        "effect: \"rotateInLoop\", \"scalePingPong\", \"shakePositionInLoop\", \"shakeScaleInLoop\", "
        "\"shakeRotationInLoop\", \"moveRightInLoop\", \"moveLeftInLoop\" or \"jumpInLoop\"";
    // Pairs value and text explicitly, so the order of the entries need not follow the enum.
    static constexpr EnumItem<Helper::SelectEffect> items[] = {
        {Helper::SelectEffect::rotateInLoop, "rotateInLoop"},
        {Helper::SelectEffect::scalePingPong, "scalePingPong"},
        {Helper::SelectEffect::shakePositionInLoop, "shakePositionInLoop"},
        {Helper::SelectEffect::shakeScaleInLoop, "shakeScaleInLoop"},
        {Helper::SelectEffect::shakeRotationInLoop, "shakeRotationInLoop"},
        {Helper::SelectEffect::moveRightInLoop, "moveRightInLoop"},
        {Helper::SelectEffect::moveLeftInLoop, "moveLeftInLoop"},
        {Helper::SelectEffect::jumpInLoop, "jumpInLoop"},
    };
};

template <>
struct EnumNames<Helper::easeType> {
    // Repeats the names of the table by hand; keep both in step, or the text will list the wrong
    // choices.
    static constexpr const char* kind =
        "ease: \"linear\", \"easeInElastic\", \"easeOutElastic\", \"easeInOutElastic\", \"easeInBack\", "
        "\"easeOutBack\", \"easeInOutBack\", \"easeInBounce\", \"easeOutBounce\" or \"easeInOutBounce\"";
    static constexpr EnumItem<Helper::easeType> items[] = {
        {Helper::easeType::linear, "linear"},
        {Helper::easeType::easeInElastic, "easeInElastic"},
        {Helper::easeType::easeOutElastic, "easeOutElastic"},
        {Helper::easeType::easeInOutElastic, "easeInOutElastic"},
        {Helper::easeType::easeInBack, "easeInBack"},
        {Helper::easeType::easeOutBack, "easeOutBack"},
        {Helper::easeType::easeInOutBack, "easeInOutBack"},
        {Helper::easeType::easeInBounce, "easeInBounce"},
        {Helper::easeType::easeOutBounce, "easeOutBounce"},
        {Helper::easeType::easeInOutBounce, "easeInOutBounce"},
    };
};

template <>
struct EnumNames<Helper::loopType> {
    static constexpr const char* kind = "loop: \"loop\", \"none\" or \"pingPong\"";
    static constexpr EnumItem<Helper::loopType> items[] = {
        {Helper::loopType::loop, "loop"},
        {Helper::loopType::none, "none"},
        {Helper::loopType::pingPong, "pingPong"},
    };
};
