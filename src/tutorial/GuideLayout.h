#pragma once

namespace pairwell {

namespace platform {
class RectTransform;
}

// The lesson of a tutorial scene as one column: its message right above its board, centred in
// the room between the top bar and the bottom bar. A board too tall for that room shrinks, so
// neither the message nor the bar ever covers a row.
class GuideLayout {
public:
    // Free space kept between the message and the board, and around the column.
    static constexpr float Gap = 24.0f;

    // roomTop: the drop from the top edge where the room starts (below the top bar and the
    // moon); roomBottom: the height above the lower edge where it ends (the bar's top).
    static void PlaceLesson(platform::RectTransform* message, platform::RectTransform* board, float roomTop,
                            float roomBottom);
};

} // namespace pairwell
