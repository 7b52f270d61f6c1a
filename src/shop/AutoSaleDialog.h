#pragma once

#include "platform/core/WeakRef.h"
#include "platform/render/Sprite.h"
#include "shell/UIBase.h"
#include "shop/ProductData.h"

#include <optional>
#include <string>
#include <vector>

namespace pairwell {

namespace platform {
class GameObject;
class Image;
class Text;
} // namespace platform

class ButtonTouchEffect;

// The push offer shown once the last of a prop was spent: the first product of its "Push"
// sale type, bought with one tap.
class AutoSaleDialog : public platform::ComponentBase<AutoSaleDialog, UIBase> {
public:
    static constexpr const char* Name = "AutoSaleDialog";

    AutoSaleDialog() = default;
    AutoSaleDialog(const AutoSaleDialog&) = default;

    platform::WeakRef<ButtonTouchEffect> m_CloseBtn;
    platform::WeakRef<ButtonTouchEffect> m_BuyBtn;
    platform::WeakRef<platform::Image> m_PropImage;
    platform::WeakRef<platform::Text> m_NumText;
    platform::WeakRef<platform::Text> m_PriceText;
    // Index 0 Hint, 1 Swap, 2 Shuffle, 3 Undo.
    std::vector<platform::Sprite::Ptr> m_PropSprites;
    SaleType m_SaleType = SaleType::PushHint;
    std::optional<ProductData> productData;

    // The sprite index and number text of a push sale type; false for any other.
    static bool Describe(const ProductData& product, SaleType saleType, int& sprite, std::string& text);

    static platform::GameObject* Build(platform::GameObject* parent);

protected:
    void Start() override;
    void OnShow(const ParamList& Parm) override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void OnClickBuy();
};

} // namespace pairwell
