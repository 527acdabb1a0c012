#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/log.hpp"
#include "engine/os/preferences.hpp"

struct sqlite3;

namespace engine::Preferences {

using Entries = std::map<std::string, Entry, std::less<>>;
/// New values by key; none deletes.
using Changes = std::map<std::string, std::optional<Entry>>;

/// The SQLite file behind the store.
class File {
public:
    /// Another program holds the file for now, which says nothing against its contents.
    class Busy : public Error {
    public:
        using Error::Error;
    };

    /// The file is damaged. What could still be read of it comes with the exception.
    class Damaged : public Error {
    public:
        explicit Damaged(const std::string& message, Entries salvaged = {})
            : Error(message), salvaged(std::move(salvaged)) {}

        Entries salvaged;
    };

    /// Makes the file if there is none. Every member throws when it fails: `Damaged` when the file is, `Busy` when
    /// another program holds it, and `Error` for any other trouble, such as a full disk or a folder that cannot be
    /// written.
    explicit File(const std::string& path);

    Entries Read();
    /// All or nothing. Returns once the changes are on the disk.
    void Write(const Changes& changes);

private:
    void Execute(const char* sql);
    void WriteRows(const Changes& changes);

    std::string path_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace engine::Preferences
