// A reward of the season pass claimed through the built program, as a player would: from a
// game, the pass button, the panel, a claimable slot, the claim popup, and the prop count the
// store then holds. And the same claim killed before and after its frame is committed.

#include "app/UiDump.h"
#include "data/GameDefine.h"
#include "data/PlayerDataModule.h"
#include "data/PlayerPrefsUtil.h"
#include "platform/core/FrameHooks.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/SqlitePrefsStore.h"
#include "support/ChildProcess.h"
#include "support/ForkedChild.h"
#include "support/GameProbe.h"
#include "support/TempFolder.h"
#include "support/UiDumpReader.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace pairwell;
using testsupport::ChildProcess;
using testsupport::UiDumpReader;
using Node = UiDump::Node;
namespace fs = std::filesystem;

// The game scene has loaded; a window has finished opening; the claim popup has grown.
constexpr int SceneReady = 60;
constexpr int WindowMoves = 45;
constexpr int PopupGrows = 30;
constexpr int HintsBefore = 5;

fs::path Program()
{
    return fs::path(PAIRWELL_BINARY_DIR) / "pairwell";
}

std::string TapAt(const Node& node)
{
    const platform::Vector2 at = node.rect.center();
    return fmt::format("tap {} {}\n", at.x, at.y);
}

const Node* Find(const Node& root, std::string_view name)
{
    return UiDumpReader::Find(root, name);
}

std::vector<std::string> Windows(const Node& root)
{
    std::vector<std::string> names;
    if (const Node* layer = Find(root, "UICanvas"))
        for (const Node& window : layer->children)
            names.push_back(window.name);
    return names;
}

class PassClaimTest : public ::testing::Test {
protected:
    PassClaimTest() : m_Folder("pairwell_pass_claim"), m_Data(m_Folder / "data")
    {
        test::GameProbe::PrepareDataFolder(m_Data);
        WithPrefs(m_Data, [] {
            PlayerPrefsUtil::SetBool(GameDefine::HasGuidedKey, true);
            PlayerPrefsUtil::SetInt(GameDefine::PropHintNumKey, HintsBefore);
        });
    }

    template <typename Action>
    static void WithPrefs(const fs::path& data, Action action)
    {
        platform::PlayerPrefs::Install(std::make_unique<platform::SqlitePrefsStore>(data));
        action();
        platform::PlayerPrefs::Uninstall();
    }

    struct Stored {
        int hints = 0;
        std::vector<int> claimed;
    };
    static Stored Read(const fs::path& data)
    {
        Stored stored;
        WithPrefs(data, [&] {
            stored.hints = PlayerPrefsUtil::GetInt(GameDefine::PropHintNumKey, -1);
            stored.claimed = PlayerPrefsUtil::GetIntList(GameDefine::TenPassGetFreeRewardKey);
        });
        return stored;
    }

    // Plays script (after the scene has loaded) on the Classic game and reads the dump it
    // ends with; the run must end well.
    Node Run(const std::string& step, const std::string& script, const fs::path& data)
    {
        const fs::path folder = m_Folder / step;
        fs::create_directories(folder);
        const fs::path dump = folder / "look.json";
        std::ofstream(folder / "script.txt") << fmt::format("wait {}\n{}dump {}\nscreenshot {}\nwait 1\nquit\n", SceneReady,
                                                            script, dump.string(), (folder / "look.png").string());
        const std::vector<std::string> arguments = {"--offscreen", "--seed", "7", "--scene", "Game", "--data-dir",
                                                    data.string(), "--script", (folder / "script.txt").string()};
        const ChildProcess::Result run =
            ChildProcess::Run(Program(), arguments, folder / "output.txt", std::chrono::seconds(120));
        EXPECT_TRUE(run.ExitedWith(0)) << step << ": exit " << run.exitCode << "\n" << run.output;
        EXPECT_EQ(run.output.find("[error]"), std::string::npos) << step << ":\n" << run.output;
        std::string error;
        std::optional<Node> ui = UiDumpReader::Read(dump, &error);
        EXPECT_TRUE(ui) << step << ": " << error;
        return ui ? *ui : Node{};
    }

