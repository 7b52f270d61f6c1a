#include "pass/PassInfoItem.h"

#include "data/PlayerDataModule.h"
#include "flow/DialogBuilder.h"
#include "pass/PassSprites.h"
#include "pass/PassWidgets.h"
#include "pass/TenPassItem.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ExtensionMethod.h"
#include "shell/Theme.h"

namespace pairwell {

namespace {

using platform::GameObject;
using platform::RectTransform;
using Look = Theme::Pass;

} // namespace

void PassInfoItem::OnCloned(const platform::CloneMap& map)
{
    m_LevelText = map.Map(m_LevelText.Get());
    m_PassItem = map.Map(m_PassItem.Get());
    m_FreeItem = map.Map(m_FreeItem.Get());
    m_StarImage = map.Map(m_StarImage.Get());
    m_LineObj = map.Map(m_LineObj.Get());
}

void PassInfoItem::Init(const TenPassInfo& passInfo, const PassRowCallbacks& callbacks)
{
    m_PassInfo = passInfo;
    if (TenPassItem* pass = m_PassItem.Get())
        pass->Init(passInfo.m_Index, passInfo.m_PurchaseType, true, callbacks);
    if (TenPassItem* free = m_FreeItem.Get())
        free->Init(passInfo.m_Index, passInfo.m_FreeType, false, callbacks);
    if (platform::Text* level = m_LevelText.Get())
        level->SetText(std::to_string(passInfo.m_Index + 1));
    ShowLevel();
}

void PassInfoItem::UpdateUI()
{
    if (TenPassItem* pass = m_PassItem.Get())
        pass->Refresh();
    if (TenPassItem* free = m_FreeItem.Get())
        free->Refresh();
    ShowLevel();
}

void PassInfoItem::ShowLevel()
{
    const int index = m_PassInfo.m_Index;
    const bool reached = PlayerDataModule::Instance().TenPassCurrentLevel() >= index;
    if (platform::Image* star = m_StarImage.Get())
        star->sprite = m_StarSprites[reached ? 1 : 0];
    if (platform::Text* level = m_LevelText.Get())
        level->color = reached ? Look::StarLevelReached : Look::StarLevelAhead;
    ExtensionMethod::SafeSetActive(m_LineObj.Get(), index > 0 && reached);
}

PassInfoItem* PassInfoItem::Build(GameObject* parent)
{
    RectTransform* rect = DialogBuilder::Place("PassInfoItem", parent, {Look::CardWidth, Look::RowHeight});
    GameObject* object = rect->gameObject();
    auto* row = object->AddComponent<PassInfoItem>();
    // The line runs up from this star to the one of the level before.
    RectTransform* line = DialogBuilder::Place("LineObj", object, {Look::LineWidth, Look::RowHeight}, {0.0f, Look::RowHeight / 2.0f});
    auto* lineImage = line->gameObject()->AddComponent<platform::Image>();
    lineImage->color = Look::Line;
    lineImage->raycastTarget = false;
    row->m_LineObj = line->gameObject();
    row->m_FreeItem = TenPassItem::Build(object, "FreeItem", false, {-Look::SlotX, 0.0f});
    row->m_PassItem = TenPassItem::Build(object, "PassItem", true, {Look::SlotX, 0.0f});
    RectTransform* star = DialogBuilder::Place("StarImage", object, {Look::StarSize, Look::StarSize});
    auto* starImage = star->gameObject()->AddComponent<platform::Image>();
    starImage->raycastTarget = false;
    row->m_StarImage = starImage;
    const float density = PassWidgets::PixelsPerUnit(parent);
    row->m_StarSprites = {PassSprites::Star(false, density), PassSprites::Star(true, density)};
    row->m_LevelText = DialogBuilder::AddText(star->gameObject(), "LevelText", "", platform::FontFace::Bold,
                                              Look::StarLevelSize, Look::StarLevelAhead, {0.0f, -4.0f},
                                              {Look::StarSize, Look::StarSize * 0.5f});
    return row;
}

} // namespace pairwell
