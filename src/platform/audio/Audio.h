#pragma once

#include "platform/audio/AudioBackend.h"

#include <filesystem>
#include <memory>

namespace pairwell::platform {

// The audio backend of the running program. Until one is started or installed, a silent one
// on the game's assets serves, so sound is never missing, only quiet.
class Audio {
public:
    // Sound on the device; with no device, silence and a log line saying why.
    static AudioBackend& Start(const std::filesystem::path& assetsRoot);
    static AudioBackend& Start();
    // Takes over a backend (tests hand in a silent one). It is updated once a frame.
    static AudioBackend& Install(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& Backend();
    // Closes the device; sources still held fall quiet.
    static void Shutdown();
};

} // namespace pairwell::platform
