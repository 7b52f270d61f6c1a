/*
 * Replays the queued pointer input as events on elements. Process hands each entry to PointerDown,
 * PointerMove or PointerUp, which decide whether that pointer owns the gesture; the ones that pass
 * go on to Press, Move or Release. Those three update the shared m_Data, raycast, refresh the
 * hover and then call handlers, so a handler sees the state of the step in progress. Targets are
 * read again from m_Data between calls, because a handler may have destroyed them.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/ui/Input.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>

namespace pairwell::platform {

namespace {

constexpr float kDoubleClickTime = 0.3f;

bool Contains(const std::vector<WeakRef<GameObject>>& list, const GameObject* o)
{
    return std::any_of(list.begin(), list.end(), [o](const auto& w) { return w.Get() == o; });
}

GameObject* CommonRoot(GameObject* a, GameObject* b)
{
    // The nearest object that is a or b or a parent of both; null when they share no parent. If a
    // is itself above b, the result is a.
    for (GameObject* x = a; x != nullptr; x = x->parent())
        for (GameObject* y = b; y != nullptr; y = y->parent())
            if (x == y)
                return x;
    return nullptr;
}

} // namespace

EventSystem& EventSystem::current()
{
    static EventSystem system;
    return system;
}

void EventSystem::Reset()
{
    m_Data = PointerEventData{};
    m_Pressed = false;
    m_Ignored.clear();
    pixelDragThreshold = 10;
    PointerInput::Clear();
    Input::Reset();
}

Vector2 EventSystem::ToScreen(Vector2 windowPixel) const
{
    // Window pixels count down from the top, screen pixels up from the bottom: on an 800 pixel
    // high screen, y 100 becomes 700.
    return {windowPixel.x, UiSystem::ScreenSize().y - windowPixel.y};
}

void EventSystem::Process()
{
    Input::BeginFrame();
    for (const PointerInput::Event& e : PointerInput::Take()) {
        const Vector2 p = ToScreen(e.windowPixel);
        switch (e.kind) {
        case PointerInput::Kind::Down: PointerDown(p, e.pointerId); break;
        case PointerInput::Kind::Move: PointerMove(p, e.pointerId); break;
        case PointerInput::Kind::Up: PointerUp(p, e.pointerId); break;
        case PointerInput::Kind::Back: Input::SetBack(); break;
        case PointerInput::Kind::Scroll: Scroll(p, e.scroll); break;
        }
    }
}

bool EventSystem::IsIgnored(int pointerId) const
{
    return std::find(m_Ignored.begin(), m_Ignored.end(), pointerId) != m_Ignored.end();
}

void EventSystem::PointerDown(Vector2 p, int pointerId)
{
    // A pointer seen going down again lost its release: it is a new touch.
    std::erase(m_Ignored, pointerId);
    if (m_Pressed && pointerId != m_Data.pointerId && !Engine::multiTouchEnabled()) {
        // One finger at a time: a second one is ignored until it is lifted.
        m_Ignored.push_back(pointerId);
        return;
    }
    // Ends at the last known position, not at p, so the old gesture cannot click or drop where the
    // new finger landed.
    if (m_Pressed)
        Release(m_Data.position); // a lost release, or a newer finger: end the old gesture first
    Input::SetDown({p.x, p.y, 0});
    m_Data.pointerId = pointerId;
    Press(p);
}

void EventSystem::PointerMove(Vector2 p, int pointerId)
{
    if (IsIgnored(pointerId) || (m_Pressed && pointerId != m_Data.pointerId))
        return;
    Input::SetMove({p.x, p.y, 0});
    // Without a press a move just records the position; no raycast is made and no enter or exit is
    // sent.
    if (m_Pressed)
        Move(p);
    else
        m_Data.position = p;
}

void EventSystem::PointerUp(Vector2 p, int pointerId)
{
    if (IsIgnored(pointerId)) {
        std::erase(m_Ignored, pointerId);
        return;
    }
    // Drops the late release of a finger whose gesture a newer one has already ended.
    if (!m_Pressed || pointerId != m_Data.pointerId)
        return;
    Input::SetUp({p.x, p.y, 0});
    Release(p);
}

void EventSystem::Raycast(Vector2 position)
{
    m_Data.pointerCurrentRaycast = {UiSystem::Raycast(position), position};
}

void EventSystem::UpdateHover(GameObject* target)
{
    PointerEventData& d = m_Data;
    if (!target || !d.pointerEnter.Get()) {
        // Iterates over a copy, as the exit handlers receive d and the list itself is already
        // cleared.
        const auto hovered = d.hovered;
        d.hovered.clear();
        for (const auto& h : hovered)
            Execute<IPointerExitHandler>(h.Get(), [&](auto& x) { x.OnPointerExit(d); });
        d.pointerEnter = nullptr;
        if (!target)
            return;
    }
    if (d.pointerEnter.Get() == target)
        return;
    // Parents common to both elements get neither exit nor enter: moving from one child of a panel
    // to its sibling leaves the panel hovered.
    GameObject* root = CommonRoot(d.pointerEnter.Get(), target);
    for (GameObject* o = d.pointerEnter.Get(); o != nullptr && o != root; o = o->parent()) {
        std::erase_if(d.hovered, [o](const auto& w) { return w.Get() == o || !w.Get(); });
        Execute<IPointerExitHandler>(o, [&](auto& x) { x.OnPointerExit(d); });
    }
    d.pointerEnter = target;
    std::vector<GameObject*> chain;
    for (GameObject* o = target; o != nullptr && o != root; o = o->parent())
        chain.push_back(o);
    for (GameObject* o : chain) {
        if (!Contains(d.hovered, o))
            d.hovered.emplace_back(o);
        Execute<IPointerEnterHandler>(o, [&](auto& x) { x.OnPointerEnter(d); });
    }
}

void EventSystem::Press(Vector2 position)
{
    PointerEventData& d = m_Data;
    m_Pressed = true;
    d.Reset();
    d.eligibleForClick = true;
    d.delta = {};
    d.dragging = false;
    d.useDragThreshold = true;
    d.position = position;
    d.pressPosition = position;
    Raycast(position);
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    GameObject* hit = d.pointerCurrentRaycast.gameObject.Get();
    // Hover comes before the down event, so an element is entered before it is pressed.
    UpdateHover(hit);

    // The nearest down handler takes the press, and a click handler is used when there is none. A
    // child that handles down but not click therefore keeps the click from its parent, since
    // Release wants the two to be the same object.
    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(hit, [&](auto& x) { x.OnPointerDown(d); });
    if (!pressed)
        pressed = GetEventHandler<IPointerClickHandler>(hit);
    const float now = Time::unscaledTime();
    // Counts from press to press on the same element: presses at 1.0 s and 1.2 s give 2, and one
    // at 1.6 s starts again at 1.
    if (pressed && pressed == d.lastPress.Get() && now - d.clickTime < kDoubleClickTime)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = pressed;
    d.rawPointerPress = hit;
    // Looked up apart from the press, so a button inside a scrolling list can take the press while
    // the list takes the drag.
    d.pointerDrag = GetEventHandler<IDragHandler>(hit);
    Execute<IInitializePotentialDragHandler>(d.pointerDrag.Get(), [&](auto& x) { x.OnInitializePotentialDrag(d); });
}

void EventSystem::Move(Vector2 position)
{
    PointerEventData& d = m_Data;
    // Must come before position is overwritten, or the delta would be zero.
    d.delta = position - d.position;
    d.position = position;
    Raycast(position);
    UpdateHover(d.pointerCurrentRaycast.gameObject.Get());
    Drag();
}

void EventSystem::Drag()
{
    PointerEventData& d = m_Data;
    if (!d.IsPointerMoving() || !d.pointerDrag.Get())
        return;
    if (!d.dragging) {
        const Vector2 moved = d.pressPosition - d.position;
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 7) gives 85 and
        // waits, while (6, 8) gives 100 and starts the drag. A handler that clears
        // useDragThreshold starts it on the first move.
        if (d.useDragThreshold && moved.x * moved.x + moved.y * moved.y < threshold * threshold)
            return;
        Execute<IBeginDragHandler>(d.pointerDrag.Get(), [&](auto& x) { x.OnBeginDrag(d); });
        d.dragging = true;
    }
    // Another element took the drag: the press is over for the one that took it.
    if (d.pointerPress.Get() != d.pointerDrag.Get()) {
        // Later moves come through here again, but with pointerPress null the up event is not sent
        // twice. An element that holds both press and drag skips this and can still be clicked on
        // release.
        Execute<IPointerUpHandler>(d.pointerPress.Get(), [&](auto& x) { x.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    Execute<IDragHandler>(d.pointerDrag.Get(), [&](auto& x) { x.OnDrag(d); });
}

void EventSystem::Release(Vector2 position)
{
    PointerEventData& d = m_Data;
    // Cleared before any handler runs, so isPressed is already false during up, click and drop.
    m_Pressed = false;
    d.delta = position - d.position;
    d.position = position;
    Raycast(position);
    GameObject* over = d.pointerCurrentRaycast.gameObject.Get();

    Execute<IPointerUpHandler>(d.pointerPress.Get(), [&](auto& x) { x.OnPointerUp(d); });
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(over);
    // Click and drop exclude each other. The drop goes to what lies under the finger, the end-drag
    // below to the element that was dragged.
    if (d.pointerPress.Get() && d.pointerPress.Get() == clickHandler && d.eligibleForClick)
        Execute<IPointerClickHandler>(d.pointerPress.Get(), [&](auto& x) { x.OnPointerClick(d); });
    else if (d.pointerDrag.Get() && d.dragging)
        ExecuteHierarchy<IDropHandler>(over, [&](auto& x) { x.OnDrop(d); });
    // Saved before pointerPress is cleared, as the next Press compares against it to count clicks.
    // It is null when another element took the drag.
    d.lastPress = d.pointerPress;
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    // dragging and pointerDrag are cleared after this call, so the end-drag handler still finds
    // them set.
    if (d.pointerDrag.Get() && d.dragging)
        Execute<IEndDragHandler>(d.pointerDrag.Get(), [&](auto& x) { x.OnEndDrag(d); });
    d.dragging = false;
    d.pointerDrag = nullptr;
    // A lifted finger leaves whatever it was over.
    UpdateHover(nullptr);
}

void EventSystem::Scroll(Vector2 position, float steps)
{
    PointerEventData& d = m_Data;
    d.position = position;
    // Holds the steps just for the call below and is zeroed afterwards, so later events do not
    // carry an old scroll. Hover and press stay as they were.
    d.scrollDelta = {0, steps};
    Raycast(position);
    ExecuteHierarchy<IScrollHandler>(d.pointerCurrentRaycast.gameObject.Get(), [&](auto& x) { x.OnScroll(d); });
    d.scrollDelta = {};
}

} // namespace pairwell::platform
