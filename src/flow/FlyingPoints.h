#pragma once

#include "platform/core/Vector3.h"

#include <functional>

namespace pairwell {

namespace platform {
class GameObject;
class RectTransform;
class Text;
} // namespace platform

// The points of a cleared pair flying to the score: a copy of the template reading "+ {0}" in
// a random bright colour pops up at the cell, then flies to the score while it shrinks. The
// copy destroys itself on arrival, just before onArrive runs.
class FlyingPoints {
public:
    static constexpr float GrowTime = 0.4f;
    static constexpr float EndScale = 0.5f;

    struct Flight {
        const platform::Text* source = nullptr;
        platform::RectTransform* parent = nullptr;
        platform::Vector3 from;
        platform::Vector3 to;
        float moveTime = 0.4f;
    };

    // The flying text, or null (nothing runs) without a template or parent.
    static platform::GameObject* Launch(const Flight& flight, int points, std::function<void()> onArrive);
};

} // namespace pairwell
