#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/core/WeakRef.h"
#include "platform/tween/Sequence.h"

#include <memory>
#include <string>

namespace pairwell {

namespace platform {
class GameObject;
class RectTransform;
class Text;
} // namespace platform

// The short message strip: slides down from above the top edge, stays a moment, slides back
// and hides. A new message restarts it from the top.
class MessagePanel : public platform::ComponentBase<MessagePanel> {
public:
    MessagePanel() = default;
    MessagePanel(const MessagePanel& other);

    platform::WeakRef<platform::RectTransform> m_Content;
    platform::WeakRef<platform::Text> m_MessageText;
    std::shared_ptr<platform::Sequence> m_Sequence;

    void Show(const std::string& message);
    void Hide();

    // Anchored heights of the strip's top edge below the screen's top edge.
    static constexpr float HiddenY = 300.0f;
    static constexpr float ShownY = -20.0f;
    static constexpr float StayTime = 2.3f;

    // The strip laid out in 1080 x 1920 units: a rounded dark bar with white centred text.
    static platform::GameObject* Build(platform::GameObject* parent);
    static void RegisterTemplate(const std::string& path);

protected:
    void OnCloned(const platform::CloneMap& map) override;

private:
    void StopSequence();
};

} // namespace pairwell
