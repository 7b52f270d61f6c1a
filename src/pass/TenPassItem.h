#pragma once

#include "pass/PassRewardType.h"
#include "pass/PassRowCallbacks.h"
#include "pass/PassSlotMarks.h"
#include "platform/core/ComponentBase.h"
#include "platform/core/WeakRef.h"
#include "platform/render/Sprite.h"

#include <array>
#include <string>

namespace pairwell {

namespace platform {
class GameObject;
class Image;
class Text;
} // namespace platform

class ButtonTouchEffect;

// One reward slot of a level row, on the free or on the pass track: a prop picture or a box,
// its count, and the state marks. A tap previews a locked slot and claims a claimable one.
class TenPassItem : public platform::ComponentBase<TenPassItem> {
public:
    TenPassItem() = default;
    TenPassItem(const TenPassItem&) = default;

    platform::WeakRef<ButtonTouchEffect> m_Btn;
    PassSlotMarks m_Marks;
    platform::WeakRef<platform::Text> m_CountText;
    platform::WeakRef<platform::Image> m_BoxImage;
    platform::WeakRef<platform::Image> m_PropImage;
    // Closed and opened boxes, small to large; the prop-combination pictures by number.
    std::array<platform::Sprite::Ptr, 3> m_BoxClosedSprites;
    std::array<platform::Sprite::Ptr, 3> m_BoxOpenedSprites;
    std::array<platform::Sprite::Ptr, 15> m_PropSprites;
    // The pictures' pixels a layout unit at the scale they are shown.
    float m_PicturePxPerUnit = 1.0f;

    int m_Index = 0;
    PassRewardType m_PassRewardType = PassRewardType::Prop_1_0_0_0;
    bool m_IsPurchase = false;
    PassRowCallbacks m_Callbacks;

    void Init(int index, PassRewardType passRewardType, bool isPurchase, PassRowCallbacks callbacks);
    void Refresh();
    void OnClick();

    // Box slots: every fifth level (4, 9, 14, 19, 24) and the last five (25 to 29).
    static bool IsBoxSlot(int index);
    // Box 0 for the fifth levels, 1 for 25 to 28, 2 for 29.
    static int BoxOf(int index);
    // "x1" for a box, "x{count}" for a single prop type, else empty.
    static std::string CountText(int index, PassRewardType passRewardType);
    // The picture number of a set of prop types: (sum of 2^type) - 1.
    static int PictureNumber(PassRewardType passRewardType);
    // Pictures of one prop type stand at full size, of several at 0.8.
    static float PictureScale(int pictureNumber);

    // A slot named name under parent, centred on position, wired to its own OnClick.
    static TenPassItem* Build(platform::GameObject* parent, const char* name, bool isPurchase, platform::Vector2 position);

protected:
    void Start() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void ShowPicture(bool awarded);
};

} // namespace pairwell
