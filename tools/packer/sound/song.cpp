/*
 * Turns the JSON of a song into timed, rendered notes in a Mix. PlaySong builds a Sequencer, which
 * reads the tempo, patterns and instruments, and then has it play the sections in the order
 * listed. A section's parts are spelled out into one word per step, and each word becomes notes
 * that are rendered on first use and kept with their instrument. The sequencer's step counter
 * moves on after each section and finally gives the song's length.
 */
#include "tools/packer/sound/song.hpp"

using namespace engine;

namespace packer::sound {
namespace {

constexpr int kBeatsPerBar = 4;
constexpr float kSoftHitGain = 0.45f;

/// The ending of a chord's name, and its notes in semitones above the root.
const std::map<std::string_view, std::vector<int>> kChordKinds = {
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"5", {0, 7, 12}},   {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}}, {"sus2", {0, 2, 7}}, {"sus4", {0, 5, 7}}, {"dim", {0, 3, 6}}};

// TakeNoteLetter shortens `ending` to what follows the root. "F#m7" in octave 4 has its root 3
// semitones below A4 and gives -3, 0, 4, 7. A "5" is a kind of chord here, not an octave.
std::vector<int> ChordNamed(std::string_view name, int octave) {
    std::string_view ending = name;
    const int root = TakeNoteLetter(ending, octave);
    const auto kind = kChordKinds.find(ending);
    if (kind == kChordKinds.end()) throw Error("unknown chord \"{}\"", name);
    std::vector<int> notes = kind->second;
    for (int& note : notes) note += root;
    return notes;
}

/// The notes that one word of a pattern strikes.
std::vector<int> NotesOf(const std::string& word, const std::string& chordName, int octave) {
    // A rest and a hold both strike nothing; PlayPart has already counted the hold into the length
    // of the note before it.
    if (word == "." || word == "-") return {};
    if (word == "x" || word == "o") return {0};
    const bool chordNote = word.size() == 1 && word[0] >= '1' && word[0] <= '9';
    if (word != "*" && !chordNote) return {NoteNamed(word)};

    if (chordName.empty()) throw Error("\"{}\" needs chords", word);
    std::vector<int> chord = ChordNamed(chordName, octave);
    if (!chordNote) return chord;
    const auto rank = static_cast<std::size_t>(word[0] - '1');
    // Ranks beyond the chord's size climb by octaves: "5" on a triad is rank 4, so it takes the
    // second note (4 % 3 = 1) and adds 12 semitones.
    return {chord[rank % chord.size()] + 12 * static_cast<int>(rank / chord.size())};
}

/// Layers that are played as one, and the notes it has played so far.
struct Instrument {
    std::vector<Layer> layers;
    // Places the roots of chords. A note that is written out, like "C4", brings its own octave.
    int octave = 0;
    float gain = 1;
    float pan = 0;
    bool dry = false;
    /// By note and steps held.
    std::map<std::pair<int, int>, Samples> played;
};

Instrument ReadInstrument(RecipeKeys keys, float transpose) {
    Instrument instrument{.octave = RoundToInt(keys.Number("octave", 4, 0, 8)),
                          .gain = keys.Number("gain", 1, 0, 100),
                          .pan = keys.Number("pan", 0, -1, 1),
                          .dry = keys.Flag("dry")};
    const Json layers = keys.Need("layers");
    for (const Json& layer : layers.AsArray()) {
        RecipeKeys layerKeys(layer);
        instrument.layers.push_back(ReadLayer(layerKeys, transpose));
        layerKeys.Finish();
    }
    keys.Finish();
    return instrument;
}

/// Steps through the sections of a song.
class Sequencer {
public:
    Sequencer(RecipeKeys& keys, float transpose, Mix& mix, RandomStream& chance)
        : mix_(mix), chance_(chance), patterns_(keys.Take("patterns")), swing_(keys.Number("swing", 0, 0, 0.5f)) {
        const int stepsPerBeat = RoundToInt(keys.Number("stepsPerBeat", 4, 1, 12));
        stepsPerBar_ = stepsPerBeat * kBeatsPerBar;
        // The default tempo of 120 with 4 steps per beat gives 0.125 seconds a step.
        stepSeconds_ = 60.0 / keys.Number("tempo", 120, 20, 400) / stepsPerBeat;
        const Json instruments = keys.Need("instruments");
        for (const Json::Member& entry : instruments.AsObject()) {
            instruments_[entry.first] =
                Within(entry.first, [&] { return ReadInstrument(RecipeKeys(entry.second), transpose); });
        }
    }

    double Seconds() const { return firstStep_ * stepSeconds_; }

