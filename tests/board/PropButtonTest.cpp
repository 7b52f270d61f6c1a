#include "board/OffscreenScreen.h"

#include "analytics/AnalyticsManager.h"
#include "board/FuncBtnState.h"
#include "board/PropButton.h"
#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/PlayerPrefsUtil.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/sdk/AnalyticsServices.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "shell/MessagePanel.h"
#include "shell/Theme.h"
#include "shell/WindowFixture.h"
#include "support/LogCapture.h"
#include "support/RecordingPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace pairwell {
namespace {

using namespace windowtest;

constexpr std::array<PropType, 4> AllProps = {PropType::Undo, PropType::Shuffle, PropType::Swap, PropType::Hint};

void SetCount(PropType propType, int count)
{
    PlayerDataModule& profile = PlayerDataModule::Instance();
    switch (propType) {
    case PropType::Undo: profile.SetUndoNum(count); break;
    case PropType::Shuffle: profile.SetShuffleNum(count); break;
    case PropType::Swap: profile.SetSwapNum(count); break;
    case PropType::Hint: profile.SetHintNum(count); break;
    }
}

// The four buttons in a row on a 1080 x 1920 layer, the three offer windows registered as
// probes, and the analytics reports written down.
class PropButtonTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        platform::AnalyticsServices::Start({});
        AnalyticsManager::AdapterFactories factories;
        factories.firebase = [this](GameObject& object) {
            auto* recorder = object.AddComponent<analytics_test::RecordingPlatform>();
            recorder->m_Service = "firebase";
            recorder->m_Journal = &m_Reports;
            return recorder;
        };
        AnalyticsManager::SetAdapterFactories(factories);
        AnalyticsManager::Instance();
        RegisterWindow(PropButton::ShopPanelName, {}, UIManager::PanelFolder);
        RegisterWindow(PropButton::QuickSaleDialogName);
        RegisterWindow(PropButton::AutoSaleDialogName);
        Manager();
        for (PropType propType : AllProps)
            SetCount(propType, 3);
        m_Layer = GameObject::Create<RectTransform>("Bar");
        m_Layer->AddComponent<Canvas>();
        m_Layer->AddComponent<CanvasScaler>();
        m_Layer->AddComponent<GraphicRaycaster>();
    }

    void TearDown() override
    {
        AnalyticsManager::SetAdapterFactories({});
        WindowTest::TearDown();
        platform::AnalyticsServices::Stop();
    }

    // The button of propType wired as the game controller wires it, through its first frame.
    PropButton* Make(PropType propType, float x = 0.0f, GameMode mode = GameMode::Classic)
    {
        PropButton* button = PropButton::Build(m_Layer, propType, {x, 0.0f});
        button->AddListener(propType, mode, [this] { return canUse; }, [this, propType] {
            used.push_back(propType);
        });
        RunFrames(1);
        return button;
    }

    // A tap on the button's centre, then past the button's own click pause.
    static void Tap(const PropButton& button)
    {
        Canvas::ForceUpdateCanvases();
        const Vector2 screen = RectTransformUtility::WorldToScreenPoint(nullptr, button.m_FlyParent->position());
        const Vector2 pixel{screen.x, 960.0f - screen.y};
        PointerInput::Down(pixel);
        RunFrames(1);
        PointerInput::Up(pixel);
        RunFrames(Frames(ButtonTouchEffect::ClickPause) + 1);
    }

    static int Frames(float seconds) { return static_cast<int>(std::lround(seconds * 60.0f)); }

    static ProbeWindow* Window(const char* name) { return dynamic_cast<ProbeWindow*>(Manager().GetUI(name)); }
    static void CloseAll()
    {
        for (const char* name :
             {PropButton::ShopPanelName, PropButton::QuickSaleDialogName, PropButton::AutoSaleDialogName})
            Manager().CloseUI(name);
        RunFrames(60);
    }
    static std::string Message()
    {
        MessagePanel* strip = Manager().messagePanel();
        return strip != nullptr && strip->gameObject()->activeSelf() ? strip->m_MessageText->text() : "";
    }
    static int FlyingIcons(const PropButton& button)
    {
        int count = 0;
        for (int i = 0; i < button.m_FlyParent->childCount(); ++i)
            count += button.m_FlyParent->GetChild(i)->gameObject()->name().starts_with("FlyProp") ? 1 : 0;
        return count;
    }
    static bool Shown(const GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

    int Reported(const std::string& event) const
    {
        return static_cast<int>(std::count(m_Reports.begin(), m_Reports.end(), "firebase SendEventByName " + event));
    }

    bool canUse = true;
    std::vector<PropType> used;
    std::vector<std::string> m_Reports;
    GameObject* m_Layer = nullptr;
};

