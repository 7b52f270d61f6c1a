#pragma once

#include "platform/storage/PrefsStore.h"
#include "platform/storage/PrefsTable.h"

namespace pairwell::platform {

// A store that lives as long as the process: for tests and for a platform without storage.
// Saves can be made to fail, so callers' handling of a failed save can be exercised.
class MemoryPrefsStore : public PrefsStore {
public:
    const PrefValue* Find(std::string_view key) const override { return m_Table.Find(key); }
    void Set(std::string_view key, PrefValue value) override { m_Table.Set(key, std::move(value)); }
    void Delete(std::string_view key) override { m_Table.Delete(key); }
    void DeleteAll() override { m_Table.DeleteAll(); }
    bool Save() override;

    void SetSavesFail(bool fail) { m_SavesFail = fail; }
    bool HasUnsavedChanges() const { return m_Table.HasPending(); }
    int SaveCount() const { return m_SaveCount; }

private:
    PrefsTable m_Table;
    bool m_SavesFail = false;
    int m_SaveCount = 0;
};

} // namespace pairwell::platform
