#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/core/Vector2.h"
#include "platform/core/WeakRef.h"

namespace pairwell {

namespace platform {
class GameObject;
class RectTransform;
class Slider;
class Text;
} // namespace platform

class ButtonTouchEffect;
class EventInfo;

// The season pass on the game screens: the player's level and the experience of the season
// pass's current level, filling as the points of each pair land. A tap opens the pass.
class TenPassButton : public platform::ComponentBase<TenPassButton> {
public:
    static constexpr const char* ProgressId = "UpdatePassProgress";
    static constexpr float FillTime = 0.2f;
    static constexpr float ShowTime = 0.4f;
    static constexpr int LevelExp = 5000;

    TenPassButton() = default;
    TenPassButton(const TenPassButton&) = default;

    platform::WeakRef<platform::RectTransform> m_Rect;
    platform::WeakRef<ButtonTouchEffect> m_Btn;
    platform::WeakRef<platform::Text> m_LevelText;
    platform::WeakRef<platform::Slider> m_ExpSlider;

    // Grows in from nothing when it was hidden.
    void PlayShowAni();
    void SetEnable(bool state);
    // Animates to [level, experience] as the game reports them.
    void UpdateProgress(int level, int experience);

    static TenPassButton* Build(platform::GameObject* parent, platform::Vector2 position);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void OnAddExperience(const EventInfo& info);
    void Show(int level, int experience);
    void ShowProfile();
    float ShownExperience() const;

    bool m_Listening = false;
};

} // namespace pairwell
