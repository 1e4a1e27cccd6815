/*
 * Turns the shipped tab-separated table into tips, and falls back to a single blank tip so that
 * callers may pick one without checking for an empty list.
 */
#include "platform/local/tips.h"

#include "engine/files.h"
#include "engine/log.h"
#include "engine/text.h"

namespace platform {

std::vector<Tip> LoadTips() {
    const std::string path = engine::DataFolder() + "/local/tips.tsv";
    const std::string table = engine::ReadTextFile(path, engine::Outside::ShippedText).value_or("");
    std::vector<Tip> tips;
    for (const std::string_view line : engine::SplitLines(table)) {
        const auto fields = engine::Split(line, '\t');
        // A line must split into exactly three fields; blank lines and those starting with '#' are
        // skipped.
        if (line.starts_with('#') || fields.size() != 3) continue;
        tips.push_back({std::string(fields[0]), std::string(fields[1]), std::string(fields[2])});
    }
    if (tips.empty()) {
        engine::LogWarning("No tips in {}", path);
        tips.emplace_back();
    }
    return tips;
}

}  // namespace platform
