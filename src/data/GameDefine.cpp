/*
 * Turns rows, digits, scores and prop types into colours and amounts, fills per-mode key names,
 * and keeps the one-shot flags. The lookups hold no state of their own; the flags go to the
 * preference store on each call.
 */
#include "data/GameDefine.h"

#include "data/PlayerPrefsUtil.h"
#include "shell/Random.h"

#include <fmt/format.h>

namespace pairwell {

namespace {

constexpr int ScoreHueCycle = 10000;

} // namespace

std::string GameDefine::ModeKey(const char* keyFormat, GameMode mode)
{
    // The format is known only at run time, hence the runtime wrapper; a malformed one throws
    // instead of failing to compile.
    return fmt::format(fmt::runtime(keyFormat), GameModeName(mode));
}

platform::Color GameDefine::GetClassicColor(int rowIndex)
{
    // Rows 0 to 4 give band 0, 5 to 19 band 1, 20 to 39 band 2. Row 140 gives 140 / 20 + 1 = 8,
    // which wraps to colour 0.
    int band = 0;
    if (rowIndex >= 20)
        band = rowIndex / 20 + 1;
    else if (rowIndex >= 5)
        band = 1;
    return ClassicColorArray[static_cast<std::size_t>(band) % ClassicColorArray.size()];
}

platform::Color GameDefine::GetNumColor(int digit)
{
    if (digit < 1 || digit > static_cast<int>(SurvivalColorArray.size()))
        return platform::Color::White();
    // Digits count from 1 and the table from 0; the check above keeps digit 0 from becoming a huge
    // index.
    return SurvivalColorArray[static_cast<std::size_t>(digit - 1)];
}

platform::Color GameDefine::GetRandomColor()
{
    // The size as upper bound needs Range to leave its upper end out.
    return ClassicColorArray[static_cast<std::size_t>(Random::Range(0, static_cast<int>(ClassicColorArray.size())))];
}

float GameDefine::GetScoreBGColor(int score)
{
    const int r = score % ScoreHueCycle;
    const float h = static_cast<float>(r) / static_cast<float>(ScoreHueCycle);
    // Keeps the result for scores from 0 up within half a turn either way: 2500 gives 0.25, 7500
    // gives -0.25, and 10000 is back at 0.
    return r <= ScoreHueCycle / 2 ? h : h - 1.0f;
}

int GameDefine::GetVideoPropNum(PropType propType)
{
    switch (propType) {
    case PropType::Undo: return 3;
    case PropType::Shuffle: return 1;
    case PropType::Swap: return 2;
    case PropType::Hint: return 3;
    }
    return 0;
}

// Each flag reads true until its setter stores false.
bool GameDefine::IsFristActiveOneDay() { return PlayerPrefsUtil::GetBool(IsFristActiveOneDayKey, true); }
void GameDefine::SetIsFristActiveOneDay(bool value) { PlayerPrefsUtil::SetBool(IsFristActiveOneDayKey, value); }
bool GameDefine::IsFirstActiveThreeDay() { return PlayerPrefsUtil::GetBool(IsFirstActiveThreeDayKey, true); }
void GameDefine::SetIsFirstActiveThreeDay(bool value) { PlayerPrefsUtil::SetBool(IsFirstActiveThreeDayKey, value); }
bool GameDefine::IsFirstActiveSevenDay() { return PlayerPrefsUtil::GetBool(IsFirstActiveSevenDayKey, true); }
void GameDefine::SetIsFirstActiveSevenDay(bool value) { PlayerPrefsUtil::SetBool(IsFirstActiveSevenDayKey, value); }
bool GameDefine::NeverLogLargeIAP() { return PlayerPrefsUtil::GetBool(NeverLogLargeIAPKey, true); }
void GameDefine::SetNeverLogLargeIAP(bool value) { PlayerPrefsUtil::SetBool(NeverLogLargeIAPKey, value); }
bool GameDefine::NeverLogMediumIAP() { return PlayerPrefsUtil::GetBool(NeverLogMediumIAPKey, true); }
void GameDefine::SetNeverLogMediumIAP(bool value) { PlayerPrefsUtil::SetBool(NeverLogMediumIAPKey, value); }
bool GameDefine::NeverLogSmallIAP() { return PlayerPrefsUtil::GetBool(NeverLogSmallIAPKey, true); }
void GameDefine::SetNeverLogSmallIAP(bool value) { PlayerPrefsUtil::SetBool(NeverLogSmallIAPKey, value); }

} // namespace pairwell
