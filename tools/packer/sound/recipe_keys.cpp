/*
 * Reads the keys of a sound recipe, with defaults, ranges and errors that name the key. Reading
 * takes a key out of the object, so whatever is left at the end is unknown and makes the final
 * check throw. Note names are turned into semitones from A4 and from there into frequencies. A
 * layer is read by taking its keys one after another.
 */
#include "tools/packer/sound/recipe_keys.hpp"

using namespace engine;

namespace packer::sound {
namespace {

constexpr std::pair<std::string_view, Wave> kWaves[] = {
    {"sine", Wave::Sine},     {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
    {"square", Wave::Square}, {"pulses", Wave::Pulses},     {"pluck", Wave::Pluck},
    {"noise", Wave::Noise},   {"rumble", Wave::Rumble},     {"crackle", Wave::Crackle}};

Wave WaveNamed(const Json& name) {
    if (name.IsNull()) return Wave::Sine;
    for (const auto& [known, wave] : kWaves) {
        if (known == name.AsString()) return wave;
    }
    throw Error("unknown wave \"{}\"", name.AsString());
}

// A text is a note: "C5" lies 3 semitones above A4, which makes it 1.19 times as high. A number is
// taken as it is, but has to be above 0.
float Figure(const Json& json) {
    if (json.IsString()) return kA4Hz * FromSemitones(static_cast<float>(NoteNamed(json.AsString())));
    if (!(json.AsFloat() > 0)) throw Error("{} is not above 0", json.Dump());
    return json.AsFloat();
}

}  // namespace

RecipeKeys::RecipeKeys(Json object) : object_(std::move(object)) {
    if (!object_.IsObject()) throw Error("expected an object");
}

Json RecipeKeys::Need(std::string_view key) {
    Json value = Take(key);
    if (value.IsNull()) throw Error("\"{}\" is missing", key);
    return value;
}

float RecipeKeys::Number(std::string_view key, float otherwise, float least, float most) {
    const Json value = Take(key);
    // The default is not checked against the range. A decay can thus be 0 when it is not given,
    // though 0 may not be written.
    if (value.IsNull()) return otherwise;
    const float number = Within(key, [&] { return value.AsFloat(); });
    // Both ends of the range are allowed.
    if (number < least || number > most) throw Error("{}: {} is not between {} and {}", key, number, least, most);
    return number;
}

bool RecipeKeys::Flag(std::string_view key) {
    const Json value = Take(key);
    return !value.IsNull() && Within(key, [&] { return value.AsBool(); });
}

std::vector<std::string> RecipeKeys::Words(std::string_view key) {
    const Json value = Take(key);
    return Within(key, [&] { return WordsOf(value.IsNull() ? "" : value.AsString()); });
}

std::vector<float> RecipeKeys::Figures(std::string_view key, std::vector<float> otherwise) {
    const Json value = Take(key);
    if (value.IsNull()) return otherwise;
    std::vector<float> figures;
    // A single value counts as a list of one.
    for (const Json& item : value.IsArray() ? value.AsArray() : Json::Array{value}) {
        figures.push_back(Within(key, [&] { return Figure(item); }));
    }
    // Keeps lists such as the pulses from being empty, which their users rely on.
    if (figures.empty()) throw Error("{}: the list is empty", key);
    return figures;
}

void RecipeKeys::Finish() const {
    if (!object_.AsObject().empty()) throw Error("unknown key \"{}\"", object_.AsObject().front().first);
}

// Takes the letter and its accidental off the front of the text and leaves the rest to the caller.
// The result is in semitones from A4: "Bb" in octave 4 is 48 + 11 - 1 - 57 = 1.
int TakeNoteLetter(std::string_view& text, int octave) {
    // The place of a letter is its distance from C in semitones, with dots for the notes between:
    // D is at 2, A at 9.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    constexpr int kA4 = 4 * 12 + 9;
    // A dot is found in the scale too, but is not a note.
    const std::size_t letter = text.empty() || text[0] == '.' ? std::string_view::npos : kScale.find(text[0]);
    if (letter == std::string_view::npos) throw Error("\"{}\" does not begin with a note", text);
    const int accidental = text.substr(1, 1) == "#" ? 1 : text.substr(1, 1) == "b" ? -1 : 0;
    text.remove_prefix(accidental == 0 ? 1 : 2);
    return octave * 12 + static_cast<int>(letter) + accidental - kA4;
}

int NoteNamed(std::string_view name) {
    std::string_view rest = name;
    const int lowest = TakeNoteLetter(rest, 0);
    // Exactly one digit from 0 to 8 must follow the letter and its accidental.
    if (rest.size() != 1 || rest[0] < '0' || rest[0] > '8') throw Error("\"{}\" is not a note", name);
    // For "C5" this is -57 + 60 = 3.
    return lowest + 12 * (rest[0] - '0');
}

std::vector<std::string> WordsOf(std::string_view text) {
    std::vector<std::string> words = Split(text, ' ');
    // Repeated spaces leave empty words. A "|" standing alone is dropped too, so it can divide a
    // line without changing its meaning.
    std::erase_if(words, [](const std::string& word) { return word.empty() || word == "|"; });
    return words;
}

// Leaves the final check for unknown keys to the caller, who may have more keys to take from the
// same object.
Layer ReadLayer(RecipeKeys& keys, float transpose) {
    const auto frequency = [&](std::string_view key, std::vector<float> otherwise = {}) {
        // The factor moves filters, formants and wobbles along with the pitch. Partials and
        // `fmRatio` are relative to the pitch already, so they are read without it.
        return Sweep{keys.Figures(key, std::move(otherwise))}.Times(transpose);
    };
    return {.wave = WaveNamed(keys.Take("wave")),
            .hz = frequency("hz", {kA4Hz}),
            .partials = keys.Figures("partials", {1}),
            .pulses = keys.Figures("pulses", {1}),
            .detuneCents = keys.Number("detune", 0, 0, 1200),
            .fmRatio = keys.Number("fmRatio", 1, 0.01f, 32),
            .fmDepth = {keys.Figures("fm")},
            .vibrato = {frequency("vibratoHz"), keys.Number("vibrato", 0.3f, 0, 24)},
            .tremolo = {frequency("tremoloHz"), keys.Number("tremolo", 1, 0, 1)},
            .drive = keys.Number("drive", 0, 0, 50),
            .lowpass = frequency("lowpass"),
            .highpass = frequency("highpass"),
            .bandpass = frequency("bandpass"),
            .resonance = keys.Number("resonance", 0.7f, 0.1f, 50),
            .formants = frequency("formants").values,
            .attack = keys.Number("attack", 0.002f, 0, kMaxSeconds),
            .decay = keys.Number("decay", 0, 0.001f, kMaxSeconds),
            .sustain = keys.Number("sustain", 0, 0, 1),
            .release = keys.Number("release", 0.03f, 0.001f, kMaxSeconds),
            .gain = keys.Number("gain", 1, 0, 100)};
}

}  // namespace packer::sound
