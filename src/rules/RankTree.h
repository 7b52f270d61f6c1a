#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pairwell {

// The places 0 to n - 1, from which the k-th remaining place can be taken out in logarithmic
// time. Lets the random draws of Shuffle and of the random cell order keep their list
// semantics (take out the k-th, the rest keep their order) on boards of thousands of cells.
class RankTree {
public:
    explicit RankTree(std::size_t count);

    std::size_t Size() const { return m_Remaining; }
    // Removes the rank-th remaining place (0-based, rank < Size()) and answers it.
    std::size_t TakeNth(std::size_t rank);

private:
    std::vector<std::uint32_t> m_Tree; // Fenwick tree of remaining counts, 1-based
    std::size_t m_Remaining;
    std::size_t m_TopBit = 0;
};

} // namespace pairwell
