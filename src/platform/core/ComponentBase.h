#pragma once

#include "platform/core/Component.h"
#include "platform/core/Log.h"

#include <memory>
#include <type_traits>

namespace pairwell::platform {

// Gives a component type its Clone through its copy constructor:
//   class Blink : public ComponentBase<Blink> { ... };
//   class Fancy : public ComponentBase<Fancy, Blink> { ... }; // derives from Blink
template <typename Derived, typename Base = Component>
class ComponentBase : public Base {
public:
    using Base::Base;

    std::unique_ptr<Component> Clone() const override
    {
        if constexpr (std::is_copy_constructible_v<Derived>) {
            return std::unique_ptr<Component>(new Derived(static_cast<const Derived&>(*this)));
        } else {
            Log::Error("Instantiate: a component of this type cannot be copied");
            return nullptr;
        }
    }

protected:
    ComponentBase() = default;
    ComponentBase(const ComponentBase&) = default;
};

} // namespace pairwell::platform
