// Faults of a disk under the saved keys that a real file system cannot be made to show on demand. While
// installed, SQLite's files go through this layer, which passes everything on untouched except a fault that a
// test has armed.
#pragma once

namespace faulty_disk {

// Becomes SQLite's default, or stops being it. Remove only with no database open.
void Install();
void Remove();

// The next opening of a write-ahead log for writing gives it for reading alone, as the system does when its
// open for writing fails once, with an I/O error, and its open for reading works.
void FailNextLogOpen();
// From now on every write through a file that is already open fails with an I/O error, as through a handle
// that has gone bad; files opened later work.
void BreakOpenFiles();
// Until LetWritesGo, a write from any thread but this one waits at the file, so that a write begun on a
// worker stays under way; this thread's own writes go on, and are counted. Remove lets them go too.
void HoldWrites();
void LetWritesGo();
// How many writes the thread that last held them made while they were held.
int WritesOfTheHolder();

}  // namespace faulty_disk
