#pragma once

#include "platform/net/MainThreadQueue.h"
#include "platform/sdk/AttributionService.h"
#include "platform/sdk/JsonLinesLog.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace pairwell::platform {

struct AttributionSettings {
    // The attribution text the install "came with"; empty for an install with none.
    std::string attribution;
};

// The attribution SDK simulated on the device: the configured text arrives in the Tasks phase
// of a later frame; events are recorded to "attribution.jsonl".
class SimulatedAttributionService : public AttributionService {
public:
    explicit SimulatedAttributionService(const std::filesystem::path& dataDir = {}, AttributionSettings settings = {});

    std::string GetAttribution() const override;
    void SetAttributionListener(std::function<void()> listener) override;
    void SendEvent(AttributionEventType type, const std::string& name, std::optional<double> price) override;
    void SendCustomEvent(const std::string& name, std::optional<double> price) override;

private:
    void Record(const char* call, const std::string& event, const std::string& name, std::optional<double> price);

    AttributionSettings m_Settings;
    JsonLinesLog m_Log;
    bool m_Arrived = false;
    std::function<void()> m_Listener;
    MainThreadQueue m_Queue;
};

} // namespace pairwell::platform
