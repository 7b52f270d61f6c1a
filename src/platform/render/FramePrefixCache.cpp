#include "platform/render/FramePrefixCache.h"

#include <algorithm>

namespace pairwell::platform {

void FramePrefixCache::Submit(const Draw& draw)
{
    const std::size_t index = m_Frame.size();
    m_Frame.push_back(draw);
    if (m_Matching) {
        if (draw == m_Kept[index]) {
            ++m_Held;
            if (m_Held == m_Kept.size()) {
                m_Matching = false;
                m_Held = 0;
                m_Screen.restore(m_Pixels);
                m_KeptShown = true;
            }
            return;
        }
        m_Matching = false;
        DrawHeld();
    }
    SaveIfPlanned(index);
    m_Screen.draw(draw);
}

void FramePrefixCache::Flush()
{
    if (!m_Matching)
        return;
    m_Matching = false;
    DrawHeld();
}

void FramePrefixCache::EndFrame()
{
    Flush();
    SaveIfPlanned(m_Frame.size());
    if (!m_KeptShown) {
        m_Kept.clear();
        m_Pixels = {};
    }
    PlanNextSave();
    m_Previous = std::move(m_Frame);
    m_Frame.clear();
    m_Matching = !m_Kept.empty();
    m_KeptShown = false;
}

void FramePrefixCache::Reset()
{
    m_Frame.clear();
    m_Previous.clear();
    m_Kept.clear();
    m_Pixels = {};
    m_SaveAt.reset();
    m_Held = 0;
    m_Matching = false;
    m_KeptShown = false;
}

void FramePrefixCache::DrawHeld()
{
    for (std::size_t i = 0; i < m_Held; ++i)
        m_Screen.draw(m_Frame[i]);
    m_Held = 0;
}

// `drawn` draws are on the screen; when they are the run planned, their pixels are kept.
void FramePrefixCache::SaveIfPlanned(std::size_t drawn)
{
    if (m_SaveAt != drawn || !std::equal(m_Frame.begin(), m_Frame.begin() + static_cast<std::ptrdiff_t>(drawn),
                                         m_Previous.begin()))
        return;
    m_SaveAt.reset();
    m_Screen.save(m_Pixels);
    m_Kept.assign(m_Frame.begin(), m_Frame.begin() + static_cast<std::ptrdiff_t>(drawn));
    m_KeptShown = true;
}

// The draws this frame opened with as the last one did are likely to open the next one too.
void FramePrefixCache::PlanNextSave()
{
    m_SaveAt.reset();
    const auto common = static_cast<std::size_t>(
        std::mismatch(m_Frame.begin(), m_Frame.end(), m_Previous.begin(), m_Previous.end()).first - m_Frame.begin());
    if (common > m_Kept.size() && AreaOf(m_Kept.size(), common) >= m_MinArea)
        m_SaveAt = common;
}

float FramePrefixCache::AreaOf(std::size_t begin, std::size_t end) const
{
    float area = 0.0f;
    for (std::size_t i = begin; i < end; ++i) {
        const Draw& d = m_Frame[i];
        if (d.texture == 0)
            continue; // a clear is a cheap fill
        const RectF r = d.clip ? RectF::Intersect(d.quad.dest, *d.clip) : d.quad.dest;
        area += r.w * r.h;
    }
    return area;
}

} // namespace pairwell::platform
