/*
 * Passes whole-file work to the engine and turns a failed save into a log line and a false result.
 * Both ways of saving sort their failures in LogSaveFailure. SaveBytes calls it straight from its
 * handler, while SaveBytesAside carries the exception as a value from the worker to the frame
 * thread and calls it there.
 */
#include "support/file_helper.h"

#include <exception>
#include <system_error>

#include "engine/background.h"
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

namespace {

// A missing folder is the caller's fault. Anything else, as a full disk or a directory in the file's place,
// is the machine's, and the game plays on without the file.
void LogSaveFailure(const std::exception_ptr& failure) {
    try {
        // Thrown again so that the handlers can sort it by type, even when it was first caught on
        // another thread. The first handler also takes filesystem_error, which derives from
        // system_error.
        std::rethrow_exception(failure);
    } catch (const std::system_error& systemFailure) {
        if (systemFailure.code() == std::errc::no_such_file_or_directory) {
            ExceptionExtensions::Log(systemFailure);
        } else {
            engine::LogWarning("{}", systemFailure.what());
        }
    } catch (const std::exception& otherFailure) {
        ExceptionExtensions::Log(otherFailure);
    }
}

}  // namespace

bool SaveBytes(const std::string& path, std::string_view bytes) try {
    engine::ReplaceFile(path, bytes);
    return true;
} catch (const std::exception&) {
    LogSaveFailure(std::current_exception());
    return false;
}

bool SaveText(const std::string& path, std::string_view text) {
    return SaveBytes(path, text);
}

// The path and the bytes are taken by value, so they live in the routine's frame and the worker's
// references to them hold across the waits. `saved` may be null; otherwise it must stay valid
// until the routine ends, as it is written last.
engine::Routine SaveBytesAside(std::string path, std::string bytes, bool* saved) {
    engine::Background<std::exception_ptr> saving([&path, &bytes]() -> std::exception_ptr {
        try {
            engine::ReplaceFile(path, bytes);
            return nullptr;
        } catch (const std::exception&) {
            return std::current_exception();
        }
    });
    while (!saving.isDone()) co_await engine::NextFrame();
    const std::exception_ptr failure = saving.Take();
    if (failure) LogSaveFailure(failure);
    if (saved) *saved = !failure;
}

}  // namespace FileHelper
