/*
 * Breaks a text into lines no wider than a limit where it can, and gives each visible character
 * its place. Wrapping splits the text at newlines, then takes one line after another off each
 * paragraph: first its length is measured, then its letters are set with the same advances.
 */
#include "engine/ui/text/text_layout.hpp"

namespace engine {
namespace {

/// As shares of the em. The baseline centres capitals and Chinese characters in their line.
constexpr float kLineHeight = 1.25f;
constexpr float kBaseline = 0.99f;

constexpr std::u32string_view kNeverBeginsLine = U"，。、；：！？）》」』】”’…％,.;:!?)%";
constexpr std::u32string_view kNeverEndsLine = U"（《「『【“‘(";

// A space stays at the end of its line, so "a b" can break before the b but not before the space.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == U' ' || kNeverBeginsLine.find(after) != kNeverBeginsLine.npos) return false;
    if (kNeverEndsLine.find(before) != kNeverEndsLine.npos) return false;
    return before == U' ' || Fonts::IsChinese(before) || Fonts::IsChinese(after);
}

/// How many characters of a paragraph go on its first line.
std::size_t FirstLineLength(std::u32string_view text, float maxWidth, TextLayout& layout) {
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (index > 0 && MayBreakBetween(text[index - 1], text[index])) lastBreak = index;
        width += Fonts::Advance(text[index], layout.style);
        // The first character is taken even when too wide, or wrapping would never end. Spaces may
        // hang over the edge. With 10 pixels a character and room for 45, "ab cdef" overflows at
        // the d and goes back to the break before the c.
        if (width <= maxWidth || text[index] == U' ' || index == 0) continue;
        layout.cutWord |= lastBreak == 0;
        return lastBreak > 0 ? lastBreak : index;
    }
    return text.size();
}

TextLayout::Line SetLine(std::u32string_view text, FontStyle style) {
    TextLayout::Line line;
    float pen = 0;
    for (const char32_t code : text) {
        if (code < U' ') continue;
        if (code != U' ') line.letters.push_back({code, pen});
        pen += Fonts::Advance(code, style);
        // Spaces at the end do not widen the line.
        if (code != U' ') line.width = pen;
    }
    return line;
}

}  // namespace

TextLayout TextLayout::Wrap(std::u32string_view text, FontStyle style, float maxWidth) {
    TextLayout layout{style};
    // Reaching the size itself gives an empty text one line, and a text that ends in a newline an
    // empty last one.
    for (std::size_t start = 0; start <= text.size();) {
        std::u32string_view paragraph = text.substr(start, text.find(U'\n', start) - start);
        start += paragraph.size() + 1;
        do {
            const std::size_t length = FirstLineLength(paragraph, maxWidth, layout);
            layout.lines.push_back(SetLine(paragraph.substr(0, length), style));
            paragraph.remove_prefix(length);
        } while (!paragraph.empty());
    }
    return layout;
}

// Whole pixels: a size of 16 gives lines of 20 and a baseline at 16.
float TextLayout::LineHeight() const { return Round(style.pixels * kLineHeight); }

float TextLayout::Baseline() const { return Round(style.pixels * kBaseline); }

Vec2 TextLayout::Size() const {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return {width, LineHeight() * lines.size()};
}

}  // namespace engine
