/*
 * Offers the products of one sale type as a grid of up to four tiles. Build creates the tiles and
 * one set of pictures for each of the four quick sale types; OnShow reads the sale type from the
 * parameters, fetches its products and pairs them by position with tiles and pictures. Tiles are
 * reused between shows, so OnShow sets the visibility of every existing tile each time. The
 * purchase itself is left to the tile.
 */
#include "shop/QuickSaleDialog.h"

#include "flow/DialogBuilder.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/Theme.h"
#include "shell/UIManager.h"
#include "shop/CloseOnPurchase.h"
#include "shop/PurchaseManager.h"
#include "shop/QuickSaleItem.h"
#include "shop/ShopLook.h"
#include "shop/ShopParameters.h"

#include <optional>

namespace pairwell {

namespace {

using Look = Theme::Shop;
constexpr float TitleSpace = 230.0f;
// The height holds the title, two rows of tiles and three gaps: one between the rows and two below
// the lower row.
constexpr platform::Vector2 CardSize{Look::OfferCardWidth,
                                     TitleSpace + 2.0f * Look::SaleTile.y + 3.0f * Look::SaleTileGap};

// Gives one prop's glyph in rising sizes, one for each tile position: 70, 80, 90 and 100. Later
// products in the list therefore get a larger picture.
std::vector<platform::Sprite::Ptr> GrowingSprites(PropType propType)
{
    std::vector<platform::Sprite::Ptr> sprites;
    for (int i = 0; i < QuickSaleDialog::RowCount; ++i)
        sprites.push_back(platform::Sprite::IconCode(ShopLook::PropGlyph(propType), 70.0f + 10.0f * static_cast<float>(i)));
    return sprites;
}

} // namespace

// Points the button and the tiles at the clone's own objects instead of the source window's. The
// sprite lists name no widgets and need no mapping.
void QuickSaleDialog::OnCloned(const platform::CloneMap& map)
{
    UIBase::OnCloned(map);
    m_CloseBtn = map.Map(m_CloseBtn.Get());
    for (auto& item : m_SaleItems)
        item = map.Map(item.Get());
}

void QuickSaleDialog::Start()
{
    if (m_CloseBtn)
        m_CloseBtn->AddListener([this] { UIManager::Instance().CloseUI(this); });
}

// Returns a pointer into this dialog's own lists, so it must not outlive the dialog.
const std::vector<platform::Sprite::Ptr>* QuickSaleDialog::SpritesOf(SaleType saleType) const
{
    switch (saleType) {
    case SaleType::BDHint: return &m_HintSprites;
    case SaleType::BDShuffle: return &m_ShuffleSprites;
    case SaleType::BDUndo: return &m_UndoSprites;
    case SaleType::BDSwap: return &m_SwapSprites;
    default: return nullptr;
    }
}

void QuickSaleDialog::OnShow(const ParamList& Parm)
{
    const std::optional<SaleType> saleType = ShopParameters::Sale(Parm);
    if (!saleType) {
        platform::Log::Warning("QuickSaleDialog OnShow: no known SaleType among the parameters; closed");
        UIManager::Instance().CloseUI(this);
        return;
    }
    m_SaleType = *saleType;
    const std::vector<ProductData> products = PurchaseManager::Instance().GetProductList(m_SaleType);
    const std::vector<platform::Sprite::Ptr>* sprites = SpritesOf(m_SaleType);
    if (sprites == nullptr)
        platform::Log::Warning("QuickSaleDialog {} is no quick sale type; no row is filled", SaleTypeName(m_SaleType));
    // Walks the tiles, not the products: with two products, tiles 0 and 1 are filled and 2 and 3
    // are hidden; a fifth product would not be shown.
    for (std::size_t i = 0; i < m_SaleItems.size(); ++i) {
        QuickSaleItem* item = m_SaleItems[i].Get();
        if (item == nullptr)
            continue;
        const bool filled = sprites != nullptr && i < products.size();
        if (filled)
            item->Init(products[i], i < sprites->size() ? (*sprites)[i] : nullptr);
        // A row without a product would sell nothing: it stays unfilled, out of sight.
        item->gameObject()->SetActive(filled);
    }
}

platform::GameObject* QuickSaleDialog::Build(platform::GameObject* parent)
{
    auto* window = DialogBuilder::MakeWindow<QuickSaleDialog>(Name, parent, CardSize);
    window->gameObject()->AddComponent<CloseOnPurchase>();
    platform::GameObject* content = DialogBuilder::CardOf(*window);
    DialogBuilder::AddTitle(content, "Special Offer", CardSize.y / 2.0f - 110.0f);
    window->m_CloseBtn = DialogBuilder::AddCloseButton(content);
    const float pitchX = Look::SaleTile.x + Look::SaleTileGap;
    const float pitchY = Look::SaleTile.y + Look::SaleTileGap;
    // Centre of the upper row, measured from the card's middle: up to the top edge, down past the
    // title space, then half a tile further.
    const float firstY = CardSize.y / 2.0f - TitleSpace - Look::SaleTile.y / 2.0f;
    const char* names[] = {"SaleItem0", "SaleItem1", "SaleItem2", "SaleItem3"};
    for (int i = 0; i < RowCount; ++i) {
        // The remainder picks the column and the quotient the row: 0 is upper left, 1 upper right,
        // 2 lower left, 3 lower right. Half a pitch to either side keeps the pair of columns
        // centred. The names array must hold at least RowCount entries.
        const platform::Vector2 at{(i % 2 == 0 ? -0.5f : 0.5f) * pitchX, firstY - static_cast<float>(i / 2) * pitchY};
        window->m_SaleItems[static_cast<std::size_t>(i)] = QuickSaleItem::Build(content, names[i], at);
    }
    window->m_HintSprites = GrowingSprites(PropType::Hint);
    window->m_ShuffleSprites = GrowingSprites(PropType::Shuffle);
    window->m_UndoSprites = GrowingSprites(PropType::Undo);
    window->m_SwapSprites = GrowingSprites(PropType::Swap);
    return window->gameObject();
}

} // namespace pairwell
