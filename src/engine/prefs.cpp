#include "engine/prefs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <unordered_map>

#include "engine/background.h"
#include "engine/clock.h"
#include "engine/file_descriptor.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/pref_database.h"

namespace engine::prefs {
namespace {

// A commit that fails is tried again after this long, and twice as long after each failure that follows, up
// to the longest: a first save of the whole game is thousands of keys, too many to redo in every frame.
constexpr double kFirstRetrySeconds = 2;
constexpr double kLongestRetrySeconds = 16;

// Beside the store while the player has not yet been told that a damaged one was set aside, so that a launch
// that dies first, or cannot make the new store, does not leave the next one to start a new game in silence.
constexpr std::string_view kSetAsideMarker = "/saved-game-set-aside";

// What SQLite may keep beside the store, which belongs with it.
constexpr std::string_view kCompanionEndings[] = {"-wal", "-shm"};

struct Entry {
    PrefValue value;
    bool pending = false;
};

struct KeyHash : std::hash<std::string_view> {
    using is_transparent = void;
};

// Deleted keys stay in the map without a value, so that pointers to entries remain good.
using Entries = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

// The entries in the order in which they were made, which is also their order in memory, so that going
// through them all touches the memory in turn rather than at random.
using Order = std::vector<Entries::value_type*>;

struct Loaded {
    Entries entries;
    Order order;
    std::unique_ptr<PrefDatabase> database;
};

// What one write puts in the store: the pending keys with their values as they were when it began, a deleted
// key without one, and whether it then syncs.
struct Batch {
    std::vector<std::pair<std::string, PrefValue>> changes;
    bool sync = false;
};

// What a write hands back: the connection, which is the worker's while the write runs, whether the changes
// are in, and why it failed, if it did.
struct Written {
    std::unique_ptr<PrefDatabase> database;
    bool changesIn = false;
    std::optional<DatabaseError> failure;
};

struct Store {
    Entries entries;
    Order order;
    std::vector<Entries::value_type*> pending;
    // The write in flight, if any, and the entries that it writes, which are pending again if it fails.
    std::future<Written> writing;
    std::vector<Entries::value_type*> writingEntries;
    bool writingSync = false;
    FileDescriptor lock;
    // The path of the open store; empty before one is opened.
    std::string path;
    std::unique_ptr<PrefDatabase> database;
    bool syncWanted = false;
    SavingProblem problem = SavingProblem::None;
    double retryAt = 0;  // In real time.
    double retryDelay = kFirstRetrySeconds;
    // A store that is being read on another thread, and its path.
    std::future<Loaded> opening;
    std::string openingPath;
} store;

template <typename T>
const T* Find(std::string_view key) {
    const auto entry = store.entries.find(key);
    return entry == store.entries.end() ? nullptr : std::get_if<T>(&entry->second.value);
}

void Change(std::string_view key, PrefValue value) {
    auto entry = store.entries.find(key);
    if (entry == store.entries.end()) {
        entry = store.entries.emplace(key, Entry()).first;
        store.order.push_back(&*entry);
    }
    if (entry->second.value == value) return;
    entry->second.value = std::move(value);
    if (!std::exchange(entry->second.pending, true)) store.pending.push_back(&*entry);
}

void Lock(const std::string& folder) {
    // Through a link, the lock would be made, or held, outside the folder.
    store.lock =
        FileDescriptor(open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644));
    if (!store.lock) throw std::system_error(errno, std::generic_category(), "cannot write to " + folder);
    if (flock(store.lock.get(), LOCK_EX | LOCK_NB) != 0) {
        throw std::runtime_error("another copy of the game is already using " + folder);
    }
}

// Touches nothing but its own result, so that it can run on another thread.
Loaded Read(const std::string& path) {
    Loaded loaded{.database = std::make_unique<PrefDatabase>(path)};
    const int count = loaded.database->Count();
    loaded.entries.reserve(count);
    loaded.order.reserve(count);
    loaded.database->ReadAll([&](std::string_view key, PrefValue value) {
        const auto [entry, added] = loaded.entries.emplace(key, Entry{std::move(value)});
        if (added) loaded.order.push_back(&*entry);
    });
    return loaded;
}

void Take(Loaded loaded) {
    store.entries = std::move(loaded.entries);
    store.order = std::move(loaded.order);
    store.database = std::move(loaded.database);
}

std::string FolderOf(const std::string& path) {
    return std::filesystem::path(path).parent_path();
}

bool MeansDiskFull(int error) {
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

// The errors that permissions or a read-only disk cause, which the player can mend by allowing the writes.
bool MeansNotAllowed(int error) {
    return error == 0 || error == EACCES || error == EPERM || error == EROFS;
}

std::string SystemMessage(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// What to tell the player when the store cannot be opened and setting it aside would not help; none for a
// damaged store, which is set aside. The system's own error decides the advice.
std::optional<std::string> Refusal(const DatabaseError& failure, const std::string& path) {
    const int error = failure.systemError;
    if (failure.kind == DatabaseError::Kind::Damaged) return std::nullopt;
    if (MeansDiskFull(error)) {
        return fmt::format("there is no room on the disk for the saved game {} ({}): free some space on it",
                           path, SystemMessage(error));
    }
    switch (failure.kind) {
        case DatabaseError::Kind::Damaged: return std::nullopt;
        case DatabaseError::Kind::ReadOnly:
            if (!MeansNotAllowed(error))
                return fmt::format("cannot write to the saved game {} ({})", path, SystemMessage(error));
            // A store that may be written still needs its folder for the log of its changes.
            if (access(path.c_str(), W_OK) == 0) {
                return fmt::format(
                    "the folder {} of the saved game is read-only: allow the game to write to it",
                    FolderOf(path));
            }
            return fmt::format("the saved game {} is read-only: allow the game to write to it", path);
        case DatabaseError::Kind::LogReadOnly:
            if (!MeansNotAllowed(error)) {
                return fmt::format("cannot write to the log {}-wal of the saved game ({})", path,
                                   SystemMessage(error));
            }
            return fmt::format("the log {}-wal of the saved game is read-only: allow the game to write to it",
                               path);
        case DatabaseError::Kind::Failed:
            return fmt::format("cannot open the saved game {} ({})", path, failure.what());
        case DatabaseError::Kind::Denied:
            if (!MeansNotAllowed(error))
                return fmt::format("cannot open the saved game {} ({})", path, SystemMessage(error));
            break;
    }
    return fmt::format("cannot open the saved game {} ({}): allow the game to write to {}", path,
                       failure.what(), FolderOf(path));
}

std::string MarkerOf(const std::string& path) {
    return FolderOf(path) + std::string(kSetAsideMarker);
}

bool AnyPartExists(const std::string& path) {
    return std::ranges::any_of(kCompanionEndings,
                               [&](std::string_view ending) {
                                   return std::filesystem::exists(path + std::string(ending));
                               }) ||
           std::filesystem::exists(path);
}

// Moves the store and its companions aside, and leaves the marker; or, throwing, moves nothing.
void SetAside(const std::string& path) {
    std::string aside;
    for (int number = 1; aside.empty() || AnyPartExists(aside); ++number) {
        aside = fmt::format("{}.unreadable-{}", path, number);
    }
    std::vector<std::string> moved;
    // `part` is empty for the store itself.
    const auto refuse = [&](const std::string& part, const std::error_code& failure) {
        for (const std::string& ending : moved) {
            std::error_code ignored;
            std::filesystem::rename(aside + ending, path + ending, ignored);
        }
        const std::string advice = MeansDiskFull(failure.value())
                                       ? "free some space on it"
                                       : "allow the game to write to " + FolderOf(path);
        throw std::runtime_error(fmt::format(
            "the saved game {} cannot be read, and {}cannot be moved aside to start a new one ({}): {}", path,
            part.empty() ? "" : "its log " + part + " ", failure.message(), advice));
    };
    for (const std::string_view ending : {std::string_view(), kCompanionEndings[0], kCompanionEndings[1]}) {
        const std::string part = path + std::string(ending);
        std::error_code failure;
        std::filesystem::rename(part, aside + std::string(ending), failure);
        if (!failure) {
            moved.emplace_back(ending);
        } else if (ending.empty() || failure != std::errc::no_such_file_or_directory) {
            refuse(ending.empty() ? "" : part, failure);
        }
    }
    const FileDescriptor marker(open(MarkerOf(path).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    if (!marker) refuse("", std::error_code(errno, std::generic_category()));
    LogWarning("The saved game could not be read. It has been kept as {}", aside);
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Change(key, value);
}
void SetString(std::string_view key, std::string_view value) {
    Change(key, std::string(value));
}
bool HasKey(std::string_view key) {
    return Find<int>(key) || Find<std::string>(key);
}

void DeleteKey(std::string_view key) {
    if (HasKey(key)) Change(key, {});
}

void DeleteAll() {
    for (const auto& [key, entry] : store.entries) Change(key, {});
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : store.entries) {
        if (!std::holds_alternative<std::monostate>(entry.value)) keys.push_back(key);
    }
    std::ranges::sort(keys);
    return keys;
}

void ForEachKey(const std::function<void(std::string_view key, const KeyValue& value)>& visit) {
    static_assert(std::is_same_v<KeyValue, PrefValue>);
    for (const Entries::value_type* entry : store.order) {
        if (!std::holds_alternative<std::monostate>(entry->second.value))
            visit(entry->first, entry->second.value);
    }
}

void Flush() {
    store.syncWanted = true;
}

namespace {

void Begin(const std::string& folder, std::launch when) {
    Close();
    Lock(folder);
    store.openingPath = folder + "/preferences.sqlite";
    store.opening = std::async(when, Read, store.openingPath);
}

}  // namespace

// Deferred, the store is read on this thread when FinishOpening asks for it.
OpenResult Open(const std::string& folder) {
    Begin(folder, std::launch::deferred);
    return FinishOpening();
}

void BeginOpening(const std::string& folder) {
    Begin(folder, std::launch::async);
}

namespace {

// SQLite opens a store whose file or log the system failed to open for writing for reading alone, though the
// failure may have been a passing one: such a store is read once more before it is refused.
Loaded ReadAgainIfReadOnly(std::future<Loaded>& first, const std::string& path) {
    try {
        return first.get();
    } catch (const DatabaseError& failure) {
        if (failure.kind != DatabaseError::Kind::ReadOnly && failure.kind != DatabaseError::Kind::LogReadOnly)
            throw;
    }
    return Read(path);
}

void RefuseUnlessDamaged(const DatabaseError& failure, const std::string& path) {
    if (const auto refusal = Refusal(failure, path)) throw std::runtime_error(*refusal);
}

}  // namespace

OpenResult FinishOpening() {
    const std::string path = std::exchange(store.openingPath, {});
    try {
        Take(ReadAgainIfReadOnly(store.opening, path));
    } catch (const DatabaseError& failure) {
        RefuseUnlessDamaged(failure, path);
        SetAside(path);
        try {
            Take(Read(path));
        } catch (const DatabaseError& again) {
            RefuseUnlessDamaged(again, path);
            throw std::runtime_error(fmt::format("cannot make a new saved game {} ({})", path, again.what()));
        }
    }
    store.path = path;
    return FileExists(MarkerOf(path)) ? OpenResult::SetAsideUnreadable : OpenResult::Opened;
}

void SetAsideNoticeGiven() {
    if (store.path.empty()) return;
    std::error_code ignored;
    std::filesystem::remove(MarkerOf(store.path), ignored);
}

SavingProblem CurrentSavingProblem() {
    return store.problem;
}

namespace {

SavingProblem ProblemOf(const DatabaseError& failure) {
    return MeansDiskFull(failure.systemError) ? SavingProblem::DiskFull : SavingProblem::CannotWrite;
}

// Runs on the worker, and touches nothing but what it is given. A connection can stay broken where a new one
// would work, as one whose log was opened for reading alone does, so a failed write is tried once more on a
// new one before it counts as failed.
Written Write(std::unique_ptr<PrefDatabase> database, const std::string& path, const Batch& batch) {
    Written written{.database = std::move(database)};
    const auto save = [&] {
        if (!written.database) written.database = std::make_unique<PrefDatabase>(path);
        if (!written.changesIn && !batch.changes.empty()) {
            written.database->Transact([&] {
                for (const auto& [key, value] : batch.changes) written.database->Write(key, value);
            });
        }
        written.changesIn = true;
        if (batch.sync) written.database->Sync();
    };
    try {
        try {
            save();
        } catch (const DatabaseError&) {
            written.database.reset();
            save();
        }
    } catch (const DatabaseError& failure) {
        written.failure = failure;
    }
    return written;
}

// What a write that failed was to write is wanted again, with any newer value that a key has been given
// since.
void WantAgain(bool changesIn) {
    if (!changesIn) {
        for (auto* entry : store.writingEntries) {
            if (!std::exchange(entry->second.pending, true)) store.pending.push_back(entry);
        }
    }
    store.syncWanted = store.syncWanted || store.writingSync;
}

// Hands the pending changes and the connection to a write on the worker. Until it is taken back, the frame
// thread leaves the connection alone, and changes made meanwhile are pending for the next write. When the
// frames wait for work on other threads, the write is deferred, and runs on this thread when it is taken
// back.
void BeginWrite() {
    Batch batch{.sync = std::exchange(store.syncWanted, false)};
    batch.changes.reserve(store.pending.size());
    for (auto* entry : store.pending) {
        batch.changes.emplace_back(entry->first, entry->second.value);
        entry->second.pending = false;
    }
    store.writingEntries = std::exchange(store.pending, {});
    store.writingSync = batch.sync;
    try {
        store.writing = std::async(FramesWaitForBackgroundWork() ? std::launch::deferred : std::launch::async,
                                   Write, std::move(store.database), store.path, std::move(batch));
    } catch (...) {
        WantAgain(false);
        throw;
    }
}

void Failed(const DatabaseError& failure) {
    if (store.problem == SavingProblem::None) {
        LogWarning("Saving failed and will be retried: {} ({})", failure.what(),
                   SystemMessage(failure.systemError));
        store.retryDelay = kFirstRetrySeconds;
    } else {
        store.retryDelay = std::min(store.retryDelay * 2, kLongestRetrySeconds);
    }
    store.problem = ProblemOf(failure);
    store.retryAt = RealTime() + store.retryDelay;
}

// Waits for the write in flight, takes the connection back, and follows how the write went.
void FinishWrite() {
    Written written;
    try {
        written = store.writing.get();
    } catch (...) {
        WantAgain(false);
        throw;
    }
    store.database = std::move(written.database);
    if (written.failure) {
        WantAgain(written.changesIn);
        Failed(*written.failure);
    } else if (std::exchange(store.problem, SavingProblem::None) != SavingProblem::None) {
        LogInfo("Saving works again");
    }
    store.writingEntries.clear();
}

}  // namespace

// A commit that finds the last write still going leaves the changes since for the next frame. When the frames
// wait for work on other threads, a commit waits for its own write, so that the same frame sees how it went.
void Commit() {
    if (store.path.empty()) return;
    if (store.writing.valid()) {
        if (!FramesWaitForBackgroundWork() &&
            store.writing.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
            return;
        FinishWrite();
    }
    if (store.problem != SavingProblem::None && RealTime() < store.retryAt) return;
    if (store.pending.empty() && !store.syncWanted) return;
    BeginWrite();
    if (FramesWaitForBackgroundWork()) FinishWrite();
}

void Close() {
    if (store.opening.valid()) store.opening.wait();
    if (store.writing.valid()) FinishWrite();
    Flush();
    if (!store.path.empty()) {
        BeginWrite();
        FinishWrite();
    }
    store.database.reset();
    store = {};
}

}  // namespace engine::prefs
