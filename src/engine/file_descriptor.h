// Owns an open file of the operating system.
#pragma once

#include <unistd.h>

#include <utility>

namespace engine {

// Closes the descriptor it holds when destroyed; a negative one means no file. Declaring move
// assignment rules out copies, which would close the same file twice.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int file) : file_(file) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(file_, other.file_);
        return *this;
    }
    ~FileDescriptor() {
        if (file_ >= 0) close(file_);
    }

    int get() const { return file_; }
    explicit operator bool() const { return file_ >= 0; }

private:
    int file_ = -1;
};

}  // namespace engine
