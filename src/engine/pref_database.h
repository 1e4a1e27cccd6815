// The SQLite file behind the saved keys: one table from key to integer or text.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// An absent key is std::monostate.
using PrefValue = std::variant<std::monostate, int, std::string>;

struct DatabaseError : std::runtime_error {
    // Damaged covers a file that is not a database of ours at all; Denied a file that may not be opened.
    // LogReadOnly is a store that may be written but whose log of changes may not, so that no change can be
    // kept.
    enum class Kind { Failed, Damaged, ReadOnly, LogReadOnly, Denied };
    DatabaseError(const std::string& message, Kind what, int errorNumber = 0)
        : runtime_error(message), kind(what), systemError(errorNumber) {}
    Kind kind = Kind::Failed;
    // The errno behind the failure, when the system gave one: it tells a full disk from a locked folder.
    int systemError = 0;
};

// Every operation throws DatabaseError.
class PrefDatabase {
public:
    explicit PrefDatabase(const std::string& path);

    int Count();
    void ReadAll(const std::function<void(std::string_view key, PrefValue value)>& take);
    // Makes all of the calls to Write inside `writes` count, or none.
    void Transact(const std::function<void()>& writes);
    void Write(const std::string& key, const PrefValue& value);
    // Returns once everything written is on the disk.
    void Sync();

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void RequireOwnTables();
    void RequireWritableLog(const std::string& logPath);
    int Check(int result) const;
    void Execute(const char* sql);
    Statement Prepare(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_{nullptr, nullptr};
    Statement replace_{nullptr, nullptr};
    Statement remove_{nullptr, nullptr};
};

}  // namespace engine
