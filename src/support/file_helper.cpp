#include "support/file_helper.h"

#include "engine/files.h"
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

bool SaveBytes(const std::string& path, std::string_view bytes) try {
    engine::ReplaceFile(path, bytes);
    return true;
} catch (const std::exception& failure) {
    ExceptionExtensions::Log(failure);
    return false;
}

bool SaveText(const std::string& path, std::string_view text) {
    return SaveBytes(path, text);
}

}  // namespace FileHelper
