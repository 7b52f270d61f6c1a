/*
 * Counts a save only when writes were pending and saves are not made to fail.
 */
#include "platform/storage/MemoryPrefsStore.h"

namespace pairwell::platform {

bool MemoryPrefsStore::Save()
{
    if (!m_Table.HasPending())
        return true;
    if (m_SavesFail)
        return false;
    m_Table.MarkPersisted();
    ++m_SaveCount;
    return true;
}

} // namespace pairwell::platform
