// The season pass half of the player profile.
#include "data/PlayerDataModule.h"

#include "analytics/AnalyticsManager.h"
#include "data/GameDefine.h"
#include "data/PlayerPrefsUtil.h"
#include "data/SaturatingInt.h"
#include "pass/TenPassInfo.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "rules/PassQuery.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"

#include <algorithm>
#include <fmt/format.h>

namespace pairwell {

namespace {

bool Contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool IsLevelIndex(int index)
{
    return index >= 0 && index < TenPassInfo::LevelRowNum;
}

} // namespace

void PlayerDataModule::InitTenPass()
{
    m_TenPassGetPassReward = PlayerPrefsUtil::GetIntList(GameDefine::TenPassGetPassRewardKey);
    m_TenPassGetFreeReward = PlayerPrefsUtil::GetIntList(GameDefine::TenPassGetFreeRewardKey);
    m_TenPassEndTime = LoadTenPassEndTime();
    UpdatePassTime(false);
    // Straight from the store, so the rules never build or reach into the profile.
    PassQuery::SetProvider([] { return PlayerPrefsUtil::GetBool(GameDefine::TenPassIsGetPassKey, false); });
}

platform::DateTime PlayerDataModule::LoadTenPassEndTime()
{
    const char* key = GameDefine::TenPassEndDateKey;
    if (auto endTime = PlayerPrefsUtil::TryGetDateTime(key))
        return *endTime;
    if (!PlayerPrefsUtil::Exists(key) || TenPassSeason() < 1)
        return platform::DateTime::Epoch();
    // The start of a season is stored nowhere, so its end cannot be told again; the latest end
    // it can have keeps the pass, the level and the claims the player has in it.
    const platform::DateTime endTime = platform::Clock::Now().Date().AddDays(TenPassSeasonDays);
    platform::Log::Warning("PlayerDataModule the end date \"{}\" of season {} is unreadable; it now ends on {}",
                           PlayerPrefsUtil::GetString(key), TenPassSeason(), endTime.ToString());
    SetTenPassEndTime(endTime);
    return endTime;
}

void PlayerDataModule::UpdatePassTime(bool needClear)
{
    const platform::DateTime today = platform::Clock::Now().Date();
    if (!needClear && today < m_TenPassEndTime.Date()) {
        if (TenPassIsGetPass() && !TenPassCurrentIsShowPass())
            SetTenPassCurrentIsShowPass(true);
        return;
    }
    SetTenPassEndTime(today.AddDays(TenPassSeasonDays));
    m_TenPassGetPassReward.clear();
    m_TenPassGetFreeReward.clear();
    PlayerPrefsUtil::SetIntList(GameDefine::TenPassGetPassRewardKey, m_TenPassGetPassReward);
    PlayerPrefsUtil::SetIntList(GameDefine::TenPassGetFreeRewardKey, m_TenPassGetFreeReward);
    SetTenPassCurrentLevel(0);
    SetTenPassCurrentMoon(0);
    SetTenPassCurrentExp(0);
    SetTenPassIsGetPass(false);
    SetTenPassCurrentIsStart(false);
    SetTenPassCurrentIsShowPass(false);
    SetTenPassSeason(needClear ? 1 : SaturatingInt::Add(TenPassSeason(), 1));
}

void PlayerDataModule::AddTenPassExp(int exp)
{
    if (exp <= 0)
        return;
    UpdatePassTime(false);
    int total = SaturatingInt::Add(TenPassCurrentExp(), exp);
    // At most one level a call; a remainder of a whole level or more waits for the next one.
    if (total >= GameDefine::TenPassLevelUpExp) {
        total -= GameDefine::TenPassLevelUpExp;
        const int level = SaturatingInt::Add(TenPassCurrentLevel(), 1);
        SetTenPassCurrentLevel(level);
        SetUserLevel(SaturatingInt::Add(UserLevel(), 1));
        AnalyticsManager::Instance().SendEvent(AnalyticsEvents::TenPass_Level_Up, std::to_string(level));
    }
    SetTenPassCurrentExp(total);
}

bool PlayerDataModule::ShowCurrentLevelMoon()
{
    const int moon = TenPassCurrentMoon();
    const bool started = moon > 0 || TenPassCurrentExp() >= TenPassFirstMoonExp;
    if (!started || moon > TenPassMaxMoonIndex || moon > TenPassCurrentLevel())
        return false;
    SetTenPassCurrentMoon(moon + 1);
    return true;
}

int PlayerDataModule::FirstUnclaimedExtra() const
{
    int extra = TenPassFirstExtraIndex;
    while (Contains(m_TenPassGetFreeReward, extra))
        ++extra;
    return extra;
}

PassRewardState PlayerDataModule::GetTenPassState(int index, bool isPass) const
{
    if (index == TenPassInfo::ExtraRowIndex) {
        const int extra = FirstUnclaimedExtra();
        if (extra > TenPassLastExtraIndex)
            return PassRewardState::Awarded;
        if (TenPassCurrentLevel() >= extra)
            return PassRewardState::Unlocked;
        return extra == TenPassFirstExtraIndex ? PassRewardState::Locked : PassRewardState::Awarded;
    }
    if (!IsLevelIndex(index) || TenPassCurrentLevel() < index)
        return PassRewardState::Locked;
    if (isPass) {
        if (Contains(m_TenPassGetPassReward, index))
            return PassRewardState::Awarded;
        return TenPassIsGetPass() ? PassRewardState::Unlocked : PassRewardState::Locked;
    }
    return Contains(m_TenPassGetFreeReward, index) ? PassRewardState::Awarded : PassRewardState::Unlocked;
}

std::optional<std::vector<RewardInfo>> PlayerDataModule::ClaimTenPassReward(int index, bool isPass)
{
    if (GetTenPassState(index, isPass) != PassRewardState::Unlocked)
        return std::nullopt;
    const bool isExtra = index == TenPassInfo::ExtraRowIndex;
    const int claimedIndex = isExtra ? FirstUnclaimedExtra() : index;
    const TenPassInfo* row = TenPassInfo::GetPassInfo(index);
    std::vector<RewardInfo> items = TenPassInfo::GetRewardInfo(isPass ? row->m_PurchaseType : row->m_FreeType);
    for (const RewardInfo& item : items)
        AddProp(static_cast<PropType>(item.m_RewardType), item.m_Count, ResourceType::Reward, AnalyticPropCart::TenPass, true);
    RecordClaim(claimedIndex, isPass && !isExtra);
    return items;
}

void PlayerDataModule::RecordClaim(int index, bool isPassTrack)
{
    std::vector<int>& claimed = isPassTrack ? m_TenPassGetPassReward : m_TenPassGetFreeReward;
    claimed.push_back(index);
    PlayerPrefsUtil::SetIntList(isPassTrack ? GameDefine::TenPassGetPassRewardKey : GameDefine::TenPassGetFreeRewardKey,
                                claimed);
    const std::string text = isPassTrack ? fmt::format("Pass_{0}", index) : fmt::format("Free_{0}", index);
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::TenPass_GetReward, text);
}

