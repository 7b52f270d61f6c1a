#include "shell/EventManager.h"

#include "platform/core/Log.h"

#include <exception>

namespace pairwell {

void EventManager::RegisterEvent(const std::string& EventName, const EventDelegateCallback& Callback)
{
    if (EventName.empty() || !Callback)
        return;
    m_EventDict[EventName].push_back(std::make_shared<Registration>(Registration{Callback}));
}

void EventManager::RemoveEvent(const std::string& EventName, const EventDelegateCallback& CallBack)
{
    auto entry = m_EventDict.find(EventName);
    if (entry == m_EventDict.end())
        return;
    auto& list = entry->second;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if ((*it)->callback == CallBack) {
            (*it)->removed = true;
            list.erase(std::next(it).base());
            break;
        }
    }
    if (list.empty())
        m_EventDict.erase(entry);
}

void EventManager::TriggerEvent(const std::string& EventName, std::any Value)
{
    if (!m_EventDict.contains(EventName))
        return;
    Dispatch(EventName, EventInfo(EventName, std::move(Value)));
}

void EventManager::TriggerEvent(const std::string& EventName, const std::vector<std::any>& ValueDic)
{
    if (!m_EventDict.contains(EventName))
        return;
    Dispatch(EventName, EventInfo(EventName, ValueDic));
}

void EventManager::Dispatch(const std::string& EventName, const EventInfo& info)
{
    // The list is read once: a listener added by a handler waits for the next raise. One
    // removed by a handler is not called again, even later in this raise: its target may be gone.
    const RegistrationList listeners = m_EventDict[EventName];
    for (const auto& registration : listeners) {
        if (registration->removed)
            continue;
        // A failing handler must not leave the raiser's work half done: log it and go on.
        try {
            registration->callback(info);
        } catch (const std::exception& e) {
            platform::Log::Error("EventManager handler of {} failed: {}", EventName, e.what());
        } catch (...) {
            platform::Log::Error("EventManager handler of {} failed", EventName);
        }
    }
}

bool EventManager::HasListeners(const std::string& EventName) const
{
    return m_EventDict.contains(EventName);
}

std::size_t EventManager::ListenerCount(const std::string& EventName) const
{
    auto entry = m_EventDict.find(EventName);
    return entry == m_EventDict.end() ? 0 : entry->second.size();
}

} // namespace pairwell
