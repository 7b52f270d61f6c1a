/*
 * Stacks a tutorial's message and board into one column, measured as drops from the top edge, and
 * shrinks only the board when the room is short.
 */
#include "tutorial/GuideLayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ScreenAdapter.h"

#include <algorithm>

namespace pairwell {

void GuideLayout::PlaceLesson(platform::RectTransform* message, platform::RectTransform* board, float roomTop,
                              float roomBottom)
{
    if (message == nullptr || board == nullptr)
        return;
    const float height = ScreenAdapter::LayerSize(board->gameObject()).y;
    const float room = height - roomTop - roomBottom - 2.0f * Gap;
    const float messageHeight = message->sizeDelta().y;
    const float boardHeight = board->sizeDelta().y;
    // With room 1000, message 100 and board 1200 this gives (1000 - 100 - 24) / 1200 = 0.73; the
    // cap of 1 keeps a small board from growing.
    const float scale = boardHeight > 0.0f ? std::clamp((room - messageHeight - Gap) / boardHeight, 0.1f, 1.0f) : 1.0f;
    const float column = messageHeight + Gap + boardHeight * scale;
    // A column still too tall at the 0.1 floor starts at the top and overruns below.
    const float top = roomTop + Gap + std::max(0.0f, room - column) / 2.0f;

    message->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    message->SetPivot({0.5f, 1.0f});
    message->SetAnchoredPosition({0.0f, -top});
    // The text stands on the board's edge however many lines it has.
    if (auto* text = message->gameObject()->GetComponent<platform::Text>())
        text->alignment = platform::TextAnchor::LowerCenter;

    board->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    board->SetPivot({0.5f, 1.0f});
    board->SetAnchoredPosition({0.0f, -(top + messageHeight + Gap)});
    // The top pivot keeps the gap to the message unchanged by the scale.
    board->SetLocalScale({scale, scale, 1.0f});
}

} // namespace pairwell
