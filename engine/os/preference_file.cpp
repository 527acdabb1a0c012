/*
 * Keeps preferences as rows of key and value in an SQLite table. Opening a File creates the table
 * where needed, Read checks the whole file before loading it, and Write applies its changes in one
 * transaction. Checked sorts SQLite's status codes into Busy, Damaged and plain errors. When
 * opening or reading meets damage, the exception is thrown again with whatever rows Salvage could
 * recover.
 */
#include "engine/os/preference_file.hpp"

#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <limits>

namespace engine::Preferences {
namespace {

constexpr int kBusyWaitMilliseconds = 200;

// Must be called straight after the SQLite call, because the next one on the same database
// replaces the message.
int Checked(sqlite3* database, int status) {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
    if (status == SQLITE_BUSY) throw File::Busy(sqlite3_errmsg(database));
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB) throw File::Damaged(sqlite3_errmsg(database));
    throw Error(sqlite3_errmsg(database));
}

/// A prepared statement. Bound text is not copied: it must last until the statement has run.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        // If this throws, the destructor does not run, but SQLite leaves the handle null on
        // failure, so nothing leaks.
        Checked(database, sqlite3_prepare_v2(database, sql, -1, &handle_, nullptr));
    }
    ~Statement() { sqlite3_finalize(handle_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters are numbered from 1, while the columns of a result are numbered from 0.
    void Bind(int index, int value) { Checked(database_, sqlite3_bind_int(handle_, index, value)); }
    void Bind(int index, float value) { Checked(database_, sqlite3_bind_double(handle_, index, value)); }
    void Bind(int index, const std::string& text) {
        Checked(database_, sqlite3_bind_text64(handle_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    // True while there is a row to read, false at the end. Errors throw, so false never hides one.
    bool NextRow() { return Checked(database_, sqlite3_step(handle_)) == SQLITE_ROW; }
    void Run() {
        NextRow();
        // Without the reset, SQLite would refuse the next Bind on this statement.
        sqlite3_reset(handle_);
    }

    std::string TextAt(int column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle_, column));
        // The length comes from SQLite, so null characters inside a text survive. An empty value
        // may come back as a null pointer and reads as an empty string.
        return bytes ? std::string(bytes, sqlite3_column_bytes(handle_, column)) : std::string();
    }

    bool IsText(int column) { return sqlite3_column_type(handle_, column) == SQLITE_TEXT; }

    Entry EntryAt(int column) {
        // The value column is declared without a type, so SQLite keeps each value in the kind it
        // was bound with: 2.0 comes back as a float and not as an integer.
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

// The length is spelled out because the final null character is part of the signature.
constexpr std::string_view kHeader("SQLite format 3\0", 16);
/// No saved game comes near this; a larger count is itself damage.
constexpr std::size_t kMostPages = 1 << 16;

std::size_t BigEndian(const std::string& bytes, std::size_t at, int length) {
    std::size_t number = 0;
    // The highest byte comes first: 0x10 0x00 gives 4096. The caller makes sure that the bytes
    // exist.
    for (int i = 0; i < length; ++i) number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
    return number;
}

/// A file cut short reads as though its lost pages were empty, so that SQLite still reads the pages that are left. A
/// page cut through is lost too: what is left of it may read as values that were never written.
void PadToItsPages(std::string& bytes) {
    if (bytes.size() < 100 || std::string_view(bytes).substr(0, kHeader.size()) != kHeader) return;
    const std::size_t stated = BigEndian(bytes, 16, 2);
    // The field has two bytes, too few for 65536, so the format writes that size as 1.
    const std::size_t pageSize = stated == 1 ? 65536 : stated;
    // Page sizes are powers of two from 512 up. This also turns away 0, which would break the
    // division below.
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return;
    // Takes the larger of the count in the header and the pages that the file has, a partial one
    // included.
    const std::size_t pages = std::max(BigEndian(bytes, 28, 4), (bytes.size() + pageSize - 1) / pageSize);
    if (pages > kMostPages) return;
    // The first resize drops a page cut through, the second adds the lost ones as zeros. With
    // pages of 4096, a file of 10000 bytes that states 5 pages shrinks to 8192 and then grows to
    // 20480.
    bytes.resize(bytes.size() / pageSize * pageSize);
    bytes.resize(pages * pageSize, '\0');
}

/// Whatever rows of a damaged file can still be read. A scan stops at the first page that cannot be read; one from
/// the other end reads what lies beyond it.
Entries Salvage(const std::string& path) {
    std::string bytes;
    if (std::ifstream file{path, std::ios::binary}) bytes.assign(std::istreambuf_iterator<char>(file), {});
    PadToItsPages(bytes);
    Entries entries;
    sqlite3* opened = nullptr;
    sqlite3_open(":memory:", &opened);
    // SQLite reads straight from the bytes without copying them, so they are declared earlier and
    // outlive this connection.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> copy(opened, &sqlite3_close);
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    if (!opened || sqlite3_deserialize(opened, "main", data, std::ssize(bytes), std::ssize(bytes),
                                       SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
        return entries;
    // If the page around "m" is unreadable, the first scan yields the keys before it and the
    // second those after it. A key that both scans reach keeps the value found first.
    for (const char* sql :
         {"SELECT key, value FROM preferences ORDER BY key", "SELECT key, value FROM preferences ORDER BY key DESC"}) {
        // An error ends this scan alone; the rows gathered so far stay, and the other direction is
        // still tried.
        try {
            Statement rows(opened, sql);
            while (rows.NextRow()) {
                // The rest of a page that is only partly readable.
                if (rows.IsText(0) && !rows.TextAt(0).empty()) entries.emplace(rows.TextAt(0), rows.EntryAt(1));
            }
        } catch (const Error&) {
        }
    }
    return entries;
}

}  // namespace

File::File(const std::string& path) : path_(path), database_(nullptr, &sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(path.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails. Owning it before the status
    // is checked means that it gets closed either way.
    database_.reset(opened);
    try {
        Checked(opened, status);
        sqlite3_busy_timeout(opened, kBusyWaitMilliseconds);
        // Opening alone does not read the file. This is the first statement that does, so damage
        // to its header shows up here.
        Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    } catch (const Damaged& damage) {
        throw Damaged(damage.what(), Salvage(path));
    }
}

Entries File::Read() {
    try {
        // Stops at the first problem found. A sound file answers with the single row "ok".
        Statement check(database_.get(), "PRAGMA quick_check(1)");
        if (!check.NextRow() || check.TextAt(0) != "ok") throw Damaged("the file is damaged");
        Entries entries;
        Statement rows(database_.get(), "SELECT key, value FROM preferences");
        while (rows.NextRow()) entries.emplace(rows.TextAt(0), rows.EntryAt(1));
        return entries;
    } catch (const Damaged& damage) {
        // Rows read before the damage was met are dropped, and Salvage starts afresh from the
        // file's bytes.
        throw Damaged(damage.what(), Salvage(path_));
    }
}

void File::Write(const Changes& changes) {
    // Takes the write lock at once, so another writer shows up as Busy before any row is touched.
    // It stands outside the try because a failure here leaves no transaction to roll back.
    Execute("BEGIN IMMEDIATE");
    try {
        WriteRows(changes);
        Execute("COMMIT");
    } catch (const Error&) {
        // The result is ignored on purpose: throwing here would replace the error that caused the
        // rollback.
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void File::WriteRows(const Changes& changes) {
    Statement put(database_.get(), "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
    Statement erase(database_.get(), "DELETE FROM preferences WHERE key = ?");
    for (const auto& [key, entry] : changes) {
        // A change without an entry removes its key. Both statements take the key as parameter 1.
        Statement& statement = entry ? put : erase;
        statement.Bind(1, key);
        // The visit picks the Bind overload for the kind held. Bound texts live in the changes,
        // which outlast the Run below.
        if (entry) std::visit([&](const auto& value) { statement.Bind(2, value); }, *entry);
        statement.Run();
    }
}

void File::Execute(const char* sql) {
    Checked(database_.get(), sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace engine::Preferences
