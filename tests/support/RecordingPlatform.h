#pragma once

#include "analytics/FacebookMilestonePlatform.h"
#include "platform/core/ComponentBase.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace pairwell::analytics_test {

// Writes every call it gets as "<service> <call> <arguments>"; can be told to fail one call.
class RecordingPlatform : public platform::ComponentBase<RecordingPlatform, FacebookMilestonePlatform> {
public:
    std::string m_Service;
    std::vector<std::string>* m_Journal = nullptr;
    std::string m_FailOn;

    void Init() override { Note("Init", ""); }
    void Destory() override { Note("Destory", ""); }
    void SetUserId(const std::string& userId) override { Note("SetUserId", userId); }
    void SendEvent(AnalyticsEvents eventType) override { Note("SendEvent", ToString(eventType)); }
    void SendEvent(AnalyticsEvents eventType, const AnalyticsParameters& parameters) override
    {
        Note("SendEvent", ToString(eventType) + Text(parameters));
    }
    void SendEvent(const std::string& eventType, const AnalyticsParameters& parameters) override
    {
        Note("SendEventByName", eventType + Text(parameters));
    }
    void SendIAPLevelEvent(AnalyticsEvents eventType) override { Note("SendIAPLevelEvent", ToString(eventType)); }
    void SendOneDayRetain() override { Note("SendOneDayRetain", ""); }
    void UserProperty(const std::string& name, const std::string& value) override
    {
        Note("UserProperty", name + "=" + value);
    }
    void ProgressionEvent(AnalyticStatus name, const std::string& step1, const std::string& step2,
                          const std::string& step3, int score) override
    {
        Note("ProgressionEvent", fmt::format("{}|{}|{}|{}|{}", ToString(name), step1, step2, step3, score));
    }
    void EarnVirturalCurrency(const std::string& currency, int value, const std::string& type,
                              const std::string& cart) override
    {
        Note("EarnVirturalCurrency", fmt::format("{}|{}|{}|{}", currency, value, type, cart));
    }
    void SpendVirturalCurrency(const std::string& currency, int value, const std::string& type,
                               const std::string& cart) override
    {
        Note("SpendVirturalCurrency", fmt::format("{}|{}|{}|{}", currency, value, type, cart));
    }
    void Purchase(const std::string& transactionId, const std::string& productId, const std::string& productName,
                  float price, const std::string& cart) override
    {
        Note("Purchase", fmt::format("{}|{}|{}|{}|{}", transactionId, productId, productName, price, cart));
    }
    void SendAchievedLevelEvent() override { Note("SendAchievedLevelEvent", ""); }
    void SendAchievedPlaytimeEvent() override { Note("SendAchievedPlaytimeEvent", ""); }
    void SendDailyRewardVideoEvent() override { Note("SendDailyRewardVideoEvent", ""); }
    void SendDailyInterstitialEvent() override { Note("SendDailyInterstitialEvent", ""); }
    void SendSevenDayOpenEvent() override { Note("SendSevenDayOpenEvent", ""); }
    void SendtCPAEvent(int topIndex) override { Note("SendtCPAEvent", std::to_string(topIndex)); }
    void SendRemoveAdEvent() override { Note("SendRemoveAdEvent", ""); }
    void SendTotalPurchase5Event() override { Note("SendTotalPurchase5Event", ""); }
    void SendTotalPurchase10Event() override { Note("SendTotalPurchase10Event", ""); }
    void SendPurchaseTop50Event() override { Note("SendPurchaseTop50Event", ""); }
    void SendPurchaseTop30Event() override { Note("SendPurchaseTop30Event", ""); }
    void SendHint3Event() override { Note("SendHint3Event", ""); }

private:
    static std::string Text(const AnalyticsParameters& parameters)
    {
        std::string text;
        for (const auto& [key, value] : parameters)
            text += fmt::format(" {}={}", key, AnalyticsValueText(value).value_or("<none>"));
        return text;
    }
    void Note(const std::string& call, const std::string& arguments)
    {
        if (call == m_FailOn)
            throw std::runtime_error(m_Service + " refused " + call);
        m_Journal->push_back(m_Service + " " + call + (arguments.empty() ? "" : " " + arguments));
    }
};

} // namespace pairwell::analytics_test
