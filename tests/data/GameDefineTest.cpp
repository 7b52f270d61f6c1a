#include "data/GameDefine.h"

#include "data/PlayerPrefsUtil.h"
#include "platform/storage/MemoryPrefsStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "shell/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace pairwell {
namespace {

using platform::Color;

Color Rgb(int r, int g, int b)
{
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

// The design's colours, kept here apart from the header so that a slip in either shows.
const Color DesignClassicColours[] = {Rgb(199, 223, 99), Rgb(251, 207, 86), Rgb(241, 157, 209), Rgb(253, 93, 90),
                                      Rgb(118, 226, 221), Rgb(132, 152, 236), Rgb(139, 217, 105), Rgb(220, 109, 143)};

void ExpectColor(const Color& actual, const Color& expected, const std::string& what)
{
    EXPECT_FLOAT_EQ(actual.r, expected.r) << what;
    EXPECT_FLOAT_EQ(actual.g, expected.g) << what;
    EXPECT_FLOAT_EQ(actual.b, expected.b) << what;
    EXPECT_FLOAT_EQ(actual.a, 1.0f) << what;
}

TEST(GameDefineTest, ConstantsHoldTheGameValues)
{
    EXPECT_EQ(GameDefine::ColumnNum, 9);
    EXPECT_EQ(GameDefine::DefaultUsedRowNum, 3);
    EXPECT_EQ(GameDefine::DynamicUsedRowNum, 6);
    EXPECT_EQ(GameDefine::SurvivalUsedRowNum, 7);
    EXPECT_EQ(GameDefine::SurvivalTotalRowNum, 11);
    EXPECT_EQ(GameDefine::SurvivalReviveMinRemoveNum, 16);
    EXPECT_EQ(GameDefine::SurvivalReviveMaxRemoveNum, 24);
    EXPECT_EQ(GameDefine::CommonModeMaxLineNum, 1000);
    EXPECT_EQ(GameDefine::TenPassLevelUpExp, 5000);
    EXPECT_STREQ(GameDefine::CantUseProp, "Can't use {0} prop.");
}

TEST(GameDefineTest, ColourTablesHoldTheirChannels)
{
    ASSERT_EQ(GameDefine::ClassicColorArray.size(), std::size(DesignClassicColours));
    for (std::size_t i = 0; i < std::size(DesignClassicColours); ++i)
        ExpectColor(GameDefine::ClassicColorArray[i], DesignClassicColours[i], "classic " + std::to_string(i));

    const Color digits[] = {Rgb(227, 96, 127), Rgb(109, 218, 213), Rgb(88, 186, 231), Rgb(243, 113, 181),
                            Rgb(167, 218, 107), Rgb(155, 255, 197), Rgb(179, 116, 199), Rgb(232, 202, 99),
                            Rgb(235, 150, 104)};
    for (int digit = 1; digit <= 9; ++digit)
        ExpectColor(GameDefine::GetNumColor(digit), digits[digit - 1], "digit " + std::to_string(digit));
}

TEST(GameDefineTest, NumColourOfAnythingButADigitIsWhite)
{
    for (int value : {0, 10, -1, 100})
        EXPECT_EQ(GameDefine::GetNumColor(value), Color::White()) << value;
}

TEST(GameDefineTest, ClassicColourFollowsTheRowBand)
{
    struct Case {
        int row;
        int colourIndex;
    };
    const Case cases[] = {
        {0, 0},   {4, 0},   {5, 1},   {19, 1},  {20, 2},  {39, 2},  {40, 3},
        {119, 6}, {120, 7}, {139, 7}, {140, 0}, {159, 0}, {160, 1}, {999, 2},
    };
    for (const Case& c : cases)
        ExpectColor(GameDefine::GetClassicColor(c.row), DesignClassicColours[c.colourIndex], "row " + std::to_string(c.row));
}

TEST(GameDefineTest, RandomColourDrawsEveryClassicColour)
{
    Random::Seed(3);
    std::set<std::size_t> drawn;
    for (int i = 0; i < 400; ++i) {
        const Color colour = GameDefine::GetRandomColor();
        const auto found = std::find(std::begin(DesignClassicColours), std::end(DesignClassicColours), colour);
        ASSERT_NE(found, std::end(DesignClassicColours));
        drawn.insert(static_cast<std::size_t>(found - std::begin(DesignClassicColours)));
    }
    EXPECT_EQ(drawn.size(), std::size(DesignClassicColours));
}

TEST(GameDefineTest, ScoreHueRisesToHalfThenWrapsBelowZero)
{
    struct Case {
        int score;
        float hue;
    };
    const Case cases[] = {
        {0, 0.0f},       {2500, 0.25f},   {5000, 0.5f},    {5001, -0.4999f},
        {9999, -0.0001f}, {10000, 0.0f},  {15000, 0.5f},   {17500, -0.25f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GameDefine::GetScoreBGColor(c.score), c.hue, 1e-5f) << c.score;
}

TEST(GameDefineTest, VideoGrantsPerPropKind)
{
    struct Case {
        PropType type;
        int num;
    };
    const Case cases[] = {
        {PropType::Undo, 3}, {PropType::Shuffle, 1}, {PropType::Swap, 2}, {PropType::Hint, 3},
        {static_cast<PropType>(4), 0}, {static_cast<PropType>(-1), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameDefine::GetVideoPropNum(c.type), c.num) << static_cast<int>(c.type);
}

// A key spelled differently from what earlier builds wrote loses the player's saved value.
TEST(GameDefineTest, PreferenceKeysAreSpelledAsTheyAreStored)
{
    struct Case {
        const char* key;
        const char* stored;
    };
    const Case cases[] = {
        {GameDefine::PropRollbackNumKey, "PropRollbackNum"},
        {GameDefine::PropShuffleNumKey, "PropShuffleNum"},
        {GameDefine::PropChangeNumKey, "PropChangeNum"},
        {GameDefine::PropHintNumKey, "PropHintNum"},
        {GameDefine::MusicStateKey, "MusicState"},
        {GameDefine::SoundStateKey, "SoundState"},
        {GameDefine::DragStateKey, "DragState"},
        {GameDefine::IsSubscribedKey, "IsSubscribed"},
        {GameDefine::IsIAPUserKey, "IsIAPUser"},
        {GameDefine::QualityAdRevenueUserKey, "QualityAdRevenueUser"},
        {GameDefine::UserLevelKey, "UserLevel"},
        {GameDefine::TotalScoreKey, "TotalScore_{0}"},
        {GameDefine::HighestScoreKey, "HighestScore_{0}"},
        {GameDefine::FastestTimeKey, "FastestTime_{0}"},
        {GameDefine::ModeDoneNumKey, "ModeDoneNum_{0}"},
        {GameDefine::TotalPairNumKey, "TotalPairNum_{0}"},
        {GameDefine::TotalTimeKey, "TotalTime_{0}"},
        {GameDefine::IsFristActiveOneDayKey, "IsFristActiveOneDay"},
        {GameDefine::IsFirstActiveThreeDayKey, "IsFirstActiveThreeDay"},
        {GameDefine::IsFirstActiveSevenDayKey, "IsFirstActiveSevenDay"},
        {GameDefine::NeverLogLargeIAPKey, "NeverLogLargeIAP"},
        {GameDefine::NeverLogMediumIAPKey, "NeverLogMediumIAP"},
        {GameDefine::NeverLogSmallIAPKey, "NeverLogSmallIAP"},
        {GameDefine::TenPassIsGetPassKey, "TenPassIsGetPass"},
        {GameDefine::TenPassSeasonKey, "TenPassSeason"},
        {GameDefine::TenPassEndDateKey, "TenPassEndDate"},
        {GameDefine::TenPassCurrentLevelKey, "TenPassCurrentLevel"},
        {GameDefine::TenPassCurrentExpKey, "TenPassCurrentExp"},
        {GameDefine::TenPassCurrentMoonKey, "TenPassCurrentMoon"},
        {GameDefine::TenPassCurrentIsStartKey, "TenPassCurrentIsStart"},
        {GameDefine::TenPassCurrentIsShowPassKey, "TenPassCurrentIsShowPass"},
        {GameDefine::TenPassGetPassRewardKey, "TenPassGetPassReward"},
        {GameDefine::TenPassGetFreeRewardKey, "TenPassGetFreeReward"},
        {GameDefine::PassLevelKey, "PassLevel_{0}"},
        {GameDefine::AppFirstOpenKey, "AppFirstOpen"},
        {GameDefine::AppFirstInstallVersionKey, "AppFirstInstallVersion"},
        {GameDefine::LastGameTimeKey, "LastGameTime"},
        {GameDefine::TotalGameDayKey, "TotalGameDay"},
        {GameDefine::TodayShowInterstitialNumKey, "TodayShowInterstitialNum"},
        {GameDefine::TodayShowRewardedNumKey, "TodayShowRewardedNum"},
        {GameDefine::ReviewStateKey, "ReviewState"},
        {GameDefine::ShowAddInterstitialKey, "ShowAddInterstitial"},
        {GameDefine::AeoDailyPurchaseTop30Key, "Aeo_Daily_Purchase_Top30"},
        {GameDefine::AeoDailyPurchaseTop50Key, "Aeo_Daily_Purchase_Top50"},
        {GameDefine::AdProductShowIndexKey, "AdProductShowIndex"},
        {GameDefine::QuickSaleStateKey, "QuickSaleState"},
        {GameDefine::GameHistoryKey, "GameHistory_{0}"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.key, c.stored);
}

TEST(GameDefineTest, ModeKeysUseTheModeName)
{
    EXPECT_EQ(GameDefine::ModeKey(GameDefine::TotalScoreKey, GameMode::Classic), "TotalScore_Classic");
    EXPECT_EQ(GameDefine::ModeKey(GameDefine::GameHistoryKey, GameMode::Survival), "GameHistory_Survival");
    EXPECT_EQ(GameDefine::ModeKey(GameDefine::FirstInterstitialKey, GameMode::Dynamic), "Dynamic_FirstInterstitial");
}

class GameDefineFlagsTest : public testing::Test {
protected:
    void SetUp() override { platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPrefsStore>()); }
    void TearDown() override { platform::PlayerPrefs::Uninstall(); }
};

TEST_F(GameDefineFlagsTest, OneShotFlagsStartTrueAndKeepWhatIsWritten)
{
    struct Flag {
        const char* key;
        bool (*get)();
        void (*set)(bool);
    };
    const Flag flags[] = {
        {"IsFristActiveOneDay", &GameDefine::IsFristActiveOneDay, &GameDefine::SetIsFristActiveOneDay},
        {"IsFirstActiveThreeDay", &GameDefine::IsFirstActiveThreeDay, &GameDefine::SetIsFirstActiveThreeDay},
        {"IsFirstActiveSevenDay", &GameDefine::IsFirstActiveSevenDay, &GameDefine::SetIsFirstActiveSevenDay},
        {"NeverLogLargeIAP", &GameDefine::NeverLogLargeIAP, &GameDefine::SetNeverLogLargeIAP},
        {"NeverLogMediumIAP", &GameDefine::NeverLogMediumIAP, &GameDefine::SetNeverLogMediumIAP},
        {"NeverLogSmallIAP", &GameDefine::NeverLogSmallIAP, &GameDefine::SetNeverLogSmallIAP},
    };
    for (const Flag& flag : flags) {
        EXPECT_TRUE(flag.get()) << flag.key;
        flag.set(false);
        EXPECT_FALSE(flag.get()) << flag.key;
        EXPECT_EQ(PlayerPrefsUtil::GetString(flag.key), "0") << flag.key;
        PlayerPrefsUtil::SetString(flag.key, "1");
        EXPECT_TRUE(flag.get()) << flag.key;
    }
}

} // namespace
} // namespace pairwell
