// The scene's shape as the play-scene steps rely on it: checked once when the scene starts, so that a
// scene missing a node is reported by name instead of failing in the middle of a tap.
#include <initializer_list>
#include <utility>

#include "Scripts/DressUp_Scene.h"
#include "Scripts/DressUp_Scene_Rig.h"
#include "render/sprite_renderer.h"
#include "ui/image.h"

using namespace DressUpRig;

namespace {

// Collects messages and never stops the check, so one run can report many gaps. The helpers pass
// null along quietly: a missing node is reported where it is first looked up, and lookups below it
// add nothing. This lets calls be nested without testing each level.
class Problems {
  public:
    // A field of the controller: `node` (called `what`) is set and has at least `children` children.
    bool Need(const GameObject* node, const std::string& what, int children = 0) {
        if (!node) {
            list.push_back(what + " is missing");
            return false;
        }
        return Count(node, what, children);
    }
    // A node found below a field: at least `children` children; nothing more is said when it is absent
    // (its absence was reported where it was looked up).
    bool Count(const GameObject* node, const std::string& what, int children) {
        if (!node) return false;
        // The number is a minimum, so a scene may add children at the end without failing.
        // Children put in between shift the indices, which this cannot notice.
        if (node->transform()->childCount() >= children) return true;
        // Gives both numbers, as in "mainCanvas needs 4 children, has 3".
        list.push_back(what + " needs " + std::to_string(children) + " children, has " +
                       std::to_string(node->transform()->childCount()));
        return false;
    }
    // Child `index` of `node`, reported as missing when `node` lacks it (without an engine log line).
    GameObject* ChildOf(const GameObject* node, int index, const std::string& what) {
        if (!node) return nullptr;
        // Only the upper bound is tested; callers pass indices from 0 up.
        if (index >= node->transform()->childCount()) {
            list.push_back(what + " is missing");
            return nullptr;
        }
        return node->transform()->children()[static_cast<size_t>(index)]->gameObject();
    }
    template <class C>
    void NeedComponent(const GameObject* node, const std::string& what, const char* type) {
        // A null node is passed over here, so the node itself needs its own check elsewhere.
        if (node && !node->GetComponent<C>()) list.push_back(what + " has no " + type);
    }
    void NeedLayer(const GameObject* node, const std::string& what) {
        NeedComponent<SpriteRenderer>(node, what, "SpriteRenderer");
    }

    std::vector<std::string> list;
};

// Both brides go through the same test because the item steps dress them by the same layer
// numbers. The face picture sits on the character itself and the other layers sit below its child
// 0, the body.
void CheckRig(Problems& p, const GameObject* character, const std::string& name) {
    if (!p.Need(character, name, 1)) return;
    p.NeedLayer(character, name + " (face)");
    const GameObject* body = p.ChildOf(character, 0, name + " body");
    // A body with too few children gets one message and ends the check of this bride, instead of
    // one message for each absent layer.
    if (!p.Count(body, name + " body", kLips + 1)) return;
    p.NeedLayer(body, name + " body");
    for (int layer = 0; layer <= kLips; ++layer) {
        const std::string what = name + " body/" + std::to_string(layer);
        const GameObject* node = p.ChildOf(body, layer, what);
        // These layers are made of three parts, each with its own picture. The hands also carry a
        // picture on the layer node, while the eyes need only the parts.
        if (layer == kLeftHand || layer == kRightHand || layer == kEyes) {
            // Goes on to the next layer, so one broken hand does not hide problems in the layers
            // after it.
            if (!p.Count(node, what, 3)) continue;
            for (int part = 0; part < 3; ++part)
                p.NeedLayer(p.ChildOf(node, part, what + "/" + std::to_string(part)),
                            what + "/" + std::to_string(part));
            if (layer != kEyes) p.NeedLayer(node, what);
        } else if (layer <= kMangTikka || layer == kLips) {
            p.NeedLayer(node, what);
        }
    }
}

// A category list of the selection panel: child 0 its scroll view, whose child 0 holds the buttons.
void CheckCategoryList(Problems& p, const GameObject* list, const std::string& what,
                       std::initializer_list<int> tickedButtons) {
    // If the scroll view is absent, the inner call reports it and returns null, and the outer call
    // then stays silent. The same nesting below reports either the button or its tick, never both.
    const GameObject* buttons = p.ChildOf(p.ChildOf(list, 0, what + " scroll view"), 0, what + " buttons");
    if (!buttons) return;
    for (int button : tickedButtons)
        p.ChildOf(p.ChildOf(buttons, button, what + " button " + std::to_string(button)), 1,
                  what + " button " + std::to_string(button) + " tick");
}

}  // namespace

