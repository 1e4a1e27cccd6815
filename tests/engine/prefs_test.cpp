/*
 * Exercises the saved keys from plain use to failing disks: values are set, committed, and read
 * back after the store is closed and opened again. Openings that should be refused run in a forked
 * child without root's rights, which sends the message back through a pipe. Scenarios that make a
 * save fail each return a short text, compared with a table of expected outcomes. The last tests
 * hold or fail writes on a worker while frames go on, and look at the notices shown to the player.
 * Faults, limits and signal settings belong to the whole process, so the order of arming and
 * releasing them matters.
 */
#include "engine/prefs.h"
#include "harness/file_text.h"

#include <gmock/gmock.h>
#include <grp.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <random>
#include <thread>

#include "engine/background.h"
#include "engine/clock.h"
#include "engine/file_descriptor.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/save_notice.h"
#include "faulty_disk.h"
#include "harness/engine_test.h"

using namespace engine;

namespace {

using Prefs = EngineTest;

constexpr int kKeys = 200;

// Every frame sets all keys to its number, and the text grows and shrinks with it.
[[noreturn]] void WriteFramesForEver(const std::string& folder, std::atomic<int>& committed) {
    prefs::Open(folder);
    // Goes on from the last frame the store holds, so the numbers keep growing from one killed
    // writer to the next; a new store gives 0 and starts at frame 1.
    for (int frame = prefs::GetInt("0") + 1;; ++frame) {
        for (int key = 0; key < kKeys; ++key) prefs::SetInt(std::to_string(key), frame);
        // Frame 1 gives 37 bytes, frame 243 gives 8991, and frame 244 drops back to 28, so the
        // value both outgrows and gives back its room in the file.
        prefs::SetString("text", std::string(frame * 37 % 9000, 'x'));
        if (frame % 16 == 0) prefs::Flush();
        prefs::Commit();
        // Published only after the commit returns: a kill in between leaves the store ahead of
        // this number, never behind it.
        committed = frame;
    }
}

// Changes a store as another program might.
void ExecuteOn(const std::string& path, const std::string& sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(database);
    sqlite3_close(database);
}

constexpr std::string_view kCannotDropRoot = "cannot drop root";

// Root may write to any file, so then the child that opens the store first becomes nobody, owning the folder
// and all in it but the file named `leftToRoot`.
void BecomeAnOrdinaryUser(const std::string& folder, const std::string& leftToRoot) {
    if (geteuid() != 0) return;
    const passwd* nobody = getpwnam("nobody");
    const uid_t user = nobody ? nobody->pw_uid : 65534;
    const gid_t group = nobody ? nobody->pw_gid : 65534;
    bool owned = chown(folder.c_str(), user, group) == 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The call stands on the right of `&=`, so every entry is tried even after one has failed,
        // and a single failure is enough to give up below.
        if (entry.path().filename() != leftToRoot) owned &= chown(entry.path().c_str(), user, group) == 0;
    }
    // The groups go before the user, because once the user id is dropped the process has no right
    // to change its groups. What is thrown is a string_view rather than an exception, so the
    // caller can tell this from a refusal by the store.
    if (!owned || setgroups(0, nullptr) != 0 || setgid(group) != 0 || setuid(user) != 0)
        throw kCannotDropRoot;
}

// Longer than any opening takes, so that one that waits for ever fails the test instead of holding it.
constexpr unsigned kOpeningSeconds = 20;

// What opening the store of a folder says, from a child process that is not root; empty when the child died.
std::string WhatOpeningSays(const std::string& folder, const std::string& leftToRoot = {}) {
    int ends[2] = {};
    if (pipe(ends) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        // The alarm's signal ends a child that hangs; its end of the pipe then closes with nothing
        // written, and the parent gets the empty text.
        alarm(kOpeningSeconds);
        std::string said = "opened";
        try {
            BecomeAnOrdinaryUser(folder, leftToRoot);
            prefs::Open(folder);
        } catch (std::string_view refusal) {
            said = refusal;
        } catch (const std::exception& failure) {
            said = failure.what();
        }
        // _exit leaves without running the test framework's or the parent's clean-up a second time
        // in the child.
        _exit(write(ends[1], said.data(), said.size()) == std::ssize(said) ? 0 : 1);
    }
    // The parent must give up its own writing end, or the reading below would never come to the
    // end of the pipe.
    close(ends[1]);
    std::string said;
    char buffer[512];
    for (ssize_t got = 0; (got = read(ends[0], buffer, sizeof buffer)) > 0;) said.append(buffer, got);
    close(ends[0]);
    // Reaps the child, so that it is surely gone, with the locks it held, before a test looks at
    // the folder or opens the store itself.
    waitpid(child, nullptr, 0);
    return said;
}

