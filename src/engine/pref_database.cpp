#include "engine/pref_database.h"

#include <sqlite3.h>

namespace engine {
namespace {

std::string_view TextAt(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, column))};
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace

PrefDatabase::PrefDatabase(const std::string& path) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    database_ = {opened, sqlite3_close_v2};
    Check(result);
    // With a write-ahead log a commit is one append, and only a checkpoint waits for the disk.
    Execute(
        "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    replace_ = Prepare("REPLACE INTO preferences VALUES (?, ?)");
    remove_ = Prepare("DELETE FROM preferences WHERE key = ?");
}

int PrefDatabase::Count() {
    const Statement row = Prepare("SELECT count(*) FROM preferences");
    return Check(sqlite3_step(row.get())) == SQLITE_ROW ? sqlite3_column_int(row.get(), 0) : 0;
}

void PrefDatabase::ReadAll(const std::function<void(std::string_view, PrefValue)>& take) {
    const Statement row = Prepare("SELECT key, value FROM preferences");
    while (Check(sqlite3_step(row.get())) == SQLITE_ROW) {
        const bool isInteger = sqlite3_column_type(row.get(), 1) == SQLITE_INTEGER;
        take(TextAt(row.get(), 0), isInteger ? PrefValue(sqlite3_column_int(row.get(), 1))
                                             : PrefValue(std::string(TextAt(row.get(), 1))));
    }
}

void PrefDatabase::Transact(const std::function<void()>& writes) {
    try {
        Execute("BEGIN");
        writes();
        Execute("COMMIT");
    } catch (const DatabaseError&) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PrefDatabase::Write(const std::string& key, const PrefValue& value) {
    sqlite3_stmt* statement = std::holds_alternative<std::monostate>(value) ? remove_.get() : replace_.get();
    BindText(statement, 1, key);
    if (const int* number = std::get_if<int>(&value)) sqlite3_bind_int(statement, 2, *number);
    if (const std::string* text = std::get_if<std::string>(&value)) BindText(statement, 2, *text);
    sqlite3_step(statement);
    Check(sqlite3_reset(statement));
}

void PrefDatabase::Sync() {
    Execute("PRAGMA wal_checkpoint");
}

int PrefDatabase::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw DatabaseError(sqlite3_errstr(result), damaged);
}

void PrefDatabase::Execute(const char* sql) {
    Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

PrefDatabase::Statement PrefDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

}  // namespace engine
