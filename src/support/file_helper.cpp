#include "support/file_helper.h"

#include "engine/background.h"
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

engine::Routine SaveBytesAside(std::string path, std::string bytes, bool* saved) {
    engine::Background<std::optional<std::string>> saving([&path, &bytes]() -> std::optional<std::string> {
        try {
            engine::ReplaceFile(path, bytes);
            return std::nullopt;
        } catch (const std::exception& failure) {
            return failure.what();
        }
    });
    while (!saving.isDone()) co_await engine::NextFrame();
    const std::optional<std::string> failure = saving.Take();
    if (failure) engine::LogError("{}", *failure);
    if (saved) *saved = !failure;
}

}  // namespace FileHelper