TEST_F(PropButtonTest, TheCountShowsOnlyAboveZeroAndTheAddMoreLookOtherwise)
{
    PropButton* button = Make(PropType::Shuffle);
    EXPECT_EQ(button->m_CountText->text(), "3");
    EXPECT_TRUE(Shown(button->m_CountText->gameObject()));
    EXPECT_FALSE(Shown(button->m_AddObj));

    PlayerDataModule::Instance().AddProp(PropType::Shuffle, 2, ResourceType::Reward, AnalyticPropCart::IAP, true);
    EXPECT_EQ(button->m_CountText->text(), "5") << "follows the profile's count";
    SetCount(PropType::Shuffle, 0);
    button->UpdateNum();
    EXPECT_FALSE(Shown(button->m_CountText->gameObject()));
    EXPECT_TRUE(Shown(button->m_AddObj));
}

TEST_F(PropButtonTest, ATapSpendsOneInTheGamesModeUsesThePropAndReportsIt)
{
    PropButton* button = Make(PropType::Undo, 0.0f, GameMode::Dynamic);
    Tap(*button);
    EXPECT_EQ(PlayerDataModule::Instance().GetPropNum(PropType::Undo), 2);
    EXPECT_EQ(used, std::vector<PropType>{PropType::Undo});
    EXPECT_EQ(button->m_CountText->text(), "2");
    EXPECT_EQ(Reported("Click_Prop_Undo"), 1);
    EXPECT_NE(std::find(m_Reports.begin(), m_Reports.end(), "firebase SpendVirturalCurrency Rollback|1|Spend|Dynamic"),
              m_Reports.end());
}

TEST_F(PropButtonTest, AnEmptyPropOpensTheQuickOfferOnceADayThenTheShop)
{
    SetCount(PropType::Hint, 0);
    PropButton* button = Make(PropType::Hint);
    Tap(*button);
    ProbeWindow* quick = Window(PropButton::QuickSaleDialogName);
    ASSERT_NE(quick, nullptr);
    ASSERT_EQ(quick->lastParameters.size(), 1u);
    EXPECT_EQ(std::any_cast<SaleType>(quick->lastParameters[0]), SaleType::BDHint);
    EXPECT_TRUE(PlayerPrefsUtil::GetBool(GameDefine::QuickSaleStateKey));
    EXPECT_TRUE(used.empty()) << "nothing is used without a prop";
    EXPECT_EQ(Reported("Click_Prop_Hint"), 0);
    CloseAll();

    Tap(*button);
    EXPECT_EQ(Window(PropButton::QuickSaleDialogName), nullptr);
    ProbeWindow* shop = Window(PropButton::ShopPanelName);
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->lastParameters.size(), 1u);
    EXPECT_EQ(std::any_cast<PropType>(shop->lastParameters[0]), PropType::Hint);
}

TEST_F(PropButtonTest, TheQuickOfferComesBackOnTheNextDay)
{
    platform::Clock::SetNow(platform::DateTime(2026, 3, 4, 22, 0));
    GameObject::Create("GameManager")->AddComponent<GameManager>();
    SetCount(PropType::Swap, 0);
    PropButton* button = Make(PropType::Swap);
    Tap(*button);
    ASSERT_NE(Window(PropButton::QuickSaleDialogName), nullptr);
    CloseAll();

    platform::Clock::SetNow(platform::DateTime(2026, 3, 5, 8, 0));
    Tap(*button);
    ProbeWindow* quick = Window(PropButton::QuickSaleDialogName);
    ASSERT_NE(quick, nullptr) << "the tap itself runs the day check";
    EXPECT_EQ(std::any_cast<SaleType>(quick->lastParameters.at(0)), SaleType::BDSwap);
    EXPECT_EQ(Window(PropButton::ShopPanelName), nullptr);
    platform::Clock::UseSystem();
}

