/*
 * Gives each packer test a scratch folder, named after the process so that tests run side by side
 * do not share one, and removes it afterwards.
 */
#include "tests/tools/packer/packer_test.hpp"

#include <unistd.h>

using namespace packer;

PackerTest::PackerTest() : folder(std::filesystem::temp_directory_path() / fmt::format("packer-test-{}", getpid())) {
    options.content = folder / "content";
    options.pack = folder / "pack";
    options.repository = folder;
    for (Stage& stage : options.stages) stage.code.clear();
    Put("palette.json", R"({"red": "#ff0000", "blue": "#0000ff", "grey": "#808080"})");
}

PackerTest::~PackerTest() { std::filesystem::remove_all(folder); }

// An empty text means the pack was made.
std::string PackerTest::Fault() const {
    try {
        MakePack(options);
        return "";
    } catch (const engine::Error& error) {
        return error.what();
    }
}
