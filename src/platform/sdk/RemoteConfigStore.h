#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/LifeToken.h"
#include "platform/net/MainThreadQueue.h"
#include "platform/sdk/RemoteConfigDocument.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pairwell::platform {

class WebRequests;

// How a fetch goes: from the document URL, or (for tests) a failure, a cancellation or
// throttling without touching the network.
enum class RemoteFetchMode { Fetch, Fail, Cancel, Throttle };

enum class RemoteFetchTaskStatus { Completed, Faulted, Canceled };
enum class RemoteLastFetchStatus { Success, Failure, Pending };
enum class RemoteFetchFailureReason { None, Error, Throttled };

struct RemoteFetchInfo {
    RemoteLastFetchStatus lastFetchStatus = RemoteLastFetchStatus::Pending; // no fetch has ended yet
    RemoteFetchFailureReason lastFetchFailureReason = RemoteFetchFailureReason::None;
    DateTime fetchTime;        // of the last successful fetch
    DateTime throttledEndTime; // of the last throttled fetch
};

struct RemoteConfigSettings {
    std::string documentUrl; // file:// or http(s)://; empty: no source, every fetch fails
    RemoteFetchMode mode = RemoteFetchMode::Fetch;
    double throttleSeconds = 3600.0;
    std::filesystem::path activeFile; // activated values kept across runs; empty: not kept
};

// What both remote-configuration services share: registered defaults, fetched values waiting
// for activation, active values, and the fetch itself. Main thread only.
class RemoteConfigStore {
public:
    using Values = RemoteConfigDocument::Values;
    using FetchDone = std::function<void(RemoteFetchTaskStatus)>;

    RemoteConfigStore(const char* serviceName, RemoteConfigSettings settings, WebRequests& http);

    void SetDefault(const std::string& key, std::string text);
    const std::string* Default(const std::string& key) const;
    const std::string* Active(const std::string& key) const;
    const Values& ActiveValues() const { return m_Active; }
    // Keys of the defaults and of the active values, sorted, each once.
    std::vector<std::string> Keys() const;
    bool HasActivated() const { return m_HasActivated; }

    // The continuation runs on the main thread in a later frame, never inside this call.
    void Fetch(FetchDone done);
    // Answers a fetch with what the last one brought, without asking again.
    void Reuse(FetchDone done);
    // Makes the last fetched values the active ones; false when nothing new was fetched.
    bool Activate();
    const RemoteFetchInfo& Info() const { return m_Info; }
    const RemoteConfigSettings& Settings() const { return m_Settings; }

private:
    void FetchDocument(FetchDone done);
    void Finish(RemoteFetchTaskStatus status, RemoteFetchFailureReason reason, const FetchDone& done);
    void Later(RemoteFetchTaskStatus status, RemoteFetchFailureReason reason, FetchDone done);
    void LoadActiveFile();
    void SaveActiveFile() const;

    const char* m_Name;
    RemoteConfigSettings m_Settings;
    WebRequests& m_Http;
    Values m_Defaults;
    std::optional<Values> m_Fetched;
    Values m_Active;
    bool m_HasActivated = false;
    RemoteFetchInfo m_Info;
    MainThreadQueue m_Queue;
    LifeToken m_Life; // answers that arrive after this store is gone are dropped
};

} // namespace pairwell::platform
