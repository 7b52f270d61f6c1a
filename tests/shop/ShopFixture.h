/*
 * Sets up and takes down everything a purchase test needs, and splits it by lifetime. SetUp
 * installs what lasts for the whole test: clock, device, analytics services and window
 * registrations. StartRun and EndRun handle what belongs to one launch: the store, the IapWrapper
 * gateway, PurchaseManager and PlayerDataModule. Reports flow from AnalyticsManager through the
 * recording adapter into m_Reports, where CountOf and Find look them up by name. StartRun must
 * come before Buy, which uses the gateway.
 */
#pragma once

// A run of the purchase subsystem: the window layer with the purchase windows as probes, an
// in-memory preference store, analytics written down by a recording adapter, and the local
// store on a temp folder answering at once. Restart() ends the run and starts the next one on
// the same preference store and store folder, as a new launch would.

#include "analytics/AnalyticsManager.h"
#include "analytics/FacebookMilestonePlatform.h"
#include "platform/core/Clock.h"
#include "platform/device/Device.h"
#include "platform/sdk/AnalyticsServices.h"
#include "platform/sdk/InAppPurchasing.h"
#include "platform/sdk/SimulatedStore.h"
#include "platform/sdk/StoreSheet.h"
#include "shell/WindowFixture.h"
#include "shop/IapWrapper.h"
#include "shop/ProductDataList.h"
#include "shop/PurchaseManager.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pairwell::shop_test {

// The name is the event's own, or carries a prefix for calls that have their own method: "Level:"
// and "Milestone:". A purchase is stored as "Revenue".
struct Report {
    std::string name;
    AnalyticsParameters parameters;
};

// Every report of the dispatcher that reaches the Facebook adapter, milestones by their call.
class RecordingReports : public FacebookMilestonePlatform {
public:
    // Not owned; it points at the fixture's vector. Note dereferences it unchecked, so it must be
    // set before the first report arrives.
    std::vector<Report>* m_Reports = nullptr;

    void SetUserId(const std::string&) override {}
    void SendEvent(AnalyticsEvents type) override { Note(ToString(type)); }
    void SendEvent(AnalyticsEvents type, const AnalyticsParameters& parameters) override { Note(ToString(type), parameters); }
    void SendEvent(const std::string& type, const AnalyticsParameters& parameters) override { Note(type, parameters); }
    // The prefix keeps a level call apart from an ordinary event of the same type, and lets a test
    // pick out the levels alone.
    void SendIAPLevelEvent(AnalyticsEvents type) override { Note("Level:" + ToString(type)); }
    void Purchase(const std::string& transactionId, const std::string& productId, const std::string& productName,
                  float price, const std::string& cart) override
    {
        Note("Revenue", {{"transactionId", transactionId}, {"productId", productId}, {"name", productName},
                         {"price", price}, {"cart", cart}});
    }
    void SendAchievedLevelEvent() override {}
    void SendAchievedPlaytimeEvent() override {}
    void SendDailyRewardVideoEvent() override {}
    void SendDailyInterstitialEvent() override {}
    void SendSevenDayOpenEvent() override {}
    void SendtCPAEvent(int) override {}
    void SendRemoveAdEvent() override { Note("Milestone:RemoveAd"); }
    void SendTotalPurchase5Event() override { Note("Milestone:Total5"); }
    void SendTotalPurchase10Event() override { Note("Milestone:Total10"); }
    void SendPurchaseTop50Event() override { Note("Milestone:Top50"); }
    void SendPurchaseTop30Event() override { Note("Milestone:Top30"); }
    void SendHint3Event() override {}

private:
    void Note(std::string name, const AnalyticsParameters& parameters = {})
    {
        m_Reports->push_back({std::move(name), parameters});
    }
};

class ShopFixture : public windowtest::WindowTest {
protected:
    static constexpr const char* Windows[] = {"ShopPanel", "TenPassSaleDialog", "PurchaseSuccessDialog",
                                              "TenPassSuccessDialog", "BundlePurchaseSuccessDialog"};

    // Fixed, so day-based totals do not depend on when the tests run. Mid-morning local time
    // leaves room on both sides before the date changes.
    static platform::DateTime StartTime()
    {
        return platform::DateTime(2026, 3, 4, 9, 30, 0, 0, platform::DateTimeKind::Local);
    }

    void SetUp() override
    {
        WindowTest::SetUp();
        platform::Clock::SetNow(StartTime());
        platform::Device::Start({}, m_Folder.Path());
        platform::AnalyticsServiceSettings services;
        services.dataDir = m_Folder.Path();
        platform::AnalyticsServices::Start(services);
        AnalyticsManager::AdapterFactories factories;
        // The factory captures this fixture, so TearDown replaces it with an empty set. Otherwise
        // a manager created later would write into a vector that no longer exists.
        factories.facebook = [this](platform::GameObject& object) {
            auto* recorder = object.AddComponent<RecordingReports>();
            recorder->m_Reports = &m_Reports;
            return recorder;
        };
        // Has to precede the first AnalyticsManager::Instance() call, so that the manager is
        // created with the recording adapter.
        AnalyticsManager::SetAdapterFactories(factories);
        // It loads the remote defaults when created; a test's own values come after.
        AnalyticsManager::Instance();
        for (const char* name : Windows)
            RegisterWindow(name, {PanelShowType::None, false});
        // Done once per test and not in StartRun, so a restart does not wipe what the run before
        // it granted.
        ZeroProps();
    }

    // A new player's starting props would hide what a purchase granted.
    static void ZeroProps()
    {
        PlayerDataModule& profile = PlayerDataModule::Instance();
        profile.SetUndoNum(0);
        profile.SetShuffleNum(0);
        profile.SetSwapNum(0);
        profile.SetHintNum(0);
    }

