/*
 * Shows a bought product and, once the window has closed, sets off what follows from the purchase.
 * Build lays out the card with two alternative pictures, Start wires both buttons to the same
 * close call, and OnShow stores the product and picks the picture. The stored m_ProductData links
 * OnShow to OnCloseOver, which reads its type to choose between an event, flying props and
 * nothing.
 */
#include "shop/PurchaseSuccessDialog.h"

#include "flow/DialogBuilder.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "shell/ExtensionMethod.h"
#include "shell/Theme.h"
#include "shell/UIManager.h"
#include "shop/ProductUI.h"
#include "shop/PropReward.h"
#include "shop/ShopParameters.h"

namespace pairwell {

namespace {

using Look = Theme::Shop;
constexpr platform::Vector2 CardSize{Theme::GameWindow::CardWidth, 1000.0f};

} // namespace

// The copied references still name the source window's widgets, so they are swapped for their
// counterparts in the clone. A widget field added later needs its own line here.
void PurchaseSuccessDialog::OnCloned(const platform::CloneMap& map)
{
    UIBase::OnCloned(map);
    m_ProductUI = map.Map(m_ProductUI.Get());
    m_NoAdsImage = map.Map(m_NoAdsImage.Get());
    m_CloseBtn = map.Map(m_CloseBtn.Get());
    m_ClaimBtn = map.Map(m_ClaimBtn.Get());
}

void PurchaseSuccessDialog::Start()
{
    for (ButtonTouchEffect* button : {m_CloseBtn.Get(), m_ClaimBtn.Get()})
        if (button != nullptr)
            button->AddListener([this] { UIManager::Instance().CloseUI(this); });
}

void PurchaseSuccessDialog::OnShow(const ParamList& Parm)
{
    // Assigned before the check, so a show without a product also clears the one from an earlier
    // show, and OnCloseOver then returns at once.
    m_ProductData = ShopParameters::Product(Parm);
    if (!m_ProductData) {
        platform::Log::Warning("PurchaseSuccessDialog OnShow: no product among the parameters; shown empty");
        return;
    }
    const bool nonConsumable = m_ProductData->m_Type == ProductData::NonConsumable;
    ProductUI* display = m_ProductUI.Get();
    if (display != nullptr)
        ExtensionMethod::SafeSetActive(display->gameObject(), !nonConsumable);
    // For a non-consumable with the id tp_pass both pictures are off, leaving the title and the
    // buttons.
    if (platform::Image* noAds = m_NoAdsImage.Get())
        ExtensionMethod::SafeSetActive(noAds->gameObject(), nonConsumable && m_ProductData->m_ID != TenPassId);
    if (!nonConsumable && display != nullptr)
        display->ShowUI(*m_ProductData);
}

void PurchaseSuccessDialog::OnCloseOver()
{
    if (!m_ProductData)
        return;
    if (m_ProductData->m_Type == ProductData::Subscription) {
        EventManager::Instance().TriggerEvent(EventNames::IAP_EVENT_SUBSCRIPTION);
        return;
    }
    if (m_ProductData->m_Type != ProductData::Consumable)
        return;
    // Reached for consumables alone. Counts of 3, 0 and 2 make two Fly calls; the zero is skipped.
    for (const auto& [propType, count] : ProductUI::PropsOf(*m_ProductData))
        if (count > 0)
            PropReward::Fly(propType, PropReward::Up, count);
}

platform::GameObject* PurchaseSuccessDialog::Build(platform::GameObject* parent)
{
    auto* window = DialogBuilder::MakeWindow<PurchaseSuccessDialog>(Name, parent, CardSize);
    platform::GameObject* content = DialogBuilder::CardOf(*window);
    DialogBuilder::AddTitle(content, "Thank You!", 390.0f);
    window->m_CloseBtn = DialogBuilder::AddCloseButton(content);
    window->m_ProductUI = ProductUI::Build(content, ProductUI::CardLayout(), {0.0f, 40.0f});
    window->m_NoAdsImage = DialogBuilder::AddIcon(content, "NoAdsImage", Theme::Glyph::Block, 260.0f, {0.0f, 60.0f},
                                                  Look::NoAdsIcon);
    // Overlaps the product view in the middle of the card, so it stays hidden until OnShow asks
    // for it.
    window->m_NoAdsImage->gameObject()->SetActive(false);
    window->m_ClaimBtn = DialogBuilder::AddActionButton(content, "ClaimBtn", "Claim", Theme::GameWindow::CheckGlyph,
                                                        -340.0f, true);
    return window->gameObject();
}

} // namespace pairwell
