#pragma once

namespace pairwell {

namespace platform {
class GameObject;
} // namespace platform

// Lays out the shop panel in 1080 x 1920 units: the sky, a top bar hanging from the top edge
// with the back button and the title, and below it the scrolling list of rows.
class ShopPanelBuilder {
public:
    static platform::GameObject* Build(platform::GameObject* parent);
};

} // namespace pairwell
