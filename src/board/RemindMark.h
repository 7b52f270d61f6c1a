#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/core/Vector2.h"

#include <memory>

namespace pairwell::platform {
class CloneMap;
class RectTransform;
class Tweener;
} // namespace pairwell::platform

namespace pairwell {

// A badge that bobs between two places to mark something claimable.
class RemindMark : public platform::ComponentBase<RemindMark> {
public:
    RemindMark() = default;
    RemindMark(const RemindMark& other);

    // Starts bobbing from the start place; nothing when it already bobs.
    void Show();
    // Stops, hides and goes back to the start place.
    void Hide();

    bool isPlaying() const { return m_IsPlay; }

    // Editor-set.
    platform::RectTransform* m_Rect = nullptr;
    platform::Vector2 m_StartPos;
    platform::Vector2 m_EndPos{0.0f, 16.0f};
    float m_MoveTime = 0.5f;

protected:
    void OnCloned(const platform::CloneMap& map) override;

private:
    void Stop();

    bool m_IsPlay = false;
    std::shared_ptr<platform::Tweener> m_Bob;
};

} // namespace pairwell
