#pragma once

#include <functional>

namespace pairwell {

// A listener without arguments, known by its owner so that the owner can take it off again.
struct UpdateNumAction {
    const void* m_Owner = nullptr;
    std::function<void()> m_Action;

    bool SameOwner(const UpdateNumAction& other) const { return m_Owner == other.m_Owner; }
};

} // namespace pairwell
