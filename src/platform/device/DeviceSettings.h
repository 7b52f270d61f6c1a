#pragma once

#include "platform/device/DevicePlatform.h"

#include <optional>
#include <string>

namespace pairwell::platform {

// Settings of the device facts; the defaults describe this machine. Tests set them to act as
// a phone or to take the advertising identifier away.
struct DeviceSettings {
    std::string appIdentifier = "com.pairwell.game";
    std::optional<DevicePlatform> platform; // absent: the platform this build runs on
    std::string deviceModel;                 // empty: read from the machine
    bool advertisingIdAvailable = true;
    bool trackingEnabled = true;
    int advertisingIdDelayFrames = 3;        // frames before the answer arrives
};

} // namespace pairwell::platform
