/*
 * Buffers input events in arrival order in one shared queue until Take hands the batch over or
 * Clear drops it. A second part turns points on the 1080 x 1920 reference screen into window
 * pixels, with the scale taken from the topmost root layer or from a match value.
 */
#include "platform/ui/PointerInput.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiSystem.h"

#include <optional>

namespace pairwell::platform {

namespace {

std::vector<PointerInput::Event>& Queue()
{
    static std::vector<PointerInput::Event> queue;
    return queue;
}

const Vector2 kReference{1080.0f, 1920.0f};

// Input reaches the top layer first, so its scale is the one a tap must follow.
std::optional<float> TopRootLayerScale(Vector2 screen)
{
    const std::vector<Canvas*> layers = UiSystem::SortedCanvases();
    // The walk runs from the back of the list, where the layer drawn last sits; nested layers are
    // skipped.
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        if (!(*it)->isRootCanvas())
            continue;
        const auto* scaler = (*it)->gameObject()->GetComponent<CanvasScaler>();
        // A root layer whose scaler is missing or disabled counts as scale 1.
        return scaler && scaler->enabled() ? scaler->ScaleFactorFor(screen) : 1.0f;
    }
    return std::nullopt;
}

// The two centres coincide and the scale works outwards from them: in a 2160 x 1920 window at
// scale 1, reference (0, 0) lands on (540, 0).
Vector2 Place(Vector2 reference, Vector2 screen, float scale)
{
    return screen * 0.5f + (reference - kReference * 0.5f) * scale;
}

} // namespace

void PointerInput::Down(Vector2 windowPixel, int pointerId)
{
    Queue().push_back({Kind::Down, windowPixel, 0, pointerId});
}

void PointerInput::Move(Vector2 windowPixel, int pointerId)
{
    Queue().push_back({Kind::Move, windowPixel, 0, pointerId});
}

void PointerInput::Up(Vector2 windowPixel, int pointerId)
{
    Queue().push_back({Kind::Up, windowPixel, 0, pointerId});
}

void PointerInput::Back()
{
    Queue().push_back({Kind::Back, {}});
}

void PointerInput::Scroll(Vector2 windowPixel, float steps)
{
    Queue().push_back({Kind::Scroll, windowPixel, steps});
}

Vector2 PointerInput::ReferenceToWindow(Vector2 reference)
{
    const Vector2 screen = UiSystem::ScreenSize();
    const std::optional<float> scale = TopRootLayerScale(screen);
    return scale ? Place(reference, screen, *scale) : ReferenceToWindow(reference, 0.0f);
}

Vector2 PointerInput::ReferenceToWindow(Vector2 reference, float match)
{
    const Vector2 screen = UiSystem::ScreenSize();
    return Place(reference, screen, CanvasScaler::MatchScale(screen, kReference, match));
}

std::vector<PointerInput::Event> PointerInput::Take()
{
    std::vector<Event> events;
    // The swap empties the queue in the same step, so events pushed while the caller works through
    // this batch wait for the next Take.
    events.swap(Queue());
    return events;
}

void PointerInput::Clear()
{
    Queue().clear();
}

} // namespace pairwell::platform
