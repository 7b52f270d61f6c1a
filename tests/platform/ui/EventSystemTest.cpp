/*
 * Feeds simulated pointer input to the event system and checks which handler calls come out, in
 * what order and in which frame. Recorder components write the calls they get to one shared log,
 * which a test takes and compares with the expected sequence. Input given through PointerInput
 * takes effect when a frame runs, so checks come after RunFrames or a helper such as Tap.
 * Positions are layout units from the canvas centre, and Window turns them into pixels at half
 * that scale.
 */
#include "UiTestScene.h"

#include "platform/core/ComponentBase.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScrollRect.h"

#include <vector>

namespace pairwell::uitest {
namespace {

// One list shared by the recorders and the test bodies. It is static and outlives a test, so SetUp
// has to clear it or lines left by an earlier test would show up in the next.
std::vector<std::string>& Log()
{
    static std::vector<std::string> log;
    return log;
}

// Writes every pointer event it gets as "name:Event".
class Recorder : public ComponentBase<Recorder>,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    void OnPointerEnter(PointerEventData&) override { Add("Enter"); }
    void OnPointerExit(PointerEventData&) override { Add("Exit"); }
    void OnPointerDown(PointerEventData&) override { Add("Down"); }
    void OnPointerUp(PointerEventData&) override { Add("Up"); }
    // The flag is read while the click is being sent. After a drag the click goes out before
    // EndDrag, so the flag is still set here.
    void OnPointerClick(PointerEventData& e) override { Add(e.dragging ? "ClickAfterDrag" : "Click"); }

protected:
    // Uses the name of the object that holds the recorder, not of the element that was hit, so a
    // log line shows where the event ended up after the search through the parents.
    void Add(const char* what) { Log().push_back(gameObject()->name() + ":" + what); }
};

class DragRecorder : public ComponentBase<DragRecorder, Recorder>,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override { Add("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Add("Drag"); }
    void OnEndDrag(PointerEventData&) override { Add("EndDrag"); }
};

// A cell that wants taps but hands drags on to its scroll view.
class Cell : public ComponentBase<Cell, Recorder>,
             public IBeginDragHandler,
             public IDragHandler,
             public IEndDragHandler {
public:
    // Must be set before the first drag: the handlers below use it without a null check.
    ScrollRect* scroll = nullptr;
    // The cell itself takes the drag calls, so press and drag belong to the same element and the
    // click survives the drag. The forwarded calls are not logged.
    void OnBeginDrag(PointerEventData& e) override { scroll->OnBeginDrag(e); }
    void OnDrag(PointerEventData& e) override { scroll->OnDrag(e); }
    void OnEndDrag(PointerEventData& e) override { scroll->OnEndDrag(e); }
};

class EventSystemTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Log().clear();
        canvas = MakeCanvas("Canvas");
    }
    template <typename T>
    T* Element(const std::string& name, Vector2 position, Vector2 size, GameObject* parent = nullptr)
    {
        // The Image gives the element an area the pointer can hit; T goes on the same object to
        // receive the events.
        Image* image = MakeImage(name, parent ? parent : canvas, position, size);
        return image->gameObject()->AddComponent<T>();
    }
    static std::vector<std::string> TakeLog() { return std::exchange(Log(), {}); }

    GameObject* canvas = nullptr;
};

using Events = std::vector<std::string>;

TEST_F(EventSystemTest, TapSendsEnterDownUpClickExit)
{
    Element<Recorder>("A", {0, 0}, {200, 200});
    Tap({10, 10});
    EXPECT_EQ(TakeLog(), (Events{"A:Enter", "A:Down", "A:Up", "A:Click", "A:Exit"}));
}

