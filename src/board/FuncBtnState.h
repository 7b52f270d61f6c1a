#pragma once

#include "platform/core/Color.h"
#include "platform/core/ComponentBase.h"
#include "platform/core/Vector2.h"
#include "platform/render/Sprite.h"

#include <array>
#include <string>

namespace pairwell::platform {
class CloneMap;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace pairwell::platform

namespace pairwell {

class ButtonTouchEffect;

// The enabled or disabled look of a function button (the props and Add). The red point and
// the three texts may be absent.
class FuncBtnState : public platform::ComponentBase<FuncBtnState> {
public:
    // Disabled texts: red 75, green 60, blue 84.
    static constexpr platform::Color DisableColor{75 / 255.0f, 60 / 255.0f, 84 / 255.0f, 1.0f};

    // A round function button as the bottom bar shows it.
    struct Round {
        platform::RectTransform* rect = nullptr;
        ButtonTouchEffect* button = nullptr;
        FuncBtnState* look = nullptr;
        platform::Text* name = nullptr;
    };

    FuncBtnState() = default;
    FuncBtnState(const FuncBtnState&) = default;

    // A round button named name centred in parent, in the look of Theme: a disc (the accent
    // gradient for the main action) with a white icon, the label on the bar's name line, and
    // this look over them. Disabled, the same button is faded into the bar.
    static Round BuildRound(platform::GameObject* parent, const char* name, char32_t glyph, const std::string& label,
                            bool accent);
    // The pieces a function button is made of: a child of the given size centred on position
    // from the parent's centre, and an image on it.
    static platform::RectTransform* PlacePart(const char* name, platform::GameObject* parent, platform::Vector2 size,
                                              platform::Vector2 position = {});
    static platform::Image* PaintPart(platform::RectTransform* rect, platform::Sprite::Ptr sprite, platform::Color color,
                                      bool takesPointer);
    // The red point's discs, enabled and disabled; they carry their colours (a white image).
    static std::array<platform::Sprite::Ptr, 2> RedPointSprites();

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
    // The button's icon, faded while disabled; may be absent.
    platform::Image* m_IconImage = nullptr;
    platform::Color m_NameColor = platform::Color::White();
    platform::Color m_DisableColor = DisableColor;

protected:
    void OnCloned(const platform::CloneMap& map) override;

private:
    bool m_State = true;
};

} // namespace pairwell
