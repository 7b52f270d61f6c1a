#pragma once

#include "platform/storage/PrefsStore.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace pairwell::platform {

// The preference store as the game sees it. The platform installs a backend at start; the
// writes of a frame are saved together in the frame's Commit phase.
class PlayerPrefs {
public:
    // Takes over the backend and hooks the per-frame save. Any previous backend is flushed.
    static void Install(std::unique_ptr<PrefsStore> store);
    // Flushes and drops the backend (quit, tests).
    static void Uninstall();
    static PrefsStore& Store();

    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static void SetInt(std::string_view key, std::int32_t value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Persists this frame's writes now; false when they stay pending for the next frame.
    static bool Save();
    // At pause and quit.
    static bool Flush();

private:
    template <typename T>
    static T Get(std::string_view key, T defaultValue);
};

} // namespace pairwell::platform