    // The pass button on the game screen, then the panel with the offer the first visit of the
    // season opens over it.
    Node FindOffer()
    {
        const Node game = Run("game", "", m_Data);
        const Node* button = Find(game, "TenPassButton");
        EXPECT_NE(button, nullptr) << "no pass button on the game screen";
        if (button == nullptr)
            return {};
        EXPECT_TRUE(button->interactable);
        m_OpenPanel = TapAt(*button) + fmt::format("wait {}\n", WindowMoves);
        const Node offered = Run("offer", m_OpenPanel, m_Data);
        EXPECT_EQ(Windows(offered), (std::vector<std::string>{"TenPassPanel", "TenPassSaleDialog"}));
        return offered;
    }

    // The script that claims the slot of the first level on a track, from the game screen.
    std::string ClaimScript(const Node& panel, const char* track) const
    {
        const Node* row = Find(panel, "PassInfoItem 0");
        const Node* slot = row != nullptr ? Find(*row, track) : nullptr;
        EXPECT_NE(slot, nullptr) << track;
        EXPECT_TRUE(slot != nullptr && slot->interactable) << track;
        return slot != nullptr ? m_OpenPanel + TapAt(*slot) + fmt::format("wait {}\n", PopupGrows) : "";
    }

    // The pass button and the free slot of the first level; on the way the offer of the first
    // visit is seen and closed.
    void FindTargets()
    {
        const Node offered = FindOffer();
        const Node* offer = Find(offered, "TenPassSaleDialog");
        ASSERT_NE(offer, nullptr);
        const Node* close = Find(*offer, "CloseBtn");
        ASSERT_NE(close, nullptr);
        const Node closed = Run("panel", m_OpenPanel + TapAt(*close) + fmt::format("wait {}\n", WindowMoves), m_Data);
        EXPECT_EQ(Windows(closed), std::vector<std::string>{"TenPassPanel"});
        m_Claim = ClaimScript(closed, "FreeItem");
        ASSERT_FALSE(m_Claim.empty());
    }

    test::TempFolder m_Folder;
    fs::path m_Data;
    std::string m_OpenPanel;
    std::string m_Claim;
};

