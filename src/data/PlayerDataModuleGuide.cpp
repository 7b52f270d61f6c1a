// The guided tutorial's half of the player profile: its seven lessons, built in code.
#include "data/PlayerDataModule.h"

#include "tutorial/GuideLevel.h"

#include <utility>

namespace pairwell {

namespace {

// A lesson step as written in the tables below, without its index, which MakeSteps takes from its
// position. The message points at a string literal, so it needs no owner.
struct StepText {
    const char* message;
    int targetNum;
    bool needYourTurn;
    GuideFunc guideFunc;
    LinkType linkType;
    MergeType mergeType;
};

std::vector<GuideStep> MakeSteps(std::initializer_list<StepText> texts)
{
    std::vector<GuideStep> steps;
    // The size before the push is the new step's index, so the first step gets 0 and the second 1.
    for (const StepText& text : texts)
        steps.push_back({static_cast<int>(steps.size()), text.message, text.targetNum, text.needYourTurn,
                         text.guideFunc, text.linkType, text.mergeType});
    return steps;
}

// 0 is an empty cell.
using Rows = std::vector<std::vector<std::int32_t>>;

} // namespace

std::vector<GuideLevel> PlayerDataModule::GetGuideStepList() const
{
    using F = GuideFunc;
    using L = LinkType;
    using M = MergeType;
    std::vector<GuideLevel> levels;
    // Numbers a level by how many exist already, so the order of the add calls is the order of the
    // lessons; inserting one shifts the numbers after it.
    const auto add = [&levels](const Rows& rows, std::initializer_list<StepText> steps) {
        levels.emplace_back(static_cast<int>(levels.size()), rows, MakeSteps(steps));
    };

    // The targets match the board: 1-1, 5-5 and 4-4 lie side by side, while 8-8, 4-4 and 5-5 stand
    // in columns. Changing a cell means counting again.
    add({{1, 1, 4, 5, 5, 7, 9, 4, 1}, {8, 6, 7, 1, 3, 1, 3, 4, 5}, {8, 5, 8, 4, 4, 3, 2, 1, 5}},
        {{"Swipe to cross out pairs of <color=#EDB523>same numbers</color> that are "
          "<color=#EDB523>horizontally</color> neighboring.",
          3, true, F::None, L::NearHorizontal, M::Equal},
         {"Swipe to cross out pairs of <color=#EDB523>same numbers</color> that are "
          "<color=#EDB523>vertically</color> neighboring.",
          3, true, F::None, L::NearFreedom, M::Equal}});

    // Four neighbors in rows add up to 10 (7-3, 8-2, 6-4, 1-9), and three in columns (4-6, 2-8,
    // 3-7).
    add({{7, 3, 9, 4, 1, 8, 2, 5, 3}, {4, 5, 2, 7, 2, 1, 6, 4, 7}, {6, 7, 1, 9, 8, 5, 2, 3, 4}},
        {{"You can also match pairs that add up to <color=#EDB523>10</color>. Remember, they must be "
          "<color=#EDB523>Next to each other</color>. Now, try the horizontal pairs.",
          4, true, F::None, L::NearHorizontal, M::AndForTen},
         {"Now, find the vertical pairs.", 3, true, F::None, L::NearFreedom, M::AndForTen}});

    // The four gapped pairs in rows and columns cover both steps, two each: 7-3 and 9-9 in rows,
    // 8-2 and 1-1 in columns.
    add({{4, 0, 8, 7, 0, 0, 3, 1, 8}, {3, 2, 0, 5, 4, 7, 9, 0, 9}, {6, 3, 0, 0, 1, 0, 8, 1, 7},
         {5, 0, 2, 0, 0, 0, 0, 0, 0}},
        {{"If there are <color=#EDB523>empty cells</color> between pairs, you can match them too.", 2, false,
          F::None, L::LinkFreedom, M::Freedom},
         {"Remember, there shouldn't be any uncleared numbers in between.", 2, true, F::None, L::LinkFreedom,
          M::Freedom}});

    // The five pairs open up one after another from the line break outwards: 9-9, 3-3, 2-8, 5-5
    // and 6-4. Clearing one makes the next pair meet across the break.
    add({{4, 8, 6, 5, 0, 0, 2, 3, 9}, {9, 3, 8, 0, 5, 4, 0, 5, 0}},
        {{"Always check the <color=#EDB523>right end of the row</color> and the <color=#EDB523>left beginning "
          "of the next line</color> for pairs. They can be matched too.",
          5, true, F::None, L::BridgeStepLine, M::Freedom}});

    // The pair is the 4 in the first cell and the 4 that ends the last line, with just an empty
    // cell after it.
    add({{4, 9, 6, 5, 0, 1, 2, 3, 2}, {9, 3, 8, 1, 5, 7, 0, 4, 0}},
        {{"Don't forget to check <color=#EDB523>the beginning of the first line and the end of the last "
          "line</color> for pairs. They can be matched as well.",
          1, false, F::None, L::Freedom, M::Equal}});

    // The second step has target 0 and no link type, so it asks for no pair and rests on its guide
    // function.
    add({{3, 2, 3, 4, 5, 6, 7, 6, 9}, {2, 3, 4, 5, 6, 7, 8, 5, 9}},
        {{"This number will tell you how many pairs left can still be matched.", 1, false, F::HintTip,
          L::Freedom, M::Freedom},
         {"Use <color=#EDB523>Add</color> if there are no available numbers.", 0, false, F::Add, L::None,
          M::Freedom}});

    // Ten numbers make exactly the five pairs that empty the board: 5-5, 1-1, 4-6, 8-2 and 7-3.
    add({{5, 0, 5, 1, 4, 0, 6, 8, 7}, {0, 3, 0, 1, 0, 0, 0, 2, 0}},
        {{"The <color=#EDB523>goal</color> is to <color=#EDB523>clear the board</color> by matching all numbers.",
          5, false, F::None, L::Freedom, M::Freedom},
         {"Now, start a new game and have fun!", 0, false, F::Complete, L::Freedom, M::Freedom}});

    return levels;
}

} // namespace pairwell
