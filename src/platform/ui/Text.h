#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/render/FontFace.h"
#include "platform/render/RectF.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

#include <string>
#include <vector>

namespace pairwell::platform {

// A text in the element's rectangle: font, size (layout units), colour, alignment, wrapping
// and rich-text markup (see RichText). Each piece of a line is a cached texture.
class Text : public ComponentBase<Text, Graphic> {
public:
    enum class HorizontalWrap { Wrap, Overflow };
    enum class VerticalWrap { Truncate, Overflow };

    // One drawn piece of a line, in layout units of the element's space.
    struct Segment {
        std::string text;
        FontFace face = FontFace::Regular;
        int px = 0;
        Color color;
        bool ownColor = false;
        RectF rect;
    };

    Text() = default;
    Text(const Text&) = default;

    const std::string& text() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }

    FontFace font = FontFace::Regular;
    float fontSize = 40.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
    VerticalWrap verticalOverflow = VerticalWrap::Overflow;
    float lineSpacing = 1.0f;
    bool supportRichText = true;

    void Draw(const UiDrawContext& context) const override;
    // Width without wrapping, height as wrapped in the current width.
    Vector2 PreferredSize() const override;
    float preferredWidth() const;
    float preferredHeight() const;

    // The pieces as laid out for a layer of pxPerUnit pixels a unit (tests read this).
    const std::vector<Segment>& Layout(float pxPerUnit) const;
    const std::vector<Segment>& Layout(float pxPerUnit, const RectF& rect) const;

private:
    struct LayoutKey {
        std::string text;
        FontFace font;
        float fontSize, lineSpacing, pxPerUnit;
        RectF rect;
        TextAnchor alignment;
        HorizontalWrap wrap;
        VerticalWrap vwrap;
        bool rich;
        bool operator==(const LayoutKey&) const = default;
    };
    void Rebuild(float pxPerUnit, float maxWidth) const;
    float CurrentPxPerUnit() const;

    std::string m_Text;
    mutable LayoutKey m_Key{};
    mutable bool m_HasLayout = false;
    mutable std::vector<Segment> m_Segments;
    mutable Vector2 m_LaidOutSize; // extent of the laid-out lines, layout units
};

} // namespace pairwell::platform
