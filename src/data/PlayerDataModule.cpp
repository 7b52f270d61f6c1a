/*
 * Keeps the player's props, settings, flags and per-mode statistics in the preference store,
 * holding no copy of these values in memory. A prop kind is looked up in one table that gives its
 * key, its starting count and its analytics name. Spending or granting a prop writes the new count
 * first, then runs the listeners registered for that kind and reports to analytics. The listener
 * lists belong to the module, while the music handler lives in a function-local static that both
 * the setter and the music switch reach. Statistics build their key from a format and a mode, and
 * totals go through a read, add and write.
 */
#include "data/PlayerDataModule.h"

#include "analytics/AnalyticsManager.h"
#include "data/GameDefine.h"
#include "data/PlayerPrefsUtil.h"
#include "data/SaturatingInt.h"

#include <algorithm>

namespace pairwell {

namespace {

// Ties a prop kind to its stored key and to the count reported while that key has no value.
struct PropEntry {
    const char* key;
    int defaultNum;
    // The name analytics knows the prop by.
    const char* currency;
};

const PropEntry* PropEntryOf(PropType propType)
{
    // The enum value is the row index, so the rows must stay in PropType's order: Swap is 2 and
    // lands on the "Change" row. Moving a row or renumbering the enum would hand one prop the
    // count of another.
    static const PropEntry entries[] = {
        {GameDefine::PropRollbackNumKey, 3, "Rollback"},
        {GameDefine::PropShuffleNumKey, 2, "Shuffle"},
        {GameDefine::PropChangeNumKey, 2, "Change"},
        {GameDefine::PropHintNumKey, 3, "Hint"},
    };
    // A negative value wraps to a huge size_t, so one upper-bound test rejects both ends: -1 and 4
    // each give null.
    const auto index = static_cast<std::size_t>(propType);
    return index < std::size(entries) ? &entries[index] : nullptr;
}

const char* CurrencyOf(PropType propType)
{
    // An unknown kind gives empty text instead of null, so the result can be turned into a string
    // without a check.
    const PropEntry* entry = PropEntryOf(propType);
    return entry != nullptr ? entry->currency : "";
}

std::function<void(bool)>& MusicSwitchHandler()
{
    // Created on the first call and returned by reference, so a handler can be set before the
    // module itself exists. Assigning through the reference changes the handler SetMusicState
    // calls.
    static std::function<void(bool)> handler;
    return handler;
}

int GetModeInt(const char* keyFormat, GameMode mode)
{
    // A mode without a stored value reads as 0, which cannot be told from a stored 0.
    return PlayerPrefsUtil::GetInt(GameDefine::ModeKey(keyFormat, mode), 0);
}

void SetModeInt(const char* keyFormat, GameMode mode, int value)
{
    PlayerPrefsUtil::SetInt(GameDefine::ModeKey(keyFormat, mode), value);
}

void AddModeInt(const char* keyFormat, GameMode mode, int addValue)
{
    // A total can grow for as long as the profile lives, and plain int addition is undefined on
    // overflow, hence the helper for the sum.
    SetModeInt(keyFormat, mode, SaturatingInt::Add(GetModeInt(keyFormat, mode), addValue));
}

} // namespace

void PlayerDataModule::OnInit()
{
    InitTenPass();
}

int PlayerDataModule::UndoNum() const { return GetPropNum(PropType::Undo); }
// The four setters write an absolute count under the same key the getter reads. Unlike UseProp and
// AddProp they tell neither the listeners nor analytics.
void PlayerDataModule::SetUndoNum(int value) { PlayerPrefsUtil::SetInt(GameDefine::PropRollbackNumKey, value); }
int PlayerDataModule::ShuffleNum() const { return GetPropNum(PropType::Shuffle); }
void PlayerDataModule::SetShuffleNum(int value) { PlayerPrefsUtil::SetInt(GameDefine::PropShuffleNumKey, value); }
int PlayerDataModule::SwapNum() const { return GetPropNum(PropType::Swap); }
void PlayerDataModule::SetSwapNum(int value) { PlayerPrefsUtil::SetInt(GameDefine::PropChangeNumKey, value); }
int PlayerDataModule::HintNum() const { return GetPropNum(PropType::Hint); }
void PlayerDataModule::SetHintNum(int value) { PlayerPrefsUtil::SetInt(GameDefine::PropHintNumKey, value); }

int PlayerDataModule::GetPropNum(PropType propType) const
{
    const PropEntry* entry = PropEntryOf(propType);
    // The default is handed out but not stored: a fresh profile reads 3 hints until the first
    // write.
    return entry != nullptr ? PlayerPrefsUtil::GetInt(entry->key, entry->defaultNum) : 0;
}

void PlayerDataModule::ChangePropNum(PropType propType, int delta)
{
    // Starts from GetPropNum so the default counts too: the first undo spent on a fresh profile
    // stores 3 - 1 = 2. An unknown kind writes nothing.
    if (const PropEntry* entry = PropEntryOf(propType))
        PlayerPrefsUtil::SetInt(entry->key, SaturatingInt::Add(GetPropNum(propType), delta));
}

void PlayerDataModule::UseProp(PropType propType, ResourceType type, const std::string& place)
{
    // The count is written before the listeners run, so a listener that reads it back gets the new
    // number. Spending at 0 stores -1.
    ChangePropNum(propType, -1);
    CallUpdateNumEvent(propType);
    AnalyticsManager::Instance().SpendVirturalCurrency(CurrencyOf(propType), 1, ToString(type), place);
}

void PlayerDataModule::AddProp(PropType propType, int addNum, ResourceType type, AnalyticPropCart place,
                               bool isUpdateNum)
{
    // Leaves before the write, so a grant of zero or less cannot take props away and analytics
    // records no earning.
    if (addNum <= 0)
        return;
    ChangePropNum(propType, addNum);
    // With isUpdateNum false the count is still stored and reported, but listeners hear nothing
    // until a later change of the same prop announces itself.
    if (isUpdateNum)
        CallUpdateNumEvent(propType);
    AnalyticsManager::Instance().EarnVirturalCurrency(CurrencyOf(propType), addNum, ToString(type), ToString(place));
}

// Points at the member list itself, so callers edit the live list; null for an unknown kind.
std::vector<UpdateNumAction>* PlayerDataModule::UpdateNumEventsOf(PropType propType)
{
    switch (propType) {
    case PropType::Undo: return &m_UndoUpdateNumEvent;
    case PropType::Shuffle: return &m_ShuffleUpdateNumEvent;
    case PropType::Swap: return &m_SwapUpdateNumEvent;
    case PropType::Hint: return &m_HintUpdateNumEvent;
    }
    return nullptr;
}

void PlayerDataModule::AddUpdateNumEvent(PropType propType, const UpdateNumAction& action, bool isAdd)
{
    std::vector<UpdateNumAction>* listeners = UpdateNumEventsOf(propType);
    if (listeners == nullptr)
        return;
    if (isAdd) {
        // Duplicates are kept: an action added twice runs twice per change, and one removal takes
        // off one of them.
        listeners->push_back(action);
        return;
    }
    // Equal means the same target and handler; the owner alone may hold several listeners.
    auto same = std::find(listeners->begin(), listeners->end(), action);
    if (same != listeners->end())
        listeners->erase(same);
}

void PlayerDataModule::CallUpdateNumEvent(PropType propType)
{
    std::vector<UpdateNumAction>* listeners = UpdateNumEventsOf(propType);
    if (listeners == nullptr)
        return;
    // A copy: a listener may add or remove listeners while it runs.
    const std::vector<UpdateNumAction> current = *listeners;
    // The round follows the copy: a listener removed by an earlier one still runs this time, so
    // what it refers to must outlive the round. One added meanwhile waits for the next change.
    for (const UpdateNumAction& listener : current) {
        if (listener.m_Action)
            listener.m_Action();
    }
}

bool PlayerDataModule::MusicState() const { return PlayerPrefsUtil::GetBool(GameDefine::MusicStateKey, true); }

void PlayerDataModule::SetMusicState(bool value)
{
    // Stored first, so a handler that asks MusicState gets the new value. Until a handler is set,
    // the switch is just remembered.
    PlayerPrefsUtil::SetBool(GameDefine::MusicStateKey, value);
    if (MusicSwitchHandler())
        MusicSwitchHandler()(value);
}

void PlayerDataModule::SetMusicSwitchHandler(std::function<void(bool)> handler)
{
    // Replaces the previous handler; an empty function detaches it.
    MusicSwitchHandler() = std::move(handler);
}

// Sound and drag count as on until the player turns them off, and writing them triggers no
// handler.
bool PlayerDataModule::SoundState() const { return PlayerPrefsUtil::GetBool(GameDefine::SoundStateKey, true); }
void PlayerDataModule::SetSoundState(bool value) { PlayerPrefsUtil::SetBool(GameDefine::SoundStateKey, value); }
bool PlayerDataModule::DragState() const { return PlayerPrefsUtil::GetBool(GameDefine::DragStateKey, true); }
void PlayerDataModule::SetDragState(bool value) { PlayerPrefsUtil::SetBool(GameDefine::DragStateKey, value); }

bool PlayerDataModule::IsSubscribed() const { return PlayerPrefsUtil::GetBool(GameDefine::IsSubscribedKey, false); }
void PlayerDataModule::SetIsSubscribed(bool value) { PlayerPrefsUtil::SetBool(GameDefine::IsSubscribedKey, value); }
bool PlayerDataModule::IsIAPUser() const { return PlayerPrefsUtil::GetBool(GameDefine::IsIAPUserKey, false); }
void PlayerDataModule::SetIsIAPUser(bool value) { PlayerPrefsUtil::SetBool(GameDefine::IsIAPUserKey, value); }

bool PlayerDataModule::QualityAdRevenueUser() const
{
    return PlayerPrefsUtil::GetBool(GameDefine::QualityAdRevenueUserKey, false);
}

void PlayerDataModule::SetQualityAdRevenueUser(bool value)
{
    PlayerPrefsUtil::SetBool(GameDefine::QualityAdRevenueUserKey, value);
}

int PlayerDataModule::UserLevel() const { return PlayerPrefsUtil::GetInt(GameDefine::UserLevelKey, 0); }
void PlayerDataModule::SetUserLevel(int value) { PlayerPrefsUtil::SetInt(GameDefine::UserLevelKey, value); }

int PlayerDataModule::GetTotalScore(GameMode mode) const { return GetModeInt(GameDefine::TotalScoreKey, mode); }
int PlayerDataModule::GetHighestScore(GameMode mode) const { return GetModeInt(GameDefine::HighestScoreKey, mode); }
// 0 also means no time recorded yet, so a comparison for a new record has to treat 0 apart, or no
// time could beat it.
int PlayerDataModule::GetFastestTime(GameMode mode) const { return GetModeInt(GameDefine::FastestTimeKey, mode); }
int PlayerDataModule::GetModeDoneNum(GameMode mode) const { return GetModeInt(GameDefine::ModeDoneNumKey, mode); }
int PlayerDataModule::GetTotalPairNum(GameMode mode) const { return GetModeInt(GameDefine::TotalPairNumKey, mode); }
int PlayerDataModule::GetTotalTime(GameMode mode) const { return GetModeInt(GameDefine::TotalTimeKey, mode); }

void PlayerDataModule::AddTotalScore(GameMode mode, int addScore) { AddModeInt(GameDefine::TotalScoreKey, mode, addScore); }
// Highest score and fastest time are overwritten without a comparison; the caller decides whether
// the value is a record.
void PlayerDataModule::SetHighestScore(GameMode mode, int value) { SetModeInt(GameDefine::HighestScoreKey, mode, value); }
void PlayerDataModule::SetFastestTime(GameMode mode, int value) { SetModeInt(GameDefine::FastestTimeKey, mode, value); }
void PlayerDataModule::AddModeDoneNum(GameMode mode) { AddModeInt(GameDefine::ModeDoneNumKey, mode, 1); }
void PlayerDataModule::AddTotalPairNum(GameMode mode) { AddModeInt(GameDefine::TotalPairNumKey, mode, 1); }
// Adds one per call, so the total's unit is the interval at which the caller calls.
void PlayerDataModule::AddTotalTime(GameMode mode) { AddModeInt(GameDefine::TotalTimeKey, mode, 1); }

} // namespace pairwell
