#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/core/Vector2.h"
#include "platform/core/WeakRef.h"
#include "platform/render/Sprite.h"
#include "shop/ProductData.h"

#include <optional>
#include <string>

namespace pairwell {

namespace platform {
class GameObject;
class Image;
class Text;
} // namespace platform

class ButtonTouchEffect;

// One product of the quick offer: its picture, its counts and its price on a buy button.
class QuickSaleItem : public platform::ComponentBase<QuickSaleItem> {
public:
    QuickSaleItem() = default;
    QuickSaleItem(const QuickSaleItem&) = default;

    platform::WeakRef<ButtonTouchEffect> m_BuyBtn;
    platform::WeakRef<platform::Image> m_PropImage;
    platform::WeakRef<platform::Text> m_NumText;
    platform::WeakRef<platform::Text> m_PriceText;
    // None until filled: the buy button does nothing.
    std::optional<ProductData> productData;

    // The counts of a product as its own sale type shows them; empty for other sale types.
    static std::string NumberText(const ProductData& product);

    static QuickSaleItem* Build(platform::GameObject* parent, const char* name, platform::Vector2 position);

    void Init(const ProductData& product, const platform::Sprite::Ptr& sprite);
    void OnClickBuyBtn();

protected:
    void Start() override;
    void OnCloned(const platform::CloneMap& map) override;
};

} // namespace pairwell
