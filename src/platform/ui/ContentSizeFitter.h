#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/ui/ILayoutController.h"

namespace pairwell::platform {

// Sizes its element to what the content asks (a text, or the children of a layout group),
// keeping the anchors.
class ContentSizeFitter : public ComponentBase<ContentSizeFitter>, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout() override;
};

} // namespace pairwell::platform
