#include "platform/render/TextureCache.h"

#include <algorithm>
#include <vector>

namespace pairwell::platform {

Texture* TextureCache::Find(const std::string& key)
{
    auto it = m_Entries.find(key);
    if (it == m_Entries.end())
        return nullptr;
    it->second.lastUsed = m_Frame;
    return it->second.texture.get();
}

Texture* TextureCache::Put(const std::string& key, std::shared_ptr<Texture> texture, bool lasting)
{
    if (!texture)
        return nullptr;
    auto& entry = m_Entries[key];
    if (entry.texture)
        m_Bytes -= entry.texture->ByteSize();
    entry.texture = std::move(texture);
    entry.lastUsed = m_Frame;
    entry.lasting = lasting;
    m_Bytes += entry.texture->ByteSize();
    return entry.texture.get();
}

void TextureCache::BeginFrame()
{
    ++m_Frame;
    if (m_Bytes > m_Budget)
        Evict();
}

void TextureCache::Evict()
{
    std::vector<std::pair<long long, const std::string*>> order;
    order.reserve(m_Entries.size());
    for (const auto& [key, entry] : m_Entries)
        order.emplace_back(entry.lastUsed, &key);
    std::sort(order.begin(), order.end());
    std::vector<std::string> doomed;
    size_t bytes = m_Bytes;
    for (const auto& [used, key] : order) {
        if (bytes <= m_Budget * 3 / 4 || used >= m_Frame - 1)
            break;
        bytes -= m_Entries[*key].texture->ByteSize();
        doomed.push_back(*key);
    }
    for (const auto& key : doomed)
        m_Entries.erase(key);
    m_Bytes = bytes;
}

std::vector<std::string> TextureCache::LastingOverBudget() const
{
    std::vector<std::pair<long long, const std::string*>> order;
    for (const auto& [key, entry] : m_Entries)
        if (entry.lasting && entry.lastUsed != m_Frame)
            order.emplace_back(entry.lastUsed, &key);
    // Newest first; equal ages by key, so what is kept does not depend on the map's order.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : *a.second < *b.second;
    });
    std::vector<std::string> doomed;
    size_t kept = 0;
    for (const auto& [used, key] : order) {
        const size_t bytes = m_Entries.at(*key).texture->ByteSize();
        if (doomed.empty() && kept + bytes <= m_LastingBudget)
            kept += bytes;
        else
            doomed.push_back(*key);
    }
    return doomed;
}

void TextureCache::ReleaseUnused()
{
    for (const auto& key : LastingOverBudget()) {
        m_Bytes -= m_Entries[key].texture->ByteSize();
        m_Entries.erase(key);
    }
    for (auto it = m_Entries.begin(); it != m_Entries.end();) {
        if (it->second.lastUsed == m_Frame || it->second.lasting) {
            ++it;
            continue;
        }
        m_Bytes -= it->second.texture->ByteSize();
        it = m_Entries.erase(it);
    }
}

void TextureCache::Clear()
{
    m_Entries.clear();
    m_Bytes = 0;
}

} // namespace pairwell::platform
