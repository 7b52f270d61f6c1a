#include "platform/device/Device.h"

#include "platform/core/FrameHooks.h"
#include "platform/core/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/device/StoredIdentifier.h"

#include <algorithm>
#include <fstream>
#include <vector>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace pairwell::platform {

namespace {

constexpr const char* DeviceIdFile = "device_id";
constexpr const char* AdvertisingIdFile = "advertising_id";
constexpr const char* UnavailableText = "advertising identifier unavailable";

DevicePlatform BuildPlatform()
{
#if defined(__ANDROID__)
    return DevicePlatform::Android;
#elif defined(__APPLE__)
#if TARGET_OS_IPHONE
    return DevicePlatform::IOS;
#else
    return DevicePlatform::MacOS;
#endif
#elif defined(_WIN32)
    return DevicePlatform::Windows;
#elif defined(__linux__)
    return DevicePlatform::Linux;
#else
    return DevicePlatform::OtherDesktop;
#endif
}

std::string MachineModel()
{
    std::string model;
    if (std::ifstream in("/sys/class/dmi/id/product_name"); in)
        std::getline(in, model);
    model.erase(std::remove_if(model.begin(), model.end(), [](char c) { return c < 0x20 || c > 0x7e; }), model.end());
    while (!model.empty() && model.back() == ' ')
        model.pop_back();
    return model.empty() ? std::string(DevicePlatformName(BuildPlatform())) + " PC" : model;
}

struct PendingAnswer {
    int framesLeft;
    Device::AdvertisingIdCallback callback;
};

struct State {
    DeviceSettings settings;
    std::filesystem::path dataFolder;
    std::string model;
    std::string deviceId; // made on first use
    int width = 540;
    int height = 960;
    std::vector<PendingAnswer> pending;
    int hook = 0;
};

State& Current()
{
    static State state;
    return state;
}

const std::filesystem::path& Folder()
{
    return Current().dataFolder.empty() ? DataFolder::Path() : Current().dataFolder;
}

void Answer(const Device::AdvertisingIdCallback& callback)
{
    const DeviceSettings& settings = Current().settings;
    if (!settings.advertisingIdAvailable) {
        callback("", false, UnavailableText);
        return;
    }
    callback(StoredIdentifier::LoadOrCreate(Folder() / AdvertisingIdFile), settings.trackingEnabled, "");
}

// Answers whose time has come; ones requested from inside a callback wait their own frames.
void StepPending()
{
    std::vector<Device::AdvertisingIdCallback> due;
    auto& pending = Current().pending;
    for (auto it = pending.begin(); it != pending.end();) {
        if (--it->framesLeft <= 0) {
            due.push_back(std::move(it->callback));
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& callback : due)
        Answer(callback);
}

} // namespace

void Device::Start(DeviceSettings settings, std::filesystem::path dataFolder)
{
    Reset();
    State& state = Current();
    state.settings = std::move(settings);
    state.dataFolder = std::move(dataFolder);
    state.model = state.settings.deviceModel.empty() ? MachineModel() : state.settings.deviceModel;
}

void Device::Reset()
{
    State& state = Current();
    if (state.hook != 0)
        FrameHooks::Remove(state.hook);
    state = State{};
}

int Device::ScreenWidth() { return Current().width; }
int Device::ScreenHeight() { return Current().height; }

void Device::SetScreenSize(int width, int height)
{
    if (width <= 0 || height <= 0) {
        Log::Warning("Device ignores a screen size of {}x{}", width, height);
        return;
    }
    Current().width = width;
    Current().height = height;
}

DevicePlatform Device::Platform()
{
    return Current().settings.platform.value_or(BuildPlatform());
}

std::string_view Device::PlatformName()
{
    return DevicePlatformName(Platform());
}

bool Device::IsMobile()
{
    return Platform() == DevicePlatform::Android || Platform() == DevicePlatform::IOS;
}

const std::string& Device::AppIdentifier()
{
    return Current().settings.appIdentifier;
}

const std::string& Device::DeviceModel()
{
    State& state = Current();
    if (state.model.empty())
        state.model = state.settings.deviceModel.empty() ? MachineModel() : state.settings.deviceModel;
    return state.model;
}

const std::string& Device::DeviceUniqueIdentifier()
{
    State& state = Current();
    if (state.deviceId.empty())
        state.deviceId = StoredIdentifier::LoadOrCreate(Folder() / DeviceIdFile);
    return state.deviceId;
}

void Device::RequestAdvertisingIdentifier(AdvertisingIdCallback callback)
{
    if (!callback)
        return;
    State& state = Current();
    if (state.hook == 0)
        state.hook = FrameHooks::Add(FramePhase::Tasks, StepPending);
    state.pending.push_back({std::max(1, state.settings.advertisingIdDelayFrames), std::move(callback)});
}

} // namespace pairwell::platform
