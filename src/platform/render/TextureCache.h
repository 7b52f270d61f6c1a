#pragma once

#include "platform/render/Texture.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace pairwell::platform {

// Textures by key, kept while used. Over budget, the least recently used ones that were not
// used in the current frame are released at the start of a frame.
class TextureCache {
public:
    explicit TextureCache(size_t budgetBytes = 96u * 1024u * 1024u) : m_Budget(budgetBytes) {}

    Texture* Find(const std::string& key);
    Texture* Put(const std::string& key, std::shared_ptr<Texture> texture);
    void BeginFrame();
    // Releases every texture the frame drawn last did not use; call it after a frame is drawn.
    void ReleaseUnused();
    void Clear();

    size_t size() const { return m_Entries.size(); }
    size_t bytes() const { return m_Bytes; }
    void SetBudget(size_t bytes) { m_Budget = bytes; }

private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        long long lastUsed = 0;
    };
    void Evict();

    std::unordered_map<std::string, Entry> m_Entries;
    size_t m_Budget;
    size_t m_Bytes = 0;
    long long m_Frame = 0;
};

} // namespace pairwell::platform
