#pragma once

#include "platform/render/Texture.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace pairwell::platform {

// Textures by key, kept while used. Over budget, the least recently used ones that were not
// used in the current frame are released at the start of a frame.
class TextureCache {
public:
    explicit TextureCache(size_t budgetBytes = 96u * 1024u * 1024u) : m_Budget(budgetBytes) {}

    Texture* Find(const std::string& key);
    // A lasting texture (a procedural shape, cheap in memory, dear to draw again) outlives
    // ReleaseUnused while the lasting ones not in use fit their own small budget.
    Texture* Put(const std::string& key, std::shared_ptr<Texture> texture, bool lasting = false);
    void BeginFrame();
    // Releases every texture the frame drawn last did not use, but for the most recently used
    // lasting ones within their budget; call it after a frame is drawn.
    void ReleaseUnused();
    void Clear();

    size_t size() const { return m_Entries.size(); }
    size_t bytes() const { return m_Bytes; }
    void SetBudget(size_t bytes) { m_Budget = bytes; }
    void SetLastingBudget(size_t bytes) { m_LastingBudget = bytes; }

private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        long long lastUsed = 0;
        bool lasting = false;
    };
    void Evict();
    // The unused lasting textures beyond their budget, least recently used first.
    std::vector<std::string> LastingOverBudget() const;

    std::unordered_map<std::string, Entry> m_Entries;
    size_t m_Budget;
    size_t m_LastingBudget = 4u * 1024u * 1024u;
    size_t m_Bytes = 0;
    long long m_Frame = 0;
};

} // namespace pairwell::platform
