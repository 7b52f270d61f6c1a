#include "platform/ui/PointerInput.h"

#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiSystem.h"

namespace pairwell::platform {

namespace {

std::vector<PointerInput::Event>& Queue()
{
    static std::vector<PointerInput::Event> queue;
    return queue;
}

} // namespace

void PointerInput::Down(Vector2 windowPixel)
{
    Queue().push_back({Kind::Down, windowPixel});
}

void PointerInput::Move(Vector2 windowPixel)
{
    Queue().push_back({Kind::Move, windowPixel});
}

void PointerInput::Up(Vector2 windowPixel)
{
    Queue().push_back({Kind::Up, windowPixel});
}

void PointerInput::Back()
{
    Queue().push_back({Kind::Back, {}});
}

void PointerInput::Scroll(Vector2 windowPixel, float steps)
{
    Queue().push_back({Kind::Scroll, windowPixel, steps});
}

Vector2 PointerInput::ReferenceToWindow(Vector2 reference, float match)
{
    const Vector2 ref{1080.0f, 1920.0f};
    const Vector2 screen = UiSystem::ScreenSize();
    const float s = CanvasScaler::MatchScale(screen, ref, match);
    return screen * 0.5f + (reference - ref * 0.5f) * s;
}

std::vector<PointerInput::Event> PointerInput::Take()
{
    std::vector<Event> events;
    events.swap(Queue());
    return events;
}

void PointerInput::Clear()
{
    Queue().clear();
}

} // namespace pairwell::platform
