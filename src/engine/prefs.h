// The player's saved keys. Reads come from memory. All of one frame's changes reach the store as one
// transaction at the end of that frame, so a kill at any moment leaves the state of some whole frame. The
// transaction is written on a worker while the next frames go on; the changes of frames that end before it is
// done go together into the one after it. Until a store is opened the keys live in memory only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::prefs {

// A key that is absent, or holds the other type, gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

// Writing the value that a key already has costs nothing.
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
std::vector<std::string> Keys();  // sorted
// Visits every key that holds a value (never std::monostate), in no particular order. Quicker than looking
// up many keys one by one. No key may be changed meanwhile.
using KeyValue = std::variant<std::monostate, int, std::string>;
void ForEachKey(const std::function<void(std::string_view key, const KeyValue& value)>& visit);

// Has this frame's transaction also synced to disk.
void Flush();

// Why the changes could not be written, as of the last try. Until they can be, they are kept and tried again
// every few seconds, and written together once they can.
enum class SavingProblem { None, DiskFull, CannotWrite };
SavingProblem CurrentSavingProblem();

// The rest is for the frame loop and for tests.

// SetAsideUnreadable: a damaged store was set aside, by this launch or by one whose player has not yet been
// told, and the player is owed a notice until SetAsideNoticeGiven.
enum class OpenResult { Opened, SetAsideUnreadable };

// Loads the store of a folder. A damaged one, or another program's database, is moved aside with its log and
// a new one begun. A stored value that no write makes, such as an integer beyond 32 bits, reads as absent.
// Throws, saying what to do, when the store, its log or its folder cannot be written, the disk is full or
// another process has it open, and with the reason on any other failure. Then nothing is moved, unless it
// is the new store that cannot be begun after a damaged one was set aside: the next launch tells the player.
OpenResult Open(const std::string& folder);
// Open in two halves: the first locks the folder, and throws as Open does, then reads the store on another
// thread while the caller does other work; the second waits for it. No key may be used in between.
void BeginOpening(const std::string& folder);
OpenResult FinishOpening();
void SetAsideNoticeGiven();
// Writes the pending changes on the worker, unless the last write is still going, when they wait for a later
// call. When the frames wait for work on other threads, it waits for its own write. After a failure the
// changes are pending again, and calls before the next try do nothing.
void Commit();
// Waits for a write that is going, commits, trying once more whatever the time, syncs and forgets every key.
void Close();

}  // namespace engine::prefs
