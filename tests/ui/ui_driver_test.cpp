/*
 * Drives the interface as a player or a tool would and compares what the driver reports with what
 * the nodes received. Each test starts from the fixture's fresh engine, with one canvas and a
 * panel of 1080 × 1920 that the buttons and labels are built under. Direct taps act within the
 * call and return either nothing or a refusal reason, while touches wait for the next frame and
 * pass through the hit test. Clicks are collected in one shared list, so a test can tell which
 * button answered and whether it was selected by then.
 */
#include "ui/ui_driver.h"

#include "core/json.h"
#include "render/camera.h"
#include "ui/box_collider_2d.h"
#include "ui/button.h"
#include "ui/canvas_group.h"
#include "ui/mouse_handler.h"
#include "ui/text.h"
#include "ui_fixture.h"

namespace {
class Presses : public Component, public IMouseHandler {
  public:
    std::vector<std::string> log;
    void OnMouseDown() override { log.push_back("down"); }
    void OnMouseUp() override { log.push_back("up"); }
};

class UiDriverTest : public UiTest {
  protected:
    // The base reset has to run first, because the canvas and panel are created in the engine that
    // it clears.
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        panel = MakeRect(canvas, "Panel", {}, {1080, 1920});
    }
    // Without a position the button lies at the panel's centre, so two of them overlap completely.
    // The Image is what lets the button take hits from a touch.
    Button* AddButton(const char* name, Vector2 at = {}) {
        Button* b = MakeImage(panel, name, at, {200, 200})->gameObject()->AddComponent<Button>();
        b->onClick.AddListener([this, b] {
            // The selection is read while the click is being delivered, so the suffix appears only
            // if the button was selected before its listeners ran.
            GameObject* selected = EventSystem::current()->currentSelectedGameObject();
            clicks.push_back(b->name() + (selected == b->gameObject() ? " (selected)" : ""));
        });
        return b;
    }
    Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(UiDriverTest, TapClicksAnAvailableButtonAndOtherwiseSaysWhyNot) {
    Button* button = AddButton("Avatar_2");
    EXPECT_EQ(UiDriver::Tap(button->gameObject()), std::nullopt);
    EXPECT_EQ(clicks, std::vector<std::string>{"Avatar_2 (selected)"});

    // The group sits on the panel, not on the button, so its refusal has to be found by looking at
    // the button's ancestors.
    CanvasGroup* group = panel->gameObject()->AddComponent<CanvasGroup>();
    struct Case {
        const char* reason;
        std::function<void(bool)> set;  // true: refuse, false: undo
    };
    const Case cases[] = {
        {"not active in hierarchy", [&](bool on) { panel->gameObject()->SetActive(!on); }},
        {"Button disabled", [&](bool on) { button->SetEnabled(!on); }},
        {"Button not interactable", [&](bool on) { button->interactable = !on; }},
        {"CanvasGroup not interactable", [&](bool on) { group->interactable = !on; }},
    };
    // Each refusal is undone before the next is set, so a single reason holds at a time and the
    // returned text cannot come from an earlier case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        c.set(true);
        EXPECT_EQ(UiDriver::Tap(button->gameObject()), c.reason);
        c.set(false);
    }
    // The one click is from the first tap; the four refused taps added none.
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(UiDriver::Tap(panel->gameObject()), "no Button or collider");
}

TEST_F(UiDriverTest, TapFallsBackToACollider) {
    GameObject* option = GameObject::Create("rightBtn");
    BoxCollider2D* collider = option->AddComponent<BoxCollider2D>();
    collider->size = {1, 1};
    Presses* presses = option->AddComponent<Presses>();
    // No frame runs here: the press and the release both reach the node's handlers inside the
    // call.
    EXPECT_EQ(UiDriver::Tap(option), std::nullopt);
    EXPECT_EQ(presses->log, (std::vector<std::string>{"down", "up"}));
    collider->SetEnabled(false);
    EXPECT_EQ(UiDriver::Tap(option), "BoxCollider2D disabled");
    // A button that refuses hands the tap to an enabled collider on the same node.
    collider->SetEnabled(true);
    Button* refusing = option->AddComponent<Button>();
    refusing->interactable = false;
    EXPECT_EQ(UiDriver::Tap(option), std::nullopt);
    // Two entries come from the first tap, none from the tap on the disabled collider and two from
    // this one.
    EXPECT_EQ(presses->log.size(), 4u);
}

