#include "shell/SettingDialog.h"

#include "data/GameDefine.h"
#include "data/PlayerDataModule.h"
#include "data/PlayerPrefsUtil.h"
#include "platform/ui/RectTransform.h"
#include "shell/ModeIntroDialog.h"
#include "shell/NativeUtil.h"
#include "shell/SettingsFixture.h"
#include "shell/SwitchAniButton.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

using settingstest::SettingsTest;

SettingDialog* Window()
{
    return dynamic_cast<SettingDialog*>(UIManager::Instance().GetUI(SettingDialog::Name));
}

struct SwitchCase {
    const char* widget;
    const char* key;
    const char* event;
};

const SwitchCase Switches[] = {
    {"MusicSwitch", GameDefine::MusicStateKey, "engine SendEvent Click_Setting_MusicSwitch"},
    {"SoundSwitch", GameDefine::SoundStateKey, "engine SendEvent Click_Setting_AudioSwitch"},
    {"DragSwitch", GameDefine::DragStateKey, "engine SendEvent Click_Setting_DragSwitch"},
};

TEST_F(SettingsTest, TheSettingsButtonOpensTheWindowWithEverySwitchOnForANewPlayer)
{
    Launch();
    TakeReports({});
    Open("SettingBtn");
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(TakeReports({"engine SendEvent Dialog_Setting"}),
              (std::vector<std::string>{"engine SendEvent Dialog_Setting_Show"}));
    ASSERT_NE(Window()->m_Content.Get(), nullptr);
    EXPECT_EQ(Window()->m_Content->sizeDelta(), (platform::Vector2{900.0f, 1240.0f}));
    for (SwitchAniButton* widget : {Window()->m_MusicSwitch.Get(), Window()->m_SoundSwitch.Get(), Window()->m_DragSwitch.Get()}) {
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->isOn);
    }
    for (const char* name : {"CloseBtn", "TutorialBtn", "HowToPlayDynamicBtn", "HowToPlaySurvivalBtn", "TermBtn",
                             "PrivacyBtn", "MusicSwitch", "SoundSwitch", "DragSwitch"})
        EXPECT_TRUE(Find(name).has_value()) << name;
}

TEST_F(SettingsTest, EachSwitchStoresItsNewStateAtOnceAndReportsIt)
{
    Launch();
    Open("SettingBtn");
    for (const SwitchCase& sw : Switches) {
        TakeReports({});
        Tap(sw.widget);
        EXPECT_FALSE(PlayerPrefsUtil::GetBool(sw.key, true)) << sw.widget;
        EXPECT_EQ(TakeReports({"engine SendEvent Click_Setting"}), (std::vector<std::string>{sw.event})) << sw.widget;
        RunFrames(20); // the handle's slide
        Tap(sw.widget);
        EXPECT_TRUE(PlayerPrefsUtil::GetBool(sw.key, false)) << sw.widget;
        RunFrames(20);
    }
}

TEST_F(SettingsTest, SwitchesStartInTheStoredStates)
{
    PlayerPrefsUtil::SetBool(GameDefine::MusicStateKey, false);
    PlayerPrefsUtil::SetBool(GameDefine::DragStateKey, false);
    Launch();
    Open("SettingBtn");
    EXPECT_FALSE(Window()->m_MusicSwitch->isOn);
    EXPECT_TRUE(Window()->m_SoundSwitch->isOn);
    EXPECT_FALSE(Window()->m_DragSwitch->isOn);
}

