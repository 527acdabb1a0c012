/*
 * Gives a stage its inputs and collects its output. Reads of sources, packed files and palette
 * colours all pass through Read, which notes the input before it asks Inputs. Written files stay
 * in memory until TakeResult hands them over with the noted inputs. The mutex guards only that
 * result, and the stage's own threads must have ended before it is taken.
 */
#include "tools/packer/driver/source_job.hpp"

using namespace engine;

namespace packer {

SourceJob::SourceJob(std::string name, std::string source, const Inputs& inputs)
    : name_(std::move(name)), source_(std::move(source)), inputs_(inputs) {}

std::string SourceJob::ReadSource(const std::string& path) {
    if (auto bytes = Read({InputKind::Source, path})) return std::move(*bytes);
    throw Error("there is no file \"{}\"", path);
}

// The question counts as an input even if the answer is no, so that the job is redone once the
// file appears.
bool SourceJob::HasSource(const std::string& path) { return Read({InputKind::Source, path}).has_value(); }

std::string SourceJob::ReadPacked(const std::string& path) {
    if (auto bytes = Read({InputKind::Packed, path})) return std::move(*bytes);
    throw Error("no earlier round packed \"{}\"", path);
}

Color SourceJob::ReadColor(const Json& color) {
    if (color.IsString()) return ColorNamed(color.AsString());
    const Json::Array& channels = color.AsArray();
    if (channels.size() != 3 && channels.size() != 4) throw Error("a colour has 3 or 4 numbers");
    return {channels[0].AsFloat(), channels[1].AsFloat(), channels[2].AsFloat(),
            channels.size() == 4 ? channels[3].AsFloat() : 1};
}

void SourceJob::Write(const std::string& path, std::string bytes) {
    // Two dots are refused anywhere in the path, so a name such as "a..b" fails as well.
    if (path.starts_with('/') || path.find("..") != path.npos) throw Error("\"{}\" lies outside the pack", path);
    const std::scoped_lock lock(mutex_);
    if (!result_.files.emplace(path, std::move(bytes)).second) throw Error("\"{}\" is written twice", path);
}

void SourceJob::Note(const Input& input) {
    const std::scoped_lock lock(mutex_);
    result_.inputs.insert(input);
}

std::optional<std::string> SourceJob::Read(const Input& input) {
    Note(input);
    return inputs_.Read(input);
}

Color SourceJob::ColorNamed(const std::string& text) {
    // "accent/0.5" is the palette's accent with alpha 0.5. Without a slash the name is the whole
    // text and the colour keeps its own alpha.
    const std::size_t slash = text.find('/');
    const std::string name = text.substr(0, slash);
    // A colour given in hex does not touch the palette, so it adds no input.
    const auto color = Color::FromHex(name.starts_with('#') ? name : Read({InputKind::Color, name}).value_or(""));
    const auto alpha = slash == text.npos ? std::nullopt : ParseNumber(text.substr(slash + 1));
    // A slash without a readable number after it is an error and does not fall back to the
    // colour's own alpha.
    if (!color || (slash != text.npos && !alpha)) throw Error("unknown colour \"{}\"", text);
    return alpha ? color->WithAlpha(static_cast<float>(*alpha)) : *color;
}

}  // namespace packer
