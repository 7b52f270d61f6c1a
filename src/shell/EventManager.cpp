#include "shell/EventManager.h"

#include "platform/core/Log.h"

#include <exception>

namespace pairwell {

void EventManager::RegisterEvent(const std::string& EventName, const EventDelegateCallback& Callback)
{
    if (EventName.empty() || !Callback)
        return;
    m_EventDict[EventName].push_back(Callback);
}

void EventManager::RemoveEvent(const std::string& EventName, const EventDelegateCallback& CallBack)
{
    auto entry = m_EventDict.find(EventName);
    if (entry == m_EventDict.end())
        return;
    auto& list = entry->second;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (*it == CallBack) {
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
    // The list is read once: handlers that register or remove take effect from the next raise.
    const std::vector<EventDelegateCallback> listeners = m_EventDict[EventName];
    for (const auto& callback : listeners) {
        // A failing handler must not leave the raiser's work half done: log it and go on.
        try {
            callback(info);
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
