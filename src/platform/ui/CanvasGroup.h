#pragma once

#include "platform/core/ComponentBase.h"

namespace pairwell::platform {

// Opacity and input of a whole subtree: alpha multiplies down the tree, interactable = false
// turns the buttons below off, blocksRaycasts = false lets the pointer pass through.
// ignoreParentGroups starts afresh from this group.
class CanvasGroup : public ComponentBase<CanvasGroup> {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

} // namespace pairwell::platform
