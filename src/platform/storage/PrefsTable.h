#pragma once

#include "platform/storage/PrefValue.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace pairwell::platform {

// The values of the store in memory, with the changes not yet persisted.
class PrefsTable {
public:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <typename V>
    using Map = std::unordered_map<std::string, V, Hash, std::equal_to<>>;
    // A pending change per key: the new value, or nullopt for a deletion.
    using Changes = Map<std::optional<PrefValue>>;

    const PrefValue* Find(std::string_view key) const;
    void Set(std::string_view key, PrefValue value);
    void Delete(std::string_view key);
    void DeleteAll();

    // Fills the table from persisted data without marking anything pending.
    void Load(std::string key, PrefValue value);

    const Map<PrefValue>& Values() const { return m_Values; }
    const Changes& PendingChanges() const { return m_Pending; }
    // True when every persisted key must go before the pending changes apply.
    bool PendingClear() const { return m_PendingClear; }
    bool HasPending() const { return m_PendingClear || !m_Pending.empty(); }
    void MarkPersisted();
    // For a new, empty file: everything in memory has to be written again.
    void MarkAllPending();

private:
    Map<PrefValue> m_Values;
    Changes m_Pending;
    bool m_PendingClear = false;
};

} // namespace pairwell::platform
