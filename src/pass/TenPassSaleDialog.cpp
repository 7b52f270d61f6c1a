#include "pass/TenPassSaleDialog.h"

#include "analytics/AnalyticsManager.h"
#include "data/PlayerDataModule.h"
#include "flow/DialogBuilder.h"
#include "pass/PassStore.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "shell/Theme.h"
#include "shell/UIManager.h"

#include <any>
#include <array>

namespace pairwell {

namespace {

using Look = Theme::GameWindow;
using Pass = Theme::Pass;
using Window = Theme::Window;

constexpr platform::Vector2 CardSize{Look::CardWidth, 860.0f};
constexpr float BottomMargin = 30.0f;

constexpr std::array<const char*, 4> Benefits = {
    "Pass rewards on every level",
    "No ads this season",
    "Every pair scores 1.5 times",
    "Double daily bonus",
};

void RaiseTitleLayer(int lifted)
{
    EventManager::Instance().TriggerEvent(EventNames::TENPASS_UPDATE_TITLE_LAYER, std::any(lifted));
}

} // namespace

void TenPassSaleDialog::OnCloned(const platform::CloneMap& map)
{
    UIBase::OnCloned(map);
    m_CloseBtn = map.Map(m_CloseBtn.Get());
    m_BuyBtn = map.Map(m_BuyBtn.Get());
    m_PriceText = map.Map(m_PriceText.Get());
}

void TenPassSaleDialog::Start()
{
    if (ButtonTouchEffect* close = m_CloseBtn.Get())
        close->AddListener([this] { UIManager::Instance().CloseUI(this); });
    if (ButtonTouchEffect* buy = m_BuyBtn.Get())
        buy->AddListener([this] { OnBuy(); });
    RaiseTitleLayer(1);
    OnCloseOverEvent.AddListener([] { RaiseTitleLayer(0); });
}

void TenPassSaleDialog::OnShow(const ParamList&)
{
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Show_TenPassSale_Panel);
    PlayerDataModule::Instance().SetTenPassCurrentIsShowPass(true);
    m_ProductId = ProductId;
    if (platform::Text* price = m_PriceText.Get())
        price->SetText(PassStore::PriceText(m_ProductId));
}

void TenPassSaleDialog::OnBuy()
{
    PassStore::Buy(m_ProductId, PurchasePlace);
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_Shop_Purchase, m_ProductId);
}

platform::GameObject* TenPassSaleDialog::Build(platform::GameObject* parent)
{
    auto* window = DialogBuilder::MakeWindow<TenPassSaleDialog>(Name, parent, CardSize);
    // The card stands in the middle of the room below the panel's title block.
    platform::RectTransform* room = DialogBuilder::Stretch("CardRoom", window->gameObject());
    room->SetOffsetMin({0.0f, BottomMargin});
    room->SetOffsetMax({0.0f, -CardTop});
    platform::RectTransform* content = window->m_Content.Get();
    content->gameObject()->SetParent(room->gameObject(), false);
    content->SetAnchoredPosition({0.0f, 0.0f});
    platform::GameObject* card = content->gameObject();
    const float top = CardSize.y / 2.0f;
    DialogBuilder::AddIcon(card, "PassIcon", Pass::PassGlyph, Pass::DialogIconSize * 0.8f, {0.0f, top - 110.0f},
                           Pass::StarReached);
    DialogBuilder::AddTitle(card, "Season Pass", top - 240.0f);
    float y = top - 340.0f;
    for (const char* benefit : Benefits) {
        const float rowWidth = Look::ButtonWidth;
        DialogBuilder::AddIcon(card, "BenefitIcon", Pass::CheckGlyph, 52.0f, {-rowWidth / 2.0f + 26.0f, y}, Pass::Collected);
        platform::Text* text = DialogBuilder::AddText(card, "Benefit", benefit, Window::BodyFont, Window::BodySize,
                                                      Window::Body, {40.0f, y}, {rowWidth - 80.0f, 70.0f});
        text->alignment = platform::TextAnchor::MiddleLeft;
        y -= 70.0f;
    }
    window->m_PriceText = DialogBuilder::AddText(card, "PriceText", "", Window::TitleFont, Pass::PriceSize, Pass::Countdown,
                                                 {0.0f, -top + 220.0f}, {Look::ButtonWidth, 80.0f});
    window->m_BuyBtn = DialogBuilder::AddActionButton(card, "BuyBtn", "Get Pass", Pass::PassGlyph, -top + 110.0f, true);
    window->m_CloseBtn = DialogBuilder::AddCloseButton(card);
    return window->gameObject();
}

} // namespace pairwell
