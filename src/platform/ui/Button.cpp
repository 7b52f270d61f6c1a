/*
 * Fires onClick for pointer clicks and direct Press calls, under the same checks.
 */
#include "platform/ui/Button.h"

namespace pairwell::platform {

void Button::OnPointerClick(PointerEventData&)
{
    Press();
}

void Button::Press()
{
    if (isActiveAndEnabled() && IsInteractable())
        onClick.Invoke();
}

} // namespace pairwell::platform
