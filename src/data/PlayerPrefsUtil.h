#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Vector2.h"
#include "platform/storage/JsonRecordReader.h"
#include "platform/storage/JsonRecordWriter.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pairwell {

// Typed helpers over the preference store: booleans as "1"/"0", lists joined by ",", pairs of
// floats as "x_y", date-times and decimals as invariant text, records as JSON. A stored text
// that cannot be read gives the documented default, with a log line; a list keeps the pieces
// that can be read.
class PlayerPrefsUtil {
public:
    static bool Exists(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void Clear();

    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);

    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);

    static double GetDecimal(std::string_view key, double defaultValue = 0.0);
    static void SetDecimal(std::string_view key, double value);

    // 1970-01-01 00:00:00 when the key is missing.
    static platform::DateTime GetDateTime(std::string_view key);
    static platform::DateTime GetDateTime(std::string_view key, const platform::DateTime& defaultValue);
    // Nothing when the key is missing or its text is no date-time (logged).
    static std::optional<platform::DateTime> TryGetDateTime(std::string_view key);
    // The current UTC date and time.
    static void SetDateTime(std::string_view key);
    static void SetDateTime(std::string_view key, const platform::DateTime& value);

    static std::vector<std::string> GetStringList(std::string_view key);
    static void SetStringList(std::string_view key, const std::vector<std::string>& list);
    static std::vector<int> GetIntList(std::string_view key);
    static void SetIntList(std::string_view key, const std::vector<int>& list);

    static void SetVector2(std::string_view key, float x, float y);
    // (0, 0) when missing or not exactly two numbers.
    static platform::Vector2 GetVector2(std::string_view key);

    // T lists its fields with VisitFields (see JsonRecordWriter.h).
    template <typename T>
    static void Set(std::string_view key, const T& record)
    {
        SetString(key, platform::JsonRecordWriter::Write(record));
    }
    template <typename T>
    static std::optional<T> Get(std::string_view key)
    {
        if (!Exists(key))
            return std::nullopt;
        auto record = platform::JsonRecordReader::Read<T>(GetString(key));
        if (!record)
            LogUnreadable(key, "record");
        return record;
    }

private:
    static void LogUnreadable(std::string_view key, std::string_view form);
};

} // namespace pairwell
