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
        effect->BeginPause();
        if (callback)
            callback();
    });
}

// One pause per button: the listeners of one click share it, and it runs from that click.
void ButtonTouchEffect::BeginPause()
{
    m_Pausing = true;
    if (platform::Button* button = Btn())
        button->SetEnabled(false);
    StopTask(m_Pause);
    m_Pause = StartTask(Pause());
    EndPauseCutShort();
}

platform::Routine ButtonTouchEffect::Pause()
{
    co_await platform::Wait::Seconds(ClickPause);
    EndPause();
}

void ButtonTouchEffect::EndPause()
{
    m_Pausing = false;
    if (platform::Button* button = Btn(); button && m_IsCanTouch)
        button->SetEnabled(true);
}

// Hiding the object stops its tasks, and with them the pause's own end: the button must not stay
// dead. Turning only this component off leaves the pause running to its end.
void ButtonTouchEffect::EndPauseCutShort()
{
    if (m_Pausing && !m_Pause.IsRunning())
        EndPause();
}

void ButtonTouchEffect::OnEnable()
{
    EndPauseCutShort();
}

void ButtonTouchEffect::OnDisable()
{
    EndPauseCutShort();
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
