#pragma once

#include "platform/storage/PrefValue.h"

#include <string_view>

namespace pairwell::platform {

// A backend of the preference store. Reads and writes happen on the main thread; every write
// is visible to the next read at once, and Save() persists everything written since the last
// successful Save() as one unit.
class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    virtual const PrefValue* Find(std::string_view key) const = 0;
    virtual void Set(std::string_view key, PrefValue value) = 0;
    virtual void Delete(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // False when the writes could not be persisted; they stay pending for the next try.
    virtual bool Save() = 0;
    // Save() at pause and quit, when the app may not get another frame.
    virtual bool Flush() { return Save(); }
};

} // namespace pairwell::platform
