#include "shell/ButtonTouchEffect.h"

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tasks/Wait.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "shell/AudioManager.h"

#include <utility>

namespace pairwell {

ButtonTouchEffect::ButtonTouchEffect(const ButtonTouchEffect& other)
    : ComponentBase(other), m_Btn(other.m_Btn), m_LocalScale(other.m_LocalScale), m_IsCanTouch(other.m_IsCanTouch),
      m_AudioName(other.m_AudioName)
{
}

void ButtonTouchEffect::Awake()
{
    Btn();
    m_LocalScale = transform()->localScale();
}

void ButtonTouchEffect::OnCloned(const platform::CloneMap& map)
{
    m_Btn = map.Map(m_Btn.Get());
}

platform::Button* ButtonTouchEffect::Btn()
{
    if (!m_Btn) {
        m_Btn = gameObject()->GetComponent<platform::Button>();
        // The scale feedback replaces the button's own tint.
        if (m_Btn)
            m_Btn->transition = platform::Selectable::Transition::None;
    }
    return m_Btn.Get();
}

void ButtonTouchEffect::AddListener(std::function<void()> callback)
{
    platform::Button* button = Btn();
    if (button == nullptr) {
        platform::Log::Warning("ButtonTouchEffect {}: no button to listen to", gameObject()->name());
        return;
    }
    platform::WeakRef<ButtonTouchEffect> self(this);
    button->onClick.AddListener([self, callback = std::move(callback)] {
        ButtonTouchEffect* effect = self.Get();
        if (effect == nullptr)
            return;
        AudioManager::Instance().PlayAudioEffect(effect->m_AudioName);
        effect->StartTask(effect->Click(callback));
    });
}

platform::Routine ButtonTouchEffect::Click(std::function<void()> callback)
{
    ++m_PausingClicks;
    if (platform::Button* button = Btn())
        button->SetEnabled(false);
    if (callback)
        callback();
    co_await platform::Wait::Seconds(ClickPause);
    --m_PausingClicks;
    if (platform::Button* button = Btn(); button && m_IsCanTouch && m_PausingClicks == 0)
        button->SetEnabled(true);
}

void ButtonTouchEffect::OnDisable()
{
    // Hiding the object stops the pause under way; the button must not stay dead when shown again.
    if (m_PausingClicks == 0)
        return;
    m_PausingClicks = 0;
    if (platform::Button* button = Btn(); button && m_IsCanTouch)
        button->SetEnabled(true);
}

void ButtonTouchEffect::SetEnable(bool enable)
{
    m_IsCanTouch = enable;
    if (platform::Button* button = Btn())
        button->SetEnabled(enable);
}

void ButtonTouchEffect::OnPointerDown(platform::PointerEventData&)
{
    if (!m_IsCanTouch) {
        ResetScale();
        return;
    }
    Feedback(platform::DOScale(transform(), m_LocalScale * PressScale, PressTime));
}

void ButtonTouchEffect::OnPointerUp(platform::PointerEventData&)
{
    if (!m_IsCanTouch) {
        ResetScale();
        return;
    }
    auto spring = platform::Sequence::Create();
    spring->Append(platform::DOScale(transform(), m_LocalScale * ReleaseOvershoot, ReleaseOutTime));
    spring->Append(platform::DOScale(transform(), m_LocalScale, ReleaseBackTime));
    Feedback(spring->SetTarget(transform(), transform()->Watch()));
}

// One feedback at a time: a new touch takes over from the one still running.
void ButtonTouchEffect::Feedback(std::shared_ptr<platform::Tween> tween)
{
    if (m_Feedback)
        m_Feedback->Kill();
    m_Feedback = std::move(tween);
}

void ButtonTouchEffect::ResetScale()
{
    Feedback(nullptr);
    transform()->SetLocalScale(m_LocalScale);
}

} // namespace pairwell
