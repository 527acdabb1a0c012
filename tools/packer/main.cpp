#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "tools/packer/driver/packing.hpp"

using namespace packer;

namespace {

Path DefaultCacheFolder() {
    const auto folderIn = [](const char* variable) { return Path(std::getenv(variable) ? std::getenv(variable) : ""); };
    if (!folderIn("XDG_CACHE_HOME").empty()) return folderIn("XDG_CACHE_HOME") / "boltwalker/packer";
    return folderIn("HOME").empty() ? Path() : folderIn("HOME") / ".cache/boltwalker/packer";
}

/// Absolute and without a slash at its end, so that the ledger lies beside the folder.
std::string WholePath(const std::string& folder) {
    return std::filesystem::absolute(folder + "/").lexically_normal().parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    PackOptions options{.repository = ".", .cache = DefaultCacheFolder()};
    CLI::App app("Turns a folder of content into a pack.");
    app.add_option("content", options.content, "The sources")->required()->transform(WholePath);
    app.add_option("pack", options.pack, "The folder to bring up to date")->required()->transform(WholePath);
    app.add_option("--base-content", options.baseContent, "Sources that these may read");
    app.add_option("--base-pack", options.basePack, "The pack that this one is laid over")->transform(WholePath);
    app.add_option("--repository", options.repository, "The checkout that holds the packer's code");
    app.add_option("--cache", options.cache, "The folder of cached results; \"\" for none");
    CLI11_PARSE(app, argc, argv);

    try {
        MakePack(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "packer: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
