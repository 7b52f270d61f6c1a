/*
 * Checks the AdsWrapper facade against a recording adapter: when the adapter is created, which
 * requests reach it, and what callers get back when ads are disabled, removed or not ready. Most
 * tests call CreateFacade, set the adapter's readiness flags, make a request and compare m_Calls,
 * the ordered list of what the adapter was asked, which begins with "Init". Settings and a stored
 * advertiser id are put in place before the facade is created, while ad removal also takes effect
 * afterwards. The log is captured too, partly to prove that device and advertiser ids stay out of
 * it.
 */
#include "ads/AdsFixture.h"

#include "ads/AdPlacement.h"
#include "data/PlayerPrefsUtil.h"
#include "platform/device/StoredIdentifier.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace pairwell::ads_test {
namespace {

using testsupport::LogCapture;
using platform::LogLevel;

class AdsWrapperTest : public AdsFixture {};

TEST_F(AdsWrapperTest, RecordsItselfAndStartsTheAdapterOnItsFirstFrame)
{
    // Built by hand instead of with CreateFacade, to look at the state between adding the
    // component and the first frame: the instance is already recorded, but there is no adapter
    // yet.
    platform::GameObject* object = platform::GameObject::Create("AdsWrapper");
    AdsWrapper* facade = object->AddComponent<AdsWrapper>();
    EXPECT_EQ(AdsWrapper::Instance(), facade);
    EXPECT_FALSE(facade->IsInitiated);
    EXPECT_EQ(m_Impl, nullptr);

    platform::Engine::RunFrame();
    ASSERT_NE(m_Impl, nullptr);
    // The adapter sits on the facade's own object, so destroying that object below ends both and
    // clears both instances.
    EXPECT_EQ(m_Impl->gameObject(), object);
    EXPECT_EQ(AdsImpl::Instance(), m_Impl);
    EXPECT_EQ(m_Impl->m_Calls, std::vector<std::string>{"Init"});
    EXPECT_TRUE(facade->IsInitiated);

    platform::GameObject::Destroy(object);
    platform::Engine::RunFrame();
    EXPECT_EQ(AdsWrapper::Instance(), nullptr);
    EXPECT_EQ(AdsImpl::Instance(), nullptr);
}

TEST_F(AdsWrapperTest, DisabledAdsCreateNoAdapterAndAnswerFalse)
{
    AdsSettings settings;
    settings.Enable = false;
    // Has to come before the facade is created, since that is when the adapter would be made.
    AdsWrapper::SetSettings(settings);
    AdsWrapper& facade = CreateFacade();

    EXPECT_EQ(m_Impl, nullptr);
    EXPECT_FALSE(facade.IsInitiated);
    EXPECT_FALSE(facade.IsInterstitialAdReady());
    EXPECT_FALSE(facade.IsRewardAdReady());
    EXPECT_FALSE(facade.IsMRecReady());
    int closed = 0;
    EXPECT_FALSE(facade.ShowInter("Add", [&] { ++closed; }));
    // Disabled ads leave the close handler alone, unlike removed ads, where ShowInter runs it.
    EXPECT_EQ(closed, 0);
    bool rewarded = false;
    facade.ShowVideo([&](bool granted) { rewarded = granted; }, {}, "GetProp");
    EXPECT_FALSE(rewarded);
}

TEST_F(AdsWrapperTest, WhiteListKeepsOnlyDeviceIdsAndNeverLogsThem)
{
    const std::string first = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";
    const std::string second = "ABCDEF01-2345-6789-abcd-ef0123456789";
    const std::string malformed = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
    AdsSettings settings;
    // Of the five entries two have the hyphenated form, one in lower case and one in mixed case.
    // The empty text, the id without hyphens and the plain words make up the 3 ignored ones.
    settings.WhiteList = {first, "", malformed, second, "not-a-device"};
    AdsWrapper::SetSettings(settings);
    LogCapture log;
    AdsWrapper& facade = CreateFacade();

    EXPECT_EQ(facade.WhiteList, (std::vector<std::string>{first, second}));
    EXPECT_TRUE(log.Contains("AdsWrapper ignored 3 test-device id(s)", LogLevel::Warning));
    // The rejected id is searched for as well: a warning may give the count but not the text it
    // refused.
    for (const auto& line : log.lines())
        for (const std::string& id : {first, second, malformed})
            EXPECT_EQ(line.text.find(id), std::string::npos) << line.text;
}

struct RemovalCase {
    const char* name;
    bool storedFlag;
    bool seasonPass;
};

// Runs the same checks for each way of losing ads: the stored flag, the season pass, or both.
class AdRemovalTest : public AdsWrapperTest, public ::testing::WithParamInterface<RemovalCase> {
protected:
    void Remove()
    {
        AdsWrapper::SetIsRemoveAd(GetParam().storedFlag);
        PlayerDataModule::Instance().SetTenPassIsGetPass(GetParam().seasonPass);
    }
};

TEST_P(AdRemovalTest, ShowInterRunsTheCloseHandlerOnceAndShowsNothing)
{
    AdsWrapper& facade = CreateFacade();
    // Ready on purpose, so that the refusal below can only come from the removal.
    m_Impl->m_InterstitialReady = true;
    Remove();
    ASSERT_TRUE(AdsWrapper::IsRemoveAd());
    LogCapture log;

    int closed = 0;
    // False means that no ad was shown, yet the handler still runs, so a caller that continues
    // from it is not left waiting.
    EXPECT_FALSE(facade.ShowInter("Add", [&] { ++closed; }));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(log.Contains("AdsWrapper No Ads", LogLevel::Info));
    EXPECT_FALSE(facade.ShowInter("Add")); // no handler: nothing to run
    facade.RequestInterstitial();
    facade.ShowBanner(true);
    facade.ShowMRec(true);
    // Still just "Init": the request, the banner and the MRec were all held back before the
    // adapter.
    EXPECT_EQ(m_Impl->m_Calls, std::vector<std::string>{"Init"});
}

TEST_P(AdRemovalTest, RewardedVideosStillShow)
{
    AdsWrapper& facade = CreateFacade();
    m_Impl->m_RewardedAvailable = true;
    Remove();

    bool granted = false;
    int closed = 0;
    facade.ShowVideo([&](bool reward) { granted = reward; }, [&] { ++closed; }, ToString(AdPlacement::Reward::GetProp));
    // Stops the test if the adapter was not asked, because the callbacks used next are the ones
    // handed over by this call.
    ASSERT_EQ(m_Impl->m_Calls.back(), "ShowRewardedVideo GetProp");
    m_Impl->m_Reward(true);
    m_Impl->m_RewardClose();
    EXPECT_TRUE(granted);
    EXPECT_EQ(closed, 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, AdRemovalTest,
                         ::testing::Values(RemovalCase{"Purchase", true, false}, RemovalCase{"SeasonPass", false, true},
                                           RemovalCase{"Both", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsWrapperTest, SeasonPassReadsAsRemovedWhileTheStoredFlagStaysFalse)
{
    EXPECT_FALSE(AdsWrapper::IsRemoveAd());
    // IsRemoveAd is true if either the stored flag or the season pass says so. Writing false
    // therefore changes the stored "0" but not the answer while the pass is held.
    PlayerDataModule::Instance().SetTenPassIsGetPass(true);
    EXPECT_TRUE(AdsWrapper::IsRemoveAd());
    AdsWrapper::SetIsRemoveAd(false);
    EXPECT_TRUE(AdsWrapper::IsRemoveAd());
    EXPECT_EQ(PlayerPrefsUtil::GetString("IsRemoveAd"), "0");

    PlayerDataModule::Instance().SetTenPassIsGetPass(false);
    AdsWrapper::SetIsRemoveAd(true);
    EXPECT_EQ(PlayerPrefsUtil::GetString("IsRemoveAd"), "1");
    EXPECT_TRUE(AdsWrapper::IsRemoveAd());
}

TEST_F(AdsWrapperTest, ShowInterHandsTheCloseHandlerToAReadyAdapter)
{
    AdsWrapper& facade = CreateFacade();
    int closed = 0;
    EXPECT_FALSE(facade.ShowInter("Add", [&] { ++closed; }));
    EXPECT_EQ(closed, 0); // not ready: nothing shown, nothing run

    m_Impl->m_InterstitialReady = true;
    // Once an ad is shown, the handler belongs to the adapter and waits for its close; true only
    // says that showing began.
    EXPECT_TRUE(facade.ShowInter(ToString(AdPlacement::Interstitital::Level_Start), [&] { ++closed; }));
    EXPECT_EQ(m_Impl->m_Calls.back(), "ShowInterstitial Level_Start");
    EXPECT_EQ(closed, 0);
    m_Impl->m_InterstitialClose();
    EXPECT_EQ(closed, 1);

    // Readiness alone is not enough: ShowInter passes on the adapter's own answer to the show
    // call.
    m_Impl->m_ShowInterstitialAnswer = false;
    EXPECT_FALSE(facade.ShowInter("Add", {}));
}

TEST_F(AdsWrapperTest, ShowVideoNeedsAnAvailableVideo)
{
    AdsWrapper& facade = CreateFacade();
    facade.ShowVideo([](bool) {}, {}, "ShopGetProp");
    // Without an available video the request ends in the facade, so the adapter's list does not
    // grow.
    EXPECT_EQ(m_Impl->m_Calls, std::vector<std::string>{"Init"});
    m_Impl->m_RewardedAvailable = true;
    facade.ShowVideo([](bool) {}, {}, "ShopGetProp");
    EXPECT_EQ(m_Impl->m_Calls.back(), "ShowRewardedVideo ShopGetProp");
}

TEST_F(AdsWrapperTest, ReadyChecksFollowTheAdapter)
{
    AdsWrapper& facade = CreateFacade();
    AdsWrapper::SetIsRemoveAd(true); // not consulted by the ready checks
    EXPECT_FALSE(facade.IsInterstitialAdReady());
    EXPECT_FALSE(facade.IsRewardAdReady());
    EXPECT_FALSE(facade.IsMRecReady());
    m_Impl->m_InterstitialReady = m_Impl->m_RewardedAvailable = m_Impl->m_MRecReady = true;
    EXPECT_TRUE(facade.IsInterstitialAdReady());
    EXPECT_TRUE(facade.IsRewardAdReady());
    EXPECT_TRUE(facade.IsMRecReady());
}

TEST_F(AdsWrapperTest, PassesRequestsToTheAdapterInOrder)
{
    AdsWrapper& facade = CreateFacade();
    LogCapture log;
    facade.SetUserID(42);
    facade.OnConsentUpdate(true);
    facade.RequestInterstitial();
    facade.ShowBanner(true);
    facade.ShowMRec(false);
    // One facade call becomes two adapter calls, the banner first and then the MRec.
    facade.RemoveAds();
    EXPECT_EQ(m_Impl->m_Calls, (std::vector<std::string>{"Init", "SetUserID 42", "OnConsentUpdate true",
                                                          "RequestInterstitial", "ShowBanner true", "ShowMRec false",
                                                          "RemoveBanner", "RemoveMRec"}));
    EXPECT_TRUE(log.Contains("AdsWrapper ShowBanner True", LogLevel::Info));
    EXPECT_TRUE(log.Contains("AdsWrapper ShowMRec False", LogLevel::Info));
    EXPECT_TRUE(log.Contains("AdsWrapper RemoveAds", LogLevel::Info));
}

TEST_F(AdsWrapperTest, CountersStartAtZeroAndPersist)
{
    EXPECT_EQ(AdsWrapper::ShowInterstitialAdNum(), 0);
    EXPECT_EQ(AdsWrapper::ShowVideoAdNum(), 0);
    EXPECT_EQ(AdsWrapper::DayRevenueValue(), 0.0);
    EXPECT_EQ(AdsWrapper::RevenueDate(), 0);
    EXPECT_EQ(AdsWrapper::PreviousEventIndex(), 0);
    EXPECT_EQ(AdsWrapper::tROASRevenueValue(), 0.0);

    AdsWrapper::SetShowInterstitialAdNum(3);
    AdsWrapper::SetShowVideoAdNum(2);
    // 0.125, 1.5 and 2.25 are exact in binary, so the exact comparisons below hold. The ad counts
    // are stored as integers, the day value as text.
    AdsWrapper::SetDayRevenueValue(0.125);
    AdsWrapper::SetRevenueValue(1.5);
    AdsWrapper::SetTotoalRevenueValue(2.25);
    EXPECT_EQ(PlayerPrefsUtil::GetInt("ShowInterstitialAdNum"), 3);
    EXPECT_EQ(PlayerPrefsUtil::GetInt("ShowVideoAdNum"), 2);
    EXPECT_EQ(PlayerPrefsUtil::GetString("DayRevenueValue"), "0.125");
    EXPECT_EQ(AdsWrapper::RevenueValue(), 1.5);
    EXPECT_EQ(AdsWrapper::TotoalRevenueValue(), 2.25);
}

TEST_F(AdsWrapperTest, AdvertiserIdIsAskedForOnceAndStored)
{
    LogCapture log;
    AdsWrapper& facade = CreateFacade(); // asks once when created
    // No answer has arrived before a frame has run. Asking again in the meantime returns nothing
    // and must not start a second request.
    EXPECT_FALSE(facade.GetAdvertiserId().has_value());
    EXPECT_FALSE(facade.GetAdvertiserId().has_value());
    platform::Engine::RunFrames(5);
    // Every request is answered once, so one answer means one request.
    int answers = 0;
    // The searched text is common to the "obtained" and the "missing" line, so either kind of
    // answer is counted.
    for (const auto& line : log.lines())
        answers += line.text.find("AdsWrapper advertisingId") != std::string::npos ? 1 : 0;
    EXPECT_EQ(answers, 1);

    const auto id = facade.GetAdvertiserId();
    ASSERT_TRUE(id.has_value());
    EXPECT_TRUE(platform::StoredIdentifier::IsValid(*id));
    EXPECT_NE(*id, platform::Device::DeviceUniqueIdentifier());
    EXPECT_EQ(PlayerPrefsUtil::GetString(AdsWrapper::AD_ID), *id);
    EXPECT_TRUE(log.Contains("AdsWrapper advertisingId obtained", LogLevel::Info));
    for (const auto& line : log.lines())
        EXPECT_EQ(line.text.find(*id), std::string::npos) << line.text;
}

class NoAdvertisingIdTest : public AdsWrapperTest {
protected:
    // An override rather than a step in the test body, so the device lacks an advertising id from
    // the fixture's set-up on.
    platform::DeviceSettings DeviceFacts() const override
    {
        platform::DeviceSettings settings;
        settings.advertisingIdAvailable = false;
        return settings;
    }
};

TEST_F(NoAdvertisingIdTest, FallsBackToTheDeviceIdAndNeverLogsIt)
{
    LogCapture log;
    AdsWrapper& facade = CreateFacade();
    platform::Engine::RunFrames(5);

    const std::string deviceId = platform::Device::DeviceUniqueIdentifier();
    // An empty optional compares unequal to any string, so this also fails if no id was stored at
    // all.
    EXPECT_EQ(facade.GetAdvertiserId(), deviceId);
    EXPECT_TRUE(log.Contains("AdsWrapper advertisingId missing", LogLevel::Info));
    for (const auto& line : log.lines())
        EXPECT_EQ(line.text.find(deviceId), std::string::npos) << line.text;
}

TEST_F(AdsWrapperTest, StoredAdvertiserIdIsAnsweredAtOnce)
{
    // Stored before the facade exists, so the id is answered without a frame. The check after five
    // frames shows that no later answer overwrites it.
    PlayerPrefsUtil::SetString(AdsWrapper::AD_ID, "12345678-1234-1234-1234-123456789abc");
    AdsWrapper& facade = CreateFacade();
    EXPECT_EQ(facade.GetAdvertiserId(), "12345678-1234-1234-1234-123456789abc");
    platform::Engine::RunFrames(5);
    EXPECT_EQ(PlayerPrefsUtil::GetString(AdsWrapper::AD_ID), "12345678-1234-1234-1234-123456789abc");
}

} // namespace
} // namespace pairwell::ads_test
