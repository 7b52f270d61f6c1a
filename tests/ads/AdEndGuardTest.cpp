#include "ads/AdsFixture.h"

#include "ads/AdEndGuard.h"
#include "platform/render/NullRenderer.h"
#include "platform/sdk/AdMediationWindow.h"
#include "platform/ui/UiSystem.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <map>

namespace pairwell::ads_test {
namespace {

constexpr const char* Unit = "0123456789abcdef";

struct EndCase {
    const char* name;
    platform::AdFormat format;
    const char* open;
    const char* end;
};

// A full-screen ad of the simulated network on screen, opened as the adapter announces it.
class AdEndGuardTest : public AdsFixture, public ::testing::WithParamInterface<EndCase> {
protected:
    void SetUp() override
    {
        AdsFixture::SetUp();
        platform::UiSystem::Install(&m_Renderer);
        CreateFacade();
        for (const char* name : {EventNames::ADS_INTERSTITAL_CLOSE, EventNames::ADS_REWARD_CLOSE})
            EventManager::Instance().RegisterEvent(name, Counter(name));
    }

    void TearDown() override
    {
        for (const char* name : {EventNames::ADS_INTERSTITAL_CLOSE, EventNames::ADS_REWARD_CLOSE})
            EventManager::Instance().RemoveEvent(name, Counter(name));
        platform::UiSystem::Uninstall();
        AdsFixture::TearDown();
    }

    EventDelegateCallback Counter(const char* name)
    {
        return EventDelegateCallback(this, name, [this, name](const EventInfo&) { ++m_Ends[name]; });
    }

    static platform::SimulatedAdMediation& Sdk()
    {
        return static_cast<platform::SimulatedAdMediation&>(platform::AdMediation::Instance());
    }

    void OpenAd()
    {
        const bool rewarded = GetParam().format == platform::AdFormat::Rewarded;
        rewarded ? Sdk().LoadRewardedAd(Unit) : Sdk().LoadInterstitial(Unit);
        platform::Engine::RunFrames(180);
        rewarded ? Sdk().ShowRewardedAd(Unit) : Sdk().ShowInterstitial(Unit);
        ASSERT_NE(Sdk().ShowingWindow(), nullptr);
        EventManager::Instance().TriggerEvent(GetParam().open);
    }

    static int Frames(double seconds) { return static_cast<int>(seconds * 60.0 + 0.5); }

    platform::NullRenderer m_Renderer;
    std::map<std::string, int> m_Ends;
};

TEST_P(AdEndGuardTest, AnAdWindowGoneWithoutAnEndReportStillEndsTheAd)
{
    OpenAd();
    platform::Engine::RunFrames(Frames(3.0)); // on screen: nothing is owed yet
    EXPECT_EQ(m_Ends[GetParam().end], 0);

    testsupport::LogCapture log;
    platform::GameObject::Destroy(Sdk().ShowingWindow()->gameObject());
    platform::Engine::RunFrames(Frames(AdEndGuard::GraceSeconds) - 10);
    EXPECT_EQ(m_Ends[GetParam().end], 0); // the network gets its moment to report
    platform::Engine::RunFrames(20);
    EXPECT_EQ(m_Ends[GetParam().end], 1);
    EXPECT_TRUE(log.Contains("AdEndGuard the ad left the screen without reporting its end", platform::LogLevel::Warning));

    platform::Engine::RunFrames(Frames(5.0));
    EXPECT_EQ(m_Ends[GetParam().end], 1); // once
}

TEST_P(AdEndGuardTest, AnEndTheNetworkReportedIsNotSentAgain)
{
    OpenAd();
    Sdk().ShowingWindow()->Close();
    platform::Engine::RunFrames(1);
    EventManager::Instance().TriggerEvent(GetParam().end); // as the adapter does when told the ad is hidden
    platform::Engine::RunFrames(Frames(5.0));
    EXPECT_EQ(m_Ends[GetParam().end], 1);
}

TEST_P(AdEndGuardTest, AShowFailureEndsTheAdToo)
{
    OpenAd();
    const char* failure = GetParam().format == platform::AdFormat::Rewarded ? EventNames::ADS_REWARD_SHOW_FAIL
                                                                            : EventNames::ADS_INTERSTITAL_SHOW_FAIL;
    EventManager::Instance().TriggerEvent(failure);
    Sdk().ShowingWindow()->Close();
    platform::Engine::RunFrames(Frames(5.0));
    EXPECT_EQ(m_Ends[GetParam().end], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, AdEndGuardTest,
    ::testing::Values(EndCase{"Interstitial", platform::AdFormat::Interstitial, EventNames::ADS_INTERSTITAL_OPEN,
                              EventNames::ADS_INTERSTITAL_CLOSE},
                      EndCase{"Rewarded", platform::AdFormat::Rewarded, EventNames::ADS_REWARD_OPEN,
                              EventNames::ADS_REWARD_CLOSE}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pairwell::ads_test