TEST_F(PropButtonTest, EachPropOffersItsOwnSaleTypes)
{
    struct Case {
        PropType prop;
        SaleType quick;
        SaleType automatic;
    };
    for (const Case& c : {Case{PropType::Undo, SaleType::BDUndo, SaleType::PushUndo},
                          Case{PropType::Shuffle, SaleType::BDShuffle, SaleType::PushShuffle},
                          Case{PropType::Swap, SaleType::BDSwap, SaleType::PushSwap},
                          Case{PropType::Hint, SaleType::BDHint, SaleType::PushHint}}) {
        EXPECT_EQ(PropButton::QuickSaleTypeOf(c.prop), c.quick);
        EXPECT_EQ(PropButton::AutoSaleTypeOf(c.prop), c.automatic);
    }
}

TEST_F(PropButtonTest, SpendingTheLastUndoOpensTheAutomaticOfferHalfASecondLater)
{
    SetCount(PropType::Undo, 1);
    PropButton* button = Make(PropType::Undo);
    const Vector2 screen = RectTransformUtility::WorldToScreenPoint(nullptr, button->m_FlyParent->position());
    const Vector2 pixel{screen.x, 960.0f - screen.y};
    PointerInput::Down(pixel);
    RunFrames(1);
    PointerInput::Up(pixel);
    RunFrames(1); // the click
    EXPECT_EQ(PlayerDataModule::Instance().GetPropNum(PropType::Undo), 0);
    EXPECT_TRUE(Shown(button->m_AddObj));
    RunFrames(Frames(PropButton::AutoSaleDelay) - 2);
    EXPECT_EQ(Window(PropButton::AutoSaleDialogName), nullptr) << "not before 0.5 s";
    RunFrames(2);
    ProbeWindow* offer = Window(PropButton::AutoSaleDialogName);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(std::any_cast<SaleType>(offer->lastParameters.at(0)), SaleType::PushUndo);
}

TEST_F(PropButtonTest, TheLastSwapIsNotSpentOnTheTapButWhenTheControllerPaysForIt)
{
    SetCount(PropType::Swap, 1);
    PropButton* button = Make(PropType::Swap);
    Tap(*button);
    EXPECT_EQ(used, std::vector<PropType>{PropType::Swap});
    EXPECT_EQ(PlayerDataModule::Instance().GetPropNum(PropType::Swap), 1);
    RunFrames(60);
    EXPECT_EQ(Window(PropButton::AutoSaleDialogName), nullptr);

    PlayerDataModule::Instance().UseProp(PropType::Swap, ResourceType::Spend, "Classic");
    button->DelayCheckProp();
    RunFrames(Frames(PropButton::AutoSaleDelay) + 1);
    ProbeWindow* offer = Window(PropButton::AutoSaleDialogName);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(std::any_cast<SaleType>(offer->lastParameters.at(0)), SaleType::PushSwap);
}

TEST_F(PropButtonTest, WithTheSubscriptionPropsAreUsedWithoutACountAndTheRedPointsHide)
{
    std::vector<PropButton*> buttons;
    for (PropType propType : AllProps) {
        SetCount(propType, 0);
        buttons.push_back(Make(propType, -315.0f + 210.0f * static_cast<float>(buttons.size())));
    }
    PlayerDataModule::Instance().SetIsSubscribed(true);
    EventManager::Instance().TriggerEvent(EventNames::IAP_EVENT_SUBSCRIPTION);
    for (PropButton* button : buttons) {
        EXPECT_FALSE(Shown(button->m_BtnState->m_RedPointImage->gameObject())) << PropTypeName(button->propType());
        Tap(*button);
        EXPECT_EQ(PlayerDataModule::Instance().GetPropNum(button->propType()), 0) << "nothing is spent";
    }
    EXPECT_EQ(used, std::vector<PropType>(AllProps.begin(), AllProps.end()));
    RunFrames(60);
    EXPECT_TRUE(Manager().openWindows().empty()) << "no offers to a subscriber";
}

TEST_F(PropButtonTest, ARefusedPropSaysSoButAHintLeavesItToItsOwnDialog)
{
    canUse = false;
    PropButton* shuffle = Make(PropType::Shuffle, -200.0f);
    PropButton* hint = Make(PropType::Hint, 200.0f);
    Tap(*hint);
    EXPECT_EQ(Message(), "");
    Tap(*shuffle);
    EXPECT_EQ(Message(), "Can't use Shuffle prop.");
    EXPECT_TRUE(used.empty());
    EXPECT_EQ(PlayerDataModule::Instance().GetPropNum(PropType::Shuffle), 3);
}

