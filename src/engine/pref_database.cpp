#include "engine/pref_database.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

namespace engine {
namespace {

std::string_view TextAt(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, column))};
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Only what Write stores is a value: a 32-bit integer or a text. Anything else, such as 2^31, which SQLite
// would cut down to -2^31, is absent.
PrefValue ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 number = sqlite3_column_int64(row, column);
            if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
                return {};
            return static_cast<int>(number);
        }
        case SQLITE_TEXT: return std::string(TextAt(row, column));
        default: return {};
    }
}

// Only a file that SQLite finds damaged, or that is no database at all, is Damaged. Any other error, such as
// a lock held by another program or a file made by a later SQLite, says nothing about the saved game.
DatabaseError::Kind KindOf(int result) {
    switch (result & 0xFF) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return DatabaseError::Kind::Damaged;
        case SQLITE_READONLY: return DatabaseError::Kind::ReadOnly;
        case SQLITE_CANTOPEN:
        case SQLITE_PERM: return DatabaseError::Kind::Denied;
        default: return DatabaseError::Kind::Failed;
    }
}

// SQLite opens a file that it may not write for reading alone, and after failing to make one tries to open it
// for reading, so its errno says nothing. Asking the system again tells a locked file or folder from a full
// or failing disk. A file made to ask is removed again.
int WhyNotWritable(const std::string& path) {
    int file = open(path.c_str(), O_RDWR | O_CLOEXEC);
    const bool made = file < 0 && errno == ENOENT &&
                      (file = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644)) >= 0;
    if (file < 0) return errno;
    close(file);
    if (made) unlink(path.c_str());
    return 0;
}

// SQLite reads the errno of a failed write only after its rollback, which may have reset it, but each file
// keeps its own: the log's tells more, since that is where commits are written.
int LastFileError(sqlite3* database) {
    int error = 0;
    sqlite3_file* log = nullptr;
    if (sqlite3_file_control(database, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) == SQLITE_OK && log &&
        log->pMethods) {
        log->pMethods->xFileControl(log, SQLITE_FCNTL_LAST_ERRNO, &error);
    }
    if (error == 0) sqlite3_file_control(database, "main", SQLITE_FCNTL_LAST_ERRNO, &error);
    return error;
}

// SQLite opens a rollback journal left beside the file for reading before anything else, and opening a FIFO
// for reading waits for a writer that may never come.
void RequireJournalIsAFile(const std::string& journal) {
    struct stat facts {};
    if (lstat(journal.c_str(), &facts) == 0 && !S_ISREG(facts.st_mode)) {
        throw DatabaseError("its journal " + journal + " is not a regular file", DatabaseError::Kind::Failed);
    }
}

}  // namespace

PrefDatabase::PrefDatabase(const std::string& path) {
    RequireJournalIsAFile(path + "-journal");
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    database_ = {opened, sqlite3_close_v2};
    if ((result & 0xFF) == SQLITE_CANTOPEN)
        throw DatabaseError(sqlite3_errstr(result), DatabaseError::Kind::Denied, WhyNotWritable(path));
    Check(result);
    // SQLite opens a file that it may not write for reading alone, and would only fail at the first write.
    if (sqlite3_db_readonly(database_.get(), "main") == 1)
        throw DatabaseError("the file is read-only", DatabaseError::Kind::ReadOnly, WhyNotWritable(path));
    Execute("PRAGMA locking_mode = EXCLUSIVE");
    RequireOwnTables();
    // With a write-ahead log a commit is one append, and only a checkpoint waits for the disk.
    Execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    RequireWritableLog(path + "-wal");
    replace_ = Prepare("REPLACE INTO preferences VALUES (?, ?)");
    remove_ = Prepare("DELETE FROM preferences WHERE key = ?");
}

// A database with tables but not our one table of keys and values belongs to some other program, and is left
// as it is. One with no tables at all is new, or was begun by a launch that ended before its first commit.
void PrefDatabase::RequireOwnTables() {
    const Statement row = Prepare(
        "SELECT (SELECT count(*) FROM sqlite_master), (SELECT group_concat(name, ' ') FROM (SELECT name FROM "
        "pragma_table_info('preferences') ORDER BY cid))");
    Check(sqlite3_step(row.get()));
    if (sqlite3_column_int(row.get(), 0) > 0 && TextAt(row.get(), 1) != "key value")
        throw DatabaseError("the file is a database of some other kind", DatabaseError::Kind::Damaged);
}

// A log left by another user, or one that the disk failed to open for writing, is read but never written, and
// SQLite would only say so at the first commit. Beginning a write, which writes nothing, finds it now.
void PrefDatabase::RequireWritableLog(const std::string& logPath) {
    try {
        Execute("BEGIN IMMEDIATE; ROLLBACK");
    } catch (const DatabaseError& failure) {
        if (failure.kind != DatabaseError::Kind::ReadOnly) throw;
        throw DatabaseError("its log of changes is read-only", DatabaseError::Kind::LogReadOnly,
                            WhyNotWritable(logPath));
    }
}

int PrefDatabase::Count() {
    const Statement row = Prepare("SELECT count(*) FROM preferences");
    return Check(sqlite3_step(row.get())) == SQLITE_ROW ? sqlite3_column_int(row.get(), 0) : 0;
}

void PrefDatabase::ReadAll(const std::function<void(std::string_view, PrefValue)>& take) {
    const Statement row = Prepare("SELECT key, value FROM preferences");
    while (Check(sqlite3_step(row.get())) == SQLITE_ROW) {
        if (PrefValue value = ValueAt(row.get(), 1); !std::holds_alternative<std::monostate>(value))
            take(TextAt(row.get(), 0), std::move(value));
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
    const char* message = database_ ? sqlite3_errmsg(database_.get()) : sqlite3_errstr(result);
    int error = database_ ? sqlite3_system_errno(database_.get()) : 0;
    if (error == 0 && database_) error = LastFileError(database_.get());
    // SQLite forgets the errno of a full disk, which its own code already says.
    if ((result & 0xFF) == SQLITE_FULL && error == 0) error = ENOSPC;
    throw DatabaseError(message, KindOf(result), error);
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
