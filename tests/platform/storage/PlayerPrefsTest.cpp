/*
 * Checks the static PlayerPrefs calls on top of an in-memory store: defaults, value kinds,
 * deletion and saving. A set is readable at once but stays an unsaved change until the Commit
 * phase of the frame saves the store. Install takes over the store and ties it to that phase, and
 * Uninstall undoes both, so each test has to leave PlayerPrefs uninstalled for the next.
 */
#include "platform/storage/PlayerPrefs.h"

#include "StoreTestFolder.h"
#include "platform/core/FrameHooks.h"
#include "platform/storage/MemoryPrefsStore.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pairwell::platform {
namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto store = std::make_unique<MemoryPrefsStore>();
        // The pointer has to be taken before the move, which leaves the unique_ptr empty.
        m_Store = store.get();
        PlayerPrefs::Install(std::move(store));
    }
    void TearDown() override { PlayerPrefs::Uninstall(); }

    // Not owned: PlayerPrefs holds the store, so this is valid only while that store stays
    // installed.
    MemoryPrefsStore* m_Store = nullptr;
};

TEST_F(PlayerPrefsTest, MissingKeysReadAsTheCallersDefault)
{
    EXPECT_EQ(PlayerPrefs::GetInt("none", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("none", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("none", "x"), "x");
    EXPECT_EQ(PlayerPrefs::GetInt("none"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("none"), "");
    EXPECT_FALSE(PlayerPrefs::HasKey("none"));
}

TEST_F(PlayerPrefsTest, WritesAreVisibleAtOnceWithTheirKind)
{
    PlayerPrefs::SetInt("i", -42);
    PlayerPrefs::SetFloat("f", 0.1f);
    // The explicit length keeps the zero byte and the "b" after it; built from the bare literal,
    // the string would end after "a".
    PlayerPrefs::SetString("s", std::string("a\0b", 3));
    EXPECT_EQ(PlayerPrefs::GetInt("i"), -42);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("s"), std::string("a\0b", 3));
    EXPECT_TRUE(PlayerPrefs::HasKey("i"));
}

TEST_F(PlayerPrefsTest, AKeyOfAnotherKindReadsAsTheDefault)
{
    PlayerPrefs::SetInt("i", 5);
    PlayerPrefs::SetFloat("f", 5.0f);
    PlayerPrefs::SetString("s", "5");
    // Kinds are not converted, even where the value would fit: the stored integer 5 does not read
    // as 5.0f, nor the text "5" as a number. The defaults differ from 5, so a conversion would
    // show.
    EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("s", -1.0f), -1.0f);
}

TEST_F(PlayerPrefsTest, ASetReplacesTheKindOfTheKey)
{
    PlayerPrefs::SetInt("k", 1);
    PlayerPrefs::SetString("k", "one");
    // The old integer is gone, not hidden beside the new text, since a key has one kind at a time.
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "one");
}

TEST_F(PlayerPrefsTest, KeysAreCaseSensitive)
{
    PlayerPrefs::SetInt("Key", 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("key"));
    EXPECT_EQ(PlayerPrefs::GetInt("key", 9), 9);
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllRemoveValues)
{
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, TheCommitPhaseSavesTheFramesWrites)
{
    PlayerPrefs::SetInt("a", 1);
    // Another phase runs first to show that saving is bound to Commit and not to just any phase.
    FrameHooks::Run(FramePhase::Draw);
    EXPECT_TRUE(m_Store->HasUnsavedChanges());
    FrameHooks::Run(FramePhase::Commit);
    EXPECT_FALSE(m_Store->HasUnsavedChanges());
    EXPECT_EQ(m_Store->SaveCount(), 1);
}

TEST_F(PlayerPrefsTest, AFailedSaveKeepsTheChangesForTheNextFrame)
{
    m_Store->SetSavesFail(true);
    PlayerPrefs::SetInt("a", 1);
    FrameHooks::Run(FramePhase::Commit);
    // A failed save must not clear the unsaved mark, or the next Commit would have nothing to
    // write and the value would be lost.
    EXPECT_TRUE(m_Store->HasUnsavedChanges());
    m_Store->SetSavesFail(false);
    FrameHooks::Run(FramePhase::Commit);
    EXPECT_FALSE(m_Store->HasUnsavedChanges());
}

TEST_F(PlayerPrefsTest, UninstallStopsTheFrameSave)
{
    PlayerPrefs::Uninstall();
    auto store = std::make_unique<MemoryPrefsStore>();
    // The test needs its own pointer, because m_Store refers to the store that was just
    // uninstalled.
    MemoryPrefsStore* replacement = store.get();
    PlayerPrefs::Install(std::move(store));
    PlayerPrefs::SetInt("a", 1);
    FrameHooks::Run(FramePhase::Commit);
    // One hook only: the first backend's hook went with it.
    EXPECT_EQ(replacement->SaveCount(), 1);
}

TEST(PlayerPrefsWithoutStore, UseBeforeInstallKeepsValuesInMemoryWithAWarning)
{
    // Uses no fixture, since that would install a store. Uninstalling first makes sure none is
    // left from elsewhere.
    PlayerPrefs::Uninstall();
    testing::LogCapture log;
    PlayerPrefs::SetInt("a", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "before a store was installed"));
    // Removes the values kept in memory, so they do not reach tests that run later.
    PlayerPrefs::Uninstall();
}

} // namespace
} // namespace pairwell::platform
