#pragma once

#include "platform/core/Color.h"
#include "platform/core/ComponentBase.h"
#include "platform/render/Sprite.h"

#include <array>

namespace pairwell::platform {
class CloneMap;
class Image;
class Text;
} // namespace pairwell::platform

namespace pairwell {

// The enabled or disabled look of a function button (the props and Add). The red point and
// the three texts may be absent.
class FuncBtnState : public platform::ComponentBase<FuncBtnState> {
public:
    // Disabled texts: red 75, green 60, blue 84.
    static constexpr platform::Color DisableColor{75 / 255.0f, 60 / 255.0f, 84 / 255.0f, 1.0f};

    FuncBtnState() = default;
    FuncBtnState(const FuncBtnState&) = default;

    void SetState(bool state);
    // The red point is shown only to players without the subscription.
    void UpdateState();

    bool state() const { return m_State; }

    // Editor-set parts; index 0 of each sprite pair is the enabled look, 1 the disabled one.
    platform::Image* m_BgImage = nullptr;
    std::array<platform::Sprite::Ptr, 2> m_BgSprites;
    platform::Image* m_RedPointImage = nullptr;
    std::array<platform::Sprite::Ptr, 2> m_RedPointSprites;
    platform::Text* m_NumText = nullptr;
    platform::Text* m_AddText = nullptr;
    platform::Text* m_NameText = nullptr;
    platform::Color m_NameColor = platform::Color::White();
    platform::Color m_DisableColor = DisableColor;

protected:
    void OnCloned(const platform::CloneMap& map) override;

private:
    bool m_State = true;
};

} // namespace pairwell
