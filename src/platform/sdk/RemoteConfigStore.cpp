#include "platform/sdk/RemoteConfigStore.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/net/WebRequests.h"

#include <fstream>
#include <set>
#include <sstream>

namespace pairwell::platform {

RemoteConfigStore::RemoteConfigStore(const char* serviceName, RemoteConfigSettings settings, WebRequests& http)
    : m_Name(serviceName), m_Settings(std::move(settings)), m_Http(http)
{
    LoadActiveFile();
}

void RemoteConfigStore::SetDefault(const std::string& key, std::string text)
{
    m_Defaults[key] = std::move(text);
}

const std::string* RemoteConfigStore::Default(const std::string& key) const
{
    const auto it = m_Defaults.find(key);
    return it == m_Defaults.end() ? nullptr : &it->second;
}

const std::string* RemoteConfigStore::Active(const std::string& key) const
{
    const auto it = m_Active.find(key);
    return it == m_Active.end() ? nullptr : &it->second;
}

std::vector<std::string> RemoteConfigStore::Keys() const
{
    std::set<std::string> keys;
    for (const auto& [key, value] : m_Defaults)
        keys.insert(key);
    for (const auto& [key, value] : m_Active)
        keys.insert(key);
    return {keys.begin(), keys.end()};
}

void RemoteConfigStore::Fetch(FetchDone done)
{
    m_Info.lastFetchStatus = RemoteLastFetchStatus::Pending;
    switch (m_Settings.mode) {
    case RemoteFetchMode::Fail:
        return Later(RemoteFetchTaskStatus::Faulted, RemoteFetchFailureReason::Error, std::move(done));
    case RemoteFetchMode::Cancel:
        return Later(RemoteFetchTaskStatus::Canceled, RemoteFetchFailureReason::Error, std::move(done));
    case RemoteFetchMode::Throttle:
        m_Info.throttledEndTime = Clock::UtcNow().AddSeconds(m_Settings.throttleSeconds);
        return Later(RemoteFetchTaskStatus::Faulted, RemoteFetchFailureReason::Throttled, std::move(done));
    case RemoteFetchMode::Fetch:
        return FetchDocument(std::move(done));
    }
}

void RemoteConfigStore::Reuse(FetchDone done)
{
    Later(RemoteFetchTaskStatus::Completed, RemoteFetchFailureReason::None, std::move(done));
}

void RemoteConfigStore::FetchDocument(FetchDone done)
{
    if (m_Settings.documentUrl.empty()) {
        Log::Info("{}: no remote configuration source set, the defaults stay in force", m_Name);
        return Later(RemoteFetchTaskStatus::Faulted, RemoteFetchFailureReason::Error, std::move(done));
    }
    m_Http.Get(m_Settings.documentUrl, [this, life = m_Life.Watch(), done = std::move(done)](const HttpResponse& answer) {
        if (!life.Alive())
            return;
        if (!answer.Succeeded()) {
            Log::Warning("{}: fetch failed (status {}{}{}), the defaults stay in force", m_Name, answer.status,
                         answer.error.empty() ? "" : ", ", answer.error);
            return Finish(RemoteFetchTaskStatus::Faulted, RemoteFetchFailureReason::Error, done);
        }
        std::string why;
        auto values = RemoteConfigDocument::Parse(answer.body, &why);
        if (!values) {
            Log::Warning("{}: fetched document ignored ({}), the defaults stay in force", m_Name, why);
            return Finish(RemoteFetchTaskStatus::Faulted, RemoteFetchFailureReason::Error, done);
        }
        m_Fetched = std::move(*values);
        m_Info.fetchTime = Clock::UtcNow();
        Finish(RemoteFetchTaskStatus::Completed, RemoteFetchFailureReason::None, done);
    });
}

void RemoteConfigStore::Later(RemoteFetchTaskStatus status, RemoteFetchFailureReason reason, FetchDone done)
{
    m_Queue.Post([this, status, reason, done = std::move(done)] { Finish(status, reason, done); });
}

void RemoteConfigStore::Finish(RemoteFetchTaskStatus status, RemoteFetchFailureReason reason, const FetchDone& done)
{
    m_Info.lastFetchStatus =
        status == RemoteFetchTaskStatus::Completed ? RemoteLastFetchStatus::Success : RemoteLastFetchStatus::Failure;
    m_Info.lastFetchFailureReason = reason;
    if (done)
        done(status);
}

bool RemoteConfigStore::Activate()
{
    if (!m_Fetched)
        return false;
    m_Active = std::move(*m_Fetched);
    m_Fetched.reset();
    m_HasActivated = true;
    SaveActiveFile();
    return true;
}

void RemoteConfigStore::LoadActiveFile()
{
    if (m_Settings.activeFile.empty())
        return;
    std::ifstream in(m_Settings.activeFile, std::ios::binary);
    if (!in)
        return; // nothing activated in an earlier run
    std::stringstream text;
    text << in.rdbuf();
    std::string why;
    auto values = RemoteConfigDocument::Parse(text.str(), &why);
    if (!values) {
        Log::Warning("{}: values kept from an earlier run ignored ({})", m_Name, why);
        return;
    }
    m_Active = std::move(*values);
    m_HasActivated = true;
}

void RemoteConfigStore::SaveActiveFile() const
{
    if (m_Settings.activeFile.empty())
        return;
    const auto temporary = std::filesystem::path(m_Settings.activeFile).concat(".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << RemoteConfigDocument::Write(m_Active);
        if (!out) {
            Log::Warning("{}: could not keep the activated values in {}", m_Name, temporary.string());
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, m_Settings.activeFile, error);
    if (error)
        Log::Warning("{}: could not keep the activated values: {}", m_Name, error.message());
}

} // namespace pairwell::platform
