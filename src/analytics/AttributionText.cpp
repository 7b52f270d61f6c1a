/*
 * Turns an attribution text into a map of named fields and a campaign prefix. Read takes the
 * prefix from the raw text first, whatever its format, then fills the map from a JSON object's
 * keys or, failing that, with a single "network" field from LabelNetwork. Lookups by name see that
 * map only.
 */
#include "analytics/AttributionText.h"

#include "platform/resources/JsonValue.h"

#include <array>
#include <utility>

namespace pairwell {

namespace {

// Table order decides when a text names several networks: "Facebook, Snapchat" gives Snapchat,
// which stands earlier here.
constexpr std::array<const char*, 19> NetworkLabels = {
    "UnityAds - Android", "AdColony - Android",   "Applovin - Android",          "Google Adwords",
    "TapJoy - Android",   "ironSource - Android", "TikTok For Business- Android", "Snapchat",
    "Facebook",           "Instagram",            "Restricted",                   "BIGO Ads - Android",
    "UnityAds - iOS",     "AdColony - iOS",       "Applovin - iOS",               "TapJoy - iOS",
    "ironSource - iOS",   "TikTok For Business- iOS", "BIGO Ads - iOS"};

// These labels carry no platform suffix, so "Applovin - iOS" and "Applovin - Android" both give
// "Applovin-".
constexpr std::array<std::pair<const char*, const char*>, 12> NetworkPrefixes = {{
    {"UnityAds", "Unity-"},
    {"AdColony", "AdColony-"},
    {"Applovin", "Applovin-"},
    {"Google Adwords", "Google-"},
    {"TapJoy", "TapJoy-"},
    {"ironSource", "IronSource-"},
    {"TikTok For Business", "TikTok-"},
    {"Snapchat", "FB-"},
    {"Facebook", "FB-"},
    {"Instagram", "FB-"},
    {"Restricted", "FB-"},
    {"BIGO Ads", "BIGO-"},
}};

// Dump would keep the quotes round a string, so strings are taken directly; the number 7 becomes
// "7".
std::string TextOf(const platform::JsonValue& value)
{
    return value.IsString() ? value.AsString() : value.Dump();
}

} // namespace

AttributionText AttributionText::Read(std::string_view text)
{
    AttributionText read;
    read.m_Prefix = NetworkPrefix(text);
    const auto json = platform::JsonValue::Parse(text);
    // A JSON array or bare number parses too but has no named fields, so it is searched for a
    // label like plain text.
    if (json && json->IsObject()) {
        read.m_IsJson = true;
        for (const std::string& key : json->Keys())
            read.m_Fields.emplace(key, TextOf((*json)[key]));
    } else if (auto network = LabelNetwork(text)) {
        read.m_Fields.emplace("network", std::move(*network));
    }
    return read;
}

std::optional<std::string> AttributionText::Field(std::string_view name) const
{
    const auto it = m_Fields.find(name);
    if (it == m_Fields.end())
        return std::nullopt;
    return it->second;
}

std::optional<std::string> AttributionText::LabelNetwork(std::string_view text)
{
    for (const char* label : NetworkLabels)
        if (text.find(label) != std::string_view::npos)
            return std::string(label);
    return std::nullopt;
}

// The match is case-sensitive, so "facebook" gives an empty prefix.
std::string AttributionText::NetworkPrefix(std::string_view text)
{
    for (const auto& [label, prefix] : NetworkPrefixes)
        if (text.find(label) != std::string_view::npos)
            return prefix;
    return {};
}

} // namespace pairwell
