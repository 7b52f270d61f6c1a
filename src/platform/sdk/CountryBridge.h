#pragma once

#include <memory>
#include <string>

namespace pairwell::platform {

// The maker's native bridge that tells the device's country, as a region code ("US", "DE").
// The platform installs one at start; tests hand in their own.
class CountryBridge {
public:
    virtual ~CountryBridge() = default;
    virtual std::string getCountry() = 0;

    // The installed one; a simulated one on its default country until one is installed.
    // Engine::Reset drops it.
    static CountryBridge& Instance();
    static CountryBridge& Install(std::unique_ptr<CountryBridge> bridge);
    static void Uninstall();
};

} // namespace pairwell::platform
