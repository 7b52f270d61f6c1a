#include "pass/PassSlotMarks.h"

#include "board/RemindMark.h"
#include "flow/DialogBuilder.h"
#include "pass/PassWidgets.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/ExtensionMethod.h"
#include "shell/Theme.h"

namespace pairwell {

namespace {

using platform::GameObject;
using platform::RectTransform;
using Look = Theme::Pass;

void Paint(RectTransform* rect, platform::Sprite::Ptr sprite, platform::Color color)
{
    PassWidgets::Paint(rect, std::move(sprite), color);
}

// A round mark in the slot's top right corner, or at its centre.
GameObject* Mark(GameObject* slot, const char* name, platform::Vector2 position, float size, platform::Color disc,
                 char32_t glyph, float glyphSize, platform::Color ink)
{
    RectTransform* mark = DialogBuilder::Place(name, slot, {size, size}, position);
    Paint(mark, platform::Sprite::Circle(size), disc);
    DialogBuilder::AddIcon(mark->gameObject(), "Icon", glyph, glyphSize, {}, ink);
    return mark->gameObject();
}

} // namespace

void PassSlotMarks::Show(PassRewardState state) const
{
    if (platform::Image* tile = m_Tile.Get())
        tile->color = state == PassRewardState::Unlocked ? m_TileColor
                                                         : platform::Color::Lerp(m_TileColor, Look::LockedShade.WithAlpha(1.0f), Look::LockedShade.a);
    ExtensionMethod::SafeSetActive(m_LockObj.Get(), state == PassRewardState::Locked);
    ExtensionMethod::SafeSetActive(m_CollectedObj.Get(), state == PassRewardState::Awarded);
    if (RemindMark* badge = m_RemindMark.Get()) {
        if (state == PassRewardState::Unlocked)
            badge->Show();
        else
            badge->Hide();
    }
}

void PassSlotMarks::ShowCollected() const
{
    if (RemindMark* badge = m_RemindMark.Get())
        badge->Hide();
    ExtensionMethod::SafeSetActive(m_CollectedObj.Get(), true);
}

void PassSlotMarks::Map(const platform::CloneMap& map)
{
    m_CollectedObj = map.Map(m_CollectedObj.Get());
    m_LockObj = map.Map(m_LockObj.Get());
    m_RemindMark = map.Map(m_RemindMark.Get());
    m_PreviewPos = map.Map(m_PreviewPos.Get());
    m_Tile = map.Map(m_Tile.Get());
}

PassSlotMarks PassSlotMarks::Build(GameObject* slot, platform::Vector2 size, platform::Image* tile)
{
    PassSlotMarks marks;
    marks.m_Tile = tile;
    marks.m_TileColor = tile != nullptr ? tile->color : platform::Color::White();
    const platform::Vector2 corner{size.x / 2.0f - Look::MarkSize / 2.0f - 10.0f, size.y / 2.0f - Look::MarkSize / 2.0f - 10.0f};
    marks.m_LockObj = Mark(slot, "LockObj", corner, Look::MarkSize, Theme::Window::Card, Look::LockGlyph,
                           Look::MarkSize * 0.62f, Look::Lock);
    const float check = Look::MarkSize * 1.6f;
    marks.m_CollectedObj = Mark(slot, "CollectedObj", {}, check, platform::Color::White(), Look::CheckGlyph, check * 1.06f,
                                Look::Collected);

    RectTransform* badge = DialogBuilder::Place("RemindMark", slot, {Look::BadgeSize, Look::BadgeSize}, corner);
    Paint(badge, platform::Sprite::Circle(Look::BadgeSize), Look::Badge);
    DialogBuilder::AddText(badge->gameObject(), "Text", "!", platform::FontFace::Bold, Look::BadgeSize * 0.7f,
                           platform::Color::White(), {}, {Look::BadgeSize, Look::BadgeSize});
    auto* remind = badge->gameObject()->AddComponent<RemindMark>();
    remind->m_Rect = badge;
    remind->m_StartPos = corner;
    remind->m_EndPos = corner + platform::Vector2{0.0f, 14.0f};
    badge->gameObject()->SetActive(false);
    marks.m_RemindMark = remind;

    marks.m_PreviewPos = DialogBuilder::Place("PreviewPos", slot, {1.0f, 1.0f}, {0.0f, size.y / 2.0f});
    return marks;
}

} // namespace pairwell
