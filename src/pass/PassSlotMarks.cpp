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

GameObject* Shade(GameObject* slot, const char* name, platform::Vector2 size)
{
    RectTransform* shade = DialogBuilder::Place(name, slot, size);
    Paint(shade, platform::Sprite::RoundedRect(Look::SlotRadius, size), Look::LockedShade);
    return shade->gameObject();
}

} // namespace

void PassSlotMarks::Show(PassRewardState state) const
{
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
}

PassSlotMarks PassSlotMarks::Build(GameObject* slot, platform::Vector2 size)
{
    PassSlotMarks marks;
    const platform::Vector2 corner{size.x / 2.0f - Look::MarkSize / 2.0f - 10.0f, size.y / 2.0f - Look::MarkSize / 2.0f - 10.0f};

    GameObject* lock = Shade(slot, "LockObj", size);
    RectTransform* lockDisc = DialogBuilder::Place("LockDisc", lock, {Look::MarkSize, Look::MarkSize}, corner);
    Paint(lockDisc, platform::Sprite::Circle(Look::MarkSize), Theme::Window::Card);
    DialogBuilder::AddIcon(lockDisc->gameObject(), "Icon", Look::LockGlyph, Look::MarkSize * 0.62f, {}, Look::Lock);
    marks.m_LockObj = lock;

    GameObject* collected = Shade(slot, "CollectedObj", size);
    RectTransform* checkDisc = DialogBuilder::Place("CheckDisc", collected, {Look::MarkSize * 1.6f, Look::MarkSize * 1.6f});
    Paint(checkDisc, platform::Sprite::Circle(Look::MarkSize * 1.6f), platform::Color::White());
    DialogBuilder::AddIcon(checkDisc->gameObject(), "Icon", Look::CheckGlyph, Look::MarkSize * 1.7f, {}, Look::Collected);
    marks.m_CollectedObj = collected;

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
