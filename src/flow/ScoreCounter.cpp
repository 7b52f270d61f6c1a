#include "flow/ScoreCounter.h"

#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "shell/BGCanvas.h"

#include <charconv>
#include <string>

namespace pairwell {

int ScoreCounter::Shown(const platform::Text* text)
{
    if (text == nullptr)
        return 0;
    int value = 0;
    const std::string& shown = text->text();
    std::from_chars(shown.data(), shown.data() + shown.size(), value);
    return value;
}

std::shared_ptr<platform::Sequence> ScoreCounter::Start(platform::Text* text, int from, int to, float popScale,
                                                        std::function<void()> onEnd)
{
    platform::TweenManager::Kill(Id);
    if (BGCanvas* background = BGCanvas::Instance())
        background->DOScore(to, HueTime);
    if (text == nullptr) {
        if (onEnd)
            onEnd();
        return nullptr;
    }
    auto sequence = platform::Sequence::Create();
    sequence->SetId(Id);
    sequence->SetLink(text);
    sequence->Append(platform::DOScale(text->transform(), popScale, PopTime)->SetEase(platform::Ease::InQuad));
    sequence->Append(platform::DOScale(text->transform(), 1.0f, PopTime)->SetEase(platform::Ease::InBack));
    sequence->Insert(0.0f, platform::UiTweens::DOCounter(text, from, to, CountTime));
    sequence->OnComplete([text, to, onEnd = std::move(onEnd)] {
        text->SetText(std::to_string(to));
        if (onEnd)
            onEnd();
    });
    return sequence;
}

} // namespace pairwell
