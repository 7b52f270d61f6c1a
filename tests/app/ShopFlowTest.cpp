// The shop's windows through the real program: scripts of taps on what the dumps show, and the
// preference file read back afterwards.
#include "app/UiDump.h"
#include "data/GameDefine.h"
#include "data/PlayerPrefsUtil.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/SqlitePrefsStore.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"
#include "support/UiDumpReader.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace pairwell {
namespace {

namespace fs = std::filesystem;
using testsupport::ChildProcess;
using testsupport::UiDumpReader;
using Node = UiDump::Node;

constexpr int HomeReady = 60;
constexpr int WindowMoves = 60;

// One player's session, grown a step at a time: each Look plays the whole script so far on a
// copy of the starting data, so every step sees the game exactly as the player left it.
class ShopFlow : public ::testing::Test {
protected:
    ShopFlow() : m_Folder("pairwell_shopflow"), m_Start(m_Folder / "start")
    {
        fs::create_directories(m_Start);
        std::ofstream(m_Start / "settings.json") << R"({"adsEnabled": false, "storeInitSeconds": 0})";
        WithPrefs(m_Start, [] { PlayerPrefsUtil::SetBool(GameDefine::HasGuidedKey, true); });
    }

    template <typename Action>
    static void WithPrefs(const fs::path& data, Action action)
    {
        platform::PlayerPrefs::Install(std::make_unique<platform::SqlitePrefsStore>(data));
        action();
        platform::PlayerPrefs::Uninstall();
    }

    void Start(const char* scene) { m_Scene = scene; }
    void Wait(int frames) { m_Script += fmt::format("wait {}\n", frames); }
    void Tap(const Node& node)
    {
        const platform::Vector2 at = node.rect.center();
        m_Script += fmt::format("tap {} {}\n", at.x, at.y);
    }
    // Taps the interactable object named name below the object named within, on the last look.
    void TapOn(const std::string& within, const std::string& name)
    {
        const Node* scope = UiDumpReader::Find(m_Last, within);
        ASSERT_NE(scope, nullptr) << within << " is not on the screen";
        const Node* target = UiDumpReader::Find(*scope, name);
        ASSERT_NE(target, nullptr) << name << " is not in " << within;
        EXPECT_TRUE(target->interactable) << name << " in " << within << " takes no tap";
        Tap(*target);
    }

    // Plays the script so far and returns what the screen showed at its end.
    const Node& Look()
    {
        ++m_Runs;
        const fs::path run = m_Folder / fmt::format("run{}", m_Runs);
        fs::remove_all(run);
        fs::create_directories(run);
        m_Data = run / "data";
        fs::copy(m_Start, m_Data, fs::copy_options::recursive);
        const fs::path dump = run / "look.json";
        std::ofstream(run / "script.txt") << m_Script << "dump " << dump.string() << "\nquit\n";
        std::vector<std::string> arguments = {"--offscreen", "--seed", "7", "--data-dir", m_Data.string(),
                                              "--script", (run / "script.txt").string()};
        if (!m_Scene.empty())
            arguments.insert(arguments.end(), {"--scene", m_Scene});
        const ChildProcess::Result result = ChildProcess::Run(fs::path(PAIRWELL_BINARY_DIR) / "pairwell", arguments,
                                                              run / "output.txt", std::chrono::seconds(120));
        EXPECT_TRUE(result.ExitedWith(0)) << result.output;
        EXPECT_EQ(result.output.find("[error]"), std::string::npos) << result.output;
        m_Output = result.output;
        std::string error;
        auto ui = UiDumpReader::Read(dump, &error);
        EXPECT_TRUE(ui.has_value()) << error;
        m_Last = ui ? *ui : Node{};
        return m_Last;
    }

    bool Shows(const std::string& name) const { return UiDumpReader::Find(m_Last, name) != nullptr; }
    bool ShowsText(const std::string& text) const
    {
        return !UiDumpReader::FindAll(m_Last, [&](const Node& node) { return node.text == text; }).empty();
    }

    std::string TextIn(const std::string& within, const std::string& name) const
    {
        const Node* scope = UiDumpReader::Find(m_Last, within);
        const Node* node = scope != nullptr ? UiDumpReader::Find(*scope, name) : nullptr;
        return node != nullptr ? UiDumpReader::ShownText(*node).value_or("") : "<not shown>";
    }

    // A value of the last run's preference file.
    int StoredInt(const char* key, int fallback = 0)
    {
        int value = fallback;
        WithPrefs(m_Data, [&] { value = PlayerPrefsUtil::GetInt(key, fallback); });
        return value;
    }

    bool StoredBool(const char* key)
    {
        bool value = false;
        WithPrefs(m_Data, [&] { value = PlayerPrefsUtil::GetBool(key, false); });
        return value;
    }

