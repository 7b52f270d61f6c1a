/*
 * Builds the settings card from rows, switches, pills and chips, and connects those controls to
 * the player's saved settings, other windows, the guide scene and the legal pages. Build only
 * creates the controls and stores weak references to them; the listeners are attached later, in
 * Start. A cloned window first has its references mapped to its own controls, so Start connects
 * the clone and not its source. Switch changes are written through PlayerDataModule, which also
 * supplies the states the switches start with.
 */
#include "shell/SettingDialog.h"

#include "analytics/AnalyticsEvents.h"
#include "analytics/AnalyticsManager.h"
#include "data/PlayerDataModule.h"
#include "flow/DialogBuilder.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/HomeLayout.h"
#include "shell/ModeIntroDialog.h"
#include "shell/NativeUtil.h"
#include "shell/SceneController.h"
#include "shell/SwitchAniButton.h"
#include "shell/Theme.h"
#include "shell/UIManager.h"

#include <functional>
#include <string>

namespace pairwell {

namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Sprite;
using platform::Vector2;
using Look = Theme::Settings;
using Window = Theme::Window;

void Send(AnalyticsEvents event)
{
    AnalyticsManager::Instance().SendEvent(event);
}

// Rows count down the card from 0: row 0 lies at FirstRowY and row 2 two pitches below it. Tiles,
// pills and the legal buttons share this grid, so a row inserted in Build means renumbering those
// after it.
float RowY(int row)
{
    return Look::FirstRowY - static_cast<float>(row) * Look::RowPitch;
}

// A tile across the card with the row's icon and label on its left; returns the tile.
GameObject* AddRow(GameObject* card, const char* name, const std::string& label, char32_t glyph, int row,
                   float labelWidth = Look::LabelWidth)
{
    RectTransform* tile = DialogBuilder::Place(name, card, Look::RowSize, {0.0f, RowY(row)});
    HomeLayout::AddImage(tile, Sprite::RoundedRect(Look::RowSize.y / 2.0f, Look::RowSize), Theme::GameWindow::StatRow);
    DialogBuilder::AddIcon(tile->gameObject(), "Icon", glyph, Look::RowIconSize, {Look::RowIconX, 0.0f}, Window::Title);
    // The text is placed by its centre, so half the width is added to LabelX. The left edge then
    // stays at LabelX whatever labelWidth is, and labels of different widths line up.
    platform::Text* text = DialogBuilder::AddText(tile->gameObject(), "Label", label, Window::TitleFont, Window::BodySize,
                                                  Window::Title, {Look::LabelX + labelWidth / 2.0f, 0.0f},
                                                  {labelWidth, Look::RowSize.y});
    text->alignment = platform::TextAnchor::MiddleLeft;
    return tile->gameObject();
}

// A sliding switch on the right of its row: a dark track that lights in the accent colour
// when on, and a white handle.
SwitchAniButton* AddSwitch(GameObject* row, const char* name)
{
    RectTransform* rect = DialogBuilder::Place(name, row, Look::SwitchSize, {Look::SwitchX, 0.0f});
    // The whole switch area takes the tap, not only the track.
    HomeLayout::AddImage(rect, Sprite::Solid(Look::SwitchSize), platform::Color::Clear(), true);
    // Half the height as the corner radius gives the track fully round ends.
    const float radius = Look::TrackSize.y / 2.0f;
    HomeLayout::AddImage(DialogBuilder::Place("Track", rect->gameObject(), Look::TrackSize),
                         Sprite::RoundedRect(radius, Look::TrackSize), Look::TrackOff);
    RectTransform* on = DialogBuilder::Place("OnMark", rect->gameObject(), Look::TrackSize);
    HomeLayout::AddImage(on, Sprite::RoundedRect(radius, Look::TrackSize), Theme::Accent::Flat);
    RectTransform* handle =
        DialogBuilder::Place("Handler", rect->gameObject(), {Look::HandleSize, Look::HandleSize});
    HomeLayout::AddImage(handle, Sprite::Circle(Look::HandleSize), Look::Handle);
    rect->gameObject()->AddComponent<platform::Button>();
    auto* widget = rect->gameObject()->AddComponent<SwitchAniButton>();
    widget->m_Handler = handle;
    // Only the on mark is set; m_OffMark stays empty because the bare track is the off look. Both
    // marks are hidden during a slide, so the track lights up when the handle has arrived.
    widget->m_OnMark = on->gameObject();
    // The handle stops at the centre of the track's round end. A track of 100 x 40 would give 30
    // for on, and the switch uses the negation, -30, for off.
    widget->m_HandlerOnPos = {(Look::TrackSize.x - Look::TrackSize.y) / 2.0f, 0.0f};
    return widget;
}

// A pill with an icon and a label, sized to fit beside others.
ButtonTouchEffect* AddPill(GameObject* parent, const char* name, const std::string& label, char32_t glyph,
                           Vector2 size, Vector2 position)
{
    RectTransform* rect = DialogBuilder::Place(name, parent, size, position);
    HomeLayout::AddImage(rect, Sprite::RoundedRect(size.y / 2.0f, size), Theme::GameWindow::Secondary, true);
    const float iconX = -size.x / 2.0f + Window::Padding;
    DialogBuilder::AddIcon(rect->gameObject(), "Icon", glyph, Look::RowIconSize, {iconX, 0.0f},
                           Theme::GameWindow::SecondaryText);
    // The label fills what the icon leaves, 12 units after it and 24 before the right edge. For a
    // 400 wide pill with padding 50 and a 40 wide icon, iconX is -150, textLeft -118 and textWidth
    // 294, so the text is centred at 29 and ends at 176.
    const float textLeft = iconX + Look::RowIconSize / 2.0f + 12.0f;
    const float textWidth = size.x / 2.0f - textLeft - 24.0f;
    DialogBuilder::AddText(rect->gameObject(), "Label", label, Window::TitleFont, Window::BodySize,
                           Theme::GameWindow::SecondaryText, {textLeft + textWidth / 2.0f, 0.0f}, {textWidth, size.y});
    return HomeLayout::MakeButton(rect->gameObject());
}

// A small button without an icon, placed inside a row at x; its label may use the whole chip.
ButtonTouchEffect* AddChip(GameObject* row, const char* name, const std::string& label, float x)
{
    RectTransform* rect = DialogBuilder::Place(name, row, Look::ChipSize, {x, 0.0f});
    HomeLayout::AddImage(rect, Sprite::RoundedRect(Look::ChipSize.y / 2.0f, Look::ChipSize), Theme::GameWindow::Secondary,
                         true);
    DialogBuilder::AddText(rect->gameObject(), "Label", label, Window::TitleFont, Look::ChipTextSize,
                           Theme::GameWindow::SecondaryText, {}, Look::ChipSize);
    return HomeLayout::MakeButton(rect->gameObject());
}

} // namespace