TEST_F(SettingsTest, SwitchingMusicOffPausesTheMusicAtOnceAndOnStartsItAgain)
{
    LaunchWithMusic();
    ASSERT_TRUE(Music().IsPlaying());
    Open("SettingBtn");
    Tap("MusicSwitch");
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_TRUE(Music().IsPaused());
    RunFrames(20);
    Tap("MusicSwitch");
    RunFrames(2); // the music starts at the end of the frame
    EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(SettingsTest, WithSoundSwitchedOffNoEffectPlays)
{
    LaunchWithMusic();
    Open("SettingBtn");
    Tap("SoundSwitch");
    RunFrames(20);
    AudioManager& audio = AudioManager::Instance();
    audio.StopAudioEffect();
    audio.PlayAudioEffect("click");
    audio.PlayAudioEffect("number_match");
    for (const auto& effect : audio.m_EffectAudioSourceList)
        EXPECT_FALSE(effect->IsPlaying());
    EXPECT_FALSE(PlayerDataModule::Instance().SoundState());
    EXPECT_TRUE(Music().IsPlaying()) << "the sound switch leaves the music alone";
}

TEST_F(SettingsTest, TheTutorialEntryLoadsTheGuideAndClosesTheWindow)
{
    Launch();
    RunFrames(40); // past the load cooldown of home
    Open("SettingBtn");
    TakeReports({});
    Tap("TutorialBtn");
    EXPECT_FALSE(IsOpen(SettingDialog::Name));
    EXPECT_TRUE(ReachScene("Guide"));
    EXPECT_EQ(TakeReports({"engine SendEvent Click_Setting"}),
              (std::vector<std::string>{"engine SendEvent Click_Setting_Guide"}));
}

TEST_F(SettingsTest, TheCloseButtonClosesTheWindowAndReportsIt)
{
    Launch();
    Open("SettingBtn");
    TakeReports({});
    Tap("CloseBtn");
    RunFrames(30);
    EXPECT_FALSE(IsOpen(SettingDialog::Name));
    EXPECT_FALSE(Find(SettingDialog::Name).has_value());
    EXPECT_EQ(TakeReports({"engine SendEvent Click_Setting"}),
              (std::vector<std::string>{"engine SendEvent Click_Setting_Close"}));
}

TEST_F(SettingsTest, TheLegalButtonsOpenTheirPagesAndReportIt)
{
    Launch();
    Open("SettingBtn");
    TakeReports({});
    Tap("TermBtn");
    RunFrames(20);
    Tap("PrivacyBtn");
    EXPECT_EQ(*m_Opened, (std::vector<std::string>{NativeUtil::GetAddresses().termsOfUse,
                                                   NativeUtil::GetAddresses().privacyPolicy}));
    EXPECT_EQ(TakeReports({"engine SendEvent Click_Setting"}),
              (std::vector<std::string>{"engine SendEvent Click_Setting_Terms", "engine SendEvent Click_Setting_Privacy"}));
    EXPECT_TRUE(IsOpen(SettingDialog::Name));
}

TEST_F(SettingsTest, HowToPlayShowsAModeCardWhosePlayButtonEntersTheMode)
{
    Launch();
    RunFrames(40);
    Open("SettingBtn");
    Tap("HowToPlaySurvivalBtn");
    RunFrames(30);
    auto* card = dynamic_cast<ModeIntroDialog*>(UIManager::Instance().GetUI(ModeIntroDialog::Name));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->m_GameMode, GameMode::Survival);
    EXPECT_TRUE(Find("PlayBtn").has_value());
    Tap("PlayBtn");
    EXPECT_TRUE(ReachScene("SurvivalGame"));
    EXPECT_FALSE(IsOpen(ModeIntroDialog::Name));
    EXPECT_FALSE(IsOpen(SettingDialog::Name));
}

TEST_F(SettingsTest, AModeCardAskedForFromTheSettingsCanBePutAwayWithoutPlaying)
{
    Launch();
    Open("SettingBtn");
    Tap("HowToPlayDynamicBtn");
    RunFrames(30);
    const auto card = Find(ModeIntroDialog::Name);
    ASSERT_TRUE(card.has_value());
    const auto close = Find(*card, "CloseBtn");
    ASSERT_TRUE(close.has_value());
    const platform::Vector2 centre = close->rect.center();
    platform::PointerInput::Down(platform::PointerInput::ReferenceToWindow(centre));
    RunFrames(1);
    platform::PointerInput::Up(platform::PointerInput::ReferenceToWindow(centre));
    RunFrames(30);
    EXPECT_FALSE(IsOpen(ModeIntroDialog::Name));
    EXPECT_TRUE(IsOpen(SettingDialog::Name));
    EXPECT_EQ(platform::SceneManager::activeSceneName(), "Home");
}

} // namespace
} // namespace pairwell