    void PlaySection(RecipeKeys keys) {
        const int steps = RoundToInt(keys.Number("bars", 4, 1, 64)) * stepsPerBar_;
        std::vector<std::string> chords = keys.Words("chords");
        // One empty name keeps the chord lookup in PlayPart from dividing by zero, and lets
        // NotesOf complain only if a word really needs a chord.
        if (chords.empty()) chords.emplace_back();
        const Json parts = keys.Need("play");
        keys.Finish();
        for (const Json::Member& part : parts.AsObject()) {
            const auto instrument = instruments_.find(part.first);
            if (instrument == instruments_.end()) throw Error("unknown instrument \"{}\"", part.first);
            Within(part.first, [&] { PlayPart(instrument->second, Spelled(part.second.AsString()), chords, steps); });
        }
        // Moves on only after all parts are played, so that they start together.
        firstStep_ += steps;
    }

private:
    /// The words of a part, with each pattern's name replaced by its steps.
    std::vector<std::string> Spelled(const std::string& part) const {
        std::vector<std::string> steps;
        for (const std::string& word : WordsOf(part)) {
            // The words of a pattern are not looked up again, so a pattern cannot name another
            // one.
            const Json* pattern = patterns_.Find(word);
            std::ranges::move(WordsOf(pattern ? pattern->AsString() : word), std::back_inserter(steps));
        }
        if (steps.empty()) throw Error("nothing to play");
        return steps;
    }

    void PlayPart(Instrument& instrument, const std::vector<std::string>& words, const std::vector<std::string>& chords,
                  int steps) {
        // The words are repeated to fill the section, in whole rounds only: 8 words play twice in
        // 16 steps, while 3 words throw.
        if (steps % std::ssize(words) != 0) throw Error("{} steps do not fill the section's {}", words.size(), steps);
        for (int step = 0; step < steps; ++step) {
            const std::string& word = words[step % words.size()];
            // Counts the "-" words that follow, so "C4 - - ." holds its note for 3 steps. The
            // count runs on into the next round of the words but stops at the section's end, so no
            // note is held into the next section.
            int held = 1;
            while (step + held < steps && words[(step + held) % words.size()] == "-") ++held;

            // Swing delays every second step by a share of a step: with 0.5, step 3 sounds at 3.5.
            const double at = (firstStep_ + step + (step % 2 == 1 ? swing_ : 0.0)) * stepSeconds_;
            const float gain = instrument.gain * (word == "o" ? kSoftHitGain : 1);
            // Chords change by the bar and start over when they run out. A held note keeps the
            // chord of the bar in which it was struck.
            for (const int note : NotesOf(word, chords[step / stepsPerBar_ % chords.size()], instrument.octave)) {
                mix_.Add(SoundOf(instrument, note, held), at, gain, instrument.pan, instrument.dry);
            }
        }
    }

    // Renders a note once for each length and returns the stored sound afterwards, so repeats are
    // identical, random parts included. The reference stays valid while other notes are added,
    // because map entries do not move.
    const Samples& SoundOf(Instrument& instrument, int note, int steps) {
        const auto [entry, isNew] = instrument.played.try_emplace({note, steps});
        if (!isNew) return entry->second;
        for (const Layer& layer : instrument.layers) {
            // What dies away by itself, like a drum, does so however short the note.
            const float seconds = layer.DiesAway() ? layer.NaturalSeconds() : static_cast<float>(steps * stepSeconds_);
            // Layers are summed at a gain of 1 because the strike's own gain is applied in
            // PlayPart; one stored sound thus serves soft and full hits.
            MixInto(entry->second, Render(layer, {seconds, FromSemitones(static_cast<float>(note))}, chance_), 0, 1);
        }
        return entry->second;
    }

    Mix& mix_;
    RandomStream& chance_;
    Json patterns_;
    float swing_;
    std::map<std::string, Instrument> instruments_;
    int stepsPerBar_ = 0;
    double stepSeconds_ = 0;
    // Where the current section begins. Counting whole steps keeps rounding errors from adding up
    // over a long song.
    int firstStep_ = 0;
};

}  // namespace

double PlaySong(const Json& song, float transpose, Mix& mix, RandomStream& chance) {
    RecipeKeys keys(song);
    Sequencer sequencer(keys, transpose, mix, chance);
    const Json sections = keys.Need("sections");
    // A section may be listed several times, and one that is not listed is not played.
    for (const std::string& name : keys.Words("order")) {
        Within(name, [&] { sequencer.PlaySection(RecipeKeys(sections.At(name))); });
    }
    keys.Finish();
    return sequencer.Seconds();
}

}  // namespace packer::sound