void SettingDialog::OnCloned(const platform::CloneMap& map)
{
    // The copy constructor copies the references as they are, so they still point at the source
    // window's controls. Each field added to the class needs an entry in one of the lists below,
    // or a clone would attach its listeners to the source's control.
    UIBase::OnCloned(map);
    for (platform::WeakRef<ButtonTouchEffect>* button : {&m_CloseBtn, &m_TutorialBtn, &m_HowToPlayDynamicBtn,
                                                         &m_HowToPlaySurvivalBtn, &m_TermBtn, &m_PrivacyBtn})
        *button = map.Map(button->Get());
    for (platform::WeakRef<SwitchAniButton>* widget : {&m_MusicSwitch, &m_SoundSwitch, &m_DragSwitch})
        *widget = map.Map(widget->Get());
}

void SettingDialog::Start()
{
    if (ButtonTouchEffect* button = m_CloseBtn.Get())
        button->AddListener([this] {
            Send(AnalyticsEvents::Click_Setting_Close);
            UIManager::Instance().CloseUI(this);
        });
    WireSwitches();
    WireButtons();
    if (platform::RectTransform* content = m_Content.Get())
        content->SetSizeDelta(Look::CardSize);
    Send(AnalyticsEvents::Dialog_Setting_Show);
}

// Gives each switch its saved state and a listener that reports the change and then stores it.
// Attaching the listener also puts the handle in place without a slide, so the window opens with
// its switches settled.
void SettingDialog::WireSwitches()
{
    PlayerDataModule& profile = PlayerDataModule::Instance();
    struct Wiring {
        SwitchAniButton* widget;
        bool state;
        AnalyticsEvents event;
        // The setter as a member pointer lets one loop serve all three switches.
        void (PlayerDataModule::*store)(bool);
    };
    const Wiring wirings[] = {
        {m_MusicSwitch.Get(), profile.MusicState(), AnalyticsEvents::Click_Setting_MusicSwitch,
         &PlayerDataModule::SetMusicState},
        {m_SoundSwitch.Get(), profile.SoundState(), AnalyticsEvents::Click_Setting_AudioSwitch,
         &PlayerDataModule::SetSoundState},
        {m_DragSwitch.Get(), profile.DragState(), AnalyticsEvents::Click_Setting_DragSwitch,
         &PlayerDataModule::SetDragState},
    };
    // The listener outlives this table, so it copies the event and the setter instead of referring
    // to the entry. It captures no window and fetches the profile again at each change.
    for (const Wiring& wiring : wirings)
        if (wiring.widget != nullptr)
            wiring.widget->AddListener(wiring.state, [event = wiring.event, store = wiring.store](bool on) {
                Send(event);
                (PlayerDataModule::Instance().*store)(on);
            });
}

