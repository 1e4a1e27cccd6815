#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "engine/file_descriptor.h"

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

std::optional<std::string> ReadFile(const std::string& path) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat facts {};
    if (!file || fstat(file.get(), &facts) != 0) return std::nullopt;

    // Pipes and the files of /proc do not know their size.
    std::string content(facts.st_size + 512, '\0');
    for (std::size_t length = 0;;) {
        const ssize_t got = read(file.get(), content.data() + length, content.size() - length);
        if (got < 0 && errno != EINTR) return std::nullopt;
        if (got == 0) {
            content.resize(length);
            return content;
        }
        if (got > 0) length += got;
        if (length == content.size()) content.resize(length * 2);
    }
}

std::optional<std::string> ReadTextFile(const std::string& path) {
    auto text = ReadFile(path);
    if (text && text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    return text;
}

void ReplaceFile(const std::string& path, std::string_view content) {
    const std::string draft = path + ".new";
    const FileDescriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file && WriteAll(file.get(), content) && fdatasync(file.get()) == 0 &&
        rename(draft.c_str(), path.c_str()) == 0) {
        return;
    }
    const int failure = errno;
    unlink(draft.c_str());
    throw std::system_error(failure, std::generic_category(), "cannot write " + path);
}

bool AppendLine(const std::string& path, std::string_view line) {
    const FileDescriptor file(open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    struct stat status {};
    if (!file || fstat(file.get(), &status) != 0) return false;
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
