#include "flow/FirstGameCompleteUI.h"

#include "data/GameMode.h"
#include "data/PlayerDataModule.h"
#include "flow/DialogBuilder.h"
#include "flow/ResultPanelParts.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "shell/AudioManager.h"
#include "shell/ExtensionMethod.h"
#include "shell/SceneController.h"
#include "shell/Theme.h"

#include <fmt/format.h>

namespace pairwell {

using platform::GameObject;
using platform::RectTransform;
using platform::UiTweens;
using platform::Vector3;

void FirstGameCompleteUI::OnCloned(const platform::CloneMap& map)
{
    m_CanvasGroup = map.Map(m_CanvasGroup.Get());
    m_TapClaimBtn = map.Map(m_TapClaimBtn.Get());
    m_BoxCanvasGroup = map.Map(m_BoxCanvasGroup.Get());
    m_BoxUpRect = map.Map(m_BoxUpRect.Get());
    m_PropRect = map.Map(m_PropRect.Get());
    m_LightRect = map.Map(m_LightRect.Get());
    m_TextBtnRect = map.Map(m_TextBtnRect.Get());
    for (auto& count : m_PropCountTexts)
        count = map.Map(count.Get());
    m_LightTween.reset();
    m_Sequence.reset();
}

void FirstGameCompleteUI::Start()
{
    if (m_TapClaimBtn)
        m_TapClaimBtn->onClick.AddListener([this] { OnTap(); });
    m_LightTween = ResultPanelParts::TurnLight(m_LightRect.Get(), -360.0f, LightTurnTime);
}

void FirstGameCompleteUI::Show()
{
    platform::CanvasGroup* panel = m_CanvasGroup.Get();
    if (panel == nullptr)
        return;
    ExtensionMethod::SafeSetActive(panel->gameObject(), true);
    ResetGift();
    if (m_Sequence)
        m_Sequence->Kill();
    m_Sequence = platform::Sequence::Create();
    m_Sequence->SetLink(this);
    m_Sequence->Append(UiTweens::DOFade(panel, 1.0f, FadeInTime));
    m_Sequence->AppendInterval(LidWait);
    m_Sequence->Append(UiTweens::DOAnchorPosY(m_BoxUpRect.Get(), LidOpenY, LidLiftTime));
    m_Sequence->InsertCallback(PropsAt, [this] { ShowProps(); });
    m_Sequence->Insert(PropsAt, UiTweens::DOJumpAnchorPos(m_PropRect.Get(), {0.0f, PropsEndY}, PropsJumpPower, 1,
                                                          PropsJumpTime));
    m_Sequence->Insert(PropsAt, platform::DOScale(m_PropRect.Get(), 1.0f, PropsGrowTime));
    m_Sequence->Insert(BoxFadeAt, UiTweens::DOFade(m_BoxCanvasGroup.Get(), 0.0f, BoxFadeTime));
    m_Sequence->OnComplete([this] { OnGiftOpened(); });
}

// Where every part stands before the gift opens; the props already sit where they will start
// from, so their tweens read the same start whichever runs first at 1.4 s.
void FirstGameCompleteUI::ResetGift()
{
    if (platform::Button* tap = m_TapClaimBtn.Get())
        tap->SetInteractable(false);
    if (RectTransform* label = m_TextBtnRect.Get())
        label->SetLocalScale(Vector3::Zero());
    if (RectTransform* props = m_PropRect.Get()) {
        props->SetAnchoredPosition({0.0f, PropsStartY});
        props->SetLocalScale(Vector3::Zero());
        props->gameObject()->SetActive(false);
    }
    if (RectTransform* lid = m_BoxUpRect.Get())
        lid->SetAnchoredPosition({0.0f, LidClosedY});
    if (platform::CanvasGroup* box = m_BoxCanvasGroup.Get())
        box->alpha = 1.0f;
    m_CanvasGroup->alpha = 0.0f;
}

void FirstGameCompleteUI::ShowProps()
{
    m_CanvasGroup->alpha = 1.0f;
    if (platform::CanvasGroup* box = m_BoxCanvasGroup.Get())
        box->alpha = 1.0f;
    if (RectTransform* props = m_PropRect.Get()) {
        props->gameObject()->SetActive(true);
        props->SetAnchoredPosition({0.0f, PropsStartY});
        props->SetLocalScale(Vector3::Zero());
    }
    ShowPropCounts();
}

// What the player holds now, read and never written.
void FirstGameCompleteUI::ShowPropCounts()
{
    constexpr PropType Types[] = {PropType::Undo, PropType::Shuffle, PropType::Swap, PropType::Hint};
    for (std::size_t i = 0; i < m_PropCountTexts.size(); ++i)
        if (platform::Text* count = m_PropCountTexts[i].Get())
            count->SetText(fmt::format("{}", PlayerDataModule::Instance().GetPropNum(Types[i])));
}

void FirstGameCompleteUI::OnGiftOpened()
{
    m_Sequence.reset();
    if (platform::Button* tap = m_TapClaimBtn.Get())
        tap->SetInteractable(true);
    if (RectTransform* label = m_TextBtnRect.Get())
        platform::DOScale(label, 1.0f, LabelGrowTime)->SetEase(platform::Ease::OutBack);
}

void FirstGameCompleteUI::OnTap()
{
    AudioManager::Instance().PlayAudioEffect("click");
    SceneController::Instance().LoadScene(Scene::Home);
}

namespace {

using Look = Theme::GameWindow;

platform::Image* Paint(RectTransform* rect, platform::Sprite::Ptr sprite, platform::Color color)
{
    auto* image = rect->gameObject()->AddComponent<platform::Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

RectTransform* BuildBox(GameObject* gift, FirstGameCompleteUI& ui)
{
    RectTransform* box = DialogBuilder::Place("Box", gift, {Look::GiftLidSize.x, 600.0f});
    ui.m_BoxCanvasGroup = box->gameObject()->AddComponent<platform::CanvasGroup>();
    const float bodyY = FirstGameCompleteUI::LidClosedY - Look::GiftLidSize.y / 2.0f - Look::GiftBoxSize.y / 2.0f;
    RectTransform* body = DialogBuilder::Place("Body", box->gameObject(), Look::GiftBoxSize, {0.0f, bodyY});
    Paint(body, platform::Sprite::RoundedRect(24.0f, Look::GiftBoxSize), Look::GiftBox);
    Paint(DialogBuilder::Place("Ribbon", body->gameObject(), {Look::GiftRibbonWidth, Look::GiftBoxSize.y}),
          platform::Sprite::Solid(), Look::GiftRibbon);
    RectTransform* lid = DialogBuilder::Place("Lid", box->gameObject(), Look::GiftLidSize,
                                              {0.0f, FirstGameCompleteUI::LidClosedY});
    Paint(lid, platform::Sprite::RoundedRect(24.0f, Look::GiftLidSize), Look::GiftLid);
    Paint(DialogBuilder::Place("Ribbon", lid->gameObject(), {Look::GiftRibbonWidth, Look::GiftLidSize.y}),
          platform::Sprite::Solid(), Look::GiftRibbon);
    return lid;
}

// A count badge on the prop's top right rim, as on the bar's buttons.
platform::Text* AddCount(GameObject* prop)
{
    const float size = Theme::Button::BadgeSize;
    const float offset = Look::GiftPropSize / 2.0f - size / 2.0f + 8.0f;
    RectTransform* badge = DialogBuilder::Place("RedPoint", prop, {size, size}, {offset, offset});
    Paint(badge, platform::Sprite::Circle(size), Theme::Button::Badge);
    return DialogBuilder::AddText(badge->gameObject(), "Count", "", Theme::Window::TitleFont,
                                  Theme::Button::BadgeTextSize, Theme::Window::Title, {}, {size, size});
}

RectTransform* BuildProps(GameObject* gift, FirstGameCompleteUI& ui)
{
    const float pitch = Look::GiftPropSize + Look::GiftPropGap;
    RectTransform* props = DialogBuilder::Place("Props", gift, {4.0f * pitch, Look::GiftPropSize},
                                                {0.0f, FirstGameCompleteUI::PropsStartY});
    const char32_t glyphs[] = {Theme::Glyph::Undo, Theme::Glyph::Shuffle, Theme::Glyph::SwapHoriz,
                               Theme::Glyph::Lightbulb};
    float x = -1.5f * pitch;
    for (const char32_t& glyph : glyphs) {
        RectTransform* prop = DialogBuilder::Place("Prop", props->gameObject(), {Look::GiftPropSize, Look::GiftPropSize},
                                                   {x, 0.0f});
        Paint(prop, platform::Sprite::Circle(Look::GiftPropSize), Theme::Button::Fill);
        DialogBuilder::AddIcon(prop->gameObject(), "Icon", glyph, Theme::Button::IconSize, {}, Theme::Button::Icon);
        ui.m_PropCountTexts[static_cast<std::size_t>(&glyph - glyphs)] = AddCount(prop->gameObject());
        x += pitch;
    }
    return props;
}

} // namespace

GameObject* FirstGameCompleteUI::Build(GameObject* parent)
{
    GameObject* holder = DialogBuilder::Stretch("FirstGameCompleteUI", parent)->gameObject();
    auto* ui = holder->AddComponent<FirstGameCompleteUI>();
    GameObject* panel = DialogBuilder::Stretch("Panel", holder)->gameObject();
    ui->m_CanvasGroup = panel->AddComponent<platform::CanvasGroup>();
    // The whole dimmed screen is the tap target; dimmed deeper than a window's, so the gift and
    // its texts stand clear of the board and the buttons behind.
    DialogBuilder::AddDim(panel)->color = Look::GiftDim;
    ui->m_TapClaimBtn = panel->transform()->GetChild(0)->gameObject()->AddComponent<platform::Button>();
    ui->m_LightRect = ResultPanelParts::AddLight(panel, {0.0f, 250.0f});
    GameObject* gift = DialogBuilder::Place("Gift", panel, {Look::CardWidth, 800.0f}, {0.0f, -100.0f})->gameObject();
    // The props come out in front of the box.
    ui->m_BoxUpRect = BuildBox(gift, *ui);
    RectTransform* props = BuildProps(gift, *ui);
    ui->m_PropRect = props;
    props->gameObject()->SetActive(false);
    RectTransform* label = DialogBuilder::AddText(panel, "TapText", "Tap to claim", Theme::Window::TitleFont,
                                                  Look::TapLabelSize, Theme::Window::Title, {0.0f, -620.0f},
                                                  {Look::CardWidth, 100.0f})
                               ->rectTransform();
    ui->m_TextBtnRect = label;
    label->SetLocalScale(Vector3::Zero());
    panel->SetActive(false);
    return holder;
}

} // namespace pairwell
