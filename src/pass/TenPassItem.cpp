/*
 * Draws one reward slot and handles its tap. Build creates the objects and prepares every picture
 * the slot could need; Init then says which reward it stands for, and Refresh draws it. The slot
 * does not store whether its reward is locked, claimable or taken: Refresh and OnClick both ask
 * PlayerDataModule each time. A tap leads out through the row callbacks, either to a preview or,
 * after the profile has granted the items, to a claim whose follow-up calls Refresh again.
 */
#include "pass/TenPassItem.h"

#include "data/PlayerDataModule.h"
#include "flow/DialogBuilder.h"
#include "pass/PassRewardContents.h"
#include "pass/PassSprites.h"
#include "pass/PassWidgets.h"
#include "pass/TenPassInfo.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/ExtensionMethod.h"
#include "shell/Theme.h"

#include <fmt/format.h>

namespace pairwell {

namespace {

using platform::GameObject;
using platform::RectTransform;
using Look = Theme::Pass;

constexpr int FifthLevel = 5;
constexpr int FirstLargeBox = 25;
constexpr int LastLevel = 29;

// Pictures are drawn in screen pixels at the scale they are shown: their native size in layout
// units is their pixels over that density.
void UseNativeSize(platform::Image* image, float pxPerUnit)
{
    // A sprite 180 pixels wide at 1.5 pixels a unit becomes 120 units wide, so it is drawn pixel
    // for pixel.
    if (image != nullptr && image->sprite)
        image->rectTransform()->SetSizeDelta(image->sprite->nativeSize() * (1.0f / pxPerUnit));
}

int TypeCount(const PassRewardContents& contents)
{
    int types = 0;
    for (const int count : contents.m_Counts)
        types += count > 0 ? 1 : 0;
    return types;
}

// The box and the prop picture are both made here at the same spot, and ShowPicture leaves only
// one active. Neither takes the pointer, so the tap reaches the tile.
platform::Image* AddPicture(GameObject* slot, const char* name)
{
    RectTransform* rect = DialogBuilder::Place(name, slot, {Look::PictureHeight, Look::PictureHeight}, {0.0f, 8.0f});
    auto* image = rect->gameObject()->AddComponent<platform::Image>();
    image->raycastTarget = false;
    return image;
}

} // namespace

// Levels count from 0: 9 % 5 = 4 makes level 9 a box, 10 % 5 = 0 makes level 10 a prop slot, and
// from 25 on the first test decides.
bool TenPassItem::IsBoxSlot(int index)
{
    return index >= FirstLargeBox || index % FifthLevel == FifthLevel - 1;
}

// Meaningful for box slots only; any other index below 25 also gives 0.
int TenPassItem::BoxOf(int index)
{
    if (index >= LastLevel)
        return 2;
    return index >= FirstLargeBox ? 1 : 0;
}

// A box shows "x1" whatever it holds. Several prop types have no single number to show, so they
// give an empty text, as does a reward without props.
std::string TenPassItem::CountText(int index, PassRewardType passRewardType)
{
    if (IsBoxSlot(index))
        return "x1";
    const PassRewardContents contents = PassRewardContents::Parse(passRewardType);
    if (TypeCount(contents) != 1)
        return {};
    for (const int count : contents.m_Counts)
        if (count > 0)
            return fmt::format("x{0}", count);
    return {};
}

// Adding 1 gives back the set of types as bits, and a power of two has just one bit. Number 3 is
// 4, or 100 in binary, one type at full size; number 2 is 3, or 011, two types at 0.8.
float TenPassItem::PictureScale(int pictureNumber)
{
    const int types = pictureNumber + 1;
    return (types & (types - 1)) == 0 ? 1.0f : 0.8f;
}

// Types 0 and 2 present give 1 + 4 - 1 = 4; how many of each does not matter. A reward without
// props gives -1, which ShowPicture turns away.
int TenPassItem::PictureNumber(PassRewardType passRewardType)
{
    const PassRewardContents contents = PassRewardContents::Parse(passRewardType);
    int sum = 0;
    for (std::size_t type = 0; type < contents.m_Counts.size(); ++type)
        if (contents.m_Counts[type] > 0)
            sum += 1 << type;
    return sum - 1;
}

void TenPassItem::Start()
{
    if (ButtonTouchEffect* button = m_Btn.Get())
        button->AddListener([this] { OnClick(); });
}

// Only references to objects inside the slot need mapping. The sprites come along with the copy,
// so cloning a row does not draw its pictures again.
void TenPassItem::OnCloned(const platform::CloneMap& map)
{
    m_Btn = map.Map(m_Btn.Get());
    m_Marks.Map(map);
    m_CountText = map.Map(m_CountText.Get());
    m_BoxImage = map.Map(m_BoxImage.Get());
    m_PropImage = map.Map(m_PropImage.Get());
}

void TenPassItem::Init(int index, PassRewardType passRewardType, bool isPurchase, PassRowCallbacks callbacks)
{
    m_Index = index;
    m_PassRewardType = passRewardType;
    m_IsPurchase = isPurchase;
    m_Callbacks = std::move(callbacks);
    // Set once here because the count does not depend on the slot's state, which is all that
    // Refresh follows.
    if (platform::Text* count = m_CountText.Get())
        count->SetText(CountText(index, passRewardType));
    Refresh();
}

void TenPassItem::Refresh()
{
    const PassRewardState state = PlayerDataModule::Instance().GetTenPassState(m_Index, m_IsPurchase);
    ShowPicture(state == PassRewardState::Awarded);
    m_Marks.Show(state);
}

// A claimed box shows its opened picture. Prop pictures have no such form, so there the marks
// alone tell that the reward was taken.
void TenPassItem::ShowPicture(bool awarded)
{
    const bool isBox = IsBoxSlot(m_Index);
    ExtensionMethod::SafeSetActive(m_BoxImage ? m_BoxImage->gameObject() : nullptr, isBox);
    ExtensionMethod::SafeSetActive(m_PropImage ? m_PropImage->gameObject() : nullptr, !isBox);
    if (isBox) {
        if (platform::Image* box = m_BoxImage.Get()) {
            const int size = BoxOf(m_Index);
            box->sprite = awarded ? m_BoxOpenedSprites[size] : m_BoxClosedSprites[size];
            UseNativeSize(box, m_PicturePxPerUnit);
        }
        return;
    }
    platform::Image* picture = m_PropImage.Get();
    const int number = PictureNumber(m_PassRewardType);
    if (picture == nullptr || number < 0 || number >= static_cast<int>(m_PropSprites.size()))
        return;
    picture->sprite = m_PropSprites[number];
    const float scale = PictureScale(number);
    picture->transform()->SetLocalScale({scale, scale, 1.0f});
    // The picture was made for density times scale, so the same product gives its size before
    // scaling, and the local scale shrinks it just once. At density 1.5 and scale 0.8, 120 pixels
    // make 100 units, shown as 80, which is again 120 pixels.
    UseNativeSize(picture, m_PicturePxPerUnit * scale);
}

void TenPassItem::OnClick()
{
    PlayerDataModule& profile = PlayerDataModule::Instance();
    // Asked afresh, since the state may have changed since the slot was drawn.
    const PassRewardState state = profile.GetTenPassState(m_Index, m_IsPurchase);
    if (state == PassRewardState::Locked) {
        if (m_Callbacks.preview) {
            const RectTransform* anchor = m_Marks.m_PreviewPos.Get();
            m_Callbacks.preview(PassRewardMessage::GetRewardType(m_PassRewardType, m_Index), m_IsPurchase,
                                anchor != nullptr ? anchor->position() : transform()->position());
        }
        return;
    }
    if (state != PassRewardState::Unlocked)
        return;
    // The profile grants the items before anything is shown, so the popup only reports them. With
    // no result or an empty one, the slot stays as it was.
    const auto items = profile.ClaimTenPassReward(m_Index, m_IsPurchase);
    if (!items || items->empty())
        return;
    if (items->size() > 1)
        if (platform::Image* box = m_BoxImage.Get())
            box->sprite = m_BoxClosedSprites[1];
    // The collected mark appears at once, while the full redraw waits for the function passed
    // along with the claim.
    m_Marks.ShowCollected();
    if (m_Callbacks.claim)
        m_Callbacks.claim(*items, [this] { Refresh(); });
}

TenPassItem* TenPassItem::Build(GameObject* parent, const char* name, bool isPurchase, platform::Vector2 position)
{
    RectTransform* rect = DialogBuilder::Place(name, parent, Look::SlotSize, position);
    auto* tile = rect->gameObject()->AddComponent<platform::Image>();
    tile->sprite = platform::Sprite::RoundedRect(Look::SlotRadius, Look::SlotSize);
    tile->color = isPurchase ? Look::PassSlot : Look::FreeSlot;
    tile->raycastTarget = true;
    if (isPurchase)
        DialogBuilder::AddIcon(rect->gameObject(), "PassMark", Look::PassGlyph, 48.0f,
                               {-Look::SlotSize.x / 2.0f + 40.0f, Look::SlotSize.y / 2.0f - 38.0f}, Look::StarReached);
    GameObject* object = rect->gameObject();
    auto* item = object->AddComponent<TenPassItem>();
    item->m_IsPurchase = isPurchase;
    item->m_BoxImage = AddPicture(object, "BoxImage");
    item->m_PropImage = AddPicture(object, "PropImage");
    platform::Text* count = DialogBuilder::AddText(object, "CountText", "", platform::FontFace::Bold, Look::CountSize,
                                                   platform::Color::White(),
                                                   {Look::SlotSize.x / 2.0f - 70.0f, -Look::SlotSize.y / 2.0f + 34.0f},
                                                   {120.0f, 56.0f});
    count->alignment = platform::TextAnchor::MiddleRight;
    item->m_CountText = count;
    // Taken once and stored beside the pictures made for it: UseNativeSize must divide by the same
    // density or the sizes come out wrong.
    const float density = PassWidgets::PixelsPerUnit(parent);
    item->m_PicturePxPerUnit = density;
    for (int box = 0; box < PassSprites::BoxCount; ++box) {
        item->m_BoxClosedSprites[box] = PassSprites::BoxPicture(box, false, density);
        item->m_BoxOpenedSprites[box] = PassSprites::BoxPicture(box, true, density);
    }
    for (int number = 0; number < PassSprites::PropPictureCount; ++number)
        item->m_PropSprites[number] = PassSprites::PropPicture(number, density * PictureScale(number));
    item->m_Marks = PassSlotMarks::Build(object, Look::SlotSize, tile);
    object->AddComponent<platform::Button>();
    item->m_Btn = object->AddComponent<ButtonTouchEffect>();
    return item;
}

} // namespace pairwell
