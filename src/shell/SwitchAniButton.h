#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Vector2.h"
#include "platform/core/WeakRef.h"
#include "platform/tasks/Routine.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/ui/RectTransform.h"
#include "shell/SwitchButton.h"

namespace pairwell {

// A switch whose handle slides between the off and the on position.
class SwitchAniButton : public platform::ComponentBase<SwitchAniButton, SwitchButton> {
public:
    static constexpr float DefaultMoveTime = 0.2f;

    SwitchAniButton() = default;
    SwitchAniButton(const SwitchAniButton& other);

    // As the switch, and the handle and marks take their places at once.
    void AddListener(bool on, std::function<void(bool)> action);
    // Switches only to a different state and not during a slide; the state afterwards.
    bool ChangeState(bool on);

    void SwitchState() override;

    platform::WeakRef<platform::RectTransform> m_Handler;
    platform::WeakRef<platform::GameObject> m_OnMark;
    platform::WeakRef<platform::GameObject> m_OffMark;
    float m_MoveTime = DefaultMoveTime;
    // The off position is its negation.
    platform::Vector2 m_HandlerOnPos{50.0f, 0.0f};
    bool m_IsPlaying = false;

protected:
    void Start() override;
    void OnDisable() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    platform::Vector2 Target() const { return isOn ? m_HandlerOnPos : -m_HandlerOnPos; }
    void PlaceHandler(platform::Vector2 position);
    void ShowMarks(bool on, bool off);
    // The handle on its target with the state's mark: the end of a slide, or no slide at all.
    void Settle();
    void StopSlide();
    platform::Routine Slide();

    platform::TaskHandle m_Slide;
};

} // namespace pairwell
