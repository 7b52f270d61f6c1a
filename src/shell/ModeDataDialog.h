#pragma once

#include "data/GameMode.h"
#include "platform/core/Vector2.h"
#include "platform/core/WeakRef.h"
#include "platform/tasks/Routine.h"
#include "platform/tasks/TaskHandle.h"
#include "shell/UIBase.h"

#include <vector>

namespace pairwell {

namespace platform {
class GameObject;
class GridLayoutGroup;
class Image;
class RectTransform;
class Text;
} // namespace platform

class ButtonTouchEffect;
class ModeDataItem;

// The statistics window: a strip of three pages, one per mode, that can be dragged or flicked
// any number of pages either way. The middle page is always the one in view; after every
// turn the page that went out of sight moves to the other end and shows the mode that now
// comes next there, so the strip never ends.
class ModeDataDialog : public platform::ComponentBase<ModeDataDialog, UIBase> {
public:
    static constexpr const char* Name = "ModeDataDialog";
    static constexpr int ModeCount = 3;
    static constexpr float SlideTime = 0.2f;
    // Flick threshold per pixel of screen width, in pixels per second.
    static constexpr float FlickSpeedPerWidth = 1250.0f / 1080.0f;

    ModeDataDialog() = default;
    ModeDataDialog(const ModeDataDialog& other);

    // Design-time references.
    platform::WeakRef<ButtonTouchEffect> m_CloseBtn;
    platform::WeakRef<platform::Text> m_TitleText;
    platform::WeakRef<platform::Text> m_TotalScoreText;
    platform::WeakRef<platform::RectTransform> m_PageParent;
    platform::WeakRef<platform::GridLayoutGroup> m_LayoutGroup;
    std::vector<platform::WeakRef<ModeDataItem>> m_ModeItemList;
    std::vector<platform::WeakRef<platform::Image>> m_Points;

    int m_Index = 0;
    GameMode m_GameMode = GameMode::Classic;
    float m_PageSpacingX = 0.0f;
    float m_CanMoveSpeed = 0.0f;
    bool m_IsTouchPage = false;
    int m_DragPassNum = 0;
    platform::Vector2 m_TouchPos;
    bool m_IsAutoMove = false;
    // On the frame clock, which never goes back.
    float m_DragStartTime = 0.0f;

    // The drag of a page, its travel in screen pixels.
    void OnDragStart();
    void OnDragKeep(float travel);
    void OnDragEnd(float travel);

    static platform::GameObject* Build(platform::GameObject* parent);

protected:
    void OnShow(const ParamList& Parm) override;
    void Start() override;
    void OnDisable() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    static int Wrap(int index) { return ((index % ModeCount) + ModeCount) % ModeCount; }
    static GameMode ModeAt(int index) { return static_cast<GameMode>(Wrap(index)); }
    void UpdateIndicator();
    void AnimateDot(platform::Image& dot, bool current);
    // Travel in screen pixels as layout units of the strip, never more than one page: the
    // strip holds one page on either side of the middle one.
    float StripTravel(float pixels) const;
    void FollowDrag(float travel);
    bool IsFlick(float travel) const;
    void StartSlide(float target);
    void RecyclePages();
    platform::Routine Slide(float from, float target);
    float StripX() const;
    void PlaceStrip(float x);

    platform::TaskHandle m_Slide;
};

} // namespace pairwell
