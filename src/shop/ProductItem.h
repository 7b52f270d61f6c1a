#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/core/WeakRef.h"
#include "shop/ProductData.h"

namespace pairwell {

namespace platform {
class GameObject;
class Text;
} // namespace platform

class ButtonTouchEffect;
class ProductUI;

// A prop pack row of the shop: the pack and its price on a buy button.
class ProductItem : public platform::ComponentBase<ProductItem> {
public:
    ProductItem() = default;
    ProductItem(const ProductItem&) = default;

    platform::WeakRef<ProductUI> m_ProductUI;
    platform::WeakRef<platform::Text> m_PriceText;
    platform::WeakRef<ButtonTouchEffect> m_BuyBtn;
    ProductData m_Product;

    // The row template, named "ProductItem", under parent.
    static ProductItem* Build(platform::GameObject* parent);

    void Init(const ProductData& product);
    void OnClickBuyBtn();

protected:
    void Start() override;
    void OnCloned(const platform::CloneMap& map) override;
};

} // namespace pairwell
