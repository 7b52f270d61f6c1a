#include "shell/SwitchAniButton.h"

#include "platform/core/CloneMap.h"
#include "platform/core/Time.h"
#include "platform/tasks/Wait.h"
#include "shell/ExtensionMethod.h"

#include <utility>

namespace pairwell {

SwitchAniButton::SwitchAniButton(const SwitchAniButton& other)
    : ComponentBase(other), m_Handler(other.m_Handler), m_OnMark(other.m_OnMark), m_OffMark(other.m_OffMark),
      m_MoveTime(other.m_MoveTime), m_HandlerOnPos(other.m_HandlerOnPos)
{
}

void SwitchAniButton::OnCloned(const platform::CloneMap& map)
{
    SwitchButton::OnCloned(map);
    m_Handler = map.Map(m_Handler.Get());
    m_OnMark = map.Map(m_OnMark.Get());
    m_OffMark = map.Map(m_OffMark.Get());
}

void SwitchAniButton::Start()
{
    SwitchButton::Start();
    Settle();
}

void SwitchAniButton::AddListener(bool on, std::function<void(bool)> action)
{
    StopSlide();
    SwitchButton::AddListener(on, std::move(action));
    Settle();
}

bool SwitchAniButton::ChangeState(bool on)
{
    if (on != isOn && !m_IsPlaying)
        SwitchState();
    return isOn;
}

void SwitchAniButton::SwitchState()
{
    if (m_IsPlaying)
        return;
    Flip();
    // No slide time (or a broken one) would divide by zero: the handle goes there at once.
    if (!(m_MoveTime > 0.0f)) {
        Settle();
        return;
    }
    ShowMarks(false, false);
    m_IsPlaying = true;
    m_Slide = StartTask(Slide());
    // Refused on an inactive object: nothing would ever end the slide.
    if (!m_Slide.IsRunning() && m_IsPlaying) {
        m_IsPlaying = false;
        Settle();
    }
}

platform::Routine SwitchAniButton::Slide()
{
    const platform::Vector2 target = Target();
    double t = 0.0;
    for (;;) {
        co_await platform::Wait::Frame();
        t += platform::Time::deltaTime();
        if (platform::Time::Reached(t, m_MoveTime))
            break;
        // A straight line from -target (the old place) at t = 0 to target at m_MoveTime.
        PlaceHandler(target * static_cast<float>(2.0 * t / m_MoveTime - 1.0));
    }
    m_IsPlaying = false;
    Settle();
}

void SwitchAniButton::OnDisable()
{
    // Hiding stops the slide's task; the switch must not stay stuck mid-way.
    if (m_IsPlaying) {
        StopSlide();
        Settle();
    }
}

void SwitchAniButton::StopSlide()
{
    m_Slide.Cancel();
    m_Slide = {};
    m_IsPlaying = false;
}

void SwitchAniButton::Settle()
{
    PlaceHandler(Target());
    ShowMarks(isOn, !isOn);
}

void SwitchAniButton::PlaceHandler(platform::Vector2 position)
{
    if (platform::RectTransform* handler = m_Handler.Get())
        handler->SetAnchoredPosition(position);
}

void SwitchAniButton::ShowMarks(bool on, bool off)
{
    ExtensionMethod::SafeSetActive(m_OnMark.Get(), on);
    ExtensionMethod::SafeSetActive(m_OffMark.Get(), off);
}

} // namespace pairwell
