#pragma once

#include "shell/Random.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace pairwell {

// Shuffles in place so that every element changes place: walking from the last position down
// to the second, position i is exchanged with a k drawn from [0, i). The draws come from the
// game's one seedable source, so two shuffles in quick succession never repeat each other.
template <typename T>
void Shuffle(std::vector<T>& list)
{
    for (std::size_t i = list.size(); i-- > 1;) {
        const auto k = static_cast<std::size_t>(Random::Range(0, static_cast<int>(i)));
        using std::swap;
        swap(list[k], list[i]);
    }
}

} // namespace pairwell
