#include "support/file_helper.h"

#include "engine/files.h"
#include "support/exception_extensions.h"

namespace FileHelper {
namespace {

std::optional<std::string> LogIfUnreadable(const std::string& path, std::optional<std::string> content) {
    if (!content && Exists(path)) engine::LogError("Cannot read {}", path);
    return content;
}

}  // namespace

bool Exists(const std::string& path) {
    return engine::FileExists(path);
}

std::optional<std::string> LoadBytes(const std::string& path) {
    return LogIfUnreadable(path, engine::ReadFile(path));
}

std::optional<std::string> LoadText(const std::string& path) {
    return LogIfUnreadable(path, engine::ReadTextFile(path));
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
