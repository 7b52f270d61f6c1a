/*
 * Checks that DataAsset reads JSON files by name below an asset root, and that a bad file or name
 * gives an empty result and one logged error. Each DataAssetFiles test has a temporary root of its
 * own and collects error lines in m_Errors through a log sink.
 */
#include "platform/core/Log.h"
#include "platform/resources/AssetPath.h"
#include "platform/resources/DataAsset.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace pairwell::platform;

class DataAssetFiles : public ::testing::Test {
protected:
    DataAssetFiles()
        : m_Root(pairwell::test::MakeTempFolder("pairwell_assets"))
    {
        std::filesystem::create_directories(m_Root / "Data");
        m_PreviousSink = Log::SetSink([this](LogLevel level, std::string_view line) {
            // Only errors are kept, so lines of other levels do not upset the counts.
            if (level == LogLevel::Error)
                m_Errors.emplace_back(line);
        });
    }
    ~DataAssetFiles() override
    {
        // The sink captures this fixture, so the former one must be back before the members are
        // destroyed.
        Log::SetSink(std::move(m_PreviousSink));
        std::filesystem::remove_all(m_Root);
    }
    void Write(const std::string& file, const std::string& text) { std::ofstream(m_Root / file) << text; }

    std::filesystem::path m_Root;
    std::vector<std::string> m_Errors;
    Log::Sink m_PreviousSink;
};

TEST_F(DataAssetFiles, ReadsJsonByName)
{
    Write("store_sales.json", R"([{"m_ID":"tp_pass"}])");
    Write("Data/remote.json", R"({"IsDynamicFirst":false})");
    const auto sales = DataAsset::LoadJson(m_Root, "store_sales");
    ASSERT_TRUE(sales);
    EXPECT_EQ((*sales)[0]["m_ID"].AsString(), "tp_pass");
    const auto nested = DataAsset::LoadJson(m_Root, "Data/remote");
    ASSERT_TRUE(nested);
    EXPECT_TRUE((*nested)["IsDynamicFirst"].IsBool());
    EXPECT_TRUE(m_Errors.empty());
}

TEST_F(DataAssetFiles, FaultsAreLoggedWithTheAssetNameAndGiveNothing)
{
    Write("broken.json", R"({"m_ID": )");
    Write("empty.json", "");
    // This file exists, and "Data/../outside" would lead to it, so "not found" there shows that
    // the name itself was refused.
    Write("outside.json", "{}");
    struct Case {
        const char* name;
        const char* logged;
    };
    const Case cases[] = {
        {"broken", "DataAsset broken is not valid JSON"},
        {"empty", "DataAsset empty is not valid JSON"},
        {"missing", "DataAsset missing not found"},
        {"Data/../outside", "DataAsset Data/../outside not found"},
        {"/etc/hostname", "DataAsset /etc/hostname not found"},
    };
    for (const Case& c : cases) {
        m_Errors.clear();
        EXPECT_FALSE(DataAsset::LoadJson(m_Root, c.name)) << c.name;
        ASSERT_EQ(m_Errors.size(), 1u) << c.name;
        // rfind from position 0 tests for a prefix, which leaves the rest of the message free.
        EXPECT_EQ(m_Errors[0].rfind(c.logged, 0), 0u) << m_Errors[0];
    }
}

TEST_F(DataAssetFiles, NamesFromTheConfiguredRoot)
{
    Write("catalogue.json", "[]");
    const auto previous = AssetPath::Root();
    // The root is shared by the whole program, so it is put back for later tests.
    AssetPath::SetRoot(m_Root);
    EXPECT_TRUE(DataAsset::LoadJson("catalogue"));
    AssetPath::SetRoot(previous);
    EXPECT_EQ(AssetPath::Root(), std::filesystem::path(PAIRWELL_ASSETS_DIR));
}

TEST(AssetPathNames, OnlyNamesInsideTheRootAreSafe)
{
    // A backslash or colon is ordinary in a Linux file name but marks a folder or drive on
    // Windows; both are refused.
    const std::pair<const char*, bool> cases[] = {
        {"store_sales", true}, {"Sounds/click", true}, {"UI/Dialog/PauseDialog", true},
        {"", false}, {"/abs", false}, {"../up", false}, {"a/../b", false}, {"./a", false},
        {"a//b", false}, {"a/", false}, {"a\\b", false}, {"c:x", false},
    };
    for (auto [name, safe] : cases)
        EXPECT_EQ(AssetPath::IsSafeName(name), safe) << name;
}

} // namespace
