#include "engine/prefs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <optional>
#include <unordered_map>

#include "engine/file_descriptor.h"
#include "engine/log.h"
#include "engine/pref_database.h"

namespace engine::prefs {
namespace {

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

struct Store {
    Entries entries;
    Order order;
    std::vector<Entries::value_type*> pending;
    FileDescriptor lock;
    std::unique_ptr<PrefDatabase> database;
    bool syncWanted = false;
    bool failing = false;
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
    store.lock = FileDescriptor(open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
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

// What to tell the player when the store cannot be opened and setting it aside would not help; none for a
// damaged store, which is set aside.
std::optional<std::string> Refusal(const DatabaseError& failure, const std::string& path) {
    switch (failure.kind) {
        case DatabaseError::Kind::Damaged: return std::nullopt;
        case DatabaseError::Kind::ReadOnly:
            // A store that may be written still needs its folder for the log of its changes.
            if (access(path.c_str(), W_OK) == 0) {
                return fmt::format(
                    "the folder {} of the saved game is read-only: allow the game to write to it",
                    FolderOf(path));
            }
            return fmt::format("the saved game {} is read-only: allow the game to write to it", path);
        case DatabaseError::Kind::Failed:
            return fmt::format("cannot open the saved game {} ({})", path, failure.what());
        case DatabaseError::Kind::Denied: break;
    }
    return fmt::format("cannot open the saved game {} ({}): allow the game to write to {}", path,
                       failure.what(), FolderOf(path));
}

void SetAside(const std::string& path) {
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.unreadable-{}", path, number);
    }
    if (std::error_code failure; std::filesystem::rename(path, aside, failure), failure) {
        throw std::runtime_error(fmt::format(
            "the saved game {} cannot be read, and cannot be moved aside to start a new one ({}): allow the "
            "game to write to {}",
            path, failure.message(), FolderOf(path)));
    }
    std::error_code absent;
    std::filesystem::rename(path + "-wal", aside + "-wal", absent);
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

OpenResult FinishOpening() {
    const std::string path = std::exchange(store.openingPath, {});
    try {
        Take(store.opening.get());
        return OpenResult::Opened;
    } catch (const DatabaseError& failure) {
        if (const auto refusal = Refusal(failure, path)) throw std::runtime_error(*refusal);
    }
    SetAside(path);
    Take(Read(path));
    return OpenResult::SetAsideUnreadable;
}

void Commit() {
    if (!store.database) return;
    try {
        if (!store.pending.empty()) {
            store.database->Transact([] {
                for (const auto* entry : store.pending)
                    store.database->Write(entry->first, entry->second.value);
            });
            for (auto* entry : store.pending) entry->second.pending = false;
            store.pending.clear();
        }
        if (store.syncWanted) store.database->Sync();
        store.syncWanted = store.failing = false;
    } catch (const DatabaseError& failure) {
        if (!std::exchange(store.failing, true))
            LogError("Saving failed and will be retried: {}", failure.what());
    }
}

void Close() {
    if (store.opening.valid()) store.opening.wait();
    Flush();
    Commit();
    store.database.reset();
    store = {};
}

}  // namespace engine::prefs