TEST_F(UiDriverTest, TouchGoesThroughTheHitTestAtTheNextFrame) {
    AddButton("Under");
    Button* over = AddButton("Over");
    // The centre of the 1080 × 1920 screen, where both buttons lie. The one created later is on
    // top and takes the touch.
    UiDriver::TouchAt({540, 960});
    EXPECT_TRUE(clicks.empty());
    Frame();
    EXPECT_EQ(clicks, std::vector<std::string>{"Over (selected)"});
    // An inactive button drops out of the hit test, so the same point now reaches the one beneath
    // it.
    over->gameObject()->SetActive(false);
    UiDriver::TouchAt({540, 960});
    Frame();
    EXPECT_EQ(clicks.back(), "Under (selected)");
}

TEST_F(UiDriverTest, ScreenPointsOfUiAndWorldNodes) {
    RectTransform* corner = MakeRect(panel, "Corner", {}, {100, 200});
    corner->anchorMin = corner->anchorMax = corner->pivot = {0, 0};
    corner->SetAnchoredPosition({0, 0});
    Screen::SetSize(540, 1200);  // scale 0.5, canvas from y 120
    // The point is the centre of the node, not its pivot: (50, 100) on the canvas becomes (25, 50)
    // at scale 0.5, and the 120 pixels below the canvas raise y to 170.
    ExpectNear(*UiDriver::ScreenPointOf(corner->gameObject()), {25, 170});

    GameObject* world = GameObject::Create("Bride");
    world->transform()->SetPosition({1, 2, 0});
    EXPECT_EQ(UiDriver::ScreenPointOf(world), std::nullopt);  // no camera
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 6;  // 100 screen pixels per unit at 1200 high
    // The camera looks at the middle of the screen, (270, 600). One unit right and two up add 100
    // and 200 pixels.
    ExpectNear(*UiDriver::ScreenPointOf(world), {370, 800});
}

TEST_F(UiDriverTest, NodeMembersDescribeTextFillGroupAlphaAndButton) {
    Button* button = AddButton("Lehenga_3");
    // The second argument is the text listed under "onClick". The listener that AddButton
    // registered has no such text and does not show up in the list.
    button->onClick.AddListener([] {}, "DressUp_Scene.Lehenga");
    Image* image = button->GetComponent<Image>();
    image->fillAmount = 0.25f;
    image->color = {1, 0.5f, 0, 1};
    button->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    const Json members = UiDriver::NodeMembers(button->gameObject());
    // The fractions 0.25 and 0.5 are exact in binary, so floats and parsed numbers can be compared
    // for equality.
    EXPECT_EQ(members, Json::parse(R"({"text": null, "fill": 0.25, "groupAlpha": 0.5,
        "button": {"enabled": true, "interactable": true, "onClick": ["DressUp_Scene.Lehenga"]}})"));
    EXPECT_EQ(UiDriver::ImageMembers(button->gameObject()),
              Json::parse(R"({"sprite": null, "spriteEnabled": true, "color": [1, 0.5, 0, 1]})"));

    Text* label = MakeRect(panel, "Label")->gameObject()->AddComponent<Text>();
    label->text = "Gems: 40";
    const Json text = UiDriver::NodeMembers(label->gameObject());
    EXPECT_EQ(text["text"], "Gems: 40");
    EXPECT_TRUE(text["fill"].is_null() && text["groupAlpha"].is_null() && text["button"].is_null());
    EXPECT_TRUE(UiDriver::ImageMembers(label->gameObject()).is_null());
}
}  // namespace
