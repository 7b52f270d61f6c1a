#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/core/Vector3.h"
#include "platform/core/WeakRef.h"
#include "platform/tasks/Routine.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerHandlers.h"

#include <functional>
#include <memory>
#include <string>

namespace pairwell {

// The press feedback and click handling every button shares: the element shrinks a little
// under the finger and springs back, a click plays a sound, and the button then ignores taps
// for a short pause so one tap never acts twice.
class ButtonTouchEffect : public platform::ComponentBase<ButtonTouchEffect>,
                          public platform::IPointerDownHandler,
                          public platform::IPointerUpHandler {
public:
    static constexpr float ClickPause = 0.3f;
    static constexpr float PressScale = 0.96f;
    static constexpr float PressTime = 0.2f;
    static constexpr float ReleaseOvershoot = 1.1f;
    static constexpr float ReleaseOutTime = 0.13f;
    static constexpr float ReleaseBackTime = 0.12f;

    ButtonTouchEffect() = default;
    // A copy keeps the settings; its button and running feedback are its own.
    ButtonTouchEffect(const ButtonTouchEffect& other);

    // Each click plays m_AudioName, disables the button, calls back, and enables it again after
    // the pause if it still reacts.
    void AddListener(std::function<void()> callback);
    void SetEnable(bool enable);

    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;

    platform::WeakRef<platform::Button> m_Btn;
    platform::Vector3 m_LocalScale = platform::Vector3::One();
    bool m_IsCanTouch = true;
    std::string m_AudioName = "click";

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    platform::Button* Btn();
    void BeginPause();
    platform::Routine Pause();
    void EndPause();
    void EndPauseCutShort();
    void Feedback(std::shared_ptr<platform::Tween> tween);
    void ResetScale();

    std::shared_ptr<platform::Tween> m_Feedback;
    platform::TaskHandle m_Pause;
    bool m_Pausing = false; // the button is held off by a click's pause
};

} // namespace pairwell
