/*
 * Makes products and catalogues for the shop tests and sets up what the windows need around each
 * test: the asset root, the window templates, a listener and the starting prop counts. A test
 * calls WriteCatalogue before anything uses PurchaseManager, then Open, and afterwards asks about
 * props, messages or videos. TearDown destroys the manager, so the next test loads its own
 * catalogue. Videos are played by hand through the callbacks that m_Ads holds.
 */
#pragma once

// The shop's windows over a real window layer (see FlowWindowFixture.h), with a catalogue of
// the test's own written as the "store_sales" asset of a temp folder, a fresh player profile
// and a record of every "AddPropNumAni" raised.

#include "flow/FlowWindowFixture.h"

#include "data/PlayerDataModule.h"
#include "platform/core/Vector3.h"
#include "platform/resources/AssetPath.h"
#include "shell/MessagePanel.h"
#include "shop/ProductData.h"
#include "shop/PurchaseManager.h"
#include "shop/RewardedVideo.h"
#include "shop/ShopWindows.h"
#include "support/TempFolder.h"

#include <array>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <string>
#include <vector>

namespace pairwell::shoptest {

using namespace pairwell::flowtest;

// One raised event, its fields in the order of the event's list of values.
struct Flight {
    PropType propType;
    Vector3 from;
    int count;
};

inline ProductData Product(std::string id, SaleType saleType, int undo, int shuffle, int swap, int hint, int type = 0)
{
    ProductData product;
    product.m_ID = std::move(id);
    // Copied from m_ID and not from id, which has been moved from by now.
    product.m_Title = product.m_ID;
    product.m_UndoNum = undo;
    product.m_ShuffleNum = shuffle;
    product.m_SwapNum = swap;
    product.m_HintNum = hint;
    product.m_Type = type;
    product.m_IsRemoveAds = type == ProductData::NonConsumable;
    product.m_Price = 1.99;
    product.m_SaleType = saleType;
    return product;
}

// A catalogue like the game's: packs, ad removal, bundles, the pass and the offers.
inline std::vector<ProductData> FullCatalogue()
{
    // Tests rely on this order when they index rows, as with bundles[1] being tp_bundle_2. The
    // first seven belong in the shop, the last five are offers.
    return {Product("tp_undo_1", SaleType::None, 5, 0, 0, 0),
            Product("tp_swap_2", SaleType::None, 0, 0, 10, 0),
            Product("tp_hint_3", SaleType::None, 0, 0, 0, 20),
            Product("tp_remove_ads", SaleType::None, 0, 0, 0, 0, ProductData::NonConsumable),
            Product("tp_bundle_1", SaleType::Bundle, 3, 3, 3, 3),
            Product("tp_bundle_2", SaleType::Bundle, 8, 8, 8, 8),
            Product("tp_pass", SaleType::Pass, 0, 0, 0, 0),
            Product("tp_push_undo", SaleType::PushUndo, 3, 0, 0, 2),
            Product("tp_bd_hint_1", SaleType::BDHint, 0, 0, 0, 3),
            Product("tp_bd_hint_2", SaleType::BDHint, 0, 0, 0, 8),
            Product("tp_bd_hint_3", SaleType::BDHint, 0, 0, 0, 20),
            Product("tp_bd_undo_1", SaleType::BDUndo, 3, 0, 0, 1)};
}

// Base of the shop's window tests; a derived SetUp or TearDown has to call the one here.
class ShopTest : public FlowWindowTest {
protected:
    void SetUp() override
    {
        FlowWindowTest::SetUp();
        // Kept so that TearDown can put the old root back.
        m_Assets = platform::AssetPath::Root();
        platform::AssetPath::SetRoot(m_Folder.Path());
        // An empty catalogue first, so a test that writes none still has a file to load.
        WriteCatalogue({});
        ShopWindows::RegisterTemplates();
        // Read after the base SetUp and before the test acts, as Gained subtracts these. The
        // enum's value is the index, so the four kinds must stay within 0 to 3.
        for (PropType type : {PropType::Undo, PropType::Shuffle, PropType::Swap, PropType::Hint})
            m_StartCounts[static_cast<std::size_t>(type)] = Props(type);
        EventManager::Instance().RegisterEvent(EventNames::AddPropNumAni,
                                               EventDelegateCallback(this, &m_Flights, [this](const EventInfo& info) {
                                                   const auto* type = info.ListValueAs<PropType>(0);
                                                   const auto* from = info.ListValueAs<Vector3>(1);
                                                   const auto* count = info.ListValueAs<int>(2);
                                                   // A value of another type comes back as null; the
                                                   // assertion then fails and leaves the callback
                                                   // before the pointers are used.
                                                   ASSERT_TRUE(type && from && count);
                                                   m_Flights.push_back({*type, *from, *count});
                                               }));
    }