// Holds every file that this process writes to 20,000 bytes, as a full disk would, until it is let go.
class SmallFileLimit {
public:
    SmallFileLimit() {
        getrlimit(RLIMIT_FSIZE, &usual_);
        // Only the soft limit is lowered; the hard one stays as it was, so that even a process
        // without root's rights can raise the limit again.
        const rlimit small{20'000, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    SmallFileLimit(const SmallFileLimit&) = delete;
    SmallFileLimit& operator=(const SmallFileLimit&) = delete;
    // Setting the usual limit twice changes nothing, so a test may let go early and still leave
    // this to run.
    ~SmallFileLimit() { LetGo(); }
    void LetGo() { setrlimit(RLIMIT_FSIZE, &usual_); }

private:
    rlimit usual_{};
};

}  // namespace

TEST_F(Prefs, ValuesTypesAndDeletionsSurviveARestart) {
    prefs::SetInt("number", INT32_MIN);
    prefs::SetString("digits", "007");
    // The length is given because the value holds a zero byte, and its last byte is not valid
    // UTF-8: the store must keep bytes, not C strings.
    prefs::SetString("bytes", std::string("a\0\xFF", 3));
    prefs::SetString("empty", "");
    prefs::SetInt("gone", 1);
    Step();
    // The key was committed by the step before, so its deletion has to reach the file and not
    // merely cancel a pending change.
    prefs::DeleteKey("gone");
    Restart();

    EXPECT_THAT(prefs::Keys(), testing::ElementsAre("bytes", "digits", "empty", "number"));
    EXPECT_EQ(prefs::GetInt("number"), INT32_MIN);
    EXPECT_EQ(prefs::GetString("digits"), "007");
    // Text that looks like a number stays text: asking for it as an integer gives the fallback.
    EXPECT_EQ(prefs::GetInt("digits", -1), -1);
    EXPECT_EQ(prefs::GetString("bytes"), std::string("a\0\xFF", 3));
}

TEST_F(Prefs, EveryKeyWithAValueIsVisitedOnce) {
    prefs::SetInt("stored", 1);
    prefs::SetString("gone", "x");
    Step();
    Restart();
    // From here nothing is committed before the visit, so it has to merge what is stored with what
    // is pending: one stored key is deleted, one is new, and one has a newer value.
    prefs::DeleteKey("gone");
    prefs::SetString("added", "text");
    prefs::SetInt("stored", 2);

    std::map<std::string, prefs::KeyValue> seen;
    prefs::ForEachKey([&](std::string_view key, const prefs::KeyValue& value) {
        // emplace reports false for a key already seen, which catches a key visited both as stored
        // and as pending.
        EXPECT_TRUE(seen.emplace(key, value).second) << key;
    });
    EXPECT_EQ(seen, (std::map<std::string, prefs::KeyValue>{{"added", "text"}, {"stored", 2}}));
}

TEST_F(Prefs, AFailedWriteIsRetriedWithNothingDropped) {
    // Going over the file-size limit raises this signal, which by default ends the process;
    // ignored, it lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    SmallFileLimit small;
    prefs::SetString("big", std::string(100'000, 'x'));
    Step();
    // A second key is changed after the first write has failed, so the retry has to carry both the
    // old change and the new one.
    prefs::SetInt("small", 1);
    Step(5);
    small.LetGo();
    EXPECT_TRUE(TakeErrors().empty()) << "a full disk is no fault of the game";

    Step();
    Restart();
    EXPECT_EQ(prefs::GetString("big").size(), 100'000u);
    EXPECT_EQ(prefs::GetInt("small"), 1);
}

TEST(PrefStore, AKillAtAnyMomentLeavesTheLastWholeFrame) {
    const TempFolder folder;
    void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    // A fork copies ordinary memory, so the counter is placed in a shared mapping, where the
    // parent still sees it after the writer is killed.
    std::atomic<int>& committed = *new (shared) std::atomic<int>(0);
    std::mt19937 random(1);

    // At least 60 rounds, and more on a slow machine, until 100 frames have been committed and the
    // kills have had something to interrupt.
    for (int round = 0; round < 60 || committed < 100; ++round) {
        const pid_t writer = fork();
        if (writer == 0) WriteFramesForEver(folder.path(), committed);
        usleep(random() % 30'000);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        ASSERT_EQ(prefs::Open(folder.path()), prefs::OpenResult::Opened);
        const int frame = prefs::GetInt("0");
        // Not an equality: the writer may have been killed after the commit but before it raised
        // the counter.
        ASSERT_GE(frame, committed);
        // All keys were set in one frame, so a single differing number would mean that part of a
        // commit was kept.
        for (int key = 0; key < kKeys; ++key) ASSERT_EQ(prefs::GetInt(std::to_string(key)), frame);
        ASSERT_EQ(std::ssize(prefs::GetString("text")), frame * 37 % 9000);
        // Closed before the next fork, because an open SQLite connection must not be carried into
        // a child process.
        prefs::Close();
    }
}

TEST(PrefStore, AnUnreadableStoreIsSetAsideAndNeverOverwritten) {
    const TempFolder folder;
    const std::string path = folder.path() + "/preferences.sqlite";
    for (const char* rubbish : {"first rubbish", "second rubbish"}) {
        ReplaceFile(path, rubbish);
        EXPECT_EQ(prefs::Open(folder.path()), prefs::OpenResult::SetAsideUnreadable);
        prefs::Close();
    }
    // The second file takes the next free number instead of replacing the first, so both are still
    // there.
    EXPECT_EQ(FileText(path + ".unreadable-1"), "first rubbish");
    EXPECT_EQ(FileText(path + ".unreadable-2"), "second rubbish");
}

TEST(PrefStore, ADatabaseOfAnotherKindIsSetAsideAsItWas) {
    const struct {
        std::string sql;
        prefs::OpenResult result;
    } cases[] = {
        {"CREATE TABLE notes (line TEXT); INSERT INTO notes VALUES ('mine')",
         prefs::OpenResult::SetAsideUnreadable},
        // What a first launch killed before its first commit may leave: nothing to lose.
        {"PRAGMA user_version = 3", prefs::OpenResult::Opened},
        {"", prefs::OpenResult::Opened},
    };
    for (const auto& [sql, result] : cases) {
        SCOPED_TRACE(sql);
        const TempFolder folder;
        const std::string path = folder.path() + "/preferences.sqlite";
        // SQLite takes a file of no bytes for an empty database, so the case with no statements
        // opens just that.
        ReplaceFile(path, "");
        ExecuteOn(path, sql);
        const auto before = FileText(path);

        EXPECT_EQ(prefs::Open(folder.path()), result);
        prefs::SetInt("kept", 1);
        prefs::Close();
        if (result == prefs::OpenResult::SetAsideUnreadable) {
            // Compared as a truth value, so that a failure does not print two binary files.
            EXPECT_TRUE(FileText(path + ".unreadable-1") == before) << "the other program's file was changed";
        }
        // The second opening shows that the key went into a working store, whether the file was
        // new or the one found there.
        prefs::Open(folder.path());
        EXPECT_EQ(prefs::GetInt("kept"), 1);
        prefs::Close();
    }
}

// A saved game with one key, changed by `spoil` as a disk or another program might, then opened by a child
// that is not root. Only damage sets the file aside; any other failure refuses to start and moves nothing.
TEST(PrefStore, OnlyADamagedStoreIsSetAside) {
    // The bytes are replaced in place, so the length of the file stays the same. The returned
    // function holds copies of the offset and bytes, as it is called long after this one has
    // returned. Offset 44 is where SQLite's file header keeps the schema format, big-endian, and
    // the 5 written there is one above the highest format it defines.
    const auto overwrite = [](std::size_t offset, std::string bytes) {
        return [=](const std::string& path) {
            std::string file = FileText(path).value();
            file.replace(offset, bytes.size(), bytes);
            ReplaceFile(path, file);
        };
    };
    const struct {
        std::string name;
        std::function<void(const std::string& path)> spoil;
        std::string said;  // "%s" stands for the path of the store
    } cases[] = {
        {"a page of the table overwritten", overwrite(4096, std::string(4096, '\xFF')), "opened"},
        {"a table of keys of another shape",
         [](const std::string& path) {
             ExecuteOn(path, "DROP TABLE preferences; CREATE TABLE preferences (key TEXT, value, note)");
         },
         "opened"},
        // SQLite reports this as a plain error: the file is sound, but made by a later SQLite.
        {"a later schema format", overwrite(44, std::string("\0\0\0\x05", 4)),
         "cannot open the saved game %s (unsupported file format)"},
        {"the file unreadable",
         [](const std::string& path) { std::filesystem::permissions(path, std::filesystem::perms::none); },
         "cannot open the saved game %s (unable to open database file): allow the game to write to %f"},
    };
    for (const auto& [name, spoil, said] : cases) {
        SCOPED_TRACE(name);
        const TempFolder folder;
        const std::string path = folder.path() + "/preferences.sqlite";
        prefs::Open(folder.path());
        prefs::SetInt("kept", 1);
        prefs::Close();
        // Spoiled only after the store is closed, so the change is made to the file at rest and
        // the next opening is the first to meet it.
        spoil(path);
        const auto before = FileText(path);

        std::string expected = said;
        if (const auto at = expected.find("%s"); at != std::string::npos) expected.replace(at, 2, path);
        if (const auto at = expected.find("%f"); at != std::string::npos)
            expected.replace(at, 2, folder.path());
        const std::string opening = WhatOpeningSays(folder.path());
        if (opening == kCannotDropRoot) GTEST_SKIP() << "root here cannot become another user";
        EXPECT_EQ(opening, expected);
        // The child says "opened" only where a new store took the place of the damaged one, so the
        // same text tells whether a set-aside file must exist.
        const bool setAside = said == "opened";
        EXPECT_EQ(std::filesystem::exists(path + ".unreadable-1"), setAside);
        if (!setAside) {
            EXPECT_TRUE(FileText(path) == before) << "the refused file was changed";
        }
    }
}

// A killed session of an older kind of store may leave a rollback journal, which SQLite reads at once.
TEST(PrefStore, AJournalThatIsNoFileIsRefusedWithoutWaitingOnIt) {
    const struct {
        std::string name;
        std::function<void(const std::string& journal)> plant;
    } cases[] = {
        {"a FIFO that nothing writes",
         [](const std::string& journal) { ASSERT_EQ(mkfifo(journal.c_str(), 0644), 0); }},
        {"a directory", [](const std::string& journal) { std::filesystem::create_directory(journal); }},
        {"a link to a device",
         [](const std::string& journal) { std::filesystem::create_symlink("/dev/zero", journal); }},
    };
    for (const auto& [name, plant] : cases) {
        SCOPED_TRACE(name);
        const TempFolder folder;
        const std::string path = folder.path() + "/preferences.sqlite";
        prefs::Open(folder.path());
        prefs::SetInt("kept", 1);
        prefs::Close();
        // Planted after the close, so a sound store lies beside it and only the journal can be the
        // cause of the refusal.
        plant(path + "-journal");

        // Opening a FIFO without a writer would block, and reading /dev/zero would never end; in
        // the child either runs into the alarm and shows up as an empty message.
        const std::string said = WhatOpeningSays(folder.path());
        if (said == kCannotDropRoot) GTEST_SKIP() << "root here cannot become another user";
        EXPECT_EQ(said,
                  fmt::format("cannot open the saved game {} (its journal {}-journal is not a regular file)",
                              path, path));
        EXPECT_FALSE(std::filesystem::exists(path + ".unreadable-1"));
    }
}

TEST(PrefStore, ALockThatIsALinkIsRefusedAndNothingIsMadeWhereItLeads) {
    const TempFolder folder, outside;
    const std::string target = outside.path() + "/made";
    // The link leads to a file that does not exist, so opening the lock through it with leave to
    // create would make that file outside the folder.
    std::filesystem::create_symlink(target, folder.path() + "/lock");
    EXPECT_THAT(
        [&] { prefs::Open(folder.path()); },
        testing::ThrowsMessage<std::system_error>(testing::StartsWith("cannot write to " + folder.path())));
    EXPECT_FALSE(std::filesystem::exists(target));
    prefs::Close();
}

TEST(PrefStore, AStoreLockedByAnotherProgramIsRefusedAndLeftInPlace) {
    const TempFolder folder;
    const std::string path = folder.path() + "/preferences.sqlite";
    prefs::Open(folder.path());
    prefs::SetInt("kept", 1);
    prefs::Close();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // BEGIN EXCLUSIVE takes the lock at once, not at the first write, so the store is already
    // locked when the child starts.
    ASSERT_EQ(
        sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
        SQLITE_OK);

    // The file locks that SQLite takes belong to this process and are not inherited by a fork, so
    // the child meets them as those of another program.
    const std::string said = WhatOpeningSays(folder.path());
    // Closed before any return, which also rolls back the open transaction and frees the store for
    // the opening below.
    sqlite3_close(other);
    if (said == kCannotDropRoot) GTEST_SKIP() << "root here cannot become another user";
    EXPECT_EQ(said, "cannot open the saved game " + path + " (database is locked)");
    EXPECT_FALSE(std::filesystem::exists(path + ".unreadable-1"));
    ASSERT_EQ(prefs::Open(folder.path()), prefs::OpenResult::Opened);
    EXPECT_EQ(prefs::GetInt("kept"), 1);
    prefs::Close();
}

TEST(PrefStore, AValueThatNoWriteCouldHaveStoredIsAbsent) {
    const TempFolder folder;
    prefs::Open(folder.path());
    prefs::SetInt("kept", -7);
    prefs::SetString("text", "7");
    prefs::Close();
    // 2147483648 is one past the largest 32-bit integer and -2147483649 one below the smallest.
    // 4294967301 would turn into 5 if merely cut to 32 bits, a wrong value that looks sound. The
    // other rows are of types that neither SetInt nor SetString stores.
    ExecuteOn(folder.path() + "/preferences.sqlite",
              "INSERT INTO preferences VALUES ('2^31', 2147483648), ('2^32+5', 4294967301), "
              "('-2^31-1', -2147483649), ('real', 1.5), ('blob', x'41'), ('null', NULL)");

    ASSERT_EQ(prefs::Open(folder.path()), prefs::OpenResult::Opened);
    EXPECT_THAT(prefs::Keys(), testing::ElementsAre("kept", "text"));
    // The fallback is 1, so neither a wrapped value nor a plain 0 could pass for it.
    EXPECT_EQ(prefs::GetInt("2^31", 1), 1);
    EXPECT_EQ(prefs::GetInt("2^32+5", 1), 1);
    EXPECT_EQ(prefs::GetInt("kept"), -7);
    prefs::Close();
}

TEST(PrefStore, AStoreThatCannotBeWrittenIsRefusedSayingWhatToDo) {
    using std::filesystem::perms;
    constexpr perms kAnyWrite = perms::owner_write | perms::group_write | perms::others_write;
    const TempFolder folder;
    const std::string path = folder.path() + "/preferences.sqlite";
    const struct {
        bool rubbish;
        std::string readOnly;
        std::string refusal;
    } cases[] = {
        {false, path, "the saved game " + path + " is read-only: allow the game to write to it"},
        {true, folder.path(),
         "the saved game " + path +
             " cannot be read, and cannot be moved aside to start a new one (Permission " +
             "denied): allow the game to write to " + folder.path()},
        {false, folder.path(),
         "the folder " + folder.path() + " of the saved game is read-only: allow the game to write to it"},
    };
    for (const auto& [rubbish, readOnly, refusal] : cases) {
        prefs::Open(folder.path());
        prefs::SetInt("kept", 1);
        prefs::Close();
        // Replaced while the folder can still be written, since the permissions are taken away
        // only afterwards.
        if (rubbish) ReplaceFile(path, "rubbish");
        const auto before = FileText(path);
        SCOPED_TRACE(refusal);
        const auto usual = std::filesystem::status(readOnly).permissions();
        // Only the write bits are removed, so the store can still be found and read, and the
        // refusal has to come from the lack of writing.
        std::filesystem::permissions(readOnly, kAnyWrite, std::filesystem::perm_options::remove);
        const std::string said = WhatOpeningSays(folder.path());
        // Given back before any check can leave the test, as a read-only folder could not be
        // emptied by an ordinary user when it is removed.
        std::filesystem::permissions(readOnly, usual);
        if (said == kCannotDropRoot) GTEST_SKIP() << "root here cannot become another user";
        EXPECT_EQ(said, refusal);
        EXPECT_TRUE(FileText(path) == before);
        // The next case starts with a new store, not with this one's rubbish.
        std::filesystem::remove(path);
    }
}

namespace {

// A file system of its own over a fresh folder, which a test can fill and empty again. Only root may mount
// one.
class SmallDisk {
public:
    // A failed mount is remembered, not thrown, so that a scenario can report itself as skipped.
    // `folder_` is declared before `mounted_` because the mount needs the folder to exist.
    explicit SmallDisk(const std::string& options)
        : mounted_(mount("tmpfs", folder_.path().c_str(), "tmpfs", 0, options.c_str()) == 0) {}
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        // Detaching works even while a file on the disk is still open, and it happens before
        // `folder_` is destroyed and its folder removed.
        if (mounted_) umount2(folder_.path().c_str(), MNT_DETACH);
    }

    bool mounted() const { return mounted_; }
    const std::string& path() const { return folder_.path(); }

    // Takes every byte that is left, or every file that may still be made.
    void FillSpace() {
        const FileDescriptor file(open(Ballast(0).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
        const std::string block(4096, 'b');
        // Goes on until a write fails; a short write at the very end still counts as progress, and
        // the one after it stops the loop.
        while (write(file.get(), block.data(), block.size()) > 0) {
        }
    }
    void FillFiles() {
        // Numbers start at 1 because ballast 0 is the file that takes the space. The files stay
        // empty, so what runs out is their number, and the first failed open ends the loop.
        for (int number = 1; FileDescriptor(open(Ballast(number).c_str(), O_WRONLY | O_CREAT, 0644));
             ++number) {
        }
    }
    void Empty() {
        // Removes the ballast alone; the store, its companions and the lock stay as the game left
        // them.
        for (const auto& entry : std::filesystem::directory_iterator(path())) {
            if (entry.path().filename().string().starts_with("ballast")) std::filesystem::remove(entry);
        }
    }

private:
    std::string Ballast(int number) const { return fmt::format("{}/ballast-{}", path(), number); }

    TempFolder folder_;
    bool mounted_ = false;
};

constexpr std::string_view kNotRoot = "skipped: only root can mount a small disk";

std::string StorePath(const std::string& folder) {
    return folder + "/preferences.sqlite";
}

// Writes a key in a child that ends without closing the store, as a killed session does, so that its last
// commit is still in the log beside the store.
void LeaveLogOfKilledSession(const std::string& folder) {
    const pid_t child = fork();
    if (child == 0) {
        prefs::Open(folder);
        prefs::SetInt("kept", 1);
        prefs::Commit();
        // Leaving without prefs::Close matters: a proper close of the last connection would move
        // the log into the store and delete it.
        _exit(0);
    }
    waitpid(child, nullptr, 0);
}

// Writes a key and reads it back after a restart.
std::string WhetherAWriteIsKept(const std::string& folder) {
    // The value is 2 because an absent key reads as 0, so a lost write cannot look like a kept
    // one. The store is closed on return, which lets callers take the fault layer away at once.
    prefs::SetInt("written", 2);
    prefs::Commit();
    prefs::Close();
    prefs::Open(folder);
    const bool kept = prefs::GetInt("written") == 2;
    prefs::Close();
    return kept ? "kept" : "lost";
}

std::string Named(prefs::SavingProblem problem) {
    // Indexed by the problem's number, so the order must match the enum, and a problem added there
    // needs a name here.
    constexpr std::string_view kNames[] = {"none", "disk full", "cannot write"};
    return std::string(kNames[static_cast<int>(problem)]);
}

std::string Opened(prefs::OpenResult result) {
    return result == prefs::OpenResult::Opened ? "opened" : "set aside";
}

// The paths in what the game said, as the table writes them.
std::string Anonymous(std::string said, const std::string& folder) {
    // The store's path goes first because it begins with the folder's; the other way round would
    // leave "%f/preferences.sqlite" and no "%s".
    said = ReplaceAll(said, StorePath(folder), "%s");
    return ReplaceAll(said, folder, "%f");
}

std::string ALogOfAnotherUser() {
    const TempFolder folder;
    LeaveLogOfKilledSession(folder.path());
    // Run as root, this hands the folder and the store to the ordinary user but not the log, so
    // the log alone stands in the way.
    const std::string said = WhatOpeningSays(folder.path(), "preferences.sqlite-wal");
    return said == kCannotDropRoot ? "skipped: root here cannot become another user"
                                   : Anonymous(said, folder.path());
}

std::string OneFailedOpenOfTheLog() {
    const TempFolder folder;
    LeaveLogOfKilledSession(folder.path());
    // The layer must be the default before the store is opened, since a file that is already open
    // keeps the methods it was opened with.
    faulty_disk::Install();
    faulty_disk::FailNextLogOpen();
    prefs::Open(folder.path());
    // This key was left in the log by the killed session, so reading 1 shows that the log was used
    // in spite of its failed opening.
    const int kept = prefs::GetInt("kept");
    const std::string outcome = fmt::format("{}, {}", kept, WhetherAWriteIsKept(folder.path()));
    faulty_disk::Remove();
    return outcome;
}

std::string AConnectionThatGoesBad() {
    const TempFolder folder;
    faulty_disk::Install();
    prefs::Open(folder.path());
    // Comes after the opening, so every file the store holds by now is broken. The expected "none,
    // kept" can be reached only by opening files anew, as no write through the old ones succeeds.
    faulty_disk::BreakOpenFiles();
    prefs::SetInt("broken", 1);
    prefs::Commit();
    const std::string outcome =
        fmt::format("{}, {}", Named(prefs::CurrentSavingProblem()), WhetherAWriteIsKept(folder.path()));
    faulty_disk::Remove();
    return outcome;
}

// The disk fills while the game runs, and the player then frees space.
std::string TheDiskFillsAndEmpties() {
    SmallDisk disk("size=300k");
    if (!disk.mounted()) return std::string(kNotRoot);
    prefs::Open(disk.path());
    prefs::SetInt("before", 1);
    prefs::Commit();
    // The small commit before this made the store and its log, so it is a running save that meets
    // the full disk, not a new one.
    disk.FillSpace();
    prefs::SetString("big", std::string(100'000, 'x'));
    prefs::Commit();
    std::string outcome = Named(prefs::CurrentSavingProblem());
    disk.Empty();
    // Space is back, yet the row expects the problem to stand after this commit: a retry waits for
    // time to pass rather than coming with each frame.
    prefs::Commit();
    outcome += ", a frame later " + Named(prefs::CurrentSavingProblem());
    // Moves the game's clock on past the wait between retries without the test having to sleep.
    AdvanceClock(3);
    prefs::Commit();
    outcome += ", seconds later " + Named(prefs::CurrentSavingProblem());
    prefs::Close();
    // Read back through a new opening, so the length comes from the file and not from values still
    // in memory.
    prefs::Open(disk.path());
    outcome += fmt::format(", {} bytes kept", prefs::GetString("big").size());
    prefs::Close();
    return outcome;
}

std::string ANewSaveOnAFullDisk(void (SmallDisk::*fill)()) {
    SmallDisk disk("size=300k,nr_inodes=64");
    if (!disk.mounted()) return std::string(kNotRoot);
    // The lock is made while there is room, so that the refusal is about the store and not about
    // making the lock.
    ReplaceFile(disk.path() + "/lock", "");
    (disk.*fill)();
    return Anonymous(WhatOpeningSays(disk.path()), disk.path());
}

std::string ADamagedSaveWhenTheLaunchDies() {
    const TempFolder folder;
    ReplaceFile(StorePath(folder.path()), "rubbish");
    const pid_t child = fork();
    if (child == 0) {
        prefs::Open(folder.path());
        // The child ends without saying that the notice was given, as a launch does that dies
        // before the player has seen it.
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    std::string outcome = Opened(prefs::Open(folder.path()));
    prefs::Close();
    outcome += ", again " + Opened(prefs::Open(folder.path()));
    // Up to this call each opening reports the set-aside save again, though the rubbish itself was
    // moved by the first; afterwards the store opens as usual.
    prefs::SetAsideNoticeGiven();
    prefs::Close();
    return outcome + ", once told " + Opened(prefs::Open(folder.path()));
}

std::string ADamagedSaveWhenNoNewOneCanBeMade() {
    SmallDisk disk("size=300k,nr_inodes=64");
    if (!disk.mounted()) return std::string(kNotRoot);
    ReplaceFile(StorePath(disk.path()), "rubbish");
    ReplaceFile(disk.path() + "/lock", "");
    disk.FillFiles();
    std::string outcome = Anonymous(WhatOpeningSays(disk.path()), disk.path());
    disk.Empty();
    // With room again, the next opening must still report the damaged save: the failed launch may
    // neither lose the file nor use up the notice.
    outcome += "; then " + Opened(prefs::Open(disk.path()));
    prefs::Close();
    return outcome;
}

// SQLite itself removes a log that holds nothing to keep, so only the shared memory is left to show.
std::string TheCompanionsOfADamagedSave() {
    const TempFolder folder;
    const std::string path = StorePath(folder.path());
    ReplaceFile(path, "rubbish");
    ReplaceFile(path + "-shm", "memory");
    prefs::Open(folder.path());
    prefs::Close();
    // The shared memory must follow its store under the new name; left at the old one, it would
    // lie beside a new save to which it does not belong.
    return fmt::format("{} kept, {} beside the new save",
                       FileText(path + ".unreadable-1-shm").value_or("none"),
                       FileText(path + "-shm").value_or("none"));
}

// A log that is a mount point cannot be renamed.
std::string ALogThatCannotBeMoved() {
    const TempFolder folder;
    const std::string path = StorePath(folder.path());
    ReplaceFile(path, "rubbish");
    ReplaceFile(path + "-wal", "log");
    // A bind mount of one file over another needs both to exist, so the log and this source are
    // made first.
    ReplaceFile(folder.path() + "/other", "");
    if (mount((folder.path() + "/other").c_str(), (path + "-wal").c_str(), nullptr, MS_BIND, nullptr) != 0)
        return std::string(kNotRoot);
    std::string outcome;
    try {
        outcome = Opened(prefs::Open(folder.path()));
    } catch (const std::exception& refusal) {
        outcome = refusal.what();
    }
    prefs::Close();
    // Unmounted before the folder goes out of scope, since a mount point can be neither removed
    // nor renamed.
    umount2((path + "-wal").c_str(), MNT_DETACH);
    // The store itself must still hold the rubbish: moved without its log, it would be parted from
    // changes that may exist only there.
    return Anonymous(outcome, folder.path()) + (FileText(path) == "rubbish" ? "; left in place" : "; moved");
}

// The game, not only these tests, takes a write beyond the file-size limit as one to a full disk: without
// that, the signal would end this test's process.
std::string AFileSizeLimitReachedInPlay() {
    const TempFolder folder;
    // Earlier tests ignore this signal for the whole process. The default is put back before the
    // runtime starts, so that only the runtime's own handling keeps the process alive.
    std::signal(SIGXFSZ, SIG_DFL);
    const engine::Runtime runtime({.display = engine::Display::None, .persistentFolder = folder.path()});
    // So that the commit is written before it returns.
    engine::SetFramesWaitForBackgroundWork(true);
    SmallFileLimit small;
    prefs::SetString("big", std::string(100'000, 'x'));
    prefs::Commit();
    const std::string outcome = Named(prefs::CurrentSavingProblem());
    small.LetGo();
    return outcome;
}

}  // namespace

// Each row makes a save fail in one way, and gives what the player is told or keeps.
TEST(PrefStore, ASaveThatFailsIsToldAndLosesNothing) {
    const struct {
        std::string name;
        std::function<std::string()> scenario;
        std::string outcome;  // "%s" stands for the path of the store, "%f" for its folder
    } cases[] = {
        {"a log left by another user", ALogOfAnotherUser,
         "the log %s-wal of the saved game is read-only: allow the game to write to it"},
        {"the log opened for reading alone once", OneFailedOpenOfTheLog, "1, kept"},
        {"a connection that goes bad", AConnectionThatGoesBad, "none, kept"},
        {"the disk fills in play and space comes back", TheDiskFillsAndEmpties,
         "disk full, a frame later disk full, seconds later none, 100000 bytes kept"},
        {"no space for a new save", [] { return ANewSaveOnAFullDisk(&SmallDisk::FillSpace); },
         "there is no room on the disk for the saved game %s (No space left on device): free some space on "
         "it"},
        {"no files left for a new save", [] { return ANewSaveOnAFullDisk(&SmallDisk::FillFiles); },
         "there is no room on the disk for the saved game %s (No space left on device): free some space on "
         "it"},
        {"a launch that sets a damaged save aside dies", ADamagedSaveWhenTheLaunchDies,
         "set aside, again set aside, once told opened"},
        {"a damaged save where no new one can be made", ADamagedSaveWhenNoNewOneCanBeMade,
         "the saved game %s cannot be read, and cannot be moved aside to start a new one (No space left on "
         "device): free some space on it; then set aside"},
        {"a file-size limit reached in play", AFileSizeLimitReachedInPlay, "disk full"},
        {"a damaged save with shared memory", TheCompanionsOfADamagedSave,
         "memory kept, none beside the new save"},
        {"a damaged save whose log cannot be moved", ALogThatCannotBeMoved,
         "the saved game %s cannot be read, and its log %s-wal cannot be moved aside to start a new one "
         "(Device "
         "or resource busy): allow the game to write to %f; left in place"},
    };
    std::string skipped;
    for (const auto& [name, scenario, outcome] : cases) {
        SCOPED_TRACE(name);
        const std::string happened = scenario();
        // A row that cannot run here is noted and passed over, so the others are still checked.
        if (happened.starts_with("skipped")) {
            skipped += name + " " + happened + "; ";
            continue;
        }
        EXPECT_EQ(happened, outcome);
    }
    // Reached after all rows have run; a row that failed still fails the test, because a skip does
    // not hide it.
    if (!skipped.empty()) GTEST_SKIP() << skipped;
}

namespace {

// The store as the real window's frames use it: they never wait for its write on the worker.
class FramesGoOn : public testing::Test {
protected:
    FramesGoOn() {
        // Installed before a test opens the store, so that its files go through the gate.
        faulty_disk::Install();
        SetFramesWaitForBackgroundWork(false);
    }
    ~FramesGoOn() override {
        // The order matters: Close waits for a write under way, so a held one must be let go
        // first, and the fault layer may be removed only once no database is open.
        faulty_disk::LetWritesGo();
        prefs::Close();
        // The setting is global, and the other tests count on a commit being written by the time
        // it returns.
        SetFramesWaitForBackgroundWork(true);
        faulty_disk::Remove();
    }

    const TempFolder folder;
};

// Commits as frames would, a millisecond apart, until the condition holds; false after ten seconds.
bool CommitUntil(const std::function<bool()>& condition) {
    for (int frame = 0; !condition(); ++frame) {
        // 10,000 rounds with a sleep of at least a millisecond each make the ten seconds; the
        // game's own clock plays no part in it.
        if (frame == 10'000) return false;
        prefs::Commit();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace

TEST_F(FramesGoOn, AWriteUnderWayLeavesTheFrameThreadFreeAndCloseWaitsForIt) {
    prefs::Open(folder.path());
    prefs::SetInt("changed", 1);
    prefs::SetString("deleted", "x");
    // Called on the frame thread, so a write that the commit made here would pass the gate and be
    // counted instead of blocking.
    faulty_disk::HoldWrites();
    prefs::Commit();
    // These changes come while the first write is held with the older values: one key is changed,
    // one added and one deleted, and each must win over what that write stores.
    prefs::SetInt("changed", 2);
    prefs::SetInt("added", 3);
    prefs::DeleteKey("deleted");
    prefs::Commit();
    EXPECT_EQ(faulty_disk::WritesOfTheHolder(), 0) << "the frame thread wrote the store itself";

    // Another thread has to open the gate, because Close keeps this one waiting until the write
    // has ended. The short sleep gives Close time to start waiting.
    std::thread lettingGo([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        faulty_disk::LetWritesGo();
    });
    prefs::Close();
    lettingGo.join();
    prefs::Open(folder.path());
    // The held write still stores "deleted", so its absence shows that the later deletion was
    // written after it.
    EXPECT_THAT(prefs::Keys(), testing::ElementsAre("added", "changed"));
    EXPECT_EQ(prefs::GetInt("changed"), 2);
}

TEST_F(FramesGoOn, AFailedWritePutsItsKeysBackAndTheNextWritesTheNewestValues) {
    prefs::Open(folder.path());
    std::signal(SIGXFSZ, SIG_IGN);
    SmallFileLimit small;
    // Far over the limit of 20,000 bytes, so the write that carries this value fails, and with it
    // the other key of the same commit.
    prefs::SetString("big", std::string(100'000, 'x'));
    prefs::SetInt("changed", 1);
    faulty_disk::HoldWrites();
    prefs::Commit();
    // Set while the write carrying 1 is held. When that write fails, its keys are put back as
    // pending, and the old 1 must not replace this 2.
    prefs::SetInt("changed", 2);
    prefs::Commit();
    faulty_disk::LetWritesGo();
    // The failure happens on the worker, so it shows only some frames after the gate opens, and
    // the loop keeps committing until then.
    const bool failed =
        CommitUntil([] { return prefs::CurrentSavingProblem() == prefs::SavingProblem::DiskFull; });
    small.LetGo();
    ASSERT_TRUE(failed);
    // A retry is held back for a time after a failure, so the clock is moved on before success is
    // awaited.
    AdvanceClock(3);
    ASSERT_TRUE(CommitUntil([] { return prefs::CurrentSavingProblem() == prefs::SavingProblem::None; }));

    // The close writes only what is pending, so a key that the failure did not put back is lost here too.
    prefs::Close();
    prefs::Open(folder.path());
    EXPECT_EQ(prefs::GetString("big").size(), 100'000u);
    EXPECT_EQ(prefs::GetInt("changed"), 2);
}

// The notice lies over the game while saving fails, in the game's words, and goes once saving works again.
TEST_F(Prefs, ThePlayerIsToldWhileSavingFails) {
    ui::SetSavingProblemWording([](prefs::SavingProblem problem) -> std::optional<std::string> {
        return "cannot save: " + Named(problem);
    });
    // Finds the notice by its button's name, and gives "none" when it is not shown, so one
    // comparison covers both states.
    const auto notice = [] {
        for (const auto& button : ui::ShownButtons()) {
            if (button.name == "SaveNotice") return button.label;
        }
        return std::string("none");
    };
    int warnings = 0;
    const int counting = MessageLogged().Subscribe(
        [&](LogType type, std::string_view) { warnings += type == LogType::Warning; });
    std::signal(SIGXFSZ, SIG_IGN);
    SmallFileLimit small;
    prefs::SetString("big", std::string(100'000, 'x'));
    Step(2);
    EXPECT_EQ(notice(), "cannot save: disk full");
    // Long enough for further retries to fail, during which the notice must stay and no second
    // warning may be logged.
    Wait(10);
    EXPECT_EQ(notice(), "cannot save: disk full");

    small.LetGo();
    // The problem clears only with the next retry, so the notice gets some time to go instead of
    // being expected in the next frame.
    EXPECT_TRUE(StepUntil([&] { return notice() == "none"; }, 20));
    // The subscriber refers to the local `warnings`, so it must be gone before the test returns.
    MessageLogged().Unsubscribe(counting);
    // The wording is global too, and is emptied so that later tests do not get this one's text.
    ui::SetSavingProblemWording({});
    EXPECT_EQ(warnings, 1);
    Restart();
    EXPECT_EQ(prefs::GetString("big").size(), 100'000u);
}

// The notice that a damaged save was set aside comes back at each launch until the player has closed it.
TEST_F(Prefs, TheNoticeOfASetAsideSaveStaysUntilClosed) {
    const auto closeButton = [] {
        for (const auto& button : ui::ShownButtons()) {
            if (button.name == "close") return std::optional(button.pixels.centre());
        }
        return std::optional<Vec2>();
    };
    // Closed first, so that the runtime holds nothing open on the file that is replaced and meets
    // the rubbish only at the restart.
    prefs::Close();
    ReplaceFile(StorePath(folder.path()), "rubbish");
    Restart();
    Step();
    ASSERT_TRUE(closeButton());
    // Restarts without touching the button, as if the player had left before closing the notice.
    Restart();
    Step();
    ASSERT_TRUE(closeButton()) << "a launch that ended before the player saw it must not take it away";
    // Closing the notice is what counts as having been told; the restart after it must show none.
    Tap(*closeButton());
    Restart();
    Step();
    EXPECT_FALSE(closeButton());
}
