#pragma once

// The game windows and result panels over a real window layer: an in-memory store, a held
// local clock, a dispatcher whose one adapter writes every report as a line, an ads facade
// with a scripted network, the game scenes registered, and a record of the game events.

#include "ads/AdsFixture.h"
#include "flow/GameWindows.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "shell/SceneController.h"
#include "shell/WindowFixture.h"
#include "support/ProfileTestEnvironment.h"
#include "support/RecordingPlatform.h"
#include "support/TempFolder.h"

#include <string>
#include <vector>

namespace pairwell::flowtest {

using namespace pairwell::windowtest;

class FlowWindowTest : public WindowTest {
protected:
    // A Wednesday evening, local time.
    static DateTime Evening() { return DateTime(2026, 3, 4, 21, 30, 0, 0, DateTimeKind::Local); }

    void SetUp() override
    {
        WindowTest::SetUp();
        Clock::SetNow(Evening());
        Device::Start({}, m_Folder.Path());
        StartAnalytics();
        StartAds();
        for (const char* scene : {"Home", "Game", "DynamicGame", "SurvivalGame", "Guide", "FirstGame"})
            SceneManager::Register(scene, [](platform::Scene&) {});
        GameWindows::RegisterTemplates();
        for (const char* event : {EventNames::GameRestart, EventNames::SurvivalRevive, EventNames::ClassicStartNewGame})
            ListenToGame(event);
    }

    void TearDown() override
    {
        GameWindows::UnregisterTemplates();
        AdsWrapper::SetAdapterFactory({});
        AnalyticsManager::Instance().Destroy();
        AnalyticsManager::SetAdapterFactories({});
        RunFrames(1);
        WindowTest::TearDown();
        Device::Reset();
        Clock::UseSystem();
    }

    // The object named name below root (depth first), or null.
    static GameObject* Find(GameObject* root, const std::string& name)
    {
        if (root == nullptr)
            return nullptr;
        if (root->name() == name)
            return root;
        for (int i = 0; i < root->transform()->childCount(); ++i)
            if (GameObject* found = Find(root->transform()->GetChild(i)->gameObject(), name))
                return found;
        return nullptr;
    }

    // Clicks the named button of a window or panel and lets the click's frame pass.
    static void Click(GameObject* root, const std::string& name)
    {
        GameObject* object = Find(root, name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<Button>()->Press();
        RunFrames(1);
    }

    static std::string TextOf(GameObject* root, const std::string& name)
    {
        GameObject* object = Find(root, name);
        const Text* text = object != nullptr ? object->GetComponent<Text>() : nullptr;
        return text != nullptr ? text->text() : "<none>";
    }

    static bool IsOpen(const std::string& name) { return Manager().GetUI(name) != nullptr; }

    // The reports since the last call.
    std::vector<std::string> TakeReports()
    {
        std::vector<std::string> reports;
        reports.swap(m_Reports);
        return reports;
    }

    int Progressed(const std::string& line) const
    {
        return static_cast<int>(std::count(m_Progress.begin(), m_Progress.end(), line));
    }

    int GameEvents(const std::string& name) const
    {
        return static_cast<int>(std::count(m_GameEvents.begin(), m_GameEvents.end(), name));
    }

    ads_test::ScriptedAdsImpl* m_Ads = nullptr;
    std::vector<std::string> m_Reports;
    // Progression reports and the calls of the milestone service.
    std::vector<std::string> m_Progress;
    std::vector<std::string> m_GameEvents;
    // Payloads of "ClassicStartNewGame", in order.
    std::vector<bool> m_RandomStarts;

private:
    void StartAnalytics()
    {
        AnalyticsManager::AdapterFactories factories;
        factories.engine = [this](GameObject& object) {
            auto* recorder = object.AddComponent<testing_support::RecordingAnalyticsPlatform>();
            recorder->m_Lines = &m_Reports;
            recorder->m_Progressions = &m_Progress;
            return recorder;
        };
        // The milestone service: only its milestone calls are read ("facebook SendHint3Event").
        factories.facebook = [this](GameObject& object) {
            auto* recorder = object.AddComponent<analytics_test::RecordingPlatform>();
            recorder->m_Service = "facebook";
            recorder->m_Journal = &m_Progress;
            return recorder;
        };
        AnalyticsManager::SetAdapterFactories(factories);
        AnalyticsManager::Instance().Init();
    }

    void StartAds()
    {
        AdsWrapper::SetAdapterFactory([this](GameObject& object) {
            m_Ads = object.AddComponent<ads_test::ScriptedAdsImpl>();
            return m_Ads;
        });
        GameObject::Create("AdsWrapper")->AddComponent<AdsWrapper>();
        RunFrames(1);
    }

    void ListenToGame(const char* event)
    {
        EventManager::Instance().RegisterEvent(event, EventDelegateCallback(this, &m_GameEvents, [this](const EventInfo& info) {
                                                   m_GameEvents.push_back(info.Name);
                                                   if (const bool* random = info.ValueAs<bool>())
                                                       m_RandomStarts.push_back(*random);
                                               }));
    }

    pairwell::test::TempFolder m_Folder{"pairwell-flow"};
};

} // namespace pairwell::flowtest
