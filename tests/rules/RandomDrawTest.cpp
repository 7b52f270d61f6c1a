/*
 * Checks that the shuffles and random lists of the rules take their numbers from the shared Random
 * stream in a fixed order. A test seeds Random, runs the rule, seeds Random again with the same
 * value and runs a model of the rule written out here, built on ShuffleByHand and TakeAt. The
 * stream is global, so a draw added, dropped or moved on one side shifts the numbers that follow
 * it, and the two results drift apart. Input for a model is therefore gathered from the layout
 * before the shuffle, without drawing.
 */
#include "rules/History.h"
#include "rules/SurvivalHistory.h"

#include "RulesTestSupport.h"
#include "shell/ListShuffle.h"
#include "shell/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace pairwell {
namespace {

using rulestest::FillWell;
using rulestest::Rows;
using rulestest::WellRows;

// A seeded game replays move for move only when every draw is made from the same range in the
// same order. Each test replays the draws by hand from the same seed and compares.

constexpr std::uint64_t kSeeds[] = {1, 2, 3, 7, 20240611, 987654321};

// The shared list shuffle written out: from the last position down to the second, exchange
// position i with one drawn from [0, i).
template <typename T>
void ShuffleByHand(std::vector<T>& list)
{
    // The size is cast to int before the subtraction, so an empty list starts at -1 and the loop
    // is skipped; unsigned arithmetic would wrap. The upper end of Range is exclusive: for three
    // items, i = 2 draws 0 or 1, and i = 1 can only give 0 but still makes its call.
    for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i)
        std::swap(list[static_cast<std::size_t>(Random::Range(0, i))], list[static_cast<std::size_t>(i)]);
}

template <typename T>
T TakeAt(std::vector<T>& list, int place)
{
    // Copied out first, because the erase below shifts the later items over this place.
    T item = list[static_cast<std::size_t>(place)];
    // Closing the gap keeps the remaining items in order: taking place 1 from a, b, c, d leaves a,
    // c, d. Moving the last item into the gap would be cheaper, but the next drawn place would
    // then pick a different item.
    list.erase(list.begin() + place);
    return item;
}

class RandomDrawTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomDrawTest, ListShuffleExchangesEachPositionWithAnEarlierOne)
{
    for (const int size : {0, 1, 2, 3, 9, 40}) {
        std::vector<int> list(static_cast<std::size_t>(size));
        std::iota(list.begin(), list.end(), 0);
        std::vector<int> expected = list;
        Random::Seed(GetParam());
        Shuffle(list);
        Random::Seed(GetParam());
        ShuffleByHand(expected);
        EXPECT_EQ(list, expected) << "size " << size;
        // One cycle through all positions: following where each element went visits them all.
        int visited = 0;
        // The list is read as a map from position to position. With three items and a first draw
        // of 0, the shuffle gives 2,1,0 and then 1,2,0; the walk goes 0, 1, 2 and back to 0, so
        // visited is 3. The visited == 0 test lets the walk leave its starting point, and a
        // shorter cycle would return early with a smaller count.
        for (int at = 0; size > 1 && (visited == 0 || at != 0); at = list[static_cast<std::size_t>(at)])
            ++visited;
        EXPECT_EQ(visited, size > 1 ? size : 0) << "size " << size;
    }
}

TEST_P(RandomDrawTest, RandomOpeningDrawsTheFreeDigitsThenShufflesTheWholeList)
{
    for (const int row : {3, 6, 7}) {
        Random::Seed(GetParam());
        const auto numbers = HistoryBase::RandomNumList(row);
        Random::Seed(GetParam());
        // An odd row count gets one row of free digits, an even one two. Three rows give 9 drawn
        // digits and 18 fixed ones, six rows give 18 and 36.
        const int freeRows = row % 2 == 1 ? 1 : 2;
        std::vector<std::int32_t> expected;
        for (int i = 0; i < freeRows * 9; ++i)
            expected.push_back(Random::Range(1, 10));
        for (int r = freeRows; r < row; ++r) {
            for (int digit = 1; digit <= 9; ++digit)
                expected.push_back(digit);
        }
        ShuffleByHand(expected);
        EXPECT_EQ(numbers, expected) << "rows " << row;
    }
}