TEST_F(PassClaimTest, AClaimFromTheGameScreenShowsItsPropsAndTheStoreHoldsThem)
{
    ASSERT_NO_FATAL_FAILURE(FindTargets());
    EXPECT_EQ(Read(m_Data).hints, HintsBefore);
    const Node claimed = Run("claim", m_Claim, m_Data);
    const Node* popup = Find(claimed, "TenPassShowGetReward");
    ASSERT_NE(popup, nullptr) << "no claim popup";
    const Node* text = Find(*popup, "Text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(UiDumpReader::ShownText(*text).value_or(""), "+1 Hint");
    const Stored stored = Read(m_Data);
    EXPECT_EQ(stored.hints, HintsBefore + 1);
    EXPECT_EQ(stored.claimed, std::vector<int>{0});

    // Claimed is claimed: the slot shows its check and a second tap grants nothing.
    const Node again = Run("again", m_Claim, m_Data);
    EXPECT_EQ(Find(again, "TenPassShowGetReward"), nullptr);
    const Node* row = Find(again, "PassInfoItem 0");
    ASSERT_NE(row, nullptr);
    EXPECT_NE(Find(*row, "CollectedObj"), nullptr);
    EXPECT_EQ(Read(m_Data).hints, HintsBefore + 1);
}

TEST_F(PassClaimTest, ThePassBoughtFromTheOfferThanksThePlayerAndOpensThePassTrack)
{
    std::ofstream(m_Data / "settings.json") << R"({"adsEnabled": false, "storeOutcome": "success"})";
    const Node offered = FindOffer();
    const Node* offer = Find(offered, "TenPassSaleDialog");
    const Node* panel = Find(offered, "TenPassPanel");
    ASSERT_TRUE(offer != nullptr && panel != nullptr);
    const Node* buy = Find(*offer, "BuyBtn");
    const Node* getPass = Find(*panel, "GetPassBtn");
    ASSERT_TRUE(buy != nullptr && getPass != nullptr);
    ASSERT_TRUE(buy->interactable);
    // Seen once this season, the offer now opens from the panel's button. The store answers its
    // initialisation after half a second.
    const Node bought = Run("buy",
                            m_OpenPanel + TapAt(*getPass) + fmt::format("wait {}\n", WindowMoves) + TapAt(*buy) +
                                fmt::format("wait {}\n", WindowMoves),
                            m_Data);
    EXPECT_EQ(Windows(bought), (std::vector<std::string>{"TenPassPanel", "TenPassSuccessDialog"}));
    bool hasPass = false;
    WithPrefs(m_Data, [&] { hasPass = PlayerPrefsUtil::GetBool(GameDefine::TenPassIsGetPassKey, false); });
    EXPECT_TRUE(hasPass);
    EXPECT_NE(Find(bought, "PurchasedObj"), nullptr);
    EXPECT_EQ(Find(bought, "GetPassBtn"), nullptr);

    // Started again, the pass slot of the first level gives its two Swaps.
    const Node owned = Run("owned", m_OpenPanel, m_Data);
    EXPECT_EQ(Windows(owned), std::vector<std::string>{"TenPassPanel"}) << "no offer to an owner";
    const Node claimed = Run("pass-claim", ClaimScript(owned, "PassItem"), m_Data);
    const Node* popup = Find(claimed, "TenPassShowGetReward");
    ASSERT_NE(popup, nullptr);
    const Node* text = Find(*popup, "Text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(UiDumpReader::ShownText(*text).value_or(""), "+2 Swap");
}

// The program plays the claim and kills itself in the frame of the claim: before the store
// commits that frame, or just after.
int KillAtClaim(const fs::path& data, const fs::path& script, platform::FramePhase phase)
{
    test::ForkedChild child = test::ForkedChild::Start([&](test::ForkedChild::Writer&) {
        platform::FrameHooks::Add(phase, [] {
            if (PlayerDataModule::CheckInstance() && PlayerDataModule::Instance().GetPassRewardCount() > 0)
                std::raise(SIGKILL);
        });
        CommandLine::Options options = test::GameProbe::Options(data);
        options.script = script;
        return test::GameProbe::RunProgram(std::move(options));
    });
    return child.Wait();
}

TEST_F(PassClaimTest, AClaimKilledInItsFrameIsEitherWhollyKeptOrWhollyUndone)
{
    ASSERT_NO_FATAL_FAILURE(FindTargets());
    struct Case {
        const char* name;
        platform::FramePhase killIn;
        bool kept;
    };
    const Case cases[] = {{"before the commit", platform::FramePhase::Draw, false},
                          {"after the commit", platform::FramePhase::Destroy, true}};
    for (const Case& c : cases) {
        const fs::path data = m_Folder / fmt::format("data-{}", c.kept ? "kept" : "undone");
        fs::copy(m_Data, data, fs::copy_options::recursive);
        const fs::path script = m_Folder / "kill-script.txt";
        std::ofstream(script) << fmt::format("wait {}\n{}quit\n", SceneReady, m_Claim);
        const int status = KillAtClaim(data, script, c.killIn);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << c.name << ": the claim never happened";

        const Stored stored = Read(data);
        EXPECT_EQ(stored.hints, HintsBefore + (c.kept ? 1 : 0)) << c.name;
        EXPECT_EQ(stored.claimed, c.kept ? std::vector<int>{0} : std::vector<int>{}) << c.name;

        // Started again, the slot is claimable exactly when nothing was kept, and never twice.
        Run(fmt::format("after-{}", c.kept ? "kept" : "undone"), m_Claim, data);
        const Stored after = Read(data);
        EXPECT_EQ(after.hints, HintsBefore + 1) << c.name;
        EXPECT_EQ(after.claimed, std::vector<int>{0}) << c.name;
    }
}

} // namespace
