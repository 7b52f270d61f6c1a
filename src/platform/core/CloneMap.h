#pragma once

#include "platform/core/Component.h"

#include <type_traits>
#include <unordered_map>

namespace pairwell::platform {

// Original -> copy, for every object and component of a tree that Instantiate copied.
// Map returns the copy of something inside the copied tree and the original itself for
// anything outside it, which is what a copied reference should point at.
class CloneMap {
public:
    void Add(const void* original, void* copy) { m_Copies[original] = copy; }

    template <typename T>
    T* Map(T* original) const
    {
        if (original == nullptr)
            return nullptr;
        if constexpr (std::is_base_of_v<Component, std::remove_const_t<T>>) {
            // Components are keyed by their Component base, whatever else the type derives from.
            const Component* key = original;
            const auto it = m_Copies.find(key);
            return it == m_Copies.end() ? original : static_cast<T*>(static_cast<Component*>(it->second));
        } else {
            const auto it = m_Copies.find(static_cast<const void*>(original));
            return it == m_Copies.end() ? original : static_cast<T*>(it->second);
        }
    }

    bool Contains(const void* original) const { return m_Copies.count(original) != 0; }

private:
    std::unordered_map<const void*, void*> m_Copies;
};

} // namespace pairwell::platform
