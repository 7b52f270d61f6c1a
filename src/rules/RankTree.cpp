#include "rules/RankTree.h"

namespace pairwell {

RankTree::RankTree(std::size_t count) : m_Tree(count + 1, 0), m_Remaining(count)
{
    for (std::size_t i = 1; i <= count; ++i) {
        m_Tree[i] += 1;
        const std::size_t parent = i + (i & (~i + 1));
        if (parent <= count)
            m_Tree[parent] += m_Tree[i];
    }
    m_TopBit = 1;
    while (m_TopBit <= count / 2)
        m_TopBit <<= 1;
}

std::size_t RankTree::TakeNth(std::size_t rank)
{
    // Descend to the last position whose prefix count is at most rank; the next one is it.
    // Without branches: the comparisons are as good as random and would mostly mispredict.
    std::size_t position = 0;
    std::uint32_t left = static_cast<std::uint32_t>(rank);
    const std::size_t size = m_Tree.size();
    for (std::size_t step = m_TopBit; step != 0; step >>= 1) {
        const std::size_t next = position + step;
        const std::uint32_t count = next < size ? m_Tree[next] : UINT32_MAX;
        const bool descend = count <= left;
        position = descend ? next : position;
        left -= descend ? count : 0;
    }
    for (std::size_t i = position + 1; i < m_Tree.size(); i += i & (~i + 1))
        m_Tree[i] -= 1;
    --m_Remaining;
    return position;
}

} // namespace pairwell
