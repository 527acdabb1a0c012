/*
 * Reads the command line, brings the pack up to date, and then draws a picture from that pack if a
 * subcommand asks for one. Both subcommands fill their own options while the line is parsed, and
 * drawing waits until MakePack has returned, so a picture shows the new content. An exception from
 * any of these steps reaches the handler at the end of main, which prints it and returns a failure
 * code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/engine.hpp"
#include "engine/os/window.hpp"
#include "tools/packer/driver/packing.hpp"
#include "tools/packer/pictures/contact_sheet.hpp"
#include "tools/packer/pictures/film_strip.hpp"

using namespace packer;

namespace {

// An unset variable and an empty one both give an empty path, so callers need to test for one
// case.
Path FolderIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

// With neither variable set the result is an empty path. HOME=/h alone gives
// /h/.cache/boltwalker/packer.
Path DefaultCacheFolder() {
    if (!FolderIn("XDG_CACHE_HOME").empty()) return FolderIn("XDG_CACHE_HOME") / "boltwalker/packer";
    return FolderIn("HOME").empty() ? Path() : FolderIn("HOME") / ".cache/boltwalker/packer";
}

/// Absolute and without a slash at its end, so that the ledger lies beside the folder.
std::string WholePath(const std::string& folder) {
    // The added slash is what parent_path takes off again: run in /work, both "out/pack" and
    // "out/pack/" become /work/out/pack.
    return std::filesystem::absolute(folder + "/").lexically_normal().parent_path();
}

// The drawing comes as a function so that it runs while the window and the run exist.
void SavePicture(const Path& pack, const std::function<engine::Image()>& draw, const std::string& file) {
    const engine::Window window({.offscreen = true});
    const engine::Run run({{pack}});
    draw().SavePng(file);
    fmt::print("{}\n", file);
}

}  // namespace

int main(int argc, char** argv) try {
    const Path programFolder = engine::Pack::ProgramFolder();
    PackOptions options{
        .content = "content", .pack = programFolder / "pack", .repository = ".", .cache = DefaultCacheFolder()};
    CLI::App app("Brings a pack up to date with its content. Run it in the repository's root.");
    app.add_option("--content", options.content, "The sources")->transform(WholePath);
    app.add_option("--pack", options.pack, "The folder to pack them into")->transform(WholePath);
    app.add_option("--base-content", options.baseContent, "Further sources that they may read");
    app.add_option("--base-pack", options.basePack, "The pack that this one is laid over")->transform(WholePath);
    app.add_option("--cache", options.cache, "The folder of cached results");

    SheetOptions sheet;
    std::string pose = "{}";
    // Shared by the --out options of both subcommands.
    std::string sheetFile = programFolder / "shots/look.png";
    CLI::App& look = *app.add_subcommand("look", "After packing, draws models or templates from several sides");
    look.add_option("templates", sheet.templates, "Such as models/cars/taxi")->required();
    look.add_option("--view", sheet.views, "Degrees round from the front and degrees above; may be repeated");
    look.add_option("--pose", pose, "Euler angles by bone or node, as JSON");
    look.add_option("--out", sheetFile, "The PNG to write");

    FilmOptions strips;
    CLI::App& film = *app.add_subcommand("film", "After packing, draws a figure at ten moments of each clip");
    film.add_option("figure", strips.figure, "Such as models/characters/runner")->required();
    film.add_option("clips", strips.clips, "Such as walk")->required();
    film.add_option("--view", strips.view, "Degrees round from the front and degrees above");
    film.add_option("--out", sheetFile, "The PNG to write");
    // Returns from main on a bad argument and on --help, so nothing is packed then.
    CLI11_PARSE(app, argc, argv);

    MakePack(options);
    // Parsed whichever subcommand was given, so the default text has to be valid JSON.
    sheet.pose = engine::Json::Parse(pose);
    if (look.parsed())
        SavePicture(
            options.pack, [&] { return MakeContactSheet(sheet); }, sheetFile);
    if (film.parsed())
        SavePicture(
            options.pack, [&] { return MakeFilmStrips(strips); }, sheetFile);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "packer: {}\n", error.what());
    return EXIT_FAILURE;
}
