#include "engine/engine.hpp"
#include "tools/packer/stage.hpp"

using namespace engine;

namespace packer {
namespace {

/// The code points in a style sheet's lines of the form `"name": F002,`.
Json ReadIconNames(const std::string& styleSheet) {
    constexpr int kHexadecimal = 16;
    Json::Members codes;
    for (const std::string& line : Split(styleSheet, '\n')) {
        const std::vector<std::string> pieces = Split(Trimmed(line), '"');
        if (pieces.size() != 3 || !pieces[0].empty() || !pieces[2].starts_with(':')) continue;
        codes.emplace_back(pieces[1], std::stoi(pieces[2].substr(1), nullptr, kHexadecimal));
    }
    if (codes.empty()) throw Error("the list of names holds no icon");
    return codes;
}

/// Copies a font of this machine into the pack.
void PackFont(Job& job) {
    const Json source = job.SourceJson();
    job.Write(job.Name() + ".font", job.ReadSource(source.At("file").AsString()));
    if (const Json* names = source.Find("names")) {
        job.Write(job.Name() + ".names", ReadIconNames(job.ReadSource(names->AsString())).Dump());
    }
}

const StageRegistration kFonts({".font.json", {"tools/packer/interface/font_stage.cpp"}, PackFont});

}  // namespace
}  // namespace packer
