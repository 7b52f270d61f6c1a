#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/core/WeakRef.h"
#include "platform/render/Sprite.h"
#include "shop/ProductData.h"

#include <string>
#include <vector>

namespace pairwell {

namespace platform {
class GameObject;
class Image;
class Text;
} // namespace platform

class ButtonTouchEffect;

// A bundle row of the shop: its picture and badge by its place among the bundles, the four
// counts and the price on a buy button.
class BundleItem : public platform::ComponentBase<BundleItem> {
public:
    static constexpr const char* NumberFormat =
        "<color='#FF9130'><size=90>+{0}</size>\nShuffle\n</color>\n<color='#84E231'><size=90>+{1}</size>\nSwap\n</color>\n"
        "<color='#B955FF'><size=90>+{2}</size>\nUndo\n</color>\n<color='#FFCB5A'><size=90>+{3}</size>\nHint\n</color>";

    BundleItem() = default;
    BundleItem(const BundleItem&) = default;

    platform::WeakRef<platform::Image> m_IconImage;
    platform::WeakRef<platform::Image> m_BadgeImage;
    platform::WeakRef<platform::Text> m_PriceText;
    platform::WeakRef<platform::Text> m_NumText;
    platform::WeakRef<ButtonTouchEffect> m_BuyBtn;
    // By bundle position.
    std::vector<platform::Sprite::Ptr> m_BundleIcons;
    std::vector<platform::Sprite::Ptr> m_BadgeIcons;
    ProductData m_Product;

    static std::string NumberText(const ProductData& product);

    // The row template, named "BundleItem", under parent.
    static BundleItem* Build(platform::GameObject* parent);

    void Init(const ProductData& product, int index);
    void OnClickBuyBtn();

protected:
    void Start() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    // The picture at index of sprites on image; a row past the end keeps the first picture.
    static void ShowAt(platform::Image* image, const std::vector<platform::Sprite::Ptr>& sprites, int index);
};

} // namespace pairwell