    void TearDown() override
    {
        ShopWindows::UnregisterTemplates();
        // Asks first, so that Instance() is not called when the test never needed a manager.
        if (PurchaseManager::CheckInstance())
            PurchaseManager::Instance().Destroy();
        // The temp folder is a member and still exists here, so the root does not point at a
        // removed folder.
        platform::AssetPath::SetRoot(m_Assets);
        FlowWindowTest::TearDown();
    }

    // The catalogue the purchase manager loads when it is first used.
    void WriteCatalogue(const std::vector<ProductData>& products) const
    {
        std::string list;
        // The comma goes before each entry except the first, so an empty list gives {"m_List":[]}.
        for (const ProductData& p : products) {
            if (!list.empty())
                list += ",";
            // Doubled braces are fmt's way to write a single one. Ids and titles go in unescaped,
            // so they must hold no quotes or backslashes. The sale type is written as its number.
            list += fmt::format(R"({{"m_ID":"{}","m_Title":"{}","m_UndoNum":{},"m_ShuffleNum":{},"m_SwapNum":{},)"
                                R"("m_HintNum":{},"m_IsRemoveAds":{},"m_Rate":0,"m_Price":{},"m_Type":{},"m_SaleType":{}}})",
                                p.m_ID, p.m_Title, p.m_UndoNum, p.m_ShuffleNum, p.m_SwapNum, p.m_HintNum,
                                p.m_IsRemoveAds ? "true" : "false", p.m_Price, p.m_Type, static_cast<int>(p.m_SaleType));
        }
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the next line runs. An earlier catalogue is overwritten.
        std::ofstream(m_Folder.Path() / "store_sales.json") << "{\"m_List\":[" << list << "]}";
    }

    // The named window, past its first frame.
    GameObject* Open(const std::string& name, const UIBase::ParamList& parameters = {})
    {
        UIBase* window = Manager().ShowUI(name, parameters);
        RunFrames(1);
        // Null if nothing was shown or the window closed itself in its first frame. IsOpen is
        // asked before the window's pointer is used.
        return window != nullptr && IsOpen(name) ? window->gameObject() : nullptr;
    }

    static int Props(PropType type) { return PlayerDataModule::Instance().GetPropNum(type); }
    // Props of the kind won since the test began (a new player starts with a few).
    int Gained(PropType type) const { return Props(type) - m_StartCounts[static_cast<std::size_t>(type)]; }

    bool MessageShown(const std::string& text) const
    {
        const MessagePanel* strip = Manager().messagePanel();
        return strip->gameObject()->activeSelf() && strip->m_MessageText->text() == text;
    }

    // A video is ready; the next shown one can be rewarded and closed by the test.
    void VideoReady(bool ready = true) { m_Ads->m_RewardedAvailable = ready; }
    // Calls what the shown video left in m_Ads, so a video must have been shown first; the same
    // goes for CloseVideo.
    void Reward(bool rewarded = true) { m_Ads->m_Reward(rewarded); }
    void CloseVideo() { m_Ads->m_RewardClose(); }
    int VideosShown() const
    {
        return static_cast<int>(std::count_if(m_Ads->m_Calls.begin(), m_Ads->m_Calls.end(), [](const std::string& call) {
            // Searching backwards from position 0 can match only at the start, so
            // "ShowRewardedVideo ShopGetProp" counts whatever placement follows.
            return call.rfind("ShowRewardedVideo", 0) == 0;
        }));
    }

    std::vector<Flight> m_Flights;

private:
    std::array<int, 4> m_StartCounts{};
    pairwell::test::TempFolder m_Folder{"pairwell-shop"};
    std::filesystem::path m_Assets;
};

} // namespace pairwell::shoptest
