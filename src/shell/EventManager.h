#pragma once

#include "shell/EventDelegateCallback.h"
#include "shell/EventInfo.h"
#include "shell/Singleton.h"

#include <any>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace pairwell {

// The string-keyed event bus. Names compare exactly; a name with no listener has no entry.
class EventManager : public Singleton<EventManager> {
public:
    void RegisterEvent(const std::string& EventName, const EventDelegateCallback& Callback);
    void RemoveEvent(const std::string& EventName, const EventDelegateCallback& CallBack);

    void TriggerEvent(const std::string& EventName, std::any Value = {});
    void TriggerEvent(const std::string& EventName, const std::vector<std::any>& ValueDic);

    bool HasListeners(const std::string& EventName) const;
    std::size_t ListenerCount(const std::string& EventName) const;

private:
    // Shared with the dispatches under way, which skip it once it has been removed.
    struct Registration {
        EventDelegateCallback callback;
        bool removed = false;
    };
    using RegistrationList = std::vector<std::shared_ptr<Registration>>;

    void Dispatch(const std::string& EventName, const EventInfo& info);

    std::unordered_map<std::string, RegistrationList> m_EventDict;
};

} // namespace pairwell
