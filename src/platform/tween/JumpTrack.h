#pragma once

#include "platform/tween/ValueTrack.h"

#include <cmath>
#include <utility>

namespace pairwell::platform {

// A move from the start to the end along `jumps` arcs that rise `power` above the straight line.
template <typename T>
class JumpTrack final : public ValueTrack<T> {
public:
    JumpTrack(typename ValueTrack<T>::Getter getter, typename ValueTrack<T>::Setter setter, T end, float power,
              int jumps)
        : ValueTrack<T>(std::move(getter), std::move(setter), end), m_Power(power), m_Jumps(jumps < 1 ? 1 : jumps)
    {
    }

protected:
    T Value(const T& from, const T& to, float eased) const override
    {
        T value = T::Lerp(from, to, eased);
        const float hops = eased * static_cast<float>(m_Jumps);
        const float u = hops - std::floor(hops);
        value.y += m_Power * 4.0f * u * (1.0f - u);
        return value;
    }

private:
    float m_Power;
    int m_Jumps;
};

} // namespace pairwell::platform
