#pragma once

#include "platform/core/LifeToken.h"

namespace pairwell {

// The life of one row object, watched by the views that show the row without owning it. A copy
// or an assignment keeps its own life: watchers of a row never follow its numbers elsewhere, and
// a row that goes (an undone Add) reads as gone to every view still holding it.
class RowLife {
public:
    RowLife() = default;
    RowLife(const RowLife& /*other*/) {}
    RowLife& operator=(const RowLife& /*other*/) { return *this; }

    platform::LifeWatch Watch() const { return m_Token.Watch(); }

private:
    platform::LifeToken m_Token;
};

} // namespace pairwell