TEST_F(PropButtonTest, WithoutACheckATapDoesNothing)
{
    PropButton* button = PropButton::Build(m_Layer, PropType::Undo, {});
    RunFrames(1);
    Tap(*button);
    EXPECT_EQ(PlayerDataModule::Instance().GetPropNum(PropType::Undo), 3);
    EXPECT_EQ(Reported("Click_Prop_Undo"), 0);
    EXPECT_TRUE(Manager().openWindows().empty());
}

TEST_F(PropButtonTest, TwelveFlyingPropsShowEightIconsAndTheCountAfterTheLastArrives)
{
    PropButton* button = Make(PropType::Hint);
    PlayerDataModule::Instance().AddProp(PropType::Hint, 12, ResourceType::IAP, AnalyticPropCart::IAP, false);
    const platform::Vector3 up{0.0f, 1.0f, 0.0f};
    EventManager::Instance().TriggerEvent(EventNames::AddPropNumAni, std::vector<std::any>{PropType::Hint, up, 12});
    RunFrames(1);
    EXPECT_EQ(FlyingIcons(*button), 8);
    EXPECT_EQ(button->m_CountText->text(), "3") << "the count waits for the icons";
    // (8 - 1) * 0.15 + 0.6 = 1.65 s
    RunFrames(Frames(1.65f) - 3);
    EXPECT_EQ(button->m_CountText->text(), "3");
    RunFrames(3);
    EXPECT_EQ(button->m_CountText->text(), "15");
    EXPECT_EQ(FlyingIcons(*button), 0) << "each icon goes when it arrives";
}

TEST_F(PropButtonTest, AFlyingIconStartsSmallAtTheOriginAndShrinksIntoTheButton)
{
    PropButton* button = Make(PropType::Undo, 300.0f);
    const platform::Vector3 from = m_Layer->transform()->position();
    EventManager::Instance().TriggerEvent(EventNames::AddPropNumAni, std::vector<std::any>{PropType::Undo, from, 1});
    ASSERT_EQ(FlyingIcons(*button), 1);
    auto* icon = static_cast<RectTransform*>(button->m_FlyParent->GetChild(button->m_FlyParent->childCount() - 1));
    EXPECT_NEAR(icon->localScale().x, PropButton::FlyStartScale, 1e-3f);
    EXPECT_NEAR(icon->position().x, from.x, 1e-2f);
    RunFrames(Frames(PropButton::FlyTime) - 1);
    EXPECT_NEAR(icon->anchoredPosition().x, 0.0f, 2.0f);
    EXPECT_NEAR(icon->localScale().x, PropButton::FlyEndScale, 0.01f);
}

TEST_F(PropButtonTest, APayloadOfTheWrongTypeOrTooShortOrForAnotherPropDoesNothing)
{
    PropButton* button = Make(PropType::Undo);
    PlayerDataModule::Instance().AddProp(PropType::Undo, 4, ResourceType::IAP, AnalyticPropCart::IAP, false);
    const platform::Vector3 up{0.0f, 1.0f, 0.0f};
    const std::vector<std::vector<std::any>> payloads = {
        {},
        {PropType::Undo, up},
        {PropType::Shuffle, up, 4},
        {0, up, 4},
        {PropType::Undo, Vector2{0.0f, 1.0f}, 4},
        {PropType::Undo, up, 4.0f},
    };
    testsupport::LogCapture log;
    for (const auto& payload : payloads)
        EventManager::Instance().TriggerEvent(EventNames::AddPropNumAni, payload);
    EventManager::Instance().TriggerEvent(EventNames::AddPropNumAni, std::any(PropType::Undo));
    RunFrames(Frames(2.0f));
    EXPECT_EQ(FlyingIcons(*button), 0);
    EXPECT_EQ(button->m_CountText->text(), "3");
    const auto& lines = log.lines();
    const auto logged = std::count_if(lines.begin(), lines.end(), [](const auto& line) {
        return line.level == platform::LogLevel::Warning &&
               line.text.find("PropButton AddPropNumAni") != std::string::npos;
    });
    EXPECT_EQ(logged, 6) << "every malformed payload is logged; another prop's is not";
}

