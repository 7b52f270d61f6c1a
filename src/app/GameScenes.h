#pragma once

namespace pairwell {

// Every scene of the program, registered by name. A scene that is not registered yet cannot be
// loaded: the load is refused with a log line and the scene shown stays usable.
class GameScenes {
public:
    static constexpr const char* Loading = "Loading";

    static void Register();
};

} // namespace pairwell
