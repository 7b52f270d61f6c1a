#pragma once

#include "data/GameMode.h"
#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/core/WeakRef.h"
#include "platform/render/Sprite.h"
#include "shell/UIBase.h"
#include "shop/ProductData.h"

#include <array>
#include <optional>
#include <vector>

namespace pairwell {

namespace platform {
class GameObject;
class RectTransform;
} // namespace platform

class ButtonTouchEffect;
class PropPsItem;

// Confirms a bought bundle or offer: one item a prop it brought. Once it has closed, the props
// fly from their items into their buttons.
class BundlePurchaseSuccessDialog : public platform::ComponentBase<BundlePurchaseSuccessDialog, UIBase> {
public:
    static constexpr const char* Name = "BundlePurchaseSuccessDialog";
    // Few items stand larger in a lower frame.
    static constexpr int FewItems = 2;
    static constexpr float FewItemsScale = 1.2f;
    static constexpr float FewItemsHeight = 880.0f;
    static constexpr float FrameHeight = 1120.0f;
    // Colours by entry (see the table of items).
    static const std::array<platform::Color, 4> Colors;

    BundlePurchaseSuccessDialog() = default;
    BundlePurchaseSuccessDialog(const BundlePurchaseSuccessDialog&) = default;

    platform::WeakRef<platform::RectTransform> m_ContentFrame;
    platform::WeakRef<PropPsItem> m_ItemTemplate;
    platform::WeakRef<platform::RectTransform> m_ItemContainer;
    platform::WeakRef<ButtonTouchEffect> m_CloseBtn;
    platform::WeakRef<ButtonTouchEffect> m_ClaimBtn;
    // Index 0 Shuffle, 1 Swap, 2 Hint, 3 Undo.
    std::vector<platform::Sprite::Ptr> m_PropSprites;
    std::optional<ProductData> m_ProductData;

    static platform::GameObject* Build(platform::GameObject* parent);

    // Where each prop's flight starts, by PropType.
    platform::Vector3 StartPosition(PropType propType) const;
    int ItemCount() const { return m_ItemCount; }

protected:
    void Start() override;
    void OnShow(const ParamList& Parm) override;
    void OnShowOver() override;
    void OnCloseOver() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void ArrangeItems(const std::vector<PropPsItem*>& items) const;
    void SetFrameHeight(float height) const;

    std::array<platform::Vector3, 4> m_StartPositions{};
    std::array<platform::WeakRef<PropPsItem>, 4> m_Items; // by PropType
    int m_ItemCount = 0;
};

} // namespace pairwell
