#include "support/file_helper.h"

#include <system_error>

#include "engine/files.h"
#include "engine/log.h"
#include "support/exception_extensions.h"

namespace FileHelper {

bool Exists(const std::string& path) {
    return engine::FileExists(path);
}

std::optional<std::string> LoadBytes(const std::string& path, engine::Outside kind) {
    return engine::ReadFile(path, kind);
}

std::optional<std::string> LoadText(const std::string& path, engine::Outside kind) {
    return engine::ReadTextFile(path, kind);
}

// A missing folder is the caller's fault. Anything else, as a full disk or a directory in the file's place,
// is the machine's, and the game plays on without the file.
bool SaveBytes(const std::string& path, std::string_view bytes) try {
    engine::ReplaceFile(path, bytes);
    return true;
} catch (const std::system_error& failure) {
    if (failure.code() == std::errc::no_such_file_or_directory) {
        ExceptionExtensions::Log(failure);
    } else {
        engine::LogWarning("{}", failure.what());
    }
    return false;
} catch (const std::exception& failure) {
    ExceptionExtensions::Log(failure);
    return false;
}

bool SaveText(const std::string& path, std::string_view text) {
    return SaveBytes(path, text);
}

}  // namespace FileHelper
