#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace pairwell::platform {

// Calls its listeners on a click while interactable.
class Button : public ComponentBase<Button, Selectable>, public IPointerClickHandler {
public:
    Button() = default;
    // A copy keeps the settings, not the listeners (they point into the original's world).
    Button(const Button& other) : ComponentBase<Button, Selectable>(other) {}

    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks it as the pointer would (when interactable).
    void Press();
};

} // namespace pairwell::platform
