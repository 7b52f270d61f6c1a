#pragma once

#include "platform/core/Engine.h"

#include <memory>
#include <utility>

namespace pairwell::platform {

// The one installed backend of an interface (ad mediation, web, review service...). The old
// backend goes before the new one takes its place, so it can clear what it put on screen.
template <typename Interface>
class BackendSlot {
public:
    static Interface* Installed() { return Held().get(); }

    // The installed backend, or a new Fallback installed now.
    template <typename Fallback>
    static Interface& InstalledOr()
    {
        if (!Held())
            Held() = std::make_unique<Fallback>();
        return *Held();
    }

    static void Put(std::unique_ptr<Interface> backend)
    {
        Held().reset();
        Held() = std::move(backend);
    }

    static void Drop() { Held().reset(); }

    // From then on an engine reset drops the backend, as a fresh process would have none.
    static void DropOnEngineReset()
    {
        static const bool registered = [] {
            Engine::AddResetHandler([] { Drop(); });
            return true;
        }();
        (void)registered;
    }

private:
    static std::unique_ptr<Interface>& Held()
    {
        static std::unique_ptr<Interface> held;
        return held;
    }
};

} // namespace pairwell::platform
