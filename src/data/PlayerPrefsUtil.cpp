/*
 * Turns typed values into stored preferences and back. Strings, ints and floats go straight to the
 * platform store; the other types become text through PrefsText or JSON and pass through GetString
 * and SetString. Reads do not fail towards the caller: a missing or unreadable value ends as a
 * default, an empty optional or a shorter list, and most unreadable texts leave a warning.
 */
#include "data/PlayerPrefsUtil.h"

#include "data/PrefsText.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace pairwell {

using platform::PlayerPrefs;

bool PlayerPrefsUtil::Exists(std::string_view key)
{
    return PlayerPrefs::HasKey(key);
}

void PlayerPrefsUtil::DeleteKey(std::string_view key)
{
    PlayerPrefs::DeleteKey(key);
}

void PlayerPrefsUtil::Clear()
{
    // Empties the whole store, so settings, prop counts, purchase flags and season claims go
    // together.
    PlayerPrefs::DeleteAll();
}

std::string PlayerPrefsUtil::GetString(std::string_view key, std::string_view defaultValue)
{
    return PlayerPrefs::GetString(key, defaultValue);
}

void PlayerPrefsUtil::SetString(std::string_view key, std::string_view value)
{
    PlayerPrefs::SetString(key, value);
}

int PlayerPrefsUtil::GetInt(std::string_view key, int defaultValue)
{
    return PlayerPrefs::GetInt(key, defaultValue);
}

void PlayerPrefsUtil::SetInt(std::string_view key, int value)
{
    PlayerPrefs::SetInt(key, value);
}

float PlayerPrefsUtil::GetFloat(std::string_view key, float defaultValue)
{
    return PlayerPrefs::GetFloat(key, defaultValue);
}

void PlayerPrefsUtil::SetFloat(std::string_view key, float value)
{
    PlayerPrefs::SetFloat(key, value);
}

bool PlayerPrefsUtil::GetBool(std::string_view key, bool defaultValue)
{
    // The default is turned into text so that a missing key goes through the same comparison. Any
    // stored text other than the true form reads as false, without a log line and even when the
    // default is true.
    return GetString(key, PrefsText::FormatBool(defaultValue)) == PrefsText::True;
}

void PlayerPrefsUtil::SetBool(std::string_view key, bool value)
{
    SetString(key, PrefsText::FormatBool(value));
}

double PlayerPrefsUtil::GetDecimal(std::string_view key, double defaultValue)
{
    // A missing key yields the default's own text, which parses again, so the warning below is
    // kept for stored text that is no number.
    std::string text = GetString(key, PrefsText::FormatDecimal(defaultValue));
    if (auto value = PrefsText::ParseDecimal(text))
        return *value;
    LogUnreadable(key, "decimal");
    return defaultValue;
}

void PlayerPrefsUtil::SetDecimal(std::string_view key, double value)
{
    SetString(key, PrefsText::FormatDecimal(value));
}

platform::DateTime PlayerPrefsUtil::GetDateTime(std::string_view key)
{
    return GetDateTime(key, platform::DateTime::Epoch());
}

platform::DateTime PlayerPrefsUtil::GetDateTime(std::string_view key, const platform::DateTime& defaultValue)
{
    // Missing and unreadable both end at the default; TryGetDateTime logs just the second.
    return TryGetDateTime(key).value_or(defaultValue);
}

std::optional<platform::DateTime> PlayerPrefsUtil::TryGetDateTime(std::string_view key)
{
    // Tested first so that a key not written yet is not reported as unreadable.
    if (!Exists(key))
        return std::nullopt;
    auto value = PrefsText::ParseDateTime(GetString(key));
    if (!value)
        LogUnreadable(key, "date-time");
    return value;
}

void PlayerPrefsUtil::SetDateTime(std::string_view key)
{
    SetDateTime(key, platform::Clock::UtcNow());
}

void PlayerPrefsUtil::SetDateTime(std::string_view key, const platform::DateTime& value)
{
    SetString(key, PrefsText::FormatDateTime(value));
}

std::vector<std::string> PlayerPrefsUtil::GetStringList(std::string_view key)
{
    // Split drops empty pieces, so a missing key and a stored empty list both give an empty list.
    return PrefsText::Split(GetString(key), PrefsText::ListSeparator);
}

void PlayerPrefsUtil::SetStringList(std::string_view key, const std::vector<std::string>& list)
{
    // Items are not escaped, so they must be non-empty and free of commas: {"a,b", ""} reads back
    // as "a" and "b".
    SetString(key, PrefsText::JoinStrings(list));
}

std::vector<int> PlayerPrefsUtil::GetIntList(std::string_view key)
{
    // One bad piece must not cost the others: claimed rewards would become claimable again.
    std::size_t unreadable = 0;
    // "3,x,7" gives 3 and 7 with one unreadable piece counted.
    std::vector<int> list = PrefsText::ParseIntList(GetString(key), &unreadable);
    if (unreadable > 0)
        platform::Log::Warning("PlayerPrefsUtil the value of \"{}\" holds {} pieces that are no integer; "
                               "keeping the {} others",
                               key, unreadable, list.size());
    return list;
}

void PlayerPrefsUtil::SetIntList(std::string_view key, const std::vector<int>& list)
{
    SetString(key, PrefsText::JoinInts(list));
}

void PlayerPrefsUtil::SetVector2(std::string_view key, float x, float y)
{
    SetString(key, PrefsText::FormatVector2(x, y));
}

platform::Vector2 PlayerPrefsUtil::GetVector2(std::string_view key)
{
    // Without a stored value the result is (0, 0), the same as a stored zero pair; Exists tells
    // them apart.
    if (!Exists(key))
        return {};
    std::string text = GetString(key);
    // Both halves must be numbers: "1.5_x" is logged below and gives (0, 0), not (1.5, 0).
    if (auto value = PrefsText::ParseVector2(text))
        return *value;
    // A single piece or three are a shape the game never writes; only bad numbers are news.
    if (PrefsText::Split(text, PrefsText::PairSeparator).size() == 2)
        LogUnreadable(key, "pair of floats");
    return {};
}

void PlayerPrefsUtil::LogUnreadable(std::string_view key, std::string_view form)
{
    // Names the key and the expected form but not the stored text, which stays in place until the
    // next write. The fallback itself is up to the caller.
    platform::Log::Warning("PlayerPrefsUtil the value of \"{}\" is not a readable {}; using the default", key, form);
}

} // namespace pairwell
