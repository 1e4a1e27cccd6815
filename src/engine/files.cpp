#include "engine/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "engine/file_descriptor.h"
#include "engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Folders {
    std::string assets;
    std::string data;
    std::string persistent;
};

// Installed, the files are where the build system's path from the program's folder leads; in a build, in
// the folder above the program's.
Folders& TheFolders() {
    static Folders folders = [] {
        std::error_code ignored;
        const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
        fs::path root = (programFolder / BRIMVAST_DATA_FROM_PROGRAM).lexically_normal();
        if (!fs::is_directory(root / "data", ignored)) root = programFolder.parent_path();
        return Folders{.assets = root / "assets", .data = root / "data"};
    }();
    return folders;
}

// What a file is first read into when it does not tell its size.
constexpr std::size_t kFirstChunk = 64 * KiB;

// Unlike strerror, safe on any thread.
std::string ErrorText() {
    return std::error_code(errno, std::generic_category()).message();
}

FileRead Refused(const std::string& path, std::string_view why) {
    return {.refusal = fmt::format("{} is refused: {}", path, why)};
}

FileRead OverBound(const std::string& path, const OutsideBound& bound) {
    return Refused(path, fmt::format("it is over the {} bytes that a {} may have", bound.bytes, bound.name));
}

// False when the deadline passes before the pipe has more to give.
bool AwaitPipe(int file, std::chrono::steady_clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd waiting{.fd = file, .events = POLLIN};
    const int ready = poll(&waiting, 1, static_cast<int>(left.count()));
    return ready > 0 || (ready < 0 && errno == EINTR);
}

bool WriteAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return true;
}

}  // namespace

const std::string& AssetsFolder() {
    return TheFolders().assets;
}
const std::string& DataFolder() {
    return TheFolders().data;
}
const std::string& PersistentFolder() {
    return TheFolders().persistent;
}

void SetFolders(std::string persistent, std::string data, std::string assets) {
    if (!persistent.empty()) TheFolders().persistent = std::move(persistent);
    if (!data.empty()) TheFolders().data = std::move(data);
    if (!assets.empty()) TheFolders().assets = std::move(assets);
}

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

FileRead ReadBounded(const std::string& path, Outside kind, Source source) {
    const OutsideBound& bound = BoundOf(kind);
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat facts {};
    if (!file) return errno == ENOENT ? FileRead{} : Refused(path, ErrorText());
    if (fstat(file.get(), &facts) != 0) return Refused(path, ErrorText());

    const bool stream = !S_ISREG(facts.st_mode);
    if (S_ISDIR(facts.st_mode) || (stream && source != Source::FileOrPipe))
        return Refused(path, "it is not a regular file");
    if (!stream && static_cast<std::uintmax_t>(facts.st_size) > bound.bytes) return OverBound(path, bound);
    if (!stream && fcntl(file.get(), F_SETFL, fcntl(file.get(), F_GETFL) & ~O_NONBLOCK) != 0)
        return Refused(path, ErrorText());

    // Pipes and the files of /proc do not know their size, and a file may grow while it is read.
    std::string content(
        std::min<std::size_t>(std::max<std::size_t>(facts.st_size, kFirstChunk), bound.bytes) + 1, '\0');
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(kPipeSeconds));
    for (std::size_t length = 0;;) {
        const ssize_t got = read(file.get(), content.data() + length, content.size() - length);
        if (got > 0) {
            length += got;
            if (length > bound.bytes) return OverBound(path, bound);
            if (length == content.size()) content.resize(std::min(length * 2, bound.bytes + 1));
        } else if (got == 0) {
            if (S_ISFIFO(facts.st_mode) && length == 0)
                return Refused(path, "nothing was written to the pipe");
            content.resize(length);
            return {.content = std::move(content)};
        } else if (errno == EAGAIN && stream) {
            if (!AwaitPipe(file.get(), deadline))
                return Refused(path, fmt::format("the pipe gave no end within {} s", kPipeSeconds));
        } else if (errno != EINTR) {
            return Refused(path, ErrorText());
        }
    }
}

std::optional<std::string> ReadFile(const std::string& path, Outside kind) {
    FileRead read = ReadBounded(path, kind);
    if (!read.refusal.empty()) LogWarning("{}", read.refusal);
    return std::move(read.content);
}

std::optional<std::string> ReadTextFile(const std::string& path, Outside kind) {
    auto text = ReadFile(path, kind);
    if (text) SkipByteOrderMark(*text);
    return text;
}

void SkipByteOrderMark(std::string& text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
}

void ReplaceFile(const std::string& path, std::string_view content) {
    const std::string draft = path + ".new";
    // The draft is only ever this function's, so whatever is there (a FIFO would hold the open) goes first.
    unlink(draft.c_str());
    const FileDescriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (file && WriteAll(file.get(), content) && fdatasync(file.get()) == 0 &&
        rename(draft.c_str(), path.c_str()) == 0) {
        return;
    }
    const int failure = errno;
    unlink(draft.c_str());
    throw std::system_error(failure, std::generic_category(), "cannot write " + path);
}

bool AppendLine(const std::string& path, std::string_view line) {
    // A FIFO would take lines only until its buffer filled, and then hold the write for ever; a link would
    // carry them to a file outside the folder.
    const FileDescriptor file(
        open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0644));
    struct stat status {};
    if (!file || fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    char last = '\n';
    if (status.st_size > 0 && pread(file.get(), &last, 1, status.st_size - 1) != 1) return false;
    std::string whole = last == '\n' ? "" : "\n";
    whole.append(line);
    if (!whole.ends_with('\n')) whole += '\n';
    if (WriteAll(file.get(), whole)) return true;
    const int failure = errno;
    [[maybe_unused]] const int cut = ftruncate(file.get(), status.st_size);
    errno = failure;
    return false;
}

}  // namespace engine
