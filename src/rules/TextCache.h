#pragma once

#include "rules/TextWriter.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace pairwell {

// A written text kept with an exact key of everything it shows, so that a row or move that has
// not changed since the last save is copied instead of written again.
class TextCache {
public:
    template <typename Write>
    void Append(TextWriter& out, std::span<const std::uint64_t> key, Write&& write) const
    {
        if (!m_Valid || !std::equal(key.begin(), key.end(), m_Key.begin(), m_Key.end())) {
            m_Text.clear();
            {
                TextWriter fresh(m_Text);
                write(fresh);
            }
            m_Key.assign(key.begin(), key.end());
            m_Valid = true;
        }
        out.Put(m_Text);
    }

private:
    mutable std::vector<std::uint64_t> m_Key;
    mutable std::string m_Text;
    mutable bool m_Valid = false;
};

} // namespace pairwell
