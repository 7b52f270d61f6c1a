/*
 * Finds the main camera and converts between world units and bottom-left screen pixels, using the
 * camera's position and UnitsPerPixel.
 */
#include "platform/ui/Camera.h"

#include "platform/core/GameObject.h"

namespace pairwell::platform {

Camera* Camera::main()
{
    for (GameObject* go : GameObject::FindGameObjectsWithTag("MainCamera"))
        if (auto* cam = go->GetComponent<Camera>(); cam && cam->isActiveAndEnabled())
            return cam;
    return nullptr;
}

float Camera::UnitsPerPixel(Vector2 screenSize) const
{
    // Height alone sets the scale: size 5 on 1000 pixels gives 0.01 units per pixel.
    return screenSize.y > 0.0f ? orthographicSize * 2.0f / screenSize.y : 0.0f;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world, Vector2 screenSize) const
{
    const Vector3 cam = transform()->position();
    const float upp = UnitsPerPixel(screenSize);
    // Guards the divisions below. ScreenToWorldPoint multiplies instead, so there a scale of 0
    // yields the camera's own x and y.
    if (upp <= 0.0f)
        return {};
    return {(world.x - cam.x) / upp + screenSize.x * 0.5f, (world.y - cam.y) / upp + screenSize.y * 0.5f,
            world.z - cam.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen, Vector2 screenSize) const
{
    const Vector3 cam = transform()->position();
    const float upp = UnitsPerPixel(screenSize);
    return {(screen.x - screenSize.x * 0.5f) * upp + cam.x, (screen.y - screenSize.y * 0.5f) * upp + cam.y,
            cam.z + screen.z};
}

} // namespace pairwell::platform
