/*
 * Checks how a paid ad impression turns into stored totals, analytics reports and attribution
 * events. Each test sends impressions through CalculateUserRevenue on the facade built in SetUp,
 * then reads the recorders and the static totals of AdsWrapper. Two sums are kept apart: a day
 * value that drives the aeo_tcpa thresholds and starts over on a new day, and a tROAS value that
 * is sent and cleared once its target is reached. Remote settings must be in place before the
 * impression they affect, and the clock decides which day it belongs to.
 */
#include "ads/AdsFixture.h"

#include "analytics/FirebaseRemoteConfig.h"
#include "data/PlayerPrefsUtil.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

namespace pairwell::ads_test {
namespace {

using platform::AdFormat;
using platform::AdInfo;
using platform::DateTime;
using platform::DateTimeKind;

// JSON text, as aeo_tcpa carries it. The ascending numbers pair with top50percent down to
// top10percent, so a day value of 0.35 has passed three of them and PreviousEventIndex is 3.
constexpr const char* Thresholds = "[0.1, 0.2, 0.3, 0.4, 0.5]";

class AdsRevenueTest : public AdsFixture {
protected:
    void SetUp() override
    {
        AdsFixture::SetUp();
        m_Facade = &CreateFacade();
        AdsWrapper::SetAttributionEventSender(
            [this](const std::string& name, double price) { m_Attribution.emplace_back(name, price); });
        // A target of 0 only lets the tROAS sum grow, so tests about milestones find no aeo_troas
        // entry among their reports.
        SetRemote(FirebaseRemoteConfig::aeo_troas, 0.0);
    }

    void Impression(AdFormat format, double revenue)
    {
        m_Facade->CalculateUserRevenue("unit", AdInfo{"unit", format, "network", "", revenue});
    }

    // The reports of the last impression other than UserRevenueAll, as "name=value".
    std::vector<std::string> TakeValueReports()
    {
        std::vector<std::string> reports;
        for (const auto& report : m_Reports) {
            if (report.name == "UserRevenueAll")
                continue;
            const auto* value = report.parameters.Find("value");
            // A report without a value parameter reads as "name=-" and a value without a text form
            // as "name=?", so both surface as a plain mismatch.
            reports.push_back(report.name + "=" + (value ? AnalyticsValueText(*value).value_or("?") : "-"));
        }
        // Drops the UserRevenueAll entries as well, so the next call covers only later
        // impressions.
        m_Reports.clear();
        return reports;
    }

