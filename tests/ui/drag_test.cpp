/*
 * Feeds pointer presses, moves and releases and checks which object receives the drag, in what
 * order its events arrive and how far a scroll view's content follows. A Recorder on a node logs
 * the events that reach it, while buttons and a ScrollRect show how a drag competes with a click.
 * Steps that must be seen separately each get their own frame, since input is handled frame by
 * frame.
 */
#include "ui/button.h"
#include "ui/event_handlers.h"
#include "ui/scroll_rect.h"
#include "ui_fixture.h"

namespace {
// Records the pointer events it receives.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
  public:
    // Holds copies of the values, so a log entry keeps what was true at that event even if the
    // event data changes later.
    struct Entry {
        std::string event;
        Vector2 delta, position, pressPosition;
    };
    std::vector<Entry> log;
    void Add(const char* event, const PointerEventData& d) {
        log.push_back({event, d.delta, d.position, d.pressPosition});
    }
    void OnPointerDown(PointerEventData& d) override { Add("down", d); }
    void OnPointerUp(PointerEventData& d) override { Add("up", d); }
    void OnPointerClick(PointerEventData& d) override { Add("click", d); }
    void OnBeginDrag(PointerEventData& d) override { Add("begin", d); }
    void OnDrag(PointerEventData& d) override { Add("drag", d); }
    void OnEndDrag(PointerEventData& d) override { Add("end", d); }
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const Entry& e : log) out.push_back(e.event);
        return out;
    }
};

using DragTest = UiTest;
using Events = std::vector<std::string>;

// Runs a frame for each move, because moves fed before the same frame are merged into one.
void MoveTo(Vector2 p) {
    Input::FeedPointer(PointerAction::Move, p);
    Engine::Instance().Frame(1.0f / 60);
}

TEST_F(DragTest, DragBeginsPastTheThresholdAndItsDeltasAddUpToTheMovement) {
    Canvas* canvas = MakeCanvas();
    Image* brush = MakeImage(canvas, "Brush", {}, {200, 200});
    Recorder* rec = brush->gameObject()->AddComponent<Recorder>();

    Input::FeedPointer(PointerAction::Down, {540, 960});
    Frame();
    MoveTo({544, 963});  // 5 px: below the 10 px threshold
    EXPECT_EQ(rec->events(), (Events{"down"}));
    // 20 across and 15 up from the press is 25 px, past the threshold, so begin and the first drag
    // both come in this frame.
    MoveTo({560, 975});
    MoveTo({560, 975});  // no movement, no drag event
    MoveTo({530, 940});
    Input::FeedPointer(PointerAction::Up, {530, 940});
    Frame();
    // The click still arrives because one object took both the press and the drag; it falls
    // between up and end.
    EXPECT_EQ(rec->events(), (Events{"down", "begin", "drag", "drag", "up", "click", "end"}));
    ExpectNear(rec->log[1].delta, {20, 15});  // the first drag event carries the movement since the press
    ExpectNear(rec->log[2].delta, {20, 15});
    ExpectNear(rec->log[3].delta, {-30, -35});
    ExpectNear(rec->log[3].position, {530, 940});
    ExpectNear(rec->log[3].pressPosition, {540, 960});
}

TEST_F(DragTest, TheDragGoesToTheNearestDragHandlerAndCancelsTheClickOfAnotherPressTarget) {
    Canvas* canvas = MakeCanvas();
    Image* list = MakeImage(canvas, "List", {}, {600, 600});
    Recorder* rec = list->gameObject()->AddComponent<Recorder>();
    Image* item = MakeImage(list, "Item", {}, {200, 200});
    Button* button = item->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    Input::FeedPointer(PointerAction::Down, {540, 960});
    Frame();
    EXPECT_TRUE(button->isPressed());
    MoveTo({540, 1000});
    EXPECT_FALSE(button->isPressed());  // the press target was told the pointer left it
    // Released back over the button, so only the drag that began can explain the missing click.
    Input::FeedPointer(PointerAction::Up, {540, 960});
    Frame();
    EXPECT_EQ(clicks, 0);
    // The second drag comes from the release, 40 px away from the last move. There is no down,
    // since the button nearer to the pointer took the press.
    EXPECT_EQ(rec->events(), (Events{"begin", "drag", "drag", "end"}));
}

TEST_F(DragTest, DraggingAScrollViewMovesItsContentWithinTheLimits) {
    Canvas* canvas = MakeCanvas();
    Image* view = MakeImage(canvas, "View", {}, {400, 400});
    ScrollRect* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = MakeRect(view, "Content", {}, {400, 1000});
    // Anchors and pivot at the top centre make anchored position zero line up the content's top
    // edge with the view's, at 960 + 200 = 1160.
    content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1};
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    scroll->horizontal = false;
    MakeImage(content, "Item", {0, -100}, {400, 100})->gameObject()->AddComponent<Button>();
    const float top = content->transform()->position().y;  // 1160

    Input::FeedPointer(PointerAction::Down, {540, 1000});
    Frame();
    // 60 right and 100 up from the press; only the vertical part moves the content.
    MoveTo({600, 1100});
    EXPECT_FLOAT_EQ(content->transform()->position().x, 540);  // not horizontal
    EXPECT_FLOAT_EQ(content->transform()->position().y, top + 100);
    MoveTo({600, 1900});  // 900 up: only 600 of the content is hidden
    EXPECT_FLOAT_EQ(content->transform()->position().y, top + 600);
    // 100 below the press point, which would pull the content's top under the view's top edge if
    // it were not limited.
    MoveTo({600, 900});
    EXPECT_FLOAT_EQ(content->transform()->position().y, top);  // back down, pinned at the top
    Input::FeedPointer(PointerAction::Up, {600, 900});
    Frame();
    // 1 stands for the top of the content, the position the drag ended at.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}
}  // namespace
