#pragma once

#include "platform/core/WeakRef.h"
#include "shell/UIBase.h"
#include "shop/ProductData.h"

#include <optional>

namespace pairwell {

namespace platform {
class GameObject;
class Image;
} // namespace platform

class ButtonTouchEffect;
class ProductUI;

// Confirms the purchase of a shop product: the pack's props, or the end of the ads. Once it has
// closed, the bought props fly into their buttons.
class PurchaseSuccessDialog : public platform::ComponentBase<PurchaseSuccessDialog, UIBase> {
public:
    static constexpr const char* Name = "PurchaseSuccessDialog";
    static constexpr const char* TenPassId = "tp_pass";

    PurchaseSuccessDialog() = default;
    PurchaseSuccessDialog(const PurchaseSuccessDialog&) = default;

    platform::WeakRef<ProductUI> m_ProductUI;
    platform::WeakRef<platform::Image> m_NoAdsImage;
    platform::WeakRef<ButtonTouchEffect> m_CloseBtn;
    platform::WeakRef<ButtonTouchEffect> m_ClaimBtn;
    std::optional<ProductData> m_ProductData;

    static platform::GameObject* Build(platform::GameObject* parent);

protected:
    void Start() override;
    void OnShow(const ParamList& Parm) override;
    void OnCloseOver() override;
    void OnCloned(const platform::CloneMap& map) override;
};

} // namespace pairwell
