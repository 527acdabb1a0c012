#pragma once

#include "engine/ui/text/fonts.hpp"

namespace engine {

/// A text broken into lines. Lengths are pixels.
struct TextLayout {
    /// A character and where it begins in its line.
    struct Letter {
        char32_t code;
        float x;
    };
    struct Line {
        std::vector<Letter> letters;
        float width = 0;
    };

    /// Breaks Latin text between words and Chinese between characters, keeping punctuation with what it belongs to.
    static TextLayout Wrap(std::u32string_view text, FontStyle style, float maxWidth);

    float LineHeight() const;
    /// From the top of a line down to its baseline.
    float Baseline() const;
    Vec2 Size() const;

    FontStyle style;
    std::vector<Line> lines;
    /// Whether a word was wider than a line and had to be cut.
    bool cutWord = false;
};

}  // namespace engine