// Only the tutorial listener captures the window, because it closes it. The others leave the
// window open behind the mode card or the browser page.
void SettingDialog::WireButtons()
{
    if (ButtonTouchEffect* button = m_TutorialBtn.Get())
        button->AddListener([this] { OnClickTutorial(); });
    if (ButtonTouchEffect* button = m_HowToPlayDynamicBtn.Get())
        button->AddListener([] { ShowModeCard(GameMode::Dynamic); });
    if (ButtonTouchEffect* button = m_HowToPlaySurvivalBtn.Get())
        button->AddListener([] { ShowModeCard(GameMode::Survival); });
    if (ButtonTouchEffect* button = m_TermBtn.Get())
        button->AddListener([] {
            Send(AnalyticsEvents::Click_Setting_Terms);
            NativeUtil::TermsOfUse();
        });
    if (ButtonTouchEffect* button = m_PrivacyBtn.Get())
        button->AddListener([] {
            Send(AnalyticsEvents::Click_Setting_Privacy);
            NativeUtil::PrivacyPolicy();
        });
}

// LoadScene only starts the load and returns, so the window closes while the scene is still
// loading. CloseUI comes last so that nothing here touches the window after it has been closed.
void SettingDialog::OnClickTutorial()
{
    Send(AnalyticsEvents::Click_Setting_Guide);
    SceneController::Instance().LoadScene(Scene::Guide);
    UIManager::Instance().CloseUI(this);
}

// Both chips open the same dialog; the arguments carry the mode to explain and mark the opening as
// coming from the settings.
void SettingDialog::ShowModeCard(GameMode mode)
{
    UIManager::Instance().ShowUI(ModeIntroDialog::Name, {mode, ModeIntroDialog::Opening::FromSettings});
}

platform::GameObject* SettingDialog::Build(platform::GameObject* parent)
{
    auto* window = DialogBuilder::MakeWindow<SettingDialog>(Name, parent, Look::CardSize);
    GameObject* card = DialogBuilder::CardOf(*window);
    DialogBuilder::AddTitle(card, "Settings", Look::TitleY);
    window->m_CloseBtn = DialogBuilder::AddCloseButton(card);
    window->m_MusicSwitch = AddSwitch(AddRow(card, "MusicRow", "Music", Look::MusicGlyph, 0), "MusicSwitch");
    window->m_SoundSwitch = AddSwitch(AddRow(card, "SoundRow", "Sound", Look::SoundGlyph, 1), "SoundSwitch");
    window->m_DragSwitch = AddSwitch(AddRow(card, "DragRow", "Drag to select", Look::DragGlyph, 2), "DragSwitch");
    // This pill has the size of a row and takes slot 3 of the grid, so the next tile is row 4.
    window->m_TutorialBtn = AddPill(card, "TutorialBtn", "Tutorial", Theme::GameWindow::GuideGlyph,
                                    Look::RowSize, {0.0f, RowY(3)});
    // The label ends where the chips begin.
    const float chipRight = Look::RowSize.x / 2.0f - Look::ChipSize.x / 2.0f - 8.0f;
    // The left edge of the left chip: from the right chip's centre, back half a chip, the gap and
    // a whole chip. With chips 160 wide, a gap of 10 and chipRight at 312, that is 62.
    const float chipsLeft = chipRight - 1.5f * Look::ChipSize.x - Look::ChipGap;
    // The label starts at LabelX and stops one ChipGap before the chips, so a long text cannot run
    // under them.
    GameObject* howTo =
        AddRow(card, "HowToPlayRow", "How to play", Look::HowToGlyph, 4, chipsLeft - Look::ChipGap - Look::LabelX);
    window->m_HowToPlaySurvivalBtn = AddChip(howTo, "HowToPlaySurvivalBtn", "Survival", chipRight);
    window->m_HowToPlayDynamicBtn =
        AddChip(howTo, "HowToPlayDynamicBtn", "Dynamic", chipRight - Look::ChipSize.x - Look::ChipGap);
    // Half a pill plus half the gap on either side of the middle: 390 wide pills with a gap of 20
    // are centred at -205 and 205.
    const float legalX = (Look::LegalSize.x + Look::LegalGap) / 2.0f;
    // The subtracted term is the blank space between two tiles. With a pitch of 120 and tiles 100
    // high, the legal pills sit 20 lower than row 5 would, which sets them apart from the
    // settings.
    const float legalY = RowY(5) - (Look::RowPitch - Look::RowSize.y);
    window->m_TermBtn = AddPill(card, "TermBtn", "Terms", Look::TermsGlyph, Look::LegalSize, {-legalX, legalY});
    window->m_PrivacyBtn = AddPill(card, "PrivacyBtn", "Privacy", Look::PrivacyGlyph, Look::LegalSize, {legalX, legalY});
    return window->gameObject();
}

} // namespace pairwell
