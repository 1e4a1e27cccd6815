/*
 * Puts a layer over SQLite's default VFS that hands calls on to it, with faults injected in two
 * places: Open can turn a log read-only, and Write can wait at a gate or fail. Each open file is
 * two objects in one allocation, ours and then the usual one, so SQLite calls our method table
 * while the usual file keeps its own. The gate has a mutex because workers meet it; the
 * generations and the armed flag are plain variables, to be changed only while no other thread
 * opens or writes.
 */
#include "faulty_disk.h"

#include <sqlite3.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace faulty_disk {
namespace {

// SQLite knows a file only by its sqlite3_file pointer, which is cast back to this type, so `base`
// must stay the first member.
struct FaultyFile {
    sqlite3_file base;
    int generation = 0;
};

sqlite3_vfs* usual = nullptr;
sqlite3_vfs faulty{};
// A file is broken when it was opened before the generation that BreakOpenFiles began.
int generation = 0;
int brokenBelow = 0;
bool failNextLogOpen = false;

struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool held = false;
    std::thread::id holder;
    int holdersWrites = 0;
} gate;

void PassGate() {
    std::unique_lock lock(gate.mutex);
    // The holder goes straight through, since it could not call LetWritesGo while waiting here
    // itself.
    if (gate.held && std::this_thread::get_id() == gate.holder) {
        ++gate.holdersWrites;
        return;
    }
    gate.opened.wait(lock, [] { return !gate.held; });
}

// The usual file lies just after ours, in the space that szOsFile adds.
sqlite3_file* Usual(sqlite3_file* file) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<FaultyFile*>(file) + 1);
}

const sqlite3_io_methods* Methods(sqlite3_file* file) {
    return Usual(file)->pMethods;
}

int Close(sqlite3_file* file) {
    return Methods(file)->xClose(Usual(file));
}
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return Methods(file)->xRead(Usual(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    PassGate();
    // Tested after the gate, so a write that was held also fails if its file was broken while it
    // waited.
    if (reinterpret_cast<FaultyFile*>(file)->generation < brokenBelow) return SQLITE_IOERR_WRITE;
    return Methods(file)->xWrite(Usual(file), data, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Methods(file)->xTruncate(Usual(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    return Methods(file)->xSync(Usual(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Methods(file)->xFileSize(Usual(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return Methods(file)->xLock(Usual(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return Methods(file)->xUnlock(Usual(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* held) {
    return Methods(file)->xCheckReservedLock(Usual(file), held);
}
int FileControl(sqlite3_file* file, int operation, void* argument) {
    return Methods(file)->xFileControl(Usual(file), operation, argument);
}
int SectorSize(sqlite3_file* file) {
    return Methods(file)->xSectorSize(Usual(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return Methods(file)->xDeviceCharacteristics(Usual(file));
}

// The first version has no shared memory: the saved keys lock the store for themselves, and need none.
constexpr sqlite3_io_methods kMethods{
    .iVersion = 1,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* faultyFile = reinterpret_cast<FaultyFile*>(file);
    faultyFile->base.pMethods = nullptr;
    faultyFile->generation = generation;
    // The exchange comes last in the condition, so opening a database, or a log for reading, does
    // not use up the armed fault.
    if ((flags & SQLITE_OPEN_WAL) && (flags & SQLITE_OPEN_READWRITE) && std::exchange(failNextLogOpen, false))
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    const int result = usual->xOpen(usual, name, Usual(file), flags, outFlags);
    // SQLite closes a file whenever its methods are set, even after a failed open, so ours are set
    // only if the usual open set its own.
    if (Usual(file)->pMethods) faultyFile->base.pMethods = &kMethods;
    return result;
}

}  // namespace

void Install() {
    // The usual VFS is looked up once; a second Install that looked again could find this layer as
    // the default and wrap it around itself.
    if (!usual) {
        usual = sqlite3_vfs_find(nullptr);
        faulty = *usual;
        faulty.pNext = nullptr;
        faulty.zName = "faulty";
        faulty.szOsFile = static_cast<int>(sizeof(FaultyFile)) + usual->szOsFile;
        faulty.xOpen = Open;
    }
    sqlite3_vfs_register(&faulty, 1);
}

void Remove() {
    sqlite3_vfs_unregister(&faulty);
    failNextLogOpen = false;
    LetWritesGo();
}

void FailNextLogOpen() {
    failNextLogOpen = true;
}

void BreakOpenFiles() {
    // The first call makes both numbers 1: a file opened at generation 0 is below 1 and fails, one
    // opened afterwards carries 1 and works.
    brokenBelow = ++generation;
}

void HoldWrites() {
    const std::lock_guard lock(gate.mutex);
    gate.held = true;
    gate.holder = std::this_thread::get_id();
    gate.holdersWrites = 0;
}

void LetWritesGo() {
    {
        // Cleared under the mutex, so a writer cannot test the old value and then miss the wake-up
        // below.
        const std::lock_guard lock(gate.mutex);
        gate.held = false;
    }
    gate.opened.notify_all();
}

int WritesOfTheHolder() {
    const std::lock_guard lock(gate.mutex);
    return gate.holdersWrites;
}

}  // namespace faulty_disk
