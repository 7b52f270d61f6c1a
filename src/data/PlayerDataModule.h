#pragma once

#include "analytics/AnalyticsEvents.h"
#include "data/GameMode.h"
#include "data/UpdateNumAction.h"
#include "pass/PassRewardType.h"
#include "pass/RewardInfo.h"
#include "platform/core/DateTime.h"
#include "shell/Singleton.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pairwell {

class GuideLevel;

// Everything the game remembers about the player outside the saved game. Values are read and
// written straight through the preference store, so every reader sees the latest write; only
// the season pass claims and end date are held in memory as well.
class PlayerDataModule : public Singleton<PlayerDataModule> {
public:
    static constexpr int TenPassSeasonDays = 14;
    static constexpr int TenPassFirstMoonExp = 500;
    static constexpr int TenPassMaxMoonIndex = 34;
    static constexpr int TenPassFirstExtraIndex = 30;
    static constexpr int TenPassLastExtraIndex = 34;

    int UndoNum() const;
    void SetUndoNum(int value);
    int ShuffleNum() const;
    void SetShuffleNum(int value);
    int SwapNum() const;
    void SetSwapNum(int value);
    int HintNum() const;
    void SetHintNum(int value);

    // 0 for a value outside the four kinds.
    int GetPropNum(PropType propType) const;
    // Spends one prop with no lower bound: callers check the count first.
    void UseProp(PropType propType, ResourceType type, const std::string& place);
    void AddProp(PropType propType, int addNum, ResourceType type, AnalyticPropCart place, bool isUpdateNum);
    void AddUpdateNumEvent(PropType propType, const UpdateNumAction& action, bool isAdd);

    bool MusicState() const;
    // Also starts (true) or pauses (false) the music through the handler the audio manager set.
    void SetMusicState(bool value);
    bool SoundState() const;
    void SetSoundState(bool value);
    bool DragState() const;
    void SetDragState(bool value);

    // The audio manager hands in how to start and pause its music; kept across profile resets.
    static void SetMusicSwitchHandler(std::function<void(bool)> handler);

    bool IsSubscribed() const;
    void SetIsSubscribed(bool value);
    bool IsIAPUser() const;
    void SetIsIAPUser(bool value);
    bool QualityAdRevenueUser() const;
    void SetQualityAdRevenueUser(bool value);
    int UserLevel() const;
    void SetUserLevel(int value);

    int GetTotalScore(GameMode mode) const;
    int GetHighestScore(GameMode mode) const;
    int GetFastestTime(GameMode mode) const;
    int GetModeDoneNum(GameMode mode) const;
    int GetTotalPairNum(GameMode mode) const;
    int GetTotalTime(GameMode mode) const;
    void AddTotalScore(GameMode mode, int addScore);
    void SetHighestScore(GameMode mode, int value);
    void SetFastestTime(GameMode mode, int value);
    void AddModeDoneNum(GameMode mode);
    void AddTotalPairNum(GameMode mode);
    void AddTotalTime(GameMode mode);

    // Season pass.
    void InitTenPass();
    void UpdatePassTime(bool needClear);
    void AddTenPassExp(int exp);
    bool ShowCurrentLevelMoon();
    // Index 30 stands for the next extra reward, the same on both tracks.
    PassRewardState GetTenPassState(int index, bool isPass) const;
    // None when the slot is not Unlocked.
    std::optional<std::vector<RewardInfo>> ClaimTenPassReward(int index, bool isPass);
    int GetPassExtraNum() const;
    int GetPassRewardCount() const;
    void SetTenPassGetPass();

    bool TenPassIsGetPass() const;
    void SetTenPassIsGetPass(bool value);
    int TenPassSeason() const;
    void SetTenPassSeason(int value);
    platform::DateTime TenPassEndTime() const { return m_TenPassEndTime; }
    void SetTenPassEndTime(const platform::DateTime& value);
    int TenPassCurrentLevel() const;
    void SetTenPassCurrentLevel(int value);
    int TenPassCurrentMoon() const;
    void SetTenPassCurrentMoon(int value);
    int TenPassCurrentExp() const;
    void SetTenPassCurrentExp(int value);
    bool TenPassCurrentIsStart() const;
    void SetTenPassCurrentIsStart(bool value);
    bool TenPassCurrentIsShowPass() const;
    void SetTenPassCurrentIsShowPass(bool value);
    int PassLevelCount() const;
    void SetPassLevelCount(int value);

    // The seven lessons of the guided tutorial, built afresh on every call.
    std::vector<GuideLevel> GetGuideStepList() const;

    std::vector<UpdateNumAction> m_UndoUpdateNumEvent;
    std::vector<UpdateNumAction> m_ShuffleUpdateNumEvent;
    std::vector<UpdateNumAction> m_SwapUpdateNumEvent;
    std::vector<UpdateNumAction> m_HintUpdateNumEvent;

protected:
    void OnInit() override;

private:
    std::vector<UpdateNumAction>* UpdateNumEventsOf(PropType propType);
    void CallUpdateNumEvent(PropType propType);
    void ChangePropNum(PropType propType, int delta);

    // The stored season end; an unreadable one is rebuilt while a season runs.
    platform::DateTime LoadTenPassEndTime();
    int FirstUnclaimedExtra() const;
    void RecordClaim(int index, bool isPassTrack);

    std::vector<int> m_TenPassGetPassReward;
    std::vector<int> m_TenPassGetFreeReward;
    platform::DateTime m_TenPassEndTime = platform::DateTime::Epoch();
};

} // namespace pairwell
