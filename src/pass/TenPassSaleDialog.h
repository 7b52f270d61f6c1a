#pragma once

#include "platform/core/WeakRef.h"
#include "shell/UIBase.h"

#include <string>

namespace pairwell {

namespace platform {
class GameObject;
class Text;
} // namespace platform

class ButtonTouchEffect;

// The offer of the season pass: what it gives, its price, and the buy button that starts the
// purchase of "tp_pass" through the store gateway.
class TenPassSaleDialog : public platform::ComponentBase<TenPassSaleDialog, UIBase> {
public:
    static constexpr const char* Name = "TenPassSaleDialog";
    static constexpr const char* ProductId = "tp_pass";
    static constexpr const char* PurchasePlace = "TenPassDialog";
    // The card stands below this much of the screen's top, clear of the panel's title block.
    static constexpr float CardTop = 560.0f;

    TenPassSaleDialog() = default;
    TenPassSaleDialog(const TenPassSaleDialog&) = default;

    platform::WeakRef<ButtonTouchEffect> m_CloseBtn;
    platform::WeakRef<ButtonTouchEffect> m_BuyBtn;
    platform::WeakRef<platform::Text> m_PriceText;
    std::string m_ProductId;

    static platform::GameObject* Build(platform::GameObject* parent);

protected:
    void Start() override;
    void OnShow(const ParamList& Parm) override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void OnBuy();
};

} // namespace pairwell
