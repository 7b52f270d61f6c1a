#pragma once

#include "platform/core/WeakRef.h"
#include "platform/render/Sprite.h"
#include "shell/UIBase.h"
#include "shop/SaleType.h"

#include <array>
#include <vector>

namespace pairwell {

namespace platform {
class GameObject;
} // namespace platform

class ButtonTouchEffect;
class QuickSaleItem;

// The quick offer of a prop that has run out: up to four products of its "BD" sale type.
class QuickSaleDialog : public platform::ComponentBase<QuickSaleDialog, UIBase> {
public:
    static constexpr const char* Name = "QuickSaleDialog";
    static constexpr int RowCount = 4;

    QuickSaleDialog() = default;
    QuickSaleDialog(const QuickSaleDialog&) = default;

    platform::WeakRef<ButtonTouchEffect> m_CloseBtn;
    std::array<platform::WeakRef<QuickSaleItem>, RowCount> m_SaleItems;
    // One picture a row position.
    std::vector<platform::Sprite::Ptr> m_HintSprites;
    std::vector<platform::Sprite::Ptr> m_ShuffleSprites;
    std::vector<platform::Sprite::Ptr> m_UndoSprites;
    std::vector<platform::Sprite::Ptr> m_SwapSprites;
    SaleType m_SaleType = SaleType::BDHint;

    static platform::GameObject* Build(platform::GameObject* parent);

protected:
    void Start() override;
    void OnShow(const ParamList& Parm) override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    // The row pictures of a quick sale type; null for any other.
    const std::vector<platform::Sprite::Ptr>* SpritesOf(SaleType saleType) const;
};

} // namespace pairwell
