// Through the real program: home's No Ads opens the store's own sheet, Buy takes the payment,
// and the no-ads button is gone, then and after a restart.

#include "platform/sdk/SimulatedStore.h"
#include "platform/sdk/StoreLedger.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"
#include "support/UiDumpReader.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace pairwell {
namespace {

namespace fs = std::filesystem;
using testsupport::ChildProcess;
using testsupport::UiDumpReader;
using Node = UiDumpReader::Node;

class NoAdsPurchaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(m_Data);
        std::ofstream(m_Data / "settings.json") << R"({"adsEnabled": false, "storeInitSeconds": 0})";
    }

    // Runs the commands after home has come up; the dump of the end, or none.
    std::optional<Node> Run(const std::string& name, const std::string& commands)
    {
        const fs::path script = m_Folder / (name + ".txt");
        const fs::path dump = m_Folder / (name + ".json");
        std::ofstream(script) << "wait 120\n" << commands << "dump " << dump.string() << "\nquit\n";
        const ChildProcess::Result run = ChildProcess::Run(
            fs::path(PAIRWELL_BINARY_DIR) / "pairwell",
            {"--offscreen", "--scene", "Home", "--data-dir", m_Data.string(), "--script", script.string()},
            m_Folder / (name + ".out"), std::chrono::seconds(120));
        EXPECT_TRUE(run.ExitedWith(0)) << name << "\n" << run.output;
        std::istringstream lines(run.output);
        for (std::string line; std::getline(lines, line);)
            if (line.find("[error]") != std::string::npos)
                ADD_FAILURE() << name << " logged " << line;
        return UiDumpReader::Read(dump);
    }

    static std::string TapOn(const Node& node)
    {
        return fmt::format("tap {} {}\n", node.rect.x + node.rect.w / 2, node.rect.y + node.rect.h / 2);
    }

    test::TempFolder m_Folder{"pairwell_noads"};
    fs::path m_Data = m_Folder / "data";
};

TEST_F(NoAdsPurchaseTest, HomeNoAdsShowsTheStoreSheetAndBuyingRemovesTheButtonForGood)
{
    const auto home = Run("home", "");
    ASSERT_TRUE(home.has_value());
    const Node* noAds = UiDumpReader::Find(*home, "NoAds");
    ASSERT_NE(noAds, nullptr);
    const std::string tapNoAds = TapOn(*noAds);

    const auto sheet = Run("sheet", tapNoAds + "wait 20\n");
    ASSERT_TRUE(sheet.has_value());
    const Node* storeSheet = UiDumpReader::Find(*sheet, "StoreSheet");
    ASSERT_NE(storeSheet, nullptr);
    EXPECT_EQ(UiDumpReader::ShownText(*UiDumpReader::Find(*storeSheet, "Badge")), "Test Store");
    EXPECT_EQ(UiDumpReader::ShownText(*UiDumpReader::Find(*storeSheet, "Title")), "Remove Ads");
    EXPECT_EQ(UiDumpReader::ShownText(*UiDumpReader::Find(*storeSheet, "Price")), "$4.99");
    ASSERT_NE(UiDumpReader::Find(*storeSheet, "Cancel"), nullptr);
    const Node* buy = UiDumpReader::Find(*storeSheet, "Buy");
    ASSERT_NE(buy, nullptr);
    EXPECT_TRUE(buy->interactable);

    const auto bought = Run("bought", tapNoAds + "wait 20\n" + TapOn(*buy) + "wait 30\n");
    ASSERT_TRUE(bought.has_value());
    EXPECT_EQ(UiDumpReader::Find(*bought, "NoAds"), nullptr);
    EXPECT_EQ(UiDumpReader::Find(*bought, "StoreSheet"), nullptr);

    const auto restarted = Run("restarted", "");
    ASSERT_TRUE(restarted.has_value());
    EXPECT_EQ(UiDumpReader::Find(*restarted, "NoAds"), nullptr);
    EXPECT_NE(UiDumpReader::Find(*restarted, "ClassicMode"), nullptr) << "home itself is there";

    platform::StoreLedger ledger(m_Data / platform::SimulatedStore::Name / platform::SimulatedStoreSettings::LedgerFileName);
    ledger.Load();
    ASSERT_EQ(ledger.transactions().size(), 1u);
    EXPECT_EQ(ledger.transactions()[0].productId, "tp_remove_ads");
    EXPECT_EQ(ledger.transactions()[0].state, platform::StoreTransaction::State::Confirmed);
}

} // namespace
} // namespace pairwell
