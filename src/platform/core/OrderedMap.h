#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <utility>

namespace pairwell::platform {

// A map that iterates in the order keys were first inserted. Assigning to an existing key keeps
// its place; erasing and inserting again moves it to the end. Iterators stay valid until their
// own entry is erased.
template <typename K, typename V>
class OrderedMap {
public:
    using Entry = std::pair<const K, V>;
    using iterator = typename std::list<Entry>::iterator;
    using const_iterator = typename std::list<Entry>::const_iterator;

    OrderedMap() = default;
    OrderedMap(const OrderedMap& other) { CopyFrom(other); }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other)
    {
        if (this != &other) {
            Clear();
            CopyFrom(other);
        }
        return *this;
    }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    // Inserts or assigns; returns true when the key is new.
    bool Set(const K& key, V value)
    {
        if (auto it = m_Index.find(key); it != m_Index.end()) {
            it->second->second = std::move(value);
            return false;
        }
        Append(key, std::move(value));
        return true;
    }
    // The value of key, inserted default-made at the end when missing.
    V& operator[](const K& key)
    {
        if (auto it = m_Index.find(key); it != m_Index.end())
            return it->second->second;
        return Append(key, V{}).second;
    }

    V* Find(const K& key)
    {
        auto it = m_Index.find(key);
        return it == m_Index.end() ? nullptr : &it->second->second;
    }
    const V* Find(const K& key) const
    {
        auto it = m_Index.find(key);
        return it == m_Index.end() ? nullptr : &it->second->second;
    }
    V GetOr(const K& key, V fallback) const
    {
        const V* found = Find(key);
        return found ? *found : std::move(fallback);
    }
    bool Contains(const K& key) const { return m_Index.count(key) != 0; }

    bool Erase(const K& key)
    {
        auto it = m_Index.find(key);
        if (it == m_Index.end())
            return false;
        m_Entries.erase(it->second);
        m_Index.erase(it);
        return true;
    }
    void Clear()
    {
        m_Index.clear();
        m_Entries.clear();
    }

    std::size_t Size() const { return m_Entries.size(); }
    bool Empty() const { return m_Entries.empty(); }

    iterator begin() { return m_Entries.begin(); }
    iterator end() { return m_Entries.end(); }
    const_iterator begin() const { return m_Entries.begin(); }
    const_iterator end() const { return m_Entries.end(); }

private:
    Entry& Append(const K& key, V value)
    {
        m_Entries.emplace_back(key, std::move(value));
        auto last = std::prev(m_Entries.end());
        m_Index.emplace(key, last);
        return *last;
    }
    void CopyFrom(const OrderedMap& other)
    {
        for (const auto& [key, value] : other.m_Entries)
            Append(key, value);
    }

    std::list<Entry> m_Entries;
    std::map<K, iterator> m_Index;
};

} // namespace pairwell::platform