    AdsWrapper* m_Facade = nullptr;
    std::vector<std::pair<std::string, double>> m_Attribution;
};

TEST_F(AdsRevenueTest, EveryImpressionIsLoggedAndReportedAsUserRevenueAll)
{
    testsupport::LogCapture log;
    Impression(AdFormat::Rewarded, 0.25);
    EXPECT_TRUE(log.Contains("ALAdsImpl unit value : 0.25", platform::LogLevel::Info));
    ASSERT_FALSE(m_Reports.empty());
    EXPECT_EQ(m_Reports[0].name, "UserRevenueAll");
    EXPECT_EQ(m_Reports[0].parameters, (AnalyticsParameters{{"value", 0.25}}));
    EXPECT_EQ(m_Attribution, (std::vector<std::pair<std::string, double>>{{"Total Ad Revenue", 0.25}}));
}

TEST_F(AdsRevenueTest, NothingHappensBeforeTheSdkIsInitialised)
{
    // Swaps in a mediation that has not been initialised, after the facade was built. The
    // impression must then be dropped before it is reported, sent or added to either sum.
    platform::AdMediation::Install(std::make_unique<platform::SimulatedAdMediation>());
    Impression(AdFormat::Interstitial, 0.25);
    EXPECT_TRUE(m_Reports.empty());
    EXPECT_TRUE(m_Attribution.empty());
    EXPECT_EQ(AdsWrapper::DayRevenueValue(), 0.0);
    EXPECT_EQ(AdsWrapper::tROASRevenueValue(), 0.0);
}

TEST_F(AdsRevenueTest, ThreeImpressionsWalkTheOneDayThresholds)
{
    SetRemote(FirebaseRemoteConfig::aeo_tcpa, std::string(Thresholds));
    // The day value runs 0.16, 0.32, 0.48: first past 0.1, then past 0.2 and 0.3 in one step, then
    // past 0.4. New milestones lead each row, followed by a repeat for every threshold reached so
    // far. The value sent is the threshold, not the revenue.
    const std::vector<std::vector<std::string>> expected = {
        {"aeo_ltv_oneday_top50percent=0.1", "aeo_ltv_oneday_top50percent_repeat=0.1"},
        {"aeo_ltv_oneday_top40percent=0.2", "aeo_ltv_oneday_top30percent=0.3",
         "aeo_ltv_oneday_top50percent_repeat=0.1", "aeo_ltv_oneday_top40percent_repeat=0.2",
         "aeo_ltv_oneday_top30percent_repeat=0.3"},
        {"aeo_ltv_oneday_top20percent=0.4", "aeo_ltv_oneday_top50percent_repeat=0.1",
         "aeo_ltv_oneday_top40percent_repeat=0.2", "aeo_ltv_oneday_top30percent_repeat=0.3",
         "aeo_ltv_oneday_top20percent_repeat=0.4"},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Impression(AdFormat::Interstitial, 0.16);
        EXPECT_EQ(TakeValueReports(), expected[i]) << "impression " << i + 1;
    }
    EXPECT_NEAR(AdsWrapper::DayRevenueValue(), 0.48, 1e-9);
    EXPECT_EQ(AdsWrapper::PreviousEventIndex(), 4);
    // Zero-based milestone positions, each once; repeats add nothing here.
    EXPECT_EQ(m_tCPA, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(AdsWrapper::RevenueDate(), StartTime().DayOfYear());
}

TEST_F(AdsRevenueTest, BannerImpressionsCountOnlyTowardsTroas)
{
    SetRemote(FirebaseRemoteConfig::aeo_tcpa, std::string(Thresholds));
    // Two banners of 0.3 would pass all five thresholds if they entered the day value, so the
    // missing milestones show that they stay out of it.
    Impression(AdFormat::Banner, 0.3);
    Impression(AdFormat::Banner, 0.3);
    EXPECT_NEAR(AdsWrapper::tROASRevenueValue(), 0.6, 1e-9);
    EXPECT_EQ(AdsWrapper::DayRevenueValue(), 0.0);
    EXPECT_TRUE(m_Attribution.empty());
    // Only the revenue reports themselves: no milestone, repeat or tROAS event.
    EXPECT_EQ(ReportNames(), (std::vector<std::string>{"UserRevenueAll", "UserRevenueAll"}));
}

TEST_F(AdsRevenueTest, TroasIsSentOnceTheTargetIsReachedAndStartsOver)
{
    SetRemote(FirebaseRemoteConfig::aeo_troas, 0.01);
    Impression(AdFormat::Interstitial, 0.006);
    EXPECT_TRUE(TakeValueReports().empty());
    EXPECT_NEAR(AdsWrapper::tROASRevenueValue(), 0.006, 1e-12);

    // Both formats feed one sum: 0.006 + 0.006 = 0.012 reaches the target of 0.01. The event
    // carries the whole sum, and the 0.002 above the target is not carried over.
    Impression(AdFormat::Banner, 0.006);
    ASSERT_EQ(m_Reports.size(), 2u);
    EXPECT_EQ(m_Reports[1].name, "aeo_troas");
    const auto* value = m_Reports[1].parameters.Find("value");
    ASSERT_NE(value, nullptr);
    ASSERT_TRUE(std::holds_alternative<double>(*value));
    EXPECT_NEAR(std::get<double>(*value), 0.012, 1e-12);
    EXPECT_EQ(AdsWrapper::tROASRevenueValue(), 0.0);
}

TEST_F(AdsRevenueTest, TroasOfZeroOnlyAccumulates)
{
    // A target of 0 must read as "no target"; otherwise any sum would have reached it and would be
    // sent at once.
    Impression(AdFormat::Interstitial, 5.0);
    Impression(AdFormat::MRec, 5.0);
    EXPECT_TRUE(TakeValueReports().empty());
    EXPECT_NEAR(AdsWrapper::tROASRevenueValue(), 10.0, 1e-12);
}

struct DayCase {
    const char* name;
    DateTime previous; // when the earlier impressions were paid
    bool storesYear;   // the earlier build kept no year
    bool newDay;
};

// AdsRevenueTest is a test fixture already, so only the parameter interface is mixed in;
// TestWithParam would bring a second ::testing::Test base.
class RevenueDayTest : public AdsRevenueTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(RevenueDayTest, NewDayRestartsTheDayValueAndMilestones)
{
    const DayCase& c = GetParam();
    SetRemote(FirebaseRemoteConfig::aeo_tcpa, std::string(Thresholds));
    platform::Clock::SetNow(c.previous);
    // 0.35 passes 0.1, 0.2 and 0.3. The later 0.16 either starts a fresh day at index 1 or makes
    // 0.51, which is past all five.
    Impression(AdFormat::Interstitial, 0.35);
    ASSERT_EQ(AdsWrapper::PreviousEventIndex(), 3);
    // The impression above has just stored the year, so the key is removed again to leave a day
    // number alone.
    if (!c.storesYear)
        PlayerPrefsUtil::DeleteKey("RevenueYear");
    TakeValueReports();

    platform::Clock::SetNow(StartTime());
    Impression(AdFormat::Interstitial, 0.16);
    if (c.newDay) {
        EXPECT_NEAR(AdsWrapper::DayRevenueValue(), 0.16, 1e-12);
        EXPECT_EQ(AdsWrapper::PreviousEventIndex(), 1);
        EXPECT_EQ(TakeValueReports(), (std::vector<std::string>{"aeo_ltv_oneday_top50percent=0.1",
                                                                 "aeo_ltv_oneday_top50percent_repeat=0.1"}));
    } else {
        EXPECT_NEAR(AdsWrapper::DayRevenueValue(), 0.51, 1e-12);
        EXPECT_EQ(AdsWrapper::PreviousEventIndex(), 5);
    }
    EXPECT_EQ(AdsWrapper::RevenueDate(), StartTime().DayOfYear());
    EXPECT_EQ(AdsWrapper::RevenueYear(), StartTime().Year());
    EXPECT_TRUE(PlayerPrefsUtil::Exists("RevenueYear"));
}

// The day number cannot tell years apart: 4 March is day 63 in 2025 and in 2026, so
// SameDayAYearEarlier rests on the stored year. NextDay pays five minutes before midnight, so the
// calendar day counts, not the hours passed. Without a stored year, an equal day number counts as
// the same day.
INSTANTIATE_TEST_SUITE_P(
    Days, RevenueDayTest,
    ::testing::Values(DayCase{"SameDay", DateTime(2026, 3, 4, 0, 5, 0, 0, DateTimeKind::Local), true, false},
                      DayCase{"NextDay", DateTime(2026, 3, 3, 23, 55, 0, 0, DateTimeKind::Local), true, true},
                      DayCase{"SameDayAYearEarlier", DateTime(2025, 3, 4, 9, 30, 0, 0, DateTimeKind::Local), true, true},
                      DayCase{"SameDayWithoutYear", DateTime(2026, 3, 4, 8, 0, 0, 0, DateTimeKind::Local), false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsRevenueTest, DayWithoutAStoredYearIsPinnedSoAYearLaterIsANewDay)
{
    // Stores a day number without a year. The first impression continues that day, 0.2 + 0.1 =
    // 0.3, and adds the current year. On the same date in 2027 the day number matches but the year
    // does not, so the value restarts at 0.1.
    AdsWrapper::SetRevenueDate(StartTime().DayOfYear());
    AdsWrapper::SetDayRevenueValue(0.2);
    Impression(AdFormat::Interstitial, 0.1);
    EXPECT_NEAR(AdsWrapper::DayRevenueValue(), 0.3, 1e-12);

    platform::Clock::SetNow(DateTime(2027, 3, 4, 9, 30, 0, 0, DateTimeKind::Local));
    Impression(AdFormat::Interstitial, 0.1);
    EXPECT_NEAR(AdsWrapper::DayRevenueValue(), 0.1, 1e-12);
    EXPECT_EQ(AdsWrapper::RevenueYear(), 2027);
}

struct SettingCase {
    const char* name;
    const char* tCPA;
    bool malformed;
};

class ThresholdSettingTest : public AdsRevenueTest, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(ThresholdSettingTest, OnlyFiveNumbersSendMilestonesAndMalformedTextIsAnError)
{
    SetRemote(FirebaseRemoteConfig::aeo_tcpa, std::string(GetParam().tCPA));
    // Far above the 1.0 paid below, so the tROAS sum is not sent and cleared before it is checked.
    SetRemote(FirebaseRemoteConfig::aeo_troas, 100.0);
    Impression(AdFormat::Rewarded, 1.0);

    EXPECT_TRUE(TakeValueReports().empty());
    // Holds for malformed text too: the day value is stored before the setting can fail.
    EXPECT_EQ(AdsWrapper::DayRevenueValue(), 1.0);
    EXPECT_EQ(AdsWrapper::PreviousEventIndex(), 0);
    // A failed step skips the rest of the report, the tROAS sum included.
    EXPECT_EQ(AdsWrapper::tROASRevenueValue(), GetParam().malformed ? 0.0 : 1.0);
    int errors = 0;
    for (const auto& line : GameAnalyticsLines())
        if (line.find("revenue event error : ") != std::string::npos) {
            ++errors;
            EXPECT_NE(line.find("Error"), std::string::npos) << line;
        }
    EXPECT_EQ(errors, GetParam().malformed ? 1 : 0);
}

// An empty text or a list of the wrong length just means no milestones. Text that is not JSON, a
// quoted number inside the list and an object in place of a list are errors.
INSTANTIATE_TEST_SUITE_P(Settings, ThresholdSettingTest,
                         ::testing::Values(SettingCase{"Empty", "", false},
                                           SettingCase{"FourNumbers", "[0.1, 0.2, 0.3, 0.4]", false},
                                           SettingCase{"SixNumbers", "[0.1, 0.2, 0.3, 0.4, 0.5, 0.6]", false},
                                           SettingCase{"NotJson", "0.1;0.2;0.3;0.4;0.5", true},
                                           SettingCase{"TextElement", "[0.1, \"0.2\", 0.3, 0.4, 0.5]", true},
                                           SettingCase{"Object", "{\"top50\": 0.1}", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsRevenueTest, MilestonesAlreadySentStayOffButRepeatsGoOn)
{
    SetRemote(FirebaseRemoteConfig::aeo_tcpa, std::string(Thresholds));
    Impression(AdFormat::Interstitial, 0.6);
    EXPECT_EQ(AdsWrapper::PreviousEventIndex(), 5);
    TakeValueReports();
    // Brings the day value to 0.61 and passes nothing new, so only the five repeats go out.
    Impression(AdFormat::Interstitial, 0.01);
    EXPECT_EQ(TakeValueReports(),
              (std::vector<std::string>{"aeo_ltv_oneday_top50percent_repeat=0.1", "aeo_ltv_oneday_top40percent_repeat=0.2",
                                        "aeo_ltv_oneday_top30percent_repeat=0.3", "aeo_ltv_oneday_top20percent_repeat=0.4",
                                        "aeo_ltv_oneday_top10percent_repeat=0.5"}));
    EXPECT_EQ(m_tCPA, (std::vector<int>{0, 1, 2, 3, 4}));
}

struct BadRevenueCase {
    const char* name;
    double revenue;
};

class BadRevenueTest : public AdsRevenueTest, public ::testing::WithParamInterface<BadRevenueCase> {};

// A NaN or an infinity added to a sum would stay in it for good, and a negative amount would lower
// it, so the impression has to be refused before either total changes.
TEST_P(BadRevenueTest, IsRefusedWithALogLineAndTheTotalsStayUsable)
{
    SetRemote(FirebaseRemoteConfig::aeo_tcpa, std::string(Thresholds));
    SetRemote(FirebaseRemoteConfig::aeo_troas, 1.0);
    Impression(AdFormat::Interstitial, 0.05);
    m_Reports.clear();
    m_Attribution.clear();

    testsupport::LogCapture log;
    Impression(AdFormat::Interstitial, GetParam().revenue);
    Impression(AdFormat::Banner, GetParam().revenue);
    EXPECT_TRUE(log.Contains("AdsWrapper refused the revenue", platform::LogLevel::Warning));
    EXPECT_TRUE(m_Reports.empty());
    EXPECT_TRUE(m_Attribution.empty());
    // Read as stored text, because the getters' handling of bad values could otherwise hide a bad
    // write.
    EXPECT_EQ(PlayerPrefsUtil::GetString("DayRevenueValue"), "0.05");
    EXPECT_EQ(PlayerPrefsUtil::GetString("tROASRevenueValue"), "0.05");

    // The next honest impression still reaches the first milestone.
    Impression(AdFormat::Interstitial, 0.06);
    // 0.05 + 0.06 = 0.11 passes 0.1 only and stays below the tROAS target of 1.0.
    EXPECT_EQ(TakeValueReports(), (std::vector<std::string>{"aeo_ltv_oneday_top50percent=0.1",
                                                             "aeo_ltv_oneday_top50percent_repeat=0.1"}));
}

INSTANTIATE_TEST_SUITE_P(Values, BadRevenueTest,
                         ::testing::Values(BadRevenueCase{"NaN", std::numeric_limits<double>::quiet_NaN()},
                                           BadRevenueCase{"Negative", -0.5},
                                           BadRevenueCase{"Infinite", std::numeric_limits<double>::infinity()},
                                           BadRevenueCase{"MinusInfinite", -std::numeric_limits<double>::infinity()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsRevenueTest, StoredTotalsThatAreNotMoneyCountFromZero)
{
    SetRemote(FirebaseRemoteConfig::aeo_tcpa, std::string(Thresholds));
    Impression(AdFormat::Interstitial, 0.01); // pins today as the revenue day
    TakeValueReports();
    // Had no day been stored, the next impression would open a new day and discard this text
    // without showing how it is read.
    PlayerPrefsUtil::SetString("DayRevenueValue", "nan");
    PlayerPrefsUtil::SetString("tROASRevenueValue", "-3");

    testsupport::LogCapture log;
    Impression(AdFormat::Interstitial, 0.16);
    EXPECT_TRUE(log.Contains("AdsWrapper DayRevenueValue held nan", platform::LogLevel::Warning));
    EXPECT_NEAR(AdsWrapper::DayRevenueValue(), 0.16, 1e-12);
    // Counting on from -3 would give -2.84.
    EXPECT_NEAR(AdsWrapper::tROASRevenueValue(), 0.16, 1e-12);
    EXPECT_EQ(TakeValueReports(), (std::vector<std::string>{"aeo_ltv_oneday_top50percent=0.1",
                                                             "aeo_ltv_oneday_top50percent_repeat=0.1"}));
}

} // namespace
} // namespace pairwell::ads_test
