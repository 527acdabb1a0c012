#include "engine/os/preference_file.hpp"

#include <sqlite3.h>

#include <limits>

namespace engine::Preferences {
namespace {

constexpr int kBusyWaitMilliseconds = 200;

int Checked(sqlite3* database, int status) {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
    if (status == SQLITE_BUSY) throw File::Busy(sqlite3_errmsg(database));
    throw Error(sqlite3_errmsg(database));
}

/// A prepared statement. Bound text is not copied: it must last until the statement has run.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        Checked(database, sqlite3_prepare_v2(database, sql, -1, &handle_, nullptr));
    }
    ~Statement() { sqlite3_finalize(handle_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, int value) { Checked(database_, sqlite3_bind_int(handle_, index, value)); }
    void Bind(int index, float value) { Checked(database_, sqlite3_bind_double(handle_, index, value)); }
    void Bind(int index, const std::string& text) {
        Checked(database_, sqlite3_bind_text64(handle_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    bool NextRow() { return Checked(database_, sqlite3_step(handle_)) == SQLITE_ROW; }
    void Run() {
        NextRow();
        sqlite3_reset(handle_);
    }

    std::string TextAt(int column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle_, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(handle_, column)) : std::string();
    }

    Entry EntryAt(int column) {
        switch (sqlite3_column_type(handle_, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(handle_, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(handle_, column));
            // SQLite turns NaN into NULL.
            case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();
            default: return TextAt(column);
        }
    }

private:
    sqlite3* database_;
    sqlite3_stmt* handle_ = nullptr;
};

}  // namespace

File::File(const std::string& path) : database_(nullptr, &sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(path.c_str(), &opened);
    database_.reset(opened);
    Checked(opened, status);
    sqlite3_busy_timeout(opened, kBusyWaitMilliseconds);
    Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

Entries File::Read() {
    Statement check(database_.get(), "PRAGMA quick_check(1)");
    if (!check.NextRow() || check.TextAt(0) != "ok") throw Error("the file is damaged");

    Entries entries;
    Statement rows(database_.get(), "SELECT key, value FROM preferences");
    while (rows.NextRow()) entries.emplace(rows.TextAt(0), rows.EntryAt(1));
    return entries;
}

void File::Write(const Changes& changes) {
    Execute("BEGIN IMMEDIATE");
    try {
        WriteRows(changes);
        Execute("COMMIT");
    } catch (const Error&) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void File::WriteRows(const Changes& changes) {
    Statement put(database_.get(), "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
    Statement erase(database_.get(), "DELETE FROM preferences WHERE key = ?");
    for (const auto& [key, entry] : changes) {
        Statement& statement = entry ? put : erase;
        statement.Bind(1, key);
        if (entry) std::visit([&](const auto& value) { statement.Bind(2, value); }, *entry);
        statement.Run();
    }
}

void File::Execute(const char* sql) {
    Checked(database_.get(), sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace engine::Preferences