int PlayerDataModule::GetPassExtraNum() const
{
    const int extraNum = TenPassLastExtraIndex - TenPassFirstExtraIndex + 1;
    return std::min(FirstUnclaimedExtra() - TenPassFirstExtraIndex, extraNum);
}

int PlayerDataModule::GetPassRewardCount() const
{
    return static_cast<int>(m_TenPassGetPassReward.size() + m_TenPassGetFreeReward.size());
}

void PlayerDataModule::SetTenPassGetPass()
{
    // A season that ended while the app stayed open is closed first, or its rollover would
    // take the pass just bought.
    UpdatePassTime(false);
    SetTenPassIsGetPass(true);
    EventManager::Instance().TriggerEvent(EventNames::TENPASS_REFRESH_PASSINFO);
}

bool PlayerDataModule::TenPassIsGetPass() const { return PlayerPrefsUtil::GetBool(GameDefine::TenPassIsGetPassKey, false); }
void PlayerDataModule::SetTenPassIsGetPass(bool value) { PlayerPrefsUtil::SetBool(GameDefine::TenPassIsGetPassKey, value); }
int PlayerDataModule::TenPassSeason() const { return PlayerPrefsUtil::GetInt(GameDefine::TenPassSeasonKey, 0); }
void PlayerDataModule::SetTenPassSeason(int value) { PlayerPrefsUtil::SetInt(GameDefine::TenPassSeasonKey, value); }

void PlayerDataModule::SetTenPassEndTime(const platform::DateTime& value)
{
    m_TenPassEndTime = value;
    PlayerPrefsUtil::SetDateTime(GameDefine::TenPassEndDateKey, value);
}

int PlayerDataModule::TenPassCurrentLevel() const { return PlayerPrefsUtil::GetInt(GameDefine::TenPassCurrentLevelKey, 0); }
void PlayerDataModule::SetTenPassCurrentLevel(int value) { PlayerPrefsUtil::SetInt(GameDefine::TenPassCurrentLevelKey, value); }
int PlayerDataModule::TenPassCurrentMoon() const { return PlayerPrefsUtil::GetInt(GameDefine::TenPassCurrentMoonKey, 0); }
void PlayerDataModule::SetTenPassCurrentMoon(int value) { PlayerPrefsUtil::SetInt(GameDefine::TenPassCurrentMoonKey, value); }
int PlayerDataModule::TenPassCurrentExp() const { return PlayerPrefsUtil::GetInt(GameDefine::TenPassCurrentExpKey, 0); }
void PlayerDataModule::SetTenPassCurrentExp(int value) { PlayerPrefsUtil::SetInt(GameDefine::TenPassCurrentExpKey, value); }

bool PlayerDataModule::TenPassCurrentIsStart() const
{
    return PlayerPrefsUtil::GetBool(GameDefine::TenPassCurrentIsStartKey, false);
}

void PlayerDataModule::SetTenPassCurrentIsStart(bool value)
{
    PlayerPrefsUtil::SetBool(GameDefine::TenPassCurrentIsStartKey, value);
}

bool PlayerDataModule::TenPassCurrentIsShowPass() const
{
    return PlayerPrefsUtil::GetBool(GameDefine::TenPassCurrentIsShowPassKey, false);
}

void PlayerDataModule::SetTenPassCurrentIsShowPass(bool value)
{
    PlayerPrefsUtil::SetBool(GameDefine::TenPassCurrentIsShowPassKey, value);
}

int PlayerDataModule::PassLevelCount() const { return PlayerPrefsUtil::GetInt(GameDefine::PassLevelKey, 0); }
void PlayerDataModule::SetPassLevelCount(int value) { PlayerPrefsUtil::SetInt(GameDefine::PassLevelKey, value); }

} // namespace pairwell
