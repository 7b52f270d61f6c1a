#include "analytics/GDPRDialog.h"

#include "ads/AdsWrapper.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/GDPRConsent.h"
#include "flow/DialogBuilder.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/RectTransform.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/HomeLayout.h"
#include "shell/Theme.h"
#include "shell/UIManager.h"

namespace pairwell {

namespace {

using platform::GameObject;
using platform::Vector2;
using Look = Theme::ConsentWindow;
using Window = Theme::Window;

constexpr float CardWidth = Theme::GameWindow::CardWidth;
constexpr float TextWidth = CardWidth - 2.0f * Window::Padding;
constexpr float TitleY = Look::CardHeight / 2.0f - 200.0f;
constexpr float IconY = Look::CardHeight / 2.0f - 90.0f;
constexpr float BodyY = TitleY - 230.0f;
constexpr float BoxRowY = BodyY - 260.0f;
constexpr float ConfirmY = -Look::CardHeight / 2.0f + Window::Padding + Window::ActionHeight / 2.0f;

constexpr const char* Body =
    "Pairwell is free because of ads. May our ad partners use data from this device to choose ads that suit "
    "you? Without it you still see ads, only less personal ones.";

// The check box row: the whole row is the button, the box and its mark sit on the left.
ButtonTouchEffect* AddCheckRow(GameObject* card, GDPRDialog& window)
{
    platform::RectTransform* row =
        DialogBuilder::Place("ChangeConsentButton", card, {TextWidth, Look::BoxSize}, {0.0f, BoxRowY});
    HomeLayout::AddImage(row, nullptr, platform::Color(0, 0, 0, 0), true);
    const float boxX = -TextWidth / 2.0f + Look::BoxSize / 2.0f;
    platform::RectTransform* box =
        DialogBuilder::Place("Box", row->gameObject(), {Look::MarkBoxSize, Look::MarkBoxSize}, {boxX, 0.0f});
    HomeLayout::AddRimmedFill(box, {Look::MarkBoxSize, Look::MarkBoxSize}, Look::MarkRadius, Look::BoxFill, false);
    platform::Image* mark =
        DialogBuilder::AddIcon(box->gameObject(), "FillObj", Look::CheckGlyph, Look::MarkSize, {}, Theme::Accent::Flat);
    window.FillObj = mark->gameObject();
    const float labelLeft = boxX + Look::BoxSize / 2.0f + 20.0f;
    const float labelWidth = TextWidth / 2.0f - labelLeft;
    platform::Text* label = DialogBuilder::AddText(row->gameObject(), "Label", "Show me ads that suit me",
                                                   Window::BodyFont, Window::BodySize, Window::Title,
                                                   {labelLeft + labelWidth / 2.0f, 0.0f}, {labelWidth, Look::BoxSize});
    label->alignment = platform::TextAnchor::MiddleLeft;
    return HomeLayout::MakeButton(row->gameObject());
}

} // namespace

void GDPRDialog::OnCloned(const platform::CloneMap& map)
{
    UIBase::OnCloned(map);
    ConfirmButton = map.Map(ConfirmButton.Get());
    ChangeConsentButton = map.Map(ChangeConsentButton.Get());
    FillObj = map.Map(FillObj.Get());
}

GameObject* GDPRDialog::Build(GameObject* parent)
{
    auto* window = DialogBuilder::MakeWindow<GDPRDialog>(Name, parent, {CardWidth, Look::CardHeight});
    // A choice is needed: the back key does not dismiss it.
    window->EscapeType = WindowEscapeType::None;
    GameObject* card = DialogBuilder::CardOf(*window);
    DialogBuilder::AddIcon(card, "PrivacyIcon", Look::PrivacyGlyph, 96.0f, {0.0f, IconY}, Theme::Accent::Flat);
    DialogBuilder::AddTitle(card, "Ads that suit you", TitleY);
    DialogBuilder::AddText(card, "Message", Body, Window::BodyFont, Window::BodySize, Window::Body, {0.0f, BodyY},
                           {TextWidth, 300.0f});
    window->ChangeConsentButton = AddCheckRow(card, *window);
    window->ConfirmButton =
        DialogBuilder::AddActionButton(card, "ConfirmButton", "Confirm", Theme::GameWindow::CheckGlyph, ConfirmY, true);
    // Nobody consents before choosing: the box starts empty.
    if (GameObject* mark = window->FillObj.Get())
        mark->SetActive(false);
    return window->gameObject();
}

void GDPRDialog::Start()
{
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::ShowGDPRPanel);
    if (ChangeConsentButton)
        ChangeConsentButton->AddListener([this] { Toggle(); });
    if (ConfirmButton)
        ConfirmButton->AddListener([this] { Confirm(); });
}

bool GDPRDialog::IsChecked() const
{
    const GameObject* mark = FillObj.Get();
    return mark != nullptr && mark->activeSelf();
}

void GDPRDialog::Toggle()
{
    if (GameObject* mark = FillObj.Get())
        mark->SetActive(!mark->activeSelf());
}

void GDPRDialog::Confirm()
{
    if (m_Confirmed)
        return;
    m_Confirmed = true;
    const bool consent = IsChecked();
    GDPRConsent::Instance().SetConsentState(consent);
    if (AdsWrapper* ads = AdsWrapper::Instance())
        ads->OnConsentUpdate(consent);
    UIManager::Instance().CloseUI(this);
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::GDPRStateChange, consent ? "True" : "False");
}

} // namespace pairwell
