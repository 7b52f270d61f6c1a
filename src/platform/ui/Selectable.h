/*
 * Declares the base for pressable elements, whose constructors are protected so that it is only
 * created as part of a derived class. Subclasses that override Awake, OnEnable, OnDisable, Update
 * or the pointer handlers must call the base version, or the flags and the fade stop working
 * together.
 */
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/PointerHandlers.h"

namespace pairwell::platform {

class Graphic;

// Something the player can press. Its target graphic is tinted by state (normal, highlighted,
// pressed, disabled) over fadeDuration of real time. It is usable only while interactable and
// every group above it allows interaction.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    struct ColorBlock {
        Color normalColor = Color::White();
        Color highlightedColor = Color::FromHex(0xF5F5F5);
        Color pressedColor = Color::FromHex(0xC8C8C8);
        Color disabledColor = Color(0.784f, 0.784f, 0.784f, 0.5f);
        // Scales all four channels, alpha included: 0.5 on opaque white gives half-transparent
        // grey.
        float colorMultiplier = 1.0f;
        float fadeDuration = 0.1f;
    };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    WeakRef<Graphic> targetGraphic;

    // The element's own switch only; IsInteractable also asks the groups above it.
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    bool IsInteractable() const;
    bool isPressed() const { return m_Pressed; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    Selectable() = default;
    // Copies the settings but not the pressed, hovered or fade state, so a copy of a held button
    // starts out released.
    Selectable(const Selectable& other);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Color TargetTint() const;

    bool m_Interactable = true;
    bool m_Pressed = false;
    bool m_Hovered = false;
    // The fade runs from m_From to m_To, with m_Fade seconds of m_FadeLength elapsed. Once m_Fade
    // reaches m_FadeLength, Update simply holds m_To.
    Color m_From = Color::White();
    Color m_To = Color::White();
    float m_Fade = 0;
    float m_FadeLength = 0;
};

} // namespace pairwell::platform