// A Classic board as play leaves it: full rows, a partly filled last row, a cleared row, cleared
// numbers and markers here and there.
History MakeClassicBoard()
{
    History history(Rows("123456789/987654321/111111111/246813579/5551"));
    for (auto& cell : history.m_LineList[2].m_CellDataArray)
        cell.SetIsFind(true);
    for (const CellPos pos : {CellPos{0, 1}, CellPos{0, 7}, CellPos{1, 3}, CellPos{3, 0}, CellPos{3, 8}, CellPos{4, 1}})
        history.CellAt(pos)->SetIsFind(true);
    history.CellAt({0, 1})->m_FindType = FindType::Hint;
    history.CellAt({3, 0})->m_FindType = FindType::Egg;
    // The flags were set directly on the cells, so the board is written and read back to have its
    // lists of open cells and shown rows built from them.
    return History{std::string_view(history.ToString())};
}

// The Classic shuffle by its rule: one open copy per row, the rest joined and shuffled, then
// every row filled to nine by drawn copy and drawn place, written from column 0.
std::vector<std::vector<CellData>> ClassicShuffleByHand(History& history)
{
    std::vector<std::vector<CellData>> contents;
    std::vector<CellData> open;
    std::vector<CellData> cleared;
    for (auto& line : history.m_LineList) {
        // The fully cleared row 2 gets no entry, so five board rows give four contents, and their
        // index is not the row index.
        if (line.CheckIsFind())
            continue;
        contents.emplace_back();
        for (const auto& cell : line.m_CellDataArray) {
            if (cell.HasValue())
                (cell.m_IsFind ? cleared : open).push_back(cell.Clone());
        }
    }
    for (auto& content : contents) {
        // The 25 open copies give one to each of the four rows before cleared ones are mixed in,
        // so every row keeps an open number.
        if (!open.empty())
            content.push_back(TakeAt(open, Random::Range(0, static_cast<int>(open.size()))));
    }
    // The cleared copies must go behind the open ones left over, since the shuffle works by
    // position: 21 open and 6 cleared make 27.
    open.insert(open.end(), cleared.begin(), cleared.end());
    ShuffleByHand(open);
    for (auto& content : contents) {
        // Rows are filled in turn until the copies run out. The first three take eight more each,
        // which leaves three for the last row, so it ends with four numbers.
        while (content.size() < 9 && !open.empty()) {
            CellData copy = TakeAt(open, Random::Range(0, static_cast<int>(open.size())));
            // The copy is drawn before its place. One more than the size is allowed, so that the
            // copy can also go behind the last item.
            const int place = Random::Range(0, static_cast<int>(content.size()) + 1);
            content.insert(content.begin() + place, copy);
        }
    }
    return contents;
}

TEST_P(RandomDrawTest, ClassicShuffleDrawsInTheOrderOfItsRule)
{
    History history = MakeClassicBoard();
    // The model needs the layout from before the shuffle, so it reads a second board built the
    // same way.
    History byHand = MakeClassicBoard();
    Random::Seed(GetParam());
    history.ShuffleLayout();
    Random::Seed(GetParam());
    const auto contents = ClassicShuffleByHand(byHand);
    std::size_t row = 0;
    for (auto& line : history.m_LineList) {
        // Row 2 was cleared and has no entry in contents, so row must not advance for it.
        if (line.m_LineIndex == 2)
            continue;
        ASSERT_LT(row, contents.size());
        const auto& content = contents[row++];
        for (int y = 0; y < 9; ++y) {
            const CellData& cell = line.m_CellDataArray[y];
            if (static_cast<std::size_t>(y) >= content.size()) {
                EXPECT_FALSE(cell.HasValue()) << "row " << line.m_LineIndex << " column " << y;
                continue;
            }
            EXPECT_EQ(cell.m_Value, content[y].m_Value) << "row " << line.m_LineIndex << " column " << y;
            EXPECT_EQ(cell.m_IsFind, content[y].m_IsFind) << "row " << line.m_LineIndex << " column " << y;
            EXPECT_EQ(cell.m_FindType, content[y].m_FindType) << "row " << line.m_LineIndex << " column " << y;
        }
    }
    EXPECT_EQ(row, contents.size());
}

