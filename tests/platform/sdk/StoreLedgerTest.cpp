#include "platform/sdk/StoreLedger.h"
#include "platform/sdk/StoreReceipt.h"
#include "platform/sdk/ReceiptSignature.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace pairwell::platform {
namespace {

StoreTransaction Transaction(const std::string& id, StoreTransaction::State state)
{
    return {id, "gems", ProductType::Consumable, state, 1000, 0, "receipt of " + id};
}

std::string Text(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StoreLedgerTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return m_Folder / "ledger.jsonl"; }
    std::vector<std::filesystem::path> KeptAside() const
    {
        std::vector<std::filesystem::path> kept;
        for (const auto& entry : std::filesystem::directory_iterator(m_Folder.Path()))
            if (entry.path().filename().string().starts_with("ledger.jsonl.unreadable-"))
                kept.push_back(entry.path());
        return kept;
    }
    test::TempFolder m_Folder{"pairwell_ledger"};
};

TEST_F(StoreLedgerTest, TheLastLineOfATransactionTellsItsStateAndALoadKeepsOneLineEach)
{
    StoreLedger ledger(File());
    ASSERT_TRUE(ledger.Put(Transaction("a", StoreTransaction::State::Paid)));
    ASSERT_TRUE(ledger.Put(Transaction("b", StoreTransaction::State::Paid)));
    ASSERT_TRUE(ledger.Put(Transaction("a", StoreTransaction::State::Confirmed)));

    StoreLedger loaded(File());
    loaded.Load();
    ASSERT_EQ(loaded.transactions().size(), 2u);
    EXPECT_EQ(loaded.transactions()[0].id, "a");
    EXPECT_EQ(loaded.transactions()[0].state, StoreTransaction::State::Confirmed);
    EXPECT_EQ(loaded.transactions()[0].receipt, "receipt of a");
    EXPECT_EQ(loaded.Find("b")->state, StoreTransaction::State::Paid);
    EXPECT_EQ(Text(File()), loaded.transactions()[0].ToLine() + "\n" + loaded.transactions()[1].ToLine() + "\n");
}

TEST_F(StoreLedgerTest, ATornLastLineIsDroppedAndTheRestKept)
{
    StoreLedger ledger(File());
    ledger.Put(Transaction("a", StoreTransaction::State::Paid));
    const std::string whole = Transaction("a", StoreTransaction::State::Confirmed).ToLine();
    std::ofstream(File(), std::ios::app) << whole.substr(0, whole.size() / 2);

    testsupport::LogCapture log;
    StoreLedger loaded(File());
    loaded.Load();
    ASSERT_EQ(loaded.transactions().size(), 1u);
    EXPECT_EQ(loaded.transactions()[0].state, StoreTransaction::State::Paid);
    EXPECT_TRUE(log.Contains("cut short", LogLevel::Info));
    EXPECT_TRUE(KeptAside().empty()) << "a torn write is no damage";

    loaded.Put(Transaction("a", StoreTransaction::State::Confirmed));
    StoreLedger again(File());
    again.Load();
    EXPECT_EQ(again.Find("a")->state, StoreTransaction::State::Confirmed);
}

TEST_F(StoreLedgerTest, UnreadableLinesAreLeftOutAndTheFileKeptAside)
{
    std::ofstream(File()) << "not json\n" << Transaction("a", StoreTransaction::State::Paid).ToLine() << "\n"
                          << R"({"id":"b","product":"gems","type":7,"state":"Paid"})" << "\n"
                          << R"({"id":"c","product":"gems","type":0,"state":"Sold"})" << "\n";
    const std::string original = Text(File());
    StoreLedger ledger(File());
    ledger.Load();
    ASSERT_EQ(ledger.transactions().size(), 1u);
    EXPECT_EQ(ledger.transactions()[0].id, "a");
    const auto aside = KeptAside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Text(aside[0]), original);

    // A second damage keeps its own copy beside the first.
    std::ofstream(File(), std::ios::app) << "more damage\n";
    StoreLedger(File()).Load();
    EXPECT_EQ(KeptAside().size(), 2u);
}

TEST_F(StoreLedgerTest, AMissingFileIsAnEmptyLedgerAndNoFileMeansMemoryOnly)
{
    StoreLedger missing(File());
    missing.Load();
    EXPECT_TRUE(missing.transactions().empty());

    StoreLedger memory({});
    EXPECT_TRUE(memory.Put(Transaction("a", StoreTransaction::State::Paid)));
    EXPECT_EQ(memory.Find("a")->state, StoreTransaction::State::Paid);
}

TEST_F(StoreLedgerTest, AFileThatCannotBeWrittenKeepsNothing)
{
    StoreLedger ledger(m_Folder / "no_such_folder" / "ledger.jsonl");
    EXPECT_FALSE(ledger.Put(Transaction("a", StoreTransaction::State::Paid)));
    EXPECT_EQ(ledger.Find("a"), nullptr);
}

TEST(StoreReceiptTest, VerifiesOnlyWithTheRightKeyAndUntouchedText)
{
    const auto pair = ReceiptSignature::Generate();
    const StoreReceipt receipt{"TestStore", "T1", "gems", 1234};
    const std::string text = receipt.Sign(pair.secretKey);
    const auto verified = StoreReceipt::Verify(text, pair.publicKey);
    ASSERT_TRUE(verified.has_value());
    EXPECT_EQ(verified->transactionId, "T1");
    EXPECT_EQ(verified->productId, "gems");
    EXPECT_EQ(verified->purchaseTime, 1234);
    EXPECT_EQ(ReceiptSignature::PublicKeyOf(pair.secretKey), pair.publicKey);

    std::string edited = text;
    edited.replace(edited.find("gems"), 4, "gold");
    const std::string cases[] = {edited, "", "{}", "[1,2]", "not json", text.substr(0, text.size() - 3)};
    for (const std::string& bad : cases)
        EXPECT_FALSE(StoreReceipt::Verify(bad, pair.publicKey)) << bad;
    EXPECT_FALSE(StoreReceipt::Verify(text, ReceiptSignature::Generate().publicKey));
    EXPECT_FALSE(StoreReceipt::Verify(text, "not a key"));
    EXPECT_TRUE(StoreReceipt{}.Sign("not a key").empty());
}

} // namespace
} // namespace pairwell::platform
