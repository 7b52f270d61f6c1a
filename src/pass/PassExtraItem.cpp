#include "pass/PassExtraItem.h"

#include "data/PlayerDataModule.h"
#include "flow/DialogBuilder.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/Theme.h"

#include <fmt/format.h>

namespace pairwell {

namespace {

using platform::GameObject;
using platform::RectTransform;
using Look = Theme::Pass;

} // namespace

void PassExtraItem::Start()
{
    if (ButtonTouchEffect* button = m_Btn.Get())
        button->AddListener([this] { OnClick(); });
}

void PassExtraItem::OnCloned(const platform::CloneMap& map)
{
    m_Btn = map.Map(m_Btn.Get());
    m_Marks.Map(map);
    m_MessageText = map.Map(m_MessageText.Get());
}

void PassExtraItem::Init(const TenPassInfo& passInfo, const PassRowCallbacks& callbacks)
{
    m_PassInfo = passInfo;
    m_Callbacks = callbacks;
    Refresh();
}

void PassExtraItem::Refresh()
{
    PlayerDataModule& profile = PlayerDataModule::Instance();
    m_Marks.Show(profile.GetTenPassState(TenPassInfo::ExtraRowIndex, profile.TenPassIsGetPass()));
    if (platform::Text* message = m_MessageText.Get())
        message->SetText(fmt::format(fmt::runtime(MessageFormat), profile.GetPassExtraNum()));
}

void PassExtraItem::OnClick()
{
    PlayerDataModule& profile = PlayerDataModule::Instance();
    const bool isPass = profile.TenPassIsGetPass();
    const PassRewardType type = isPass ? PassRewardType::Random_4 : PassRewardType::Random_2;
    if (profile.GetTenPassState(TenPassInfo::ExtraRowIndex, isPass) != PassRewardState::Unlocked) {
        if (m_Callbacks.preview) {
            const RectTransform* anchor = m_Marks.m_PreviewPos.Get();
            m_Callbacks.preview(PassRewardMessage::GetRewardType(type, TenPassInfo::ExtraRowIndex), isPass,
                                anchor != nullptr ? anchor->position() : transform()->position());
        }
        return;
    }
    const auto items = profile.ClaimTenPassReward(TenPassInfo::ExtraRowIndex, isPass);
    if (!items || items->empty())
        return;
    m_Marks.ShowCollected();
    if (m_Callbacks.claim)
        m_Callbacks.claim(*items, [this] { Refresh(); });
}

PassExtraItem* PassExtraItem::Build(GameObject* parent)
{
    RectTransform* row = DialogBuilder::Place("PassExtraItem", parent, {Look::CardWidth, Look::ExtraSize.y + 40.0f});
    RectTransform* rect = DialogBuilder::Place("Btn", row->gameObject(), Look::ExtraSize);
    auto* tile = rect->gameObject()->AddComponent<platform::Image>();
    tile->sprite = platform::Sprite::RoundedRect(Look::SlotRadius, Look::ExtraSize);
    tile->color = Look::FreeSlot;
    tile->raycastTarget = true;
    GameObject* object = rect->gameObject();
    const float iconX = -Look::ExtraSize.x / 2.0f + Look::ExtraIconSize / 2.0f + 40.0f;
    DialogBuilder::AddIcon(object, "EggIcon", Look::EggGlyph, Look::ExtraIconSize, {iconX, 0.0f}, Look::StarReached);
    const float textLeft = iconX + Look::ExtraIconSize / 2.0f + 30.0f;
    const float textWidth = Look::ExtraSize.x / 2.0f - 40.0f - textLeft;
    platform::Text* message = DialogBuilder::AddText(object, "MessageText", "", Theme::Window::BodyFont, Look::ExtraTextSize,
                                                     Theme::Window::Body, {textLeft + textWidth / 2.0f, 0.0f},
                                                     {textWidth, Look::ExtraSize.y - 40.0f});
    message->alignment = platform::TextAnchor::MiddleLeft;
    auto* item = row->gameObject()->AddComponent<PassExtraItem>();
    item->m_MessageText = message;
    item->m_Marks = PassSlotMarks::Build(object, Look::ExtraSize, tile);
    object->AddComponent<platform::Button>();
    item->m_Btn = object->AddComponent<ButtonTouchEffect>();
    return item;
}

} // namespace pairwell