TEST_P(RandomDrawTest, SurvivalShuffleShufflesTheNumbersBottomRowFirst)
{
    SurvivalHistory well;
    FillWell(well, {"123456789", "987654321", "1234567.9", "12.4.....", "1........"});
    std::vector<int> expected;
    // Read before the shuffle, since the model starts from the old order of the numbers.
    for (const auto& digits : WellRows(well)) {
        for (const char c : digits) {
            if (c != '.')
                expected.push_back(c - '0');
        }
    }
    Random::Seed(GetParam());
    well.ShuffleLayout();
    Random::Seed(GetParam());
    ShuffleByHand(expected);
    std::vector<int> refilled;
    for (const auto& digits : WellRows(well)) {
        for (const char c : digits) {
            if (c != '.')
                refilled.push_back(c - '0');
        }
    }
    // Both readings pass over the gaps, so this compares the sequence of digits and not the cells
    // they stand in.
    EXPECT_EQ(refilled, expected);
}

TEST_P(RandomDrawTest, ReviveDrawsTheCountThenEachPositionFromTheRemainingList)
{
    SurvivalHistory well;
    FillWell(well, std::vector<std::string>(11, "123456789"));
    Random::Seed(GetParam());
    const auto removed = well.SurvivalRevive();
    Random::Seed(GetParam());
    std::vector<CellPos> positions;
    for (int x = 0; x < 11; ++x) {
        for (int y = 0; y < 9; ++y)
            positions.push_back({x, y});
    }
    std::map<int, std::vector<CellPos>> expected;
    // The count is 16 to 24. The first position is then drawn from 99, the next from the 98 left,
    // so none can come up twice.
    const int count = Random::Range(16, 25);
    for (int i = 0; i < count; ++i) {
        const CellPos pos = TakeAt(positions, Random::Range(0, static_cast<int>(positions.size())));
        expected[pos.y].push_back(pos);
    }
    // Positions were drawn in random order, while the result lists them ascending within each
    // column.
    for (auto& [column, list] : expected)
        std::sort(list.begin(), list.end());
    EXPECT_EQ(removed, expected);
}

TEST_P(RandomDrawTest, SurvivalRandomOrderInsertsTheCellsInReadingOrderFromTheTopRowDown)
{
    SurvivalHistory well;
    FillWell(well, {"123456789", "9.7.5.3.1", "12......."});
    // Reading order in the well: the highest row first, left to right, down to row 0.
    std::vector<CellPos> reading;
    for (int x = 10; x >= 0; --x) {
        for (int y = 0; y < 9; ++y) {
            if (well.CellAt({x, y})->HasValue())
                reading.push_back({x, y});
        }
    }
    Random::Seed(GetParam());
    const auto order = well.GetRandomUseCellList();
    Random::Seed(GetParam());
    std::vector<CellPos> expected;
    for (const CellPos pos : reading) {
        // The first cell can only go to place 0, the second goes before or behind it, and so on up
        // to the 16th.
        const int place = Random::Range(0, static_cast<int>(expected.size()) + 1);
        expected.insert(expected.begin() + place, pos);
    }
    std::vector<CellPos> got;
    for (const CellData* cell : order)
        got.push_back(cell->m_Pos);
    EXPECT_EQ(got, expected);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomDrawTest, ::testing::ValuesIn(kSeeds));

} // namespace
} // namespace pairwell
