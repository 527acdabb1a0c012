/*
 * Builds the WAV files of ".sound.json" sources. The registered stage calls Build, which has
 * Synthesize make one sound from the whole file or one from each entry of "sounds". MakeSound
 * fills a Mix from either a song or a list of layers and lets it produce the bytes. Keys are taken
 * out as they are read, so the check for unknown ones comes after the last reader.
 */
#include "tools/packer/sound/sound_recipe.hpp"

#include "tools/packer/sound/song.hpp"
#include "tools/packer/stage.hpp"

using namespace engine;

namespace packer::sound {
namespace {

/// Plays one entry of "layers", as often as it asks for.
void PlayLayer(RecipeKeys keys, float transpose, float loopSeconds, Mix& mix, RandomStream& chance) {
    const Layer layer = ReadLayer(keys, transpose);
    const float at = keys.Number("at", 0, 0, kMaxSeconds);
    const float every = keys.Number("every", 0, 0, kMaxSeconds);
    const float fade = keys.Number("fade", 1, 0, 4);
    const int repeats = RoundToInt(keys.Number("repeat", 1, 1, 1000));
    // The default of 0 lies below the least that a recipe may write, so it marks a layer that
    // neither dies away nor states its length.
    Note note{.seconds = keys.Number("seconds", layer.DiesAway() ? layer.NaturalSeconds() : 0, 0.001f, kMaxSeconds)};
    std::vector<std::string> notes = keys.Words("notes");
    keys.Finish();

    if (note.seconds == 0) {
        if (loopSeconds == 0) throw Error("a layer outside a loop needs \"seconds\" or \"decay\"");
        note = {.seconds = loopSeconds, .loop = true};
    }
    if (notes.empty()) notes = {"A4"};
    // `i` runs on through all repeats, and a rest uses up its turn. With "every" and "fade" at
    // 0.5, the third note comes 1 second after "at" with a gain of 0.25. Without "every", the
    // notes sound together as a chord.
    for (int i = 0; i < repeats * std::ssize(notes); ++i) {
        const std::string& name = notes[i % notes.size()];
        if (name == ".") continue;
        note.pitch = FromSemitones(static_cast<float>(NoteNamed(name)));
        mix.Add(Render(layer, note, chance), at + static_cast<double>(every) * i,
                std::pow(fade, static_cast<float>(i)));
    }
}

std::string MakeSound(const std::string& name, RecipeKeys keys) {
    // Seeding from the name makes a sound's randomness independent of the other sounds in the
    // file; renaming the sound changes it.
    RandomStream chance(HashText(name));
    Mix mix(keys.Flag("stereo"));
    const float transpose = FromSemitones(keys.Number("transpose", 0, -48, 48));

    double loopSeconds = 0;
    if (const Json song = keys.Take("song"); !song.IsNull()) {
        const double seconds = Within("song", [&] { return PlaySong(song, transpose, mix, chance); });
        // Beside a song, "loop" is a flag and the song's length is used; beside layers, it is the
        // length in seconds.
        if (keys.Flag("loop")) loopSeconds = seconds;
    } else {
        const float seconds = keys.Number("loop", 0, 0.05f, kMaxSeconds);
        const Json layers = keys.Need("layers");
        for (std::size_t i = 0; i < layers.AsArray().size(); ++i) {
            Within(fmt::format("layers[{}]", i),
                   [&] { PlayLayer(RecipeKeys(layers.AsArray()[i]), transpose, seconds, mix, chance); });
        }
        loopSeconds = seconds;
    }
    std::string wav = mix.Finish(keys, loopSeconds);
    keys.Finish();
    return wav;
}

/// Objects merge key by key; anything else replaces.
Json LaidOver(Json base, const Json& changes) {
    // Lists are replaced whole, while {"a": {"x": 1, "y": 2}} changed by {"a": {"y": 3}} keeps its
    // x.
    if (!base.IsObject() || !changes.IsObject()) return changes;
    for (const auto& [key, value] : changes.AsObject()) base[key] = LaidOver(base[key], value);
    return base;
}

void Build(Job& job) {
    // Writing starts after all sounds are made, so an error in one of them leaves nothing written.
    for (auto& [path, wav] : Synthesize(job.Name(), job.SourceJson())) job.Write(path, std::move(wav));
}

const StageRegistration stage{
    {.suffix = ".sound.json", .code = {"tools/packer/sound", "engine/audio/wav.cpp"}, .build = Build}};

}  // namespace

std::map<std::string, std::string> Synthesize(const std::string& name, const Json& file) {
    if (!file.Find("sounds")) return {{name + ".wav", MakeSound(name, RecipeKeys(file))}};

    RecipeKeys keys(file);
    Json sounds = keys.Take("sounds");
    keys.Finish();
    std::map<std::string, std::string> files;
    for (Json::Member& sound : sounds.AsObject()) {
        Within(sound.first, [&] {
            if (const Json like = sound.second.Take("like"); !like.IsNull()) {
                // Stores the merged entry back into `sounds`, so a later entry can build on it. In
                // a chain, the base must therefore be visited first.
                sound.second = LaidOver(sounds.At(like.AsString()), sound.second);
            }
            // Entries with a leading underscore serve as bases for "like" and get no file.
            if (sound.first.starts_with('_')) return;
            const std::string path = name + "/" + sound.first;
            files[path + ".wav"] = MakeSound(path, RecipeKeys(sound.second));
        });
    }
    return files;
}

}  // namespace packer::sound