TEST_F(PropButtonTest, ADestroyedButtonStopsListening)
{
    PlayerDataModule& profile = PlayerDataModule::Instance();
    EventManager& bus = EventManager::Instance();
    const std::size_t countListeners = profile.m_UndoUpdateNumEvent.size();
    const std::size_t flyListeners = bus.ListenerCount(EventNames::AddPropNumAni);
    const std::size_t subscriptionListeners = bus.ListenerCount(EventNames::IAP_EVENT_SUBSCRIPTION);
    PropButton* button = Make(PropType::Undo);
    ASSERT_EQ(profile.m_UndoUpdateNumEvent.size(), countListeners + 1);
    ASSERT_EQ(bus.ListenerCount(EventNames::AddPropNumAni), flyListeners + 1);
    GameObject::Destroy(button->gameObject());
    RunFrames(1);
    EXPECT_EQ(profile.m_UndoUpdateNumEvent.size(), countListeners) << "the profile still calls the destroyed button";
    EXPECT_EQ(bus.ListenerCount(EventNames::AddPropNumAni), flyListeners);
    EXPECT_EQ(bus.ListenerCount(EventNames::IAP_EVENT_SUBSCRIPTION), subscriptionListeners);
    // Under the sanitizers a call reaching the freed button would fail the run here.
    profile.AddProp(PropType::Undo, 1, ResourceType::IAP, AnalyticPropCart::IAP, true);
    bus.TriggerEvent(EventNames::AddPropNumAni, std::vector<std::any>{PropType::Undo, platform::Vector3{}, 2});
    RunFrames(Frames(1.0f));
}

// The four buttons drawn for real (software renderer, 540 x 960).
class PropButtonScreenshotTest : public PropButtonTest {
protected:
    void SetUp() override
    {
        PropButtonTest::SetUp();
        m_Screen = std::make_unique<boardtest::OffscreenScreen>();
        ASSERT_TRUE(m_Screen->IsOpen());
    }
    void TearDown() override
    {
        PropButtonTest::TearDown();
        m_Screen.reset();
    }

    // The pixel at a point of the button, in layout units from its centre.
    Color PixelAt(const PropButton& button, Vector2 offset) const
    {
        Canvas::ForceUpdateCanvases();
        const Vector2 screen = RectTransformUtility::WorldToScreenPoint(nullptr, button.m_FlyParent->position());
        return m_Screen->Pixel(static_cast<int>(screen.x + offset.x * 0.5f),
                               static_cast<int>(960.0f - screen.y - offset.y * 0.5f));
    }

    std::unique_ptr<boardtest::OffscreenScreen> m_Screen;
};

TEST_F(PropButtonScreenshotTest, FourButtonsShowTheirBadgesAndAnEmptyOneTheAddMoreLook)
{
    std::vector<PropButton*> buttons;
    for (PropType propType : AllProps)
        buttons.push_back(Make(propType, -315.0f + 210.0f * static_cast<float>(buttons.size())));
    SetCount(PropType::Swap, 0);
    buttons[2]->UpdateNum();
    buttons[3]->SetEnable(false);
    RunFrames(2);
    m_Screen->Save("prop_buttons.png");

    const Vector2 badge = Theme::Prop::BadgeOffset;
    const Vector2 face{-40.0f, -30.0f}; // on the button, off the icon
    using boardtest::ColorDistance;
    EXPECT_LT(ColorDistance(PixelAt(*buttons[0], badge + Vector2{-12.0f, 0.0f}), Theme::Button::Badge), 0.25f)
        << "red badge";
    EXPECT_LT(ColorDistance(PixelAt(*buttons[2], badge + Vector2{-16.0f, 12.0f}), Theme::Prop::AddMoreFill), 0.25f)
        << "add-more badge";
    EXPECT_GT(ColorDistance(PixelAt(*buttons[0], face), Theme::Sky::Top), 0.05f) << "the button's face";
    EXPECT_GT(ColorDistance(PixelAt(*buttons[0], face), PixelAt(*buttons[3], face)), 0.03f)
        << "a disabled button looks apart";
}

} // namespace
} // namespace pairwell