    void TearDown() override
    {
        // The run ends first, while the window layer, the services and the clock it uses are still
        // up.
        EndRun();
        IapWrapper::SetReceiptPublicKey({});
        IapWrapper::SetAttributionPurchaseSender({});
        // CheckInstance comes first here and in EndRun because Instance() would create the object
        // just to destroy it.
        if (AnalyticsManager::CheckInstance())
            AnalyticsManager::Instance().Destroy();
        AnalyticsManager::SetAdapterFactories({});
        WindowTest::TearDown();
        platform::AnalyticsServices::Stop();
        platform::Device::Reset();
        platform::Clock::UseSystem();
    }

    virtual platform::SimulatedStoreSettings StoreSettings() const
    {
        platform::SimulatedStoreSettings settings;
        settings.folder = m_Folder / "TestStore";
        // The listing comes from the catalogue under the current asset root, so a test that moves
        // the root gets a store that sells its own products.
        for (const ProductData& product : ProductDataList::Load().m_List)
            settings.listing.push_back({product.m_ID, product.m_Title, product.m_Price});
        settings.initSeconds = 0.0;
        settings.answerSeconds = 0.0;
        settings.outcome = platform::StoreOutcome::Success;
        // Runs last, so a test can override any of the values above. It is applied anew at every
        // StartRun, which lets a test change the store's behaviour between two launches.
        if (m_StoreTweak)
            m_StoreTweak(settings);
        return settings;
    }

    // A launch: the store, the gateway on its object, its first frame, the catalogue, and
    // frames until the store has answered and delivered what it holds.
    IapWrapper& StartRun()
    {
        auto store = std::make_unique<platform::SimulatedStore>(StoreSettings());
        // Taken before the move, which leaves the local pointer empty. Ownership passes to
        // InAppPurchasing, and EndRun clears this pointer after Uninstall.
        m_Store = store.get();
        platform::InAppPurchasing::Install(std::move(store));
        platform::GameObject* object = platform::GameObject::Create("IapWrapper");
        m_Gateway = object->AddComponent<IapWrapper>();
        RunFrames(1);
        PurchaseManager::Instance();
        RunFrames(3);
        return *m_Gateway;
    }

    void CloseWindows()
    {
        if (!UIManager::CheckInstance())
            return;
        // Iterates over a copy, because closing a window can change the manager's own list during
        // the loop.
        for (const std::string& name : std::vector<std::string>(UIManager::Instance().openWindows()))
            UIManager::Instance().CloseUI(name);
        RunFrames(2);
    }

    // Also works when no run was started, since each part is checked before it is destroyed. The
    // gateway goes first and a frame is run while the store is still installed; the store leaves
    // last. Destroying PlayerDataModule makes the next run create a new one.
    void EndRun()
    {
        if (m_Gateway != nullptr)
            platform::GameObject::Destroy(m_Gateway->gameObject());
        m_Gateway = nullptr;
        RunFrames(1);
        if (PurchaseManager::CheckInstance())
            PurchaseManager::Instance().Destroy();
        if (PlayerDataModule::CheckInstance())
            PlayerDataModule::Instance().Destroy();
        platform::InAppPurchasing::Uninstall();
        m_Store = nullptr;
    }

    IapWrapper& Restart()
    {
        CloseWindows();
        EndRun();
        // The new launch starts with no reports, so counts after a restart cover that launch
        // alone. References and pointers to the earlier gateway are no longer valid.
        m_Reports.clear();
        return StartRun();
    }

    // Buys from the given place and lets the store answer.
    void Buy(const std::string& productId, const std::string& place = "Home_Shop")
    {
        m_Gateway->BuyProduct(productId, place);
        RunFrames(3);
    }

    int CountOf(const std::string& name) const
    {
        return static_cast<int>(std::count_if(m_Reports.begin(), m_Reports.end(),
                                              [&](const Report& report) { return report.name == name; }));
    }

    // Returns the first match, or null. The pointer goes into m_Reports, so a later report or a
    // restart can invalidate it.
    const Report* Find(const std::string& name) const
    {
        const auto it = std::find_if(m_Reports.begin(), m_Reports.end(),
                                     [&](const Report& report) { return report.name == name; });
        return it == m_Reports.end() ? nullptr : &*it;
    }

    static int Props(PropType type) { return PlayerDataModule::Instance().GetPropNum(type); }

    std::vector<platform::StoreTransaction> Ledger() const
    {
        // Reads the file through a ledger object of its own, so it shows what the store has
        // written to disk and also works after the run has ended.
        platform::StoreLedger ledger(m_Folder / "TestStore" / platform::SimulatedStoreSettings::LedgerFileName);
        ledger.Load();
        return ledger.transactions();
    }

    // The cast is to a reference, so it throws std::bad_cast if another kind of store is
    // installed.
    static platform::MemoryPrefsStore& Prefs() { return dynamic_cast<platform::MemoryPrefsStore&>(platform::PlayerPrefs::Store()); }

    std::vector<std::string> OpenWindows() const
    {
        return UIManager::CheckInstance() ? UIManager::Instance().openWindows() : std::vector<std::string>{};
    }

    std::function<void(platform::SimulatedStoreSettings&)> m_StoreTweak;
    test::TempFolder m_Folder{"pairwell_shop"};
    std::vector<Report> m_Reports;
    platform::SimulatedStore* m_Store = nullptr;
    IapWrapper* m_Gateway = nullptr;
};

} // namespace pairwell::shop_test
