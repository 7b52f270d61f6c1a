#include "analytics/GDPRConsent.h"

#include "ads/AdsWrapper.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/WebRequest.h"
#include "data/GameDefine.h"
#include "data/PlayerPrefsUtil.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/resources/JsonValue.h"
#include "shell/Scene.h"
#include "shell/UIManager.h"

#include <algorithm>
#include <cctype>

namespace pairwell {

namespace {

using platform::Log;

std::string& Url()
{
    static std::string url;
    return url;
}

bool StartsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The host of an http URL: up to the first "/", "?" or "#", without user info and port.
std::string HostOf(std::string_view rest)
{
    rest = rest.substr(0, std::min(rest.find_first_of("/?#"), rest.size()));
    if (const auto at = rest.rfind('@'); at != std::string_view::npos)
        rest.remove_prefix(at + 1);
    if (StartsWith(rest, "["))
        return Lower(rest.substr(0, std::min(rest.find(']') + 1, rest.size())));
    return Lower(rest.substr(0, std::min(rest.find(':'), rest.size())));
}

// 127.x.y.z written as four numbers, so "127.0.0.1.example.com" is not one.
bool IsLoopbackIPv4(const std::string& host)
{
    int parts = 0;
    std::size_t start = 0;
    while (start <= host.size()) {
        const std::size_t end = std::min(host.find('.', start), host.size());
        const std::string_view part = std::string_view(host).substr(start, end - start);
        if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), [](char c) {
                return c >= '0' && c <= '9';
            }) || std::stoi(std::string(part)) > 255)
            return false;
        ++parts;
        start = end + 1;
    }
    return parts == 4 && StartsWith(host, "127.");
}

bool IsLoopbackHost(const std::string& host)
{
    return host == "localhost" || host == "[::1]" || IsLoopbackIPv4(host);
}

const char* FlagText(bool flag) { return flag ? "True" : "False"; }

} // namespace

GDPRConsent::GDPRConsent() = default;
GDPRConsent::~GDPRConsent() = default;

void GDPRConsent::SetConfigurationUrl(std::string url)
{
    Url() = std::move(url);
}

const std::string& GDPRConsent::ConfigurationUrl()
{
    return Url();
}

bool GDPRConsent::IsAllowedUrl(std::string_view url)
{
    const std::string lower = Lower(url.substr(0, 8));
    if (StartsWith(lower, "https://"))
        return url.size() > 8;
    if (!StartsWith(lower, "http://"))
        return false;
    return IsLoopbackHost(HostOf(url.substr(7)));
}

std::optional<bool> GDPRConsent::NeedsChoice(std::string_view answer)
{
    const auto json = platform::JsonValue::Parse(answer);
    if (!json || !json->IsObject())
        return std::nullopt;
    const platform::JsonValue flag = (*json)[AnswerField];
    if (flag.IsBool())
        return flag.AsBool();
    if (!flag.IsString())
        return false;
    const std::string text = flag.AsString();
    const std::size_t first = text.find_first_not_of(" \t\r\n\f\v");
    return first != std::string::npos && text.compare(first, 4, "true") == 0;
}

bool GDPRConsent::ConsentState() const
{
    return PlayerPrefsUtil::GetInt(GameDefine::GdprKey, 0) == 1;
}

void GDPRConsent::SetConsentState(bool consent)
{
    PlayerPrefsUtil::SetInt(GameDefine::GdprKey, consent ? 1 : 0);
    if (OnConsentChanged)
        OnConsentChanged(consent);
}

bool GDPRConsent::HasChosen() const
{
    return PlayerPrefsUtil::Exists(GameDefine::GdprKey);
}

bool GDPRConsent::IsGDPRUnknow() const
{
    return PlayerPrefsUtil::GetInt(GameDefine::GDPRUnknowStateKey, 1) == 1;
}

void GDPRConsent::SetIsGDPRUnknow(bool unknown)
{
    PlayerPrefsUtil::SetInt(GameDefine::GDPRUnknowStateKey, unknown ? 1 : 0);
}

void GDPRConsent::RegistConsentChangeCallback(std::function<void(bool)> callback)
{
    OnConsentChanged = std::move(callback);
}

bool GDPRConsent::AdConsent() const
{
    if (HasChosen())
        return ConsentState();
    return !IsGDPRUnknow() && PlayerPrefsUtil::GetInt(ChoiceNeededKey, 1) == 0;
}

bool GDPRConsent::IsChoicePending() const
{
    return !IsGDPRUnknow() && PlayerPrefsUtil::GetInt(ChoiceNeededKey, 1) == 1 && !HasChosen();
}

bool GDPRConsent::IsRequesting() const
{
    return m_Request && m_Request->IsRunning();
}

void GDPRConsent::Request()
{
    if (!IsGDPRUnknow() || IsRequesting())
        return;
    const std::string& url = ConfigurationUrl();
    if (url.empty()) {
        Log::Warning("GDPRConsent: no consent-configuration address is set; the region check is not asked");
        return;
    }
    if (!IsAllowedUrl(url)) {
        Log::Error("GDPRConsent: the consent-configuration address {} is refused: it must be https, or http on a "
                   "loopback address",
                   url);
        return;
    }
    // The old request is kept until here: its callbacks may be what runs this.
    m_Request = std::make_unique<WebRequest>(
        url, [this](const std::string& answer) { OnAnswer(answer); },
        [this](const std::string& answer) { OnFailure(answer); });
    m_Request->Start();
}

void GDPRConsent::OnAnswer(const std::string& answer)
{
    Log::Info("GDPR response {}", answer);
    const std::optional<bool> needed = NeedsChoice(answer);
    if (!needed) {
        Log::Warning("GDPRConsent: the answer is no JSON object; the region check is asked again at a later start");
        AnalyticsManager::Instance().SendEvent(AnalyticsEvents::GDPRRequestFail);
        return;
    }
    PlayerPrefsUtil::SetInt(ChoiceNeededKey, *needed ? 1 : 0);
    SetIsGDPRUnknow(false);
    if (AdsWrapper* ads = AdsWrapper::Instance())
        ads->OnConsentUpdate(AdConsent());
    if (*needed && platform::SceneManager::activeSceneName() == SceneName(Scene::Home))
        OpenDialog();
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::GDPRRequestSuccess, FlagText(*needed));
}

void GDPRConsent::OnFailure(const std::string& answer)
{
    Log::Info("GDPR response {}", answer);
    Log::Warning("GDPRConsent: the region check failed; it is asked again at a later start");
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::GDPRRequestFail);
}

void GDPRConsent::OnHomeEntry()
{
    if (AdsWrapper* ads = AdsWrapper::Instance())
        ads->OnConsentUpdate(AdConsent());
    Request();
    if (IsChoicePending())
        OpenDialog();
}

void GDPRConsent::OpenDialog()
{
    UIManager& windows = UIManager::Instance();
    if (windows.GetUI(DialogName) == nullptr)
        windows.ShowUI(DialogName);
}

} // namespace pairwell
