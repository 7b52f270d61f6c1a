#pragma once

#include "data/GameMode.h"
#include "platform/core/ComponentBase.h"
#include "platform/core/Vector2.h"
#include "platform/core/WeakRef.h"
#include "platform/render/Sprite.h"
#include "shop/FreePropProduct.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace pairwell {

namespace platform {
class GameObject;
class Image;
class Text;
} // namespace platform

class ButtonTouchEffect;

// The pause window's offer of two props for a rewarded video; which two turns with each new
// day ("AdProductShowIndex").
class FreePropItem : public platform::ComponentBase<FreePropItem> {
public:
    static constexpr int OfferCount = 3;

    FreePropItem() = default;
    FreePropItem(const FreePropItem&) = default;

    platform::WeakRef<platform::Image> m_PropIcon;
    platform::WeakRef<platform::Text> m_DesText;
    platform::WeakRef<ButtonTouchEffect> m_Btn;
    // One picture an offer.
    std::vector<platform::Sprite::Ptr> m_Icons;
    FreePropProduct m_Product;

    // The offer for a stored show index (any integer) and its description text.
    static FreePropProduct OfferFor(int showIndex);
    static std::string DescriptionOf(const FreePropProduct& product);
    // The offered props with a count, in the order they are granted: Shuffle, Hint, Swap, Undo.
    static std::vector<std::pair<PropType, int>> PropsOf(const FreePropProduct& product);

    // The offer row, centred at position in parent.
    static FreePropItem* Build(platform::GameObject* parent, platform::Vector2 position);

    void GetProp();

protected:
    void Start() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    static void PayOut(const FreePropProduct& product, platform::WeakRef<FreePropItem> self);
};

} // namespace pairwell
