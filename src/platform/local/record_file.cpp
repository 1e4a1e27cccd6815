/*
 * Keeps JSON records in two files for each name, a current one and an older one. Append stamps a
 * record with the time and adds it as one line to the current file, which first takes the older
 * one's place if the line would not fit. Read goes through the older file and then the current
 * one, so the records come out in the order they were written.
 */
#include "platform/local/record_file.h"

#include <algorithm>
#include <filesystem>

#include "engine/clock.h"
#include "engine/files.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* Current = ".jsonl";
constexpr const char* Older = ".old.jsonl";

fs::path PathOf(const std::string& name, const char* ending) {
    return fs::path(engine::PersistentFolder()) / "records" / (name + ending);
}

bool AppendLine(const std::string& name, const std::string& line, std::size_t limitBytes) {
    // A line longer than the limit would not fit even in an empty file, so it is refused before
    // the current file is moved aside for it.
    if (line.size() > limitBytes) return false;
    const fs::path path = PathOf(name, Current);
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) {
        // An error here is taken to mean that there is no file yet. Making the folder also resets
        // `error`, so the append below goes ahead.
        fs::create_directories(path.parent_path(), error);
    } else if (size + line.size() > limitBytes) {
        // With a limit of 1000, a file of 900 bytes takes a line of 100 but is moved aside for one
        // of 101. If the move fails, `error` stops the append, so the file cannot outgrow its
        // limit.
        fs::rename(path, PathOf(name, Older), error);
    }
    return !error && engine::AppendLine(path.string(), line);
}

// A last line without its ending was cut short as it was written.
std::string_view WholeLines(std::string_view text) {
    // Without any newline, rfind gives npos, and npos + 1 wraps round to 0, so nothing is kept.
    return text.substr(0, text.rfind('\n') + 1);
}

}  // namespace

RecordFile::RecordFile(std::string name, std::size_t limitBytes)
    : name(std::move(name)),
      limitBytes(std::min(limitBytes, engine::BoundOf(engine::Outside::Record).bytes)) {}

void RecordFile::Append(engine::OrderedJson record) {
    record["time"] = engine::Now().Format("yyyy-MM-dd HH:mm:ss");
    if (AppendLine(name, engine::WriteJson(record) + '\n', limitBytes) || warned) return;
    warned = true;
    engine::LogWarning("Cannot add to {}", PathOf(name, Current).string());
}

std::vector<engine::OrderedJson> RecordFile::Read() const {
    std::vector<engine::OrderedJson> records;
    for (const char* ending : {Older, Current}) {
        const std::string text = engine::ReadFile(PathOf(name, ending), engine::Outside::Record).value_or("");
        for (const std::string_view line : engine::SplitLines(WholeLines(text))) {
            try {
                auto record = engine::ParseJson<engine::OrderedJson>(line);
                if (record.is_object()) records.push_back(std::move(record));
            } catch (const std::exception&) {
                continue;
            }
        }
    }
    return records;
}

}  // namespace platform
