/*
 * Keeps current values beside the changes not yet persisted. Reads see m_Values alone; Set() and
 * Delete() also note the latest change per key in m_Pending.
 */
#include "platform/storage/PrefsTable.h"

namespace pairwell::platform {

const PrefValue* PrefsTable::Find(std::string_view key) const
{
    auto it = m_Values.find(key);
    return it == m_Values.end() ? nullptr : &it->second;
}

void PrefsTable::Set(std::string_view key, PrefValue value)
{
    auto it = m_Values.find(key);
    if (it == m_Values.end())
        it = m_Values.emplace(std::string(key), value).first;
    else
        it->second = value;
    m_Pending.insert_or_assign(std::string(key), std::optional<PrefValue>(std::move(value)));
}

void PrefsTable::Delete(std::string_view key)
{
    auto it = m_Values.find(key);
    if (it == m_Values.end())
        return;
    m_Values.erase(it);
    // An empty optional marks a deletion, and replaces an unsaved write of the same key.
    m_Pending.insert_or_assign(std::string(key), std::nullopt);
}

void PrefsTable::DeleteAll()
{
    m_Values.clear();
    // The clear covers earlier changes; later ones are noted on top of it.
    m_Pending.clear();
    m_PendingClear = true;
}

void PrefsTable::Load(std::string key, PrefValue value)
{
    // Leaves m_Pending alone, so loaded values do not count as changes.
    m_Values.insert_or_assign(std::move(key), std::move(value));
}

void PrefsTable::MarkPersisted()
{
    m_Pending.clear();
    m_PendingClear = false;
}

void PrefsTable::MarkAllPending()
{
    m_Pending.clear();
    for (const auto& [key, value] : m_Values)
        m_Pending.emplace(key, value);
    // Clear plus every value amounts to a full rewrite.
    m_PendingClear = true;
}

} // namespace pairwell::platform
