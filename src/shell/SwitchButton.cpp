#include "shell/SwitchButton.h"

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "shell/AudioManager.h"

#include <utility>

namespace pairwell {

SwitchButton::SwitchButton(const SwitchButton& other)
    : ComponentBase(other), m_Btn(other.m_Btn), m_Image(other.m_Image), m_SpriteOn(other.m_SpriteOn),
      m_SpriteOff(other.m_SpriteOff), m_Backgroud(other.m_Backgroud), m_BgOn(other.m_BgOn), m_BgOff(other.m_BgOff),
      isOn(other.isOn)
{
}

void SwitchButton::OnCloned(const platform::CloneMap& map)
{
    m_Btn = map.Map(m_Btn.Get());
    m_Image = map.Map(m_Image.Get());
    m_Backgroud = map.Map(m_Backgroud.Get());
}

void SwitchButton::Awake()
{
    if (!m_Btn)
        m_Btn = gameObject()->GetComponent<platform::Button>();
}

void SwitchButton::Start()
{
    if (platform::Button* button = m_Btn.Get()) {
        platform::WeakRef<SwitchButton> self(this);
        button->onClick.AddListener([self] {
            if (SwitchButton* sw = self.Get())
                sw->SwitchState();
        });
    }
    UpdateState();
}

void SwitchButton::AddListener(bool on, std::function<void(bool)> action)
{
    isOn = on;
    clickAction = std::move(action);
    UpdateState();
}

bool SwitchButton::Enabled() const
{
    const platform::Button* button = m_Btn.Get();
    return button != nullptr && button->enabled();
}

void SwitchButton::Enabled(bool value)
{
    if (platform::Button* button = m_Btn.Get())
        button->SetEnabled(value);
}

void SwitchButton::SwitchState()
{
    Flip();
}

void SwitchButton::Flip()
{
    isOn = !isOn;
    if (clickAction)
        clickAction(isOn);
    UpdateState();
    AudioManager::Instance().PlayAudioEffect("click");
}

void SwitchButton::UpdateState()
{
    if (platform::Image* background = m_Backgroud.Get())
        background->sprite = isOn ? m_BgOn : m_BgOff;
    if (platform::Image* icon = m_Image.Get()) {
        icon->sprite = isOn ? m_SpriteOn : m_SpriteOff;
        icon->SetNativeSize();
    }
}

} // namespace pairwell
