#include "platform/audio/Audio.h"

#include "platform/audio/SdlAudioBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/resources/AssetPath.h"

namespace pairwell::platform {

namespace {

struct Installed {
    std::unique_ptr<AudioBackend> backend;
    int hook = 0;
};

Installed& Current()
{
    static Installed installed;
    return installed;
}

} // namespace

AudioBackend& Audio::Start(const std::filesystem::path& assetsRoot)
{
    std::string error;
    if (auto device = SdlAudioBackend::Open(assetsRoot, error))
        return Install(std::move(device));
    Log::Warning("Audio device unavailable ({}); playing silently", error);
    return Install(std::make_unique<SilentAudioBackend>(assetsRoot));
}

AudioBackend& Audio::Start()
{
    return Start(AssetPath::Root());
}

AudioBackend& Audio::Install(std::unique_ptr<AudioBackend> backend)
{
    Shutdown();
    Installed& current = Current();
    current.backend = std::move(backend);
    current.hook = FrameHooks::Add(FramePhase::Update, [] {
        if (Current().backend)
            Current().backend->Update(Time::unscaledDeltaTime());
    });
    return *current.backend;
}

AudioBackend& Audio::Backend()
{
    if (!Current().backend)
        return Install(std::make_unique<SilentAudioBackend>(AssetPath::Root()));
    return *Current().backend;
}

void Audio::Shutdown()
{
    Installed& current = Current();
    if (current.hook != 0)
        FrameHooks::Remove(current.hook);
    current.hook = 0;
    current.backend.reset();
}

} // namespace pairwell::platform
