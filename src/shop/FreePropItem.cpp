#include "shop/FreePropItem.h"

#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/PlayerPrefsUtil.h"
#include "flow/DialogBuilder.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/Theme.h"
#include "shell/UIBase.h"
#include "shell/UIManager.h"
#include "shop/PropReward.h"
#include "shop/RewardPropDialog.h"
#include "shop/RewardedVideo.h"
#include "shop/ShopLook.h"

#include <any>
#include <fmt/format.h>

namespace pairwell {

namespace {

using Look = Theme::Shop;

struct Offer {
    FreePropProduct product;
    const char* description;
};

// The first count is the single prop, the second the pair.
const std::array<Offer, FreePropItem::OfferCount>& Offers()
{
    static const std::array<Offer, FreePropItem::OfferCount> offers = {{
        {{0, 2, 1, 0, 0},
         "<color='#FF9130'>+{0} <size=48>Swap</size></color>\n<color='#84E231'>+{1} <size=48>Hint</size></color>"},
        {{1, 2, 0, 1, 0},
         "<color='#FF9130'>+{0} <size=48>Shuffle</size></color>\n<color='#84E231'>+{1} <size=48>Hint</size></color>"},
        {{2, 0, 0, 1, 2},
         "<color='#FF9130'>+{0} <size=48>Shuffle</size></color>\n<color='#84E231'>+{1} <size=48>Undo</size></color>"},
    }};
    return offers;
}

} // namespace

FreePropProduct FreePropItem::OfferFor(int showIndex)
{
    const int index = ((showIndex % OfferCount) + OfferCount) % OfferCount;
    return Offers()[static_cast<std::size_t>(index)].product;
}

std::string FreePropItem::DescriptionOf(const FreePropProduct& product)
{
    const int index = ((product.ID % OfferCount) + OfferCount) % OfferCount;
    const int single = product.SwapNum + product.ShuffleNum;
    const int pair = product.HintNum + product.UndoNum;
    return fmt::format(fmt::runtime(Offers()[static_cast<std::size_t>(index)].description), single, pair);
}

std::vector<std::pair<PropType, int>> FreePropItem::PropsOf(const FreePropProduct& product)
{
    std::vector<std::pair<PropType, int>> props;
    for (const auto& [propType, count] : {std::pair{PropType::Shuffle, product.ShuffleNum}, std::pair{PropType::Hint, product.HintNum},
                                          std::pair{PropType::Swap, product.SwapNum}, std::pair{PropType::Undo, product.UndoNum}})
        if (count > 0)
            props.emplace_back(propType, count);
    return props;
}

void FreePropItem::OnCloned(const platform::CloneMap& map)
{
    m_PropIcon = map.Map(m_PropIcon.Get());
    m_DesText = map.Map(m_DesText.Get());
    m_Btn = map.Map(m_Btn.Get());
}

void FreePropItem::Start()
{
    if (m_Btn)
        m_Btn->AddListener([this] { GetProp(); });
    if (GameManager* manager = GameManager::Instance())
        manager->CheckCrossDay();
    m_Product = OfferFor(PlayerPrefsUtil::GetInt(GameDefine::AdProductShowIndexKey, 0));
    const auto index = static_cast<std::size_t>(m_Product.ID);
    if (index < m_Icons.size())
        ShopLook::SetSprite(m_PropIcon.Get(), m_Icons[index]);
    if (platform::Text* text = m_DesText.Get())
        text->SetText(DescriptionOf(m_Product));
}

void FreePropItem::GetProp()
{
    const FreePropProduct product = m_Product;
    platform::WeakRef<FreePropItem> self(this);
    RewardedVideo::Show(AdPlacement::Reward::ShopGetProp, [product, self] { PayOut(product, self); });
}

void FreePropItem::PayOut(const FreePropProduct& product, platform::WeakRef<FreePropItem> self)
{
    PropReward::ReportVideo(true);
    UIBase::ParamList pairs;
    for (const auto& [propType, count] : PropsOf(product)) {
        PropReward::Grant(propType, count, AnalyticPropCart::PauseAdReward, false);
        pairs.emplace_back(propType);
        pairs.emplace_back(count);
    }
    UIManager::Instance().ShowUI(RewardPropDialog::Name, pairs);
    // The pause window this offer stands in; it may have gone while the video played.
    if (FreePropItem* item = self.Get())
        if (UIBase* window = item->gameObject()->GetComponentInParent<UIBase>())
            UIManager::Instance().CloseUI(window);
}

FreePropItem* FreePropItem::Build(platform::GameObject* parent, platform::Vector2 position)
{
    platform::RectTransform* row =
        ShopLook::AddRow(parent, "FreePropItem", Look::FreeRow, position, Theme::GameWindow::StatRow);
    auto* item = row->gameObject()->AddComponent<FreePropItem>();
    const float half = Look::FreeRow.x / 2.0f;
    const float disc = Look::FreeRow.y - 60.0f;
    item->m_PropIcon = ShopLook::AddPropImage(row->gameObject(), "PropIcon", disc, Look::PropIconSize,
                                              {-half + 30.0f + disc / 2.0f, 0.0f});
    item->m_Icons = {platform::Sprite::IconCode(Theme::Glyph::SwapHoriz, Look::PropIconSize),
                     platform::Sprite::IconCode(Theme::Glyph::Shuffle, Look::PropIconSize),
                     platform::Sprite::IconCode(Look::RedeemGlyph, Look::PropIconSize)};
    const float textLeft = -half + 60.0f + disc;
    const float textWidth = Look::FreeRow.x - disc - Look::FreeButton.x - 110.0f;
    platform::Text* text =
        DialogBuilder::AddText(row->gameObject(), "DesText", "", platform::FontFace::Bold, Look::FreeTextSize,
                               Theme::Window::Title, {textLeft + textWidth / 2.0f, 0.0f}, {textWidth, Look::FreeRow.y});
    text->alignment = platform::TextAnchor::MiddleLeft;
    item->m_DesText = text;
    item->m_Btn = ShopLook::AddPill(row->gameObject(), "Btn", Look::FreeButton,
                                    {half - 30.0f - Look::FreeButton.x / 2.0f, 0.0f}, "Free", Look::VideoGlyph, false);
    return item;
}

} // namespace pairwell
