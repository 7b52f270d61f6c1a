/*
 * Gives each test its own directory on disk and a way to see what was logged. Both classes work by
 * lifetime: the constructor creates the folder or redirects the log, and the destructor undoes it,
 * so their scope in a test decides what is kept and captured.
 */
#pragma once

#include "platform/core/Log.h"

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace pairwell::platform::testing {

// A data folder of its own for one test, removed afterwards.
class StoreTestFolder {
public:
    StoreTestFolder()
    {
        static std::atomic<int> next{0};
        // The process id separates test programs running at the same time and the counter
        // separates folders within one, for example "-4321-0" and "-4321-1".
        m_Path = std::filesystem::temp_directory_path() /
                 ("pairwell-store-" + std::to_string(::getpid()) + "-" + std::to_string(next++));
        // Process ids are reused, so a folder left by an earlier run that was cut short may have
        // this name.
        std::filesystem::remove_all(m_Path);
        std::filesystem::create_directories(m_Path);
    }
    ~StoreTestFolder()
    {
        std::error_code ec;
        // Gives the owner full rights back, in case a test took them away, so the removal can
        // succeed. Errors go into ec because a destructor must not throw.
        std::filesystem::permissions(m_Path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(m_Path, ec);
    }
    StoreTestFolder(const StoreTestFolder&) = delete;
    StoreTestFolder& operator=(const StoreTestFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path Database() const { return m_Path / "prefs.db"; }

    // Files in the folder whose names start with the given text.
    std::vector<std::filesystem::path> FilesStartingWith(const std::string& prefix) const
    {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(m_Path))
            if (entry.path().filename().string().rfind(prefix, 0) == 0)
                found.push_back(entry.path());
        return found;
    }

private:
    std::filesystem::path m_Path;
};

// Collects log lines while alive.
class LogCapture {
public:
    LogCapture()
    {
        // The sink holds this object's address, which is why copying is ruled out. Captured lines
        // do not reach the previous sink.
        m_Previous = Log::SetSink([this](LogLevel level, std::string_view line) {
            m_Lines.push_back({level, std::string(line)});
        });
    }
    // Restores the sink that was active before, so nested captures have to end in reverse order.
    ~LogCapture() { Log::SetSink(std::move(m_Previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(LogLevel level, std::string_view text) const
    {
        // Level and text must match on the same line; a message logged at another level does not
        // count.
        for (const auto& line : m_Lines)
            if (line.level == level && line.text.find(text) != std::string::npos)
                return true;
        return false;
    }
    std::size_t Count() const { return m_Lines.size(); }

private:
    struct Line {
        LogLevel level;
        std::string text;
    };
    std::vector<Line> m_Lines;
    Log::Sink m_Previous;
};

} // namespace pairwell::platform::testing
