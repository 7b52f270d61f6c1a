#include "pass/TenPassShowGetReward.h"

#include "flow/DialogBuilder.h"
#include "pass/PassWidgets.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/ExtensionMethod.h"
#include "shell/Theme.h"

#include <fmt/format.h>

namespace pairwell {

namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::UiTweens;
using Look = Theme::Pass;

constexpr std::array<char32_t, 4> Glyphs = {Theme::Glyph::Undo, Theme::Glyph::Shuffle, Theme::Glyph::SwapHoriz,
                                            Theme::Glyph::Lightbulb};
constexpr std::array<platform::Color, 4> Colors = {Look::UndoDisc, Look::ShuffleDisc, Look::SwapDisc, Look::HintDisc};
constexpr float TwoColumnItems = 4;
constexpr platform::Vector2 ContentSize{720.0f, 250.0f};

void SetAlpha(platform::Image* image, float alpha)
{
    if (image != nullptr)
        image->color.a = alpha;
}

void SetScale(RectTransform* rect, float scale)
{
    if (rect != nullptr)
        rect->SetLocalScale({scale, scale, 1.0f});
}

} // namespace

std::string TenPassShowGetReward::RewardText(const RewardInfo& item)
{
    return fmt::format("+{0} {1}", item.m_Count, RewardTypeName(item.m_RewardType));
}

void TenPassShowGetReward::OnCloned(const platform::CloneMap& map)
{
    m_Rect = map.Map(m_Rect.Get());
    m_BgImage = map.Map(m_BgImage.Get());
    for (std::size_t i = 0; i < m_RewardObjs.size(); ++i) {
        m_RewardObjs[i] = map.Map(m_RewardObjs[i].Get());
        m_RewardTexts[i] = map.Map(m_RewardTexts[i].Get());
    }
    m_GetBtn = map.Map(m_GetBtn.Get());
    m_Grid = map.Map(m_Grid.Get());
    m_ContentRect = map.Map(m_ContentRect.Get());
}

void TenPassShowGetReward::Start()
{
    if (ButtonTouchEffect* collect = m_GetBtn.Get())
        collect->AddListener([this] { OnCollect(); });
}

void TenPassShowGetReward::Show(const std::vector<RewardInfo>& items, std::function<void()> callback)
{
    m_Callback = std::move(callback);
    gameObject()->SetActive(true);
    if (ButtonTouchEffect* collect = m_GetBtn.Get())
        collect->SetEnable(true);
    if (platform::GridLayoutGroup* grid = m_Grid.Get())
        grid->constraintCount = items.size() < TwoColumnItems ? 1 : 2;
    SetScale(m_ContentRect.Get(), items.size() == 3 ? 0.9f : 1.0f);
    for (const auto& row : m_RewardObjs)
        ExtensionMethod::SafeSetActive(row.Get(), false);
    for (const RewardInfo& item : items) {
        const auto type = static_cast<std::size_t>(item.m_RewardType);
        if (type >= m_RewardObjs.size())
            continue;
        ExtensionMethod::SafeSetActive(m_RewardObjs[type].Get(), true);
        if (platform::Text* text = m_RewardTexts[type].Get())
            text->SetText(RewardText(item));
    }
    RectTransform* rect = m_Rect.Get();
    SetAlpha(m_BgImage.Get(), 0.0f);
    SetScale(rect, 0.0f);
    if (rect == nullptr)
        return;
    platform::TweenManager::KillTweensOf(rect->transform());
    platform::Sequence::Create()
        ->Append(UiTweens::DOAnchorPos(rect, {0.0f, 0.0f}, AnimationTime))
        ->Join(platform::DOScale(rect->transform(), 1.0f, AnimationTime))
        ->Join(UiTweens::DOFade(m_BgImage.Get(), Look::PopupDimAlpha, AnimationTime));
}

void TenPassShowGetReward::OnCollect()
{
    if (ButtonTouchEffect* collect = m_GetBtn.Get())
        collect->SetEnable(false);
    RectTransform* rect = m_Rect.Get();
    if (rect != nullptr) {
        platform::DOScale(rect->transform(), 0.0f, AnimationTime);
        UiTweens::DOFade(m_BgImage.Get(), 0.0f, AnimationTime);
    }
    ExtensionMethod::DelayInvoke(this, [this] {
        std::function<void()> callback = std::move(m_Callback);
        m_Callback = nullptr;
        if (callback)
            callback();
        for (const auto& row : m_RewardObjs)
            ExtensionMethod::SafeSetActive(row.Get(), false);
        gameObject()->SetActive(false);
    }, AnimationTime);
}

TenPassShowGetReward* TenPassShowGetReward::Build(GameObject* parent)
{
    RectTransform* root = DialogBuilder::Stretch("TenPassShowGetReward", parent);
    auto* popup = root->gameObject()->AddComponent<TenPassShowGetReward>();
    popup->m_BgImage = PassWidgets::Paint(DialogBuilder::Stretch("BgImage", root->gameObject()), nullptr,
                                          Theme::Window::Dim.WithAlpha(0.0f), true);
    RectTransform* rect = DialogBuilder::AddCard(root->gameObject(), Look::PopupSize);
    rect->gameObject()->SetName("Rect");
    popup->m_Rect = rect;
    GameObject* card = rect->gameObject();
    DialogBuilder::AddIcon(card, "GiftIcon", Look::GiftGlyph, 120.0f, {0.0f, Look::PopupSize.y / 2.0f - 110.0f},
                           Look::StarReached);
    DialogBuilder::AddTitle(card, "Rewards", Look::PopupSize.y / 2.0f - 220.0f);
    RectTransform* content = DialogBuilder::Place("Content", card, ContentSize, {0.0f, -10.0f});
    popup->m_ContentRect = content;
    auto* grid = content->gameObject()->AddComponent<platform::GridLayoutGroup>();
    grid->cellSize = Look::PopupCell;
    grid->spacing = {24.0f, 10.0f};
    grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->childAlignment = platform::TextAnchor::MiddleCenter;
    popup->m_Grid = grid;
    for (std::size_t type = 0; type < Glyphs.size(); ++type) {
        RectTransform* row = DialogBuilder::Place("RewardObj", content->gameObject(), Look::PopupCell);
        const float iconX = -Look::PopupCell.x / 2.0f + Look::PopupIconSize / 2.0f + 10.0f;
        DialogBuilder::AddIcon(row->gameObject(), "Icon", Glyphs[type], Look::PopupIconSize, {iconX, 0.0f}, Colors[type]);
        const float textLeft = iconX + Look::PopupIconSize / 2.0f + 20.0f;
        platform::Text* text = DialogBuilder::AddText(row->gameObject(), "Text", "", Theme::Window::TitleFont,
                                                      Look::PopupTextSize, Theme::Window::Title,
                                                      {(textLeft + Look::PopupCell.x / 2.0f) / 2.0f, 0.0f},
                                                      {Look::PopupCell.x / 2.0f - textLeft, Look::PopupCell.y});
        text->alignment = platform::TextAnchor::MiddleLeft;
        row->gameObject()->SetActive(false);
        popup->m_RewardObjs[type] = row->gameObject();
        popup->m_RewardTexts[type] = text;
    }
    popup->m_GetBtn = DialogBuilder::AddActionButton(card, "GetBtn", "Collect", Theme::GameWindow::CheckGlyph,
                                                     -Look::PopupSize.y / 2.0f + 110.0f, true);
    root->gameObject()->SetActive(false);
    return popup;
}

} // namespace pairwell
