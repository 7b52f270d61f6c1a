#pragma once

#include "shell/Singleton.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pairwell {

class WebRequest;

// The player's ad consent. A region check asks the consent-configuration service once whether
// the player must choose; where the player must (or the check has not been answered yet), the
// ad SDK hears "no consent" until the player has chosen in GDPRDialog. The choice is kept and
// handed to the ads at every start.
class GDPRConsent : public Singleton<GDPRConsent> {
public:
    static constexpr const char* AnswerField = "is_request_in_eea_or_unknown";
    // 1 when the answered check said the player must choose, 0 when not.
    static constexpr const char* ChoiceNeededKey = "GDPRChoiceNeeded";
    static constexpr const char* DialogName = "GDPRDialog";

    // The consent-configuration address, a setting: https, or http on a loopback address.
    static void SetConfigurationUrl(std::string url);
    static const std::string& ConfigurationUrl();
    static bool IsAllowedUrl(std::string_view url);
    // Whether an answer says the player must choose; none for text that is no JSON object.
    static std::optional<bool> NeedsChoice(std::string_view answer);

    GDPRConsent();
    ~GDPRConsent() override;

    std::function<void(bool)> OnConsentChanged;

    // "gdpr" is 1. Nobody has consented before choosing.
    bool ConsentState() const;
    // Stores the choice and tells OnConsentChanged.
    void SetConsentState(bool consent);
    bool HasChosen() const;
    // "GDPRUnknowState" is 1: the region check has not been answered.
    bool IsGDPRUnknow() const;
    void SetIsGDPRUnknow(bool unknown);
    void RegistConsentChangeCallback(std::function<void(bool)> callback);

    // What the ad SDK is told: the player's choice; before one, consent only where the answered
    // check said no choice is needed.
    bool AdConsent() const;
    // The check said the player must choose and the player has not yet.
    bool IsChoicePending() const;

    // The region check; nothing once it has been answered or while it is asked.
    void Request();
    // Each home entry: the ads hear the consent, an unanswered check is asked, and a choice
    // still pending opens the consent window.
    void OnHomeEntry();
    bool IsRequesting() const;

protected:
    void OnInit() override {}

private:
    void OnAnswer(const std::string& answer);
    void OnFailure(const std::string& answer);
    static void OpenDialog();

    std::unique_ptr<WebRequest> m_Request;
};

} // namespace pairwell
