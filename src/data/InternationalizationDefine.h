#pragma once

namespace pairwell {

// Messages other screens show the player.
class InternationalizationDefine {
public:
    static constexpr const char* NoVideoAvailable = "Sorry, a video isn't available at this time.";
    static constexpr const char* CheckNetwork = "Please check the network";
};

} // namespace pairwell
