/*
 * Converts points between spaces in two ways. The element functions go through the matrix from
 * UiSystem::ScreenFromLocal and so follow the element's own transform, while the layout functions
 * use just the screen centre and the root layer's scale factor. A null element, camera or canvas
 * has a defined result in each function.
 */
#include "platform/ui/RectTransformUtility.h"

#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace pairwell::platform {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              Vector2& local)
{
    if (!rect)
        return false;
    const Affine2D m = UiSystem::ScreenFromLocal(rect);
    // A transform squashed to zero size has no inverse; local is then left untouched.
    if (!m.Invertible())
        return false;
    local = m.Inverse().Apply(screenPoint);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint)
{
    Vector2 local;
    // The conversion comes first because it also rejects a null rect, which the second half
    // dereferences.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect->rect().Contains(local);
}

Vector2 RectTransformUtility::LocalToScreenPoint(const RectTransform* rect, Vector2 local)
{
    return rect ? UiSystem::ScreenFromLocal(rect).Apply(local) : local;
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world)
{
    if (!camera)
        return {world.x, world.y};
    return camera->WorldToScreenPoint(world, UiSystem::ScreenSize()).XY();
}

Vector3 RectTransformUtility::ScreenToWorldPoint(const Camera* camera, Vector2 screen, float depth)
{
    if (!camera)
        return {screen.x, screen.y, depth};
    return camera->ScreenToWorldPoint({screen.x, screen.y, depth}, UiSystem::ScreenSize());
}

Vector2 RectTransformUtility::ScreenToLayout(const Canvas* rootCanvas, Vector2 screen)
{
    const float s = rootCanvas ? rootCanvas->scaleFactor() : 1.0f;
    // A scale of zero or less is replaced by 1 to keep the division finite. On a screen 1000 wide
    // at scale 2, x = 700 becomes (700 - 500) / 2 = 100.
    return (screen - UiSystem::ScreenSize() * 0.5f) / (s > 0.0f ? s : 1.0f);
}

Vector2 RectTransformUtility::LayoutToScreen(const Canvas* rootCanvas, Vector2 layout)
{
    const float s = rootCanvas ? rootCanvas->scaleFactor() : 1.0f;
    return UiSystem::ScreenSize() * 0.5f + layout * s;
}

} // namespace pairwell::platform
