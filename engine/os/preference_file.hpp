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

    /// Makes the file if there is none. Every member throws when it fails.
    explicit File(const std::string& path);

    Entries Read();
    /// All or nothing. Returns once the changes are on the disk.
    void Write(const Changes& changes);

private:
    void Execute(const char* sql);
    void WriteRows(const Changes& changes);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace engine::Preferences
