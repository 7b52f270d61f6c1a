#pragma once

#include "data/GameMode.h"
#include "platform/core/Color.h"
#include "platform/core/ComponentBase.h"
#include "platform/core/Vector2.h"
#include "platform/core/WeakRef.h"
#include "platform/render/Sprite.h"
#include "shop/ProductData.h"

#include <array>
#include <utility>
#include <vector>

namespace pairwell {

namespace platform {
class GameObject;
class Image;
class Text;
} // namespace platform

// The shared display of one prop product: its prop's picture, count and name in the prop's
// colour, and the badge of "_2" and "_3" products.
class ProductUI : public platform::ComponentBase<ProductUI> {
public:
    // Text colours by PropType.
    static const std::array<platform::Color, 4> TextColors;

    // Where the pieces stand, from the display's centre.
    struct Layout {
        platform::Vector2 size;
        platform::Vector2 image;
        platform::Vector2 number;
        platform::Vector2 type;
        platform::Vector2 badge;
        platform::Vector2 textBox;
        float disc = 0.0f;
        float numberSize = 0.0f;
        float typeSize = 0.0f;
        bool leftAligned = false;
    };
    // A row's display: picture on the left, the count and the name beside it.
    static Layout RowLayout(platform::Vector2 rowSize);
    // A card's display: the picture in the middle, the count and the name below it.
    static Layout CardLayout();

    ProductUI() = default;
    ProductUI(const ProductUI&) = default;

    platform::WeakRef<platform::Image> m_PropImage;
    platform::WeakRef<platform::Text> m_NumText;
    platform::WeakRef<platform::Text> m_TypeText;
    platform::WeakRef<platform::Image> m_BadgeImage;
    // Indexed by PropType.
    std::vector<platform::Sprite::Ptr> m_PropSprites;
    std::vector<platform::Sprite::Ptr> m_BadgeSprites;
    ProductData m_Product;

    // The display named "ProductUI" in parent.
    static ProductUI* Build(platform::GameObject* parent, const Layout& layout, platform::Vector2 position = {});

    // Shows a product of sale type None; any other sale type shows nothing.
    void ShowUI(const ProductData& product);
    void ShowShopUI();
    void ShowVideoUI(PropType propType);

    // The badge of a product id: 1 or 2 for "_2" or "_3", 0 for none.
    static int BadgeOf(const std::string& productId);
    // The product's prop counts in the order Undo, Shuffle, Swap, Hint.
    static std::array<std::pair<PropType, int>, 4> PropsOf(const ProductData& product);
    // The first prop of the product with a count above 0 (Undo, Shuffle, Swap, Hint), if any.
    static bool FirstProp(const ProductData& product, PropType& propType, int& count);

protected:
    void OnCloned(const platform::CloneMap& map) override;

private:
    void ShowProp(PropType propType, int count);
};

} // namespace pairwell