    pairwell::test::TempFolder m_Folder;
    fs::path m_Start;
    fs::path m_Data;
    std::string m_Scene;
    std::string m_Script;
    std::string m_Output;
    Node m_Last;
    int m_Runs = 0;
};


TEST_F(ShopFlow, APackBoughtFromHomesShopIsConfirmedAndItsPropsAreSaved)
{
    Wait(HomeReady);
    Look();
    TapOn("Screen", "StoreBtn");
    Wait(WindowMoves);
    Look();
    ASSERT_TRUE(Shows("ShopPanel"));
    EXPECT_EQ(TextIn("ProductParent", "NumText"), "5");
    EXPECT_EQ(TextIn("ProductParent", "TypeText"), "Undo");
    EXPECT_EQ(TextIn("ProductParent", "BuyBtn"), "$0.99");
    TapOn("ProductParent", "BuyBtn");
    Wait(20);
    Look();
    ASSERT_TRUE(Shows("StoreSheet"));
    EXPECT_EQ(TextIn("StoreSheet", "Title"), "5 Undo");
    EXPECT_EQ(StoredInt(GameDefine::PropRollbackNumKey, -1), -1) << "nothing granted before the payment";
    TapOn("StoreSheet", "Buy");
    Wait(WindowMoves);
    Look();
    EXPECT_FALSE(Shows("ShopPanel")) << "the purchase takes the shop away";
    ASSERT_TRUE(Shows("PurchaseSuccessDialog"));
    EXPECT_EQ(TextIn("PurchaseSuccessDialog", "NumText"), "5");
    EXPECT_EQ(TextIn("PurchaseSuccessDialog", "TypeText"), "Undo");
    EXPECT_EQ(StoredInt(GameDefine::PropRollbackNumKey), 3 + 5);
    TapOn("PurchaseSuccessDialog", "ClaimBtn");
    Wait(WindowMoves);
    Look();
    EXPECT_FALSE(Shows("PurchaseSuccessDialog"));
    EXPECT_EQ(StoredInt(GameDefine::PropRollbackNumKey), 3 + 5) << "the confirmation grants nothing more";
    EXPECT_EQ(StoredInt(GameDefine::PropHintNumKey, 3), 3) << "a new player's Hints, untouched";
}

TEST_F(ShopFlow, AnEmptyHintOffersTheQuickSaleOnceThenTheShopThenTheVideoOffer)
{
    WithPrefs(m_Start, [] {
        PlayerPrefsUtil::SetInt(GameDefine::PropHintNumKey, 0);
        PlayerPrefsUtil::SetInt(GameDefine::PropShuffleNumKey, 1);
    });
    Start("Game");
    Wait(HomeReady);
    Look();
    TapOn("HintPropBtn", "Btn");
    Wait(WindowMoves);
    Look();
    ASSERT_TRUE(Shows("QuickSaleDialog"));
    EXPECT_EQ(TextIn("SaleItem0", "NumText"), "3\nHint\n");
    EXPECT_EQ(TextIn("SaleItem2", "BuyBtn"), "$3.99");
    EXPECT_TRUE(StoredBool(GameDefine::QuickSaleStateKey));
    TapOn("QuickSaleDialog", "CloseBtn");
    Wait(WindowMoves);
    TapOn("HintPropBtn", "Btn");
    Wait(WindowMoves);
    Look();
    EXPECT_FALSE(Shows("QuickSaleDialog")) << "the quick offer comes once a day";
    ASSERT_TRUE(Shows("ShopPanel"));
    TapOn("ShopPanel", "BackBtn");
    Wait(WindowMoves);
    Look();
    EXPECT_FALSE(Shows("ShopPanel"));
    ASSERT_TRUE(Shows("GetPropDialog")) << "left without buying, the shop offers the Hint for a video";
    EXPECT_EQ(TextIn("GetPropDialog", "NumText"), "+3");
    TapOn("GetPropDialog", "VideoBtn");
    Wait(10);
    Look();
    EXPECT_TRUE(ShowsText("Sorry, a video isn't available at this time.")) << "no video: the player is told";
    TapOn("GetPropDialog", "CloseBtn");
    Wait(WindowMoves);
    // The last Shuffle spent: the push offer follows half a second later.
    TapOn("ShufflePropBtn", "Btn");
    Wait(10);
    Look();
    EXPECT_FALSE(Shows("AutoSaleDialog"));
    Wait(40);
    Look();
    ASSERT_TRUE(Shows("AutoSaleDialog"));
    EXPECT_EQ(TextIn("AutoSaleDialog", "BuyBtn"), "$0.99");
    EXPECT_EQ(StoredInt(GameDefine::PropShuffleNumKey, -1), 0);
    EXPECT_EQ(StoredInt(GameDefine::PropHintNumKey, -1), 0);
}

TEST_F(ShopFlow, APauseVideoWatchedToItsEndPaysTheOfferOnceAndShowsIt)
{
    std::ofstream(m_Start / "settings.json") << R"({"adsEnabled": true, "adFillRate": 1.0, "storeInitSeconds": 0})";
    Start("Game");
    Wait(200); // the game, and a video loaded
    Look();
    TapOn("Screen", "PauseBtn");
    Wait(WindowMoves);
    Look();
    ASSERT_TRUE(Shows("FreePropItem"));
    TapOn("FreePropItem", "Btn");
    Wait(20);
    Look();
    ASSERT_TRUE(Shows("AdMediationWindow")) << "the rewarded video plays";
    Wait(16 * 60); // to its end
    TapOn("AdMediationWindow", "Close");
    Wait(WindowMoves);
    Look();
    EXPECT_FALSE(Shows("PauseDialog"));
    ASSERT_TRUE(Shows("RewardPropDialog"));
    EXPECT_EQ(TextIn("RewardPropDialog", "NumText"), "+2");
    EXPECT_EQ(TextIn("RewardPropDialog", "NumText2"), "+1");
    EXPECT_EQ(StoredInt(GameDefine::PropHintNumKey, -1), 3 + 2);
    EXPECT_EQ(StoredInt(GameDefine::PropChangeNumKey, -1), 2 + 1);
    TapOn("RewardPropDialog", "ClaimBtn");
    Wait(WindowMoves);
    Look();
    EXPECT_FALSE(Shows("RewardPropDialog"));
    EXPECT_EQ(StoredInt(GameDefine::PropHintNumKey, -1), 3 + 2) << "paid once";
    EXPECT_EQ(StoredInt(GameDefine::PropChangeNumKey, -1), 2 + 1);
}

} // namespace
} // namespace pairwell
