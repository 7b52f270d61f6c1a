/*
 * Keeps a press and hover state and turns it into a tint on the target graphic. The pointer
 * callbacks only flip flags; Update works out the tint those flags call for and restarts the fade
 * when it differs from the one under way. Since Update asks afresh each time, a group that turns
 * interaction off is picked up without any notification.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiSystem.h"

namespace pairwell::platform {

Selectable::Selectable(const Selectable& other)
    : Component(other), transition(other.transition), colors(other.colors), targetGraphic(other.targetGraphic),
      m_Interactable(other.m_Interactable)
{
}

void Selectable::Awake()
{
    if (!targetGraphic.Get())
        targetGraphic = gameObject()->GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const
{
    return m_Interactable && UiSystem::GroupsAllowInteraction(gameObject());
}

void Selectable::OnEnable()
{
    // A press or hover left from before the element was disabled is dropped, and the tint is set
    // outright, so it appears without a fade.
    m_Pressed = m_Hovered = false;
    if (Graphic* g = targetGraphic.Get(); g && transition == Transition::ColorTint)
        g->SetTint(TargetTint());
    m_To = TargetTint();
    m_Fade = m_FadeLength = 0;
}

void Selectable::OnDisable()
{
    // Gives the graphic its plain colour back, as no Update runs to correct a leftover tint.
    if (Graphic* g = targetGraphic.Get())
        g->SetTint(Color::White());
}

Color Selectable::TargetTint() const
{
    Color c = colors.normalColor;
    // The order is the precedence: disabled hides pressed, and pressed hides hovered.
    if (!IsInteractable())
        c = colors.disabledColor;
    else if (m_Pressed)
        c = colors.pressedColor;
    else if (m_Hovered)
        c = colors.highlightedColor;
    const float k = colors.colorMultiplier;
    return {c.r * k, c.g * k, c.b * k, c.a * k};
}

void Selectable::Update()
{
    Graphic* g = targetGraphic.Get();
    if (!g || transition != Transition::ColorTint)
        return;
    const Color target = TargetTint();
    if (!(target == m_To)) {
        // Starts from the tint shown now, so a fade interrupted halfway turns towards the new
        // colour without a jump.
        m_From = g->tint();
        m_To = target;
        m_Fade = 0;
        m_FadeLength = colors.fadeDuration;
    }
    if (m_Fade >= m_FadeLength) {
        g->SetTint(m_To);
        return;
    }
    m_Fade += Time::unscaledDeltaTime();
    g->SetTint(Color::Lerp(m_From, m_To, m_FadeLength > 0 ? std::min(1.0f, m_Fade / m_FadeLength) : 1.0f));
}

void Selectable::OnPointerDown(PointerEventData&)
{
    if (IsInteractable())
        m_Pressed = true;
}

void Selectable::OnPointerUp(PointerEventData&)
{
    // Not tied to IsInteractable, so a press ends even if interaction was turned off while it was
    // held.
    m_Pressed = false;
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    m_Hovered = true;
}

void Selectable::OnPointerExit(PointerEventData&)
{
    m_Hovered = false;
}

} // namespace pairwell::platform
