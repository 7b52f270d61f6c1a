#pragma once

#include "platform/device/DevicePlatform.h"
#include "platform/device/DeviceSettings.h"

#include <filesystem>
#include <functional>
#include <string>

namespace pairwell::platform {

// Facts about the device and the app. The identifiers are kept in the data folder so they stay
// the same across launches; they must never reach a log.
class Device {
public:
    // id is empty when there is none; error says why.
    using AdvertisingIdCallback =
        std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& error)>;

    static void Start(DeviceSettings settings, std::filesystem::path dataFolder);
    // Back to the state before Start; pending answers are dropped (tests).
    static void Reset();

    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);

    static DevicePlatform Platform();
    // "Android", "IOS", or this platform's own name.
    static std::string_view PlatformName();
    static bool IsMobile();

    static std::string AppVersion() { return PAIRWELL_VERSION; }
    static const std::string& AppIdentifier();
    static const std::string& DeviceModel();
    static const std::string& DeviceUniqueIdentifier();

    // The answer comes on the main thread a few frames later (Tasks phase), never inside this call.
    static void RequestAdvertisingIdentifier(AdvertisingIdCallback callback);
};

} // namespace pairwell::platform
