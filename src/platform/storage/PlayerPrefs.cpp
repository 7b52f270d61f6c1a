/*
 * Forwards static preference calls to one backend shared by the whole process. Reads and writes
 * reach it through Store(), which puts a memory store in place if there is none, and a Commit hook
 * calls Save() once the frame's writes are in. Install() and Uninstall() keep store and hook as a
 * pair.
 */
#include "platform/storage/PlayerPrefs.h"

#include "platform/core/FrameHooks.h"
#include "platform/core/Log.h"
#include "platform/storage/MemoryPrefsStore.h"

namespace pairwell::platform {

namespace {

struct Installed {
    std::unique_ptr<PrefsStore> store;
    int hook = 0;
};

// Built on first use, so it is ready even for a call made during static initialisation.
Installed& Current()
{
    static Installed installed;
    return installed;
}

} // namespace

void PlayerPrefs::Install(std::unique_ptr<PrefsStore> store)
{
    // Flushes the old backend and removes its hook first, so two save hooks do not pile up.
    Uninstall();
    auto& current = Current();
    current.store = std::move(store);
    current.hook = FrameHooks::Add(FramePhase::Commit, [] { Save(); });
}

void PlayerPrefs::Uninstall()
{
    auto& current = Current();
    if (!current.store)
        return;
    // The hook goes before the store: a Save() from it without a store would make Store() install
    // a memory one.
    FrameHooks::Remove(current.hook);
    current.store->Flush();
    current.store.reset();
    current.hook = 0;
}

PrefsStore& PlayerPrefs::Store()
{
    auto& current = Current();
    if (!current.store) {
        // Reached only when something reads before the platform started; keep it working.
        Log::Warning("PlayerPrefs used before a store was installed; values are kept in memory only");
        Install(std::make_unique<MemoryPrefsStore>());
    }
    return *current.store;
}

// Kinds are not converted: an int 5 read as a float gives the default, not 5.0. The result is a
// copy, unaffected by later writes.
template <typename T>
T PlayerPrefs::Get(std::string_view key, T defaultValue)
{
    const PrefValue* value = Store().Find(key);
    if (value == nullptr)
        return defaultValue;
    if (const T* typed = std::get_if<T>(value))
        return *typed;
    return defaultValue;
}

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue)
{
    return Get<std::int32_t>(key, defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value)
{
    Store().Set(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue)
{
    return Get<float>(key, defaultValue);
}

void PlayerPrefs::SetFloat(std::string_view key, float value)
{
    Store().Set(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue)
{
    return Get<std::string>(key, std::string(defaultValue));
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value)
{
    // Copied into an owned string, so the caller's view need not outlive the call.
    Store().Set(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key)
{
    // True for a value of any kind, so GetInt() may still give its default for such a key.
    return Store().Find(key) != nullptr;
}

void PlayerPrefs::DeleteKey(std::string_view key)
{
    Store().Delete(key);
}

void PlayerPrefs::DeleteAll()
{
    Store().DeleteAll();
}

bool PlayerPrefs::Save()
{
    return Store().Save();
}

bool PlayerPrefs::Flush()
{
    return Store().Flush();
}

} // namespace pairwell::platform