std::vector<std::string> DressUp_Scene::SceneProblems() const {
    // The messages come out in the order of the checks below, and an empty list is what lets Start
    // set ready_. A step that comes to rely on another node needs an entry here.
    Problems p;
    // Fields that only have to be set, with no child count. ParticlesObject, loadingPanel, miniObj
    // and bgObj belong here although they are looked into further down, because those later checks
    // say nothing about a null node.
    for (const auto& [what, node] : std::initializer_list<std::pair<const char*, const GameObject*>>{
             {"bgObj", bgObj},
             {"dummyModeIN", dummyModeIN},
             {"dummyModeOut", dummyModeOut},
             {"dummySelectionPanel", dummySelectionPanel},
             {"dummySelectionPanelIN", dummySelectionPanelIN},
             {"dummySelectionPanelOUT", dummySelectionPanelOUT},
             {"brushPanelDummyIN", brushPanelDummyIN},
             {"brushPanelDummyOUT", brushPanelDummyOUT},
             {"dummyLoadingPanel", dummyLoadingPanel},
             {"dummyLoadingOut", dummyLoadingOut},
             {"exitBtn", exitBtn},
             {"homeBtn", homeBtn},
             {"backbutton", backbutton},
             {"submitBtn", submitBtn},
             {"dummyProfile", dummyProfile},
             {"dummyGemBar", dummyGemBar},
             {"dummyExit", dummyExit},
             {"dummyHome", dummyHome},
             {"ParticlesObject", ParticlesObject},
             {"loadingPanel", loadingPanel},
             {"miniObj", miniObj},
             {"dummyTimerIN", dummyTimerIN},
             {"dummyTimerOUT", dummyTimerOUT},
             {"dimScreenObj", dimScreenObj},
             {"darkScreen", darkScreen},
             {"dummyscore1", dummyscore1},
             {"dummyscore2", dummyscore2},
             {"dummyscore1OUT", dummyscore1OUT},
             {"dummyscore2OUT", dummyscore2OUT},
             {"vsObj", vsObj},
             {"currentStatusObj", currentStatusObj},
             {"backLightObj", backLightObj},
             {"nextObj", nextObj},
             {"dummyRewardText", dummyRewardText},
             {"dummyRewardPopUp", dummyRewardPopUp},
             {"dummyClaim", dummyClaim},
             {"dummyClaimReward", dummyClaimReward},
             {"firstOBJ", firstOBJ},
             {"secondOBJ", secondOBJ},
             {"thirdOBJ", thirdOBJ}})
        p.Need(node, what);
    // The match: the popups' cards, the countdown text, the score texts, the reward screen's children.
    p.Need(notDressed, "notDressed", 1);
    p.Need(exitPanel, "exitPanel", 1);
    p.Need(timerBar, "timerBar", 1);
    p.Need(score1, "score1", 1);
    p.Need(score2, "score2", 1);
    // The amount is found as child 1 of the screen, then child 0, and needs two children of its
    // own. The lookup is skipped when the screen has fewer than four children.
    if (p.Need(rewardScreen, "rewardScreen", 4))
        p.Count(p.ChildOf(p.ChildOf(rewardScreen, 1, "rewardScreen reward panel"), 0, "rewardScreen amount"),
                "rewardScreen amount", 2);
    // These fields hold particle systems and not game objects, so Need cannot take them and they
    // are tested by hand.
    for (const auto& [what, system] : std::initializer_list<std::pair<const char*, const ParticleSystem*>>{
             {"progressParticles", progressParticles}, {"progressParticles2", progressParticles2}})
        if (!system) p.list.push_back(std::string(what) + " is missing");
    p.Count(p.ChildOf(ParticlesObject, 0, "ParticlesObject child 0"), "ParticlesObject child 0", 0);
    p.NeedComponent<ParticleSystem>(p.ChildOf(ParticlesObject, 0, "ParticlesObject child 0"),
                                    "ParticlesObject child 0", "ParticleSystem");
    p.NeedLayer(bgObj, "bgObj");
    CheckRig(p, charObj, "charObj");
    CheckRig(p, randomChar, "randomChar");
    p.NeedComponent<ParticleSystem>(p.ChildOf(ParticlesObject, 1, "ParticlesObject child 1"),
                                    "ParticlesObject child 1", "ParticleSystem");
    p.Need(mainCanvas, "mainCanvas", 4);
    // Need has already made sure of both children, so the two lookups below cannot fail and their
    // names are left empty.
    if (p.Need(selectionPanel, "selectionPanel", 2)) {
        CheckCategoryList(p, p.ChildOf(selectionPanel, 0, ""), "dress-up list", {0, 1, 2});
        CheckCategoryList(p, p.ChildOf(selectionPanel, 1, ""), "makeup list", {9, 10});
    }
    // An unset MainScroll is handed on as null and reported as missing; the && then keeps the next
    // line from reading through it.
    if (p.Need(MainScroll ? MainScroll->gameObject() : nullptr, "MainScroll", 1))
        p.Count(p.ChildOf(MainScroll->gameObject(), 0, "MainScroll buttons"), "MainScroll buttons", 3);
    // The highest index in kEventPanels is 23, so 24 panels are the least that ModesCondition can
    // work with.
    if (Panel_array.size() < 24) p.list.push_back("Panel_array needs 24 panels");
    if (panelscroll.size() != Panel_array.size())
        p.list.push_back("panelscroll needs one scroll view per panel of Panel_array");
    for (size_t i = 0; i < Panel_array.size(); ++i) {
        const std::string what = "Panel_array[" + std::to_string(i) + "]";
        p.Need(Panel_array[i], what);
        // The two arrays may differ in length, which was reported above. The bound keeps this loop
        // from reading past the shorter one, and null entries within it are still reported.
        if (i < panelscroll.size() && !panelscroll[i])
            p.list.push_back("panelscroll[" + std::to_string(i) + "] is missing");
    }
    for (int panel : kEventPanels) {
        // The check carries on after a short array, so the index is tested again. With 20 panels,
        // the entries 20, 21 and 23 are skipped here, having been covered by the size message.
        if (static_cast<size_t>(panel) >= Panel_array.size() || !Panel_array[panel]) continue;
        const std::string what = "Panel_array[" + std::to_string(panel) + "] scroll view";
        const GameObject* view = p.ChildOf(Panel_array[panel], 0, what);
        // Child 0 is the normal list and child 1 the event list, and ModesCondition touches both.
        if (!p.Count(view, what, 2)) continue;
        // ModesCondition uses this component without a test, so a view lacking it has to be caught
        // here.
        p.NeedComponent<ScrollRect>(view, what, "ScrollRect");
        p.NeedComponent<RectTransform>(p.ChildOf(view, 1, what + " event list"), what + " event list",
                                       "RectTransform");
    }
    p.Need(brushPanel, "brushPanel", 5);
    p.Count(p.ChildOf(loadingPanel, 0, "loadingPanel child 0"), "loadingPanel child 0", 3);
    p.NeedComponent<Image>(p.ChildOf(p.ChildOf(miniObj, 0, "miniObj child 0"), 0, "miniObj ring"),
                           "miniObj ring", "Image");
    // Three children because the name text is child 2; in the same way gemBar needs two for its
    // count text in child 1.
    p.Need(profileObj, "profileObj", 3);
    p.Need(gemBar, "gemBar", 2);
    p.Need(notEnoughcoins, "notEnoughcoins", 1);
    if (p.Need(progressChecker, "progressChecker", 3)) {
        // The rows the item taps mark, as group / row.
        for (auto [group, row] : {std::pair{0, 1}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}, {2, 2}}) {
            const std::string what =
                "progressChecker row " + std::to_string(group) + "/" + std::to_string(row);
            // The one child asked for is the circle that MarkChecklist recolours together with its
            // line.
            p.Count(p.ChildOf(p.ChildOf(progressChecker, group, what), row, what), what, 1);
        }
    }
    return p.list;
}
