#pragma once

#include <string_view>

namespace pairwell::platform {

// What the game runs on. The game has ways of its own for Android and iOS; every other
// platform is a desktop with its own name.
enum class DevicePlatform { Android, IOS, Linux, Windows, MacOS, OtherDesktop };

constexpr std::string_view DevicePlatformName(DevicePlatform platform)
{
    switch (platform) {
    case DevicePlatform::Android: return "Android";
    case DevicePlatform::IOS: return "IOS";
    case DevicePlatform::Linux: return "Linux";
    case DevicePlatform::Windows: return "Windows";
    case DevicePlatform::MacOS: return "MacOS";
    case DevicePlatform::OtherDesktop: return "Desktop";
    }
    return "Desktop";
}

} // namespace pairwell::platform
