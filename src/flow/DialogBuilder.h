#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/GameObject.h"
#include "platform/render/FontFace.h"
#include "shell/UIType.h"

#include <string>

namespace pairwell {

namespace platform {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace platform

class ButtonTouchEffect;
class UIBase;

// The pieces the game's windows and result panels are built from, in the look of Theme: a
// dimmed screen, a rounded card with a soft shadow, texts, round icon buttons and wide action
// buttons (the accent one for the main action). Positions are anchored to the parent's centre.
class DialogBuilder {
public:
    using Vector2 = platform::Vector2;
    using Color = platform::Color;

    // A window of class T named name: a full-screen root over a dimmed screen, its card (the
    // animated content) centred; the back key closes it. A card too large for the screen
    // shrinks with its window to fit it, on every shape. Returns the window; its card is
    // window->m_Content.
    template <typename T>
    static T* MakeWindow(const char* name, platform::GameObject* parent, Vector2 cardSize,
                         PanelShowType showType = PanelShowType::Largen)
    {
        platform::GameObject* root = NewRoot(name, parent);
        T* window = root->AddComponent<T>();
        DressWindow(*window, showType, cardSize);
        return window;
    }
    // The card of a window made by MakeWindow.
    static platform::GameObject* CardOf(const UIBase& window);

    // A child filling its parent.
    static platform::RectTransform* Stretch(const char* name, platform::GameObject* parent);
    // A child of the given size, centred on position from the parent's centre.
    static platform::RectTransform* Place(const char* name, platform::GameObject* parent, Vector2 size,
                                          Vector2 position = {});
    // The dimmed screen; it takes the pointer, so nothing behind the window can be touched.
    static platform::Image* AddDim(platform::GameObject* parent);
    // The card and its shadow, centred; the card is what the window animates.
    static platform::RectTransform* AddCard(platform::GameObject* parent, Vector2 size, Vector2 position = {});
    static platform::Text* AddText(platform::GameObject* parent, const char* name, const std::string& text,
                                   platform::FontFace face, float size, Color color, Vector2 position, Vector2 box);
    static platform::Text* AddTitle(platform::GameObject* card, const std::string& text, float y);
    static platform::Image* AddIcon(platform::GameObject* parent, const char* name, char32_t glyph, float size,
                                    Vector2 position, Color color);
    // A wide pill with an icon and a label; accent marks the one main action of a window.
    static ButtonTouchEffect* AddActionButton(platform::GameObject* parent, const char* name, const std::string& label,
                                              char32_t glyph, float y, bool accent);
    // The centre of the action button rows below one at y.
    static float Below(float y, int rows = 1);
    // A round icon button in the card's top right corner.
    static ButtonTouchEffect* AddCloseButton(platform::GameObject* card);
    // A row of a result card: a label on the left, its value on the right. Returns the value.
    static platform::Text* AddStatRow(platform::GameObject* card, const char* name, const std::string& label, float y);

private:
    static platform::GameObject* NewRoot(const char* name, platform::GameObject* parent);
    static void DressWindow(UIBase& window, PanelShowType showType, Vector2 cardSize);
    static void FitToScreen(platform::GameObject* root, platform::Image* dim, Vector2 cardSize);
    static ButtonTouchEffect* MakeButton(platform::GameObject* object);
};

} // namespace pairwell
