#pragma once

#include "tools/packer/sound/layer.hpp"

namespace packer::sound {

/// Hands out the keys of one object of a recipe, and knows which were never asked for.
class RecipeKeys {
public:
    explicit RecipeKeys(engine::Json object);

    /// Null when missing.
    engine::Json Take(std::string_view key) { return object_.Take(key); }
    engine::Json Need(std::string_view key);
    /// Throws for a number outside `least` to `most`.
    float Number(std::string_view key, float otherwise, float least, float most);
    bool Flag(std::string_view key);
    /// The words of a text.
    std::vector<std::string> Words(std::string_view key);
    /// A positive number or a note, or a list of these.
    std::vector<float> Figures(std::string_view key, std::vector<float> otherwise = {});
    /// Throws when a key is left.
    void Finish() const;

private:
    engine::Json object_;
};

/// The longest that any time of a recipe may be.
inline constexpr float kMaxSeconds = 600;
/// Notes are counted in semitones from A4, which has this frequency.
inline constexpr float kA4Hz = 440;

/// "C4", "F#2", "Bb3".
int NoteNamed(std::string_view name);
/// Takes a letter and its sharp or flat off the front of `text`, and gives that note of this octave.
int TakeNoteLetter(std::string_view& text, int octave);
std::vector<std::string> WordsOf(std::string_view text);

/// `transpose` is a factor on every frequency.
Layer ReadLayer(RecipeKeys& keys, float transpose);

}  // namespace packer::sound
