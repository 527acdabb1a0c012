#include "engine/engine.hpp"
#include "tools/packer/stage.hpp"

using namespace engine;

namespace packer {
namespace {

/// Joins the text files of the folder that has the table's own name, in the order that the table lists them.
/// The game reads the result strictly, so blank lines and "#" comments are dropped and every line is checked here.
void PackTextTable(Job& job) {
    std::set<std::string> keys;
    std::string table;
    const Json topics = job.SourceJson();
    for (const Json& topic : topics.AsArray()) {
        const std::string path = fmt::format("{}/{}.txt", job.Name(), topic.AsString());
        for (const std::string& line : Split(job.ReadSource(path), '\n')) {
            if (Trimmed(line).empty() || line.starts_with('#')) continue;
            const std::vector<std::string> fields = Split(line, '=');
            if (fields.size() != 3 || Contains(fields, ""))
                throw Error("{}: \"{}\" is not key=Chinese=English", path, line);
            if (!keys.insert(fields[0]).second) throw Error("{}: the key \"{}\" stands twice", path, fields[0]);
            table += (table.empty() ? "" : "\n") + line;
        }
    }
    job.Write(job.Name() + ".txt", table);
}

const StageRegistration kTextTables({".table.json", {"tools/packer/texts"}, PackTextTable});

}  // namespace
}  // namespace packer