TEST_F(EventSystemTest, HandlerAddedOrRemovedBetweenTapsIsHeardFromTheNextTap)
{
    Image* plain = MakeImage("A", canvas, {0, 0}, {200, 200});
    Tap({10, 10});
    EXPECT_TRUE(TakeLog().empty());

    Recorder* recorder = plain->gameObject()->AddComponent<Recorder>();
    Tap({10, 10});
    EXPECT_EQ(TakeLog(), (Events{"A:Enter", "A:Down", "A:Up", "A:Click", "A:Exit"}));

    GameObject::Destroy(recorder);
    Tap({10, 10});
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(EventSystemTest, PressHoldsUntilReleaseAndReleaseIsQueryableForOneFrame)
{
    Element<Recorder>("A", {0, 0}, {200, 200});
    PointerInput::Down(Window({0, 0}));
    RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    RunFrames(30);
    EXPECT_EQ(TakeLog(), (Events{"A:Enter", "A:Down"}));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(EventSystem::current().isPressed());

    PointerInput::Up(Window({0, 0}));
    RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The pointer has not moved, yet it exits: lifting the finger ends the hover as well as the
    // press.
    EXPECT_EQ(TakeLog(), (Events{"A:Up", "A:Click", "A:Exit"}));
    RunFrames(1);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(EventSystemTest, DragStartsOnlyPastTheThreshold)
{
    Element<DragRecorder>("A", {0, 0}, {400, 400});
    // The threshold is in window pixels, while the moves below are in layout units worth half a
    // pixel each: 16 units stay under it, 24 units pass it.
    EventSystem::current().pixelDragThreshold = 10;
    PointerInput::Down(Window({0, 0}));
    PointerInput::Move(Window({16, 0})); // 8 px
    RunFrames(1);
    EXPECT_EQ(TakeLog(), (Events{"A:Enter", "A:Down"}));
    EXPECT_FALSE(EventSystem::current().pointer().dragging);

    // This is just 4 px beyond the previous move. The drag starts because the distance is taken
    // from the press, and the frame that crosses the threshold sends BeginDrag and the first Drag
    // together.
    PointerInput::Move(Window({24, 0})); // 12 px from the press
    RunFrames(1);
    EXPECT_EQ(TakeLog(), (Events{"A:BeginDrag", "A:Drag"}));
    EXPECT_EQ(EventSystem::current().pointer().pressPosition, Vector2(270, 480));
    EXPECT_EQ(EventSystem::current().pointer().position, Vector2(282, 480));

    PointerInput::Move(Window({40, 0}));
    PointerInput::Up(Window({40, 0}));
    RunFrames(1);
    // The same element took press and drag, so the click still comes, marked as dragged.
    EXPECT_EQ(TakeLog(), (Events{"A:Drag", "A:Up", "A:ClickAfterDrag", "A:EndDrag", "A:Exit"}));
}

TEST_F(EventSystemTest, ThresholdIsSettable)
{
    Element<DragRecorder>("A", {0, 0}, {400, 400});
    EventSystem::current().pixelDragThreshold = 30;
    PointerInput::Down(Window({0, 0}));
    PointerInput::Move(Window({50, 0})); // 25 px
    RunFrames(1);
    EXPECT_EQ(TakeLog(), (Events{"A:Enter", "A:Down"}));
    PointerInput::Move(Window({62, 0})); // 31 px
    RunFrames(1);
    EXPECT_EQ(TakeLog(), (Events{"A:BeginDrag", "A:Drag"}));
}

TEST_F(EventSystemTest, PressedElementKeepsTheGestureWhileThePointerWanders)
{
    Element<Recorder>("A", {-200, 0}, {200, 200});
    Element<Recorder>("B", {200, 0}, {200, 200});
    PointerInput::Down(Window({-200, 0}));
    RunFrames(1);
    // A covers x from -300 to -100 and B from 100 to 300, so this one move goes straight from A to
    // B. A click needs the release to be over the pressed element, and here it is over B.
    PointerInput::Move(Window({200, 0}));
    RunFrames(1);
    PointerInput::Up(Window({200, 0}));
    RunFrames(1);
    // Enter and exit follow the finger; up goes to the element pressed; no one is clicked.
    EXPECT_EQ(TakeLog(), (Events{"A:Enter", "A:Down", "A:Exit", "B:Enter", "A:Up", "B:Exit"}));
}

TEST_F(EventSystemTest, HandlersAreFoundOnParents)
{
    auto* parent = Element<Recorder>("Parent", {0, 0}, {400, 400});
    Image* child = MakeImage("Child", parent->gameObject(), {0, 0}, {100, 100});
    Tap({0, 0});
    EXPECT_EQ(TakeLog(), (Events{"Parent:Enter", "Parent:Down", "Parent:Up", "Parent:Click", "Parent:Exit"}));
    (void)child;
}

TEST_F(EventSystemTest, DragOnChildWithoutDragHandlerGoesToScrollViewAndCancelsClick)
{
    Image* view = MakeImage("View", canvas, {0, 0}, {400, 400});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = MakeRect("Content", view->gameObject(), {0, 0}, {400, 1200});
    scroll->content = content;
    scroll->inertia = false;
    MakeImage("Item", content->gameObject(), {0, 0}, {200, 100})->gameObject()->AddComponent<Recorder>();

    // From 40 to 140 is 100 units of travel, which the content follows. The view takes the drag
    // while the item was pressed, so the item gets its Up but no click.
    Drag({{0, 0}, {0, 40}, {0, 140}}); // the drag starts at the second point
    Release({0, 140});
    EXPECT_NEAR(content->anchoredPosition().y, 100, 1e-3);
    EXPECT_EQ(TakeLog(), (Events{"Item:Enter", "Item:Down", "Item:Up", "Item:Exit"}));
}

TEST_F(EventSystemTest, ChildHandsItsDragOnToTheScrollView)
{
    Image* view = MakeImage("View", canvas, {0, 0}, {400, 400});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = MakeRect("Content", view->gameObject(), {0, 0}, {400, 1200});
    scroll->content = content;
    scroll->inertia = false;
    auto* cell = Element<Cell>("Cell", {0, 0}, {200, 200}, content->gameObject());
    cell->scroll = scroll;

    PointerInput::Down(Window({0, 0}));
    RunFrames(1);
    PointerInput::Move(Window({0, 60}));
    RunFrames(1);
    EXPECT_TRUE(scroll->isDragging());
    // The content has not moved yet, so the cell still spans -100 to 100 and a finger at 150 is
    // outside it. The drag then shifts the content by 150 - 60 = 90, which puts the cell at -10 to
    // 190, under the finger again.
    PointerInput::Move(Window({0, 150}));
    RunFrames(1);
    // Content follows the finger from where the drag started.
    EXPECT_NEAR(content->anchoredPosition().y, 90, 1e-3);
    PointerInput::Up(Window({0, 150}));
    RunFrames(1);
    EXPECT_FALSE(scroll->isDragging());
    // The finger left the cell before the content caught up (exit), but the release is over it
    // again: it keeps the press, so its click comes, marked as dragged.
    EXPECT_EQ(TakeLog(), (Events{"Cell:Enter", "Cell:Down", "Cell:Exit", "Cell:Up", "Cell:ClickAfterDrag"}));
}

TEST_F(EventSystemTest, DestroyingTheTargetDuringItsDownIsSafe)
{
    // This is not a Recorder, so enter and down leave no trace, and a line in the log could come
    // only from an Up sent after the object was destroyed.
    class SelfDestruct : public ComponentBase<SelfDestruct>, public IPointerDownHandler, public IPointerUpHandler {
    public:
        void OnPointerDown(PointerEventData&) override { GameObject::Destroy(gameObject()); }
        void OnPointerUp(PointerEventData&) override { Log().push_back("Up"); }
    };
    Element<SelfDestruct>("A", {0, 0}, {200, 200});
    PointerInput::Down(Window({0, 0}));
    RunFrames(1);
    PointerInput::Up(Window({0, 0}));
    RunFrames(1);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(EventSystemTest, ButtonCallsEveryListenerOnlyWhileInteractable)
{
    auto* button = Element<Button>("Button", {0, 0}, {200, 200});
    int first = 0;
    int second = 0;
    button->onClick.AddListener([&] { ++first; });
    const int id = button->onClick.AddListener([&] { ++second; });
    Tap({0, 0});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    button->SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(first, 1);

    button->SetInteractable(true);
    button->onClick.RemoveListener(id);
    // The first counter going from 1 to 2 shows that the tap made while disabled was dropped, not
    // kept for later.
    Tap({0, 0});
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
}

TEST_F(EventSystemTest, ButtonTintsItsGraphicWhilePressed)
{
    auto* button = Element<Button>("Button", {0, 0}, {200, 200});
    auto* image = button->gameObject()->GetComponent<Image>();
    PointerInput::Down(Window({0, 0}));
    RunFrames(10); // longer than the fade
    EXPECT_EQ(image->tint(), button->colors.pressedColor);
    PointerInput::Up(Window({0, 0}));
    RunFrames(10);
    EXPECT_EQ(image->tint(), button->colors.normalColor);
    // No pointer event follows; the change of state alone has to start the fade to the disabled
    // colour.
    button->SetInteractable(false);
    RunFrames(10);
    EXPECT_EQ(image->tint(), button->colors.disabledColor);
}

TEST_F(EventSystemTest, BackKeyIsSeenForOneFrame)
{
    PointerInput::Back();
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    RunFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}


class EventSystemTouchTest : public EventSystemTest {
protected:
    // Finger 1 holds A; finger 2 taps B and finger 1 then lifts.
    void TwoFingers()
    {
        Element<Recorder>("A", {-200, 0}, {200, 200});
        Element<Recorder>("B", {200, 0}, {200, 200});
        PointerInput::Down(Window({-200, 0}), 1);
        RunFrames(1);
        PointerInput::Down(Window({200, 0}), 2);
        RunFrames(1);
        // 10 units are 5 px, and B reaches from 100 to 300, so finger 2 is still on B when it
        // lifts.
        PointerInput::Move(Window({210, 0}), 2);
        PointerInput::Up(Window({210, 0}), 2);
        RunFrames(1);
        PointerInput::Up(Window({-200, 0}), 1);
        RunFrames(1);
    }
};

TEST_F(EventSystemTouchTest, WithOneTouchASecondFingerIsIgnoredFromPressToRelease)
{
    Engine::SetMultiTouchEnabled(false);
    TwoFingers();
    EXPECT_EQ(TakeLog(), (Events{"A:Enter", "A:Down", "A:Up", "A:Click", "A:Exit"}));
}

TEST_F(EventSystemTouchTest, WithMultiTouchTheNewerFingerTakesOverTheGesture)
{
    Engine::SetMultiTouchEnabled(true);
    // A gets its Up and Click when finger 2 lands, not when finger 1 lifts. By then the gesture
    // has moved on to B and nothing is left to send to A.
    TwoFingers();
    // The first finger's gesture ends where it stood; its late release belongs to nothing.
    EXPECT_EQ(TakeLog(), (Events{"A:Enter", "A:Down", "A:Up", "A:Click", "A:Exit", "B:Enter", "B:Down", "B:Up",
                                 "B:Click", "B:Exit"}));
}

TEST_F(EventSystemTouchTest, WithOneTouchAnIgnoredFingerStaysIgnoredAfterTheFirstLifts)
{
    Element<Recorder>("B", {200, 0}, {200, 200});
    Engine::SetMultiTouchEnabled(false);
    PointerInput::Down(Window({-200, 0}), 1);
    // Finger 1 hit no element, yet it still owns the pointer: what counts is that it was down
    // first, so this finger is ignored although it lands on B.
    PointerInput::Down(Window({200, 0}), 2);
    PointerInput::Up(Window({-200, 0}), 1);
    RunFrames(1);
    PointerInput::Up(Window({200, 0}), 2);
    RunFrames(1);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_FALSE(Input::GetMouseButtonUp(0)) << "the ignored finger's release is not the pointer's";

    // Once lifted, it is a finger like any other.
    PointerInput::Down(Window({200, 0}), 2);
    // Press and release in the same frame still give the full sequence, because the input is
    // handled event by event and not reduced to its final state.
    PointerInput::Up(Window({200, 0}), 2);
    RunFrames(1);
    EXPECT_EQ(TakeLog(), (Events{"B:Enter", "B:Down", "B:Up", "B:Click", "B:Exit"}));
}

} // namespace
} // namespace pairwell::uitest
