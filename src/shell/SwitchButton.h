#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/core/WeakRef.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <functional>

namespace pairwell {

// An on/off switch of the settings: a tap flips it, reports the new state and shows it.
class SwitchButton : public platform::ComponentBase<SwitchButton> {
public:
    SwitchButton() = default;
    // A copy keeps the pictures and state; the callback belongs to the original's owner.
    SwitchButton(const SwitchButton& other);

    // Sets the state and what a tap reports to, and shows the state.
    void AddListener(bool on, std::function<void(bool)> action);
    // The button's enabled flag.
    bool Enabled() const;
    void Enabled(bool value);

    virtual void SwitchState();
    virtual void UpdateState();

    platform::WeakRef<platform::Button> m_Btn;
    // The icon and its pictures; the icon may be absent.
    platform::WeakRef<platform::Image> m_Image;
    platform::Sprite::Ptr m_SpriteOn;
    platform::Sprite::Ptr m_SpriteOff;
    // The background and its pictures; it may be absent.
    platform::WeakRef<platform::Image> m_Backgroud;
    platform::Sprite::Ptr m_BgOn;
    platform::Sprite::Ptr m_BgOff;
    bool isOn = false;
    std::function<void(bool)> clickAction;

protected:
    void Awake() override;
    void Start() override;
    void OnCloned(const platform::CloneMap& map) override;
    // Flips the state, reports it, shows it and clicks.
    void Flip();
};

} // namespace pairwell
