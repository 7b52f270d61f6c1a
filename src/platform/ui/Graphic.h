#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Vector2.h"

namespace pairwell::platform {

class Canvas;
class RectTransform;
struct UiDrawContext;

// Something drawn in an element's rectangle. color is what the element is set to; the tint
// (set by button transitions) multiplies it when drawn.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The nearest enabled drawing layer above (or on) this element.
    Canvas* canvas() const;

    Color tint() const { return m_Tint; }
    void SetTint(Color tint) { m_Tint = tint; }
    // Colour as drawn, before group opacity.
    Color drawnColor() const;

    virtual void Draw(const UiDrawContext& context) const = 0;
    // A point in local units; the rectangle by default.
    virtual bool Contains(Vector2 localPoint) const;
    // The size the content asks for in layout units (0 when it asks for none).
    virtual Vector2 PreferredSize() const { return {}; }
    // Makes the rectangle the preferred size.
    void SetNativeSize();

protected:
    Graphic() = default;
    Graphic(const Graphic& other) : Component(other), color(other.color), raycastTarget(other.raycastTarget) {}

private:
    Color m_Tint = Color::White();
};

} // namespace pairwell::platform
