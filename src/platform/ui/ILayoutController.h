#pragma once

namespace pairwell::platform {

// A component that sizes or places rectangles in the Layout phase. Called top-down: an
// element's controllers run before its children are laid out.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayout() = 0;
};

} // namespace pairwell::platform
