#pragma once

#include "engine/ui/text/text_layout.hpp"
#include "engine/ui/visual.hpp"

namespace engine {

/// Where something sits in a rectangle that is larger than it.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
/// The alignment as fractions of the spare room, from the left and from the top.
Vec2 AlignmentShares(Align align);

/// What a label does about a text that does not match its rectangle.
enum class TextFit { Shrink, Overflow, Height, Width };

/// A text, wrapped to its rectangle and rasterised at the size it has on the screen.
class Label final : public Visual {
public:
    static void Describe(Type<Label>& type);

    Label() { Solid = false; }

    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    /// The height of the letters' em square in canvas units, before any shrinking.
    float TextSize() const { return size_; }
    void SetTextSize(float size);
    /// The room that the text takes as it is now set, in canvas units.
    Vec2 Extent();
    /// Whether the text runs out of the rectangle: a word cut, or lines too wide or too many even at the smallest size
    /// that it may shrink to.
    bool RunsOut();

    void Arrange() override;
    void OnFieldsChanged() override;

private:
    void Paint(Painter& painter) override;
    const TextLayout& SetIn(Vec2 room, float density);
    void PaintGlyphs(Painter& painter, Vec2 topLeft, int outlinePixels, Color color) const;

    std::string text_;
    float size_ = 22;
    Align align_ = Align::Center;
    TextFit fit_ = TextFit::Shrink;
    bool wrap_ = true;
    bool bold_ = false;
    bool italic_ = false;
    float outline_ = 0;
    Color outlineColor_ = kBlack;
    /// How far the shadow drops.
    float shadow_ = 0;
    Color shadowColor_{0, 0, 0, 0.5f};

    std::optional<TextLayout> layout_;
    Vec2 layoutRoom_;
    float layoutDensity_ = 0;
};

}  // namespace engine
