// What a local service would have sent away, kept as one JSON object a line in "records/<name>.jsonl" of the
// data folder. A file that would outgrow its limit first replaces "<name>.old.jsonl", so a record never takes
// more than twice the limit. Each line is written whole or not at all; records that cannot be written, as on
// a full disk, are dropped with one warning. No limit is above the bound of a record file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/json_fwd.h"

namespace platform {

class RecordFile {
public:
    static constexpr std::size_t DefaultLimit = 256 * 1024;

    explicit RecordFile(std::string name, std::size_t limitBytes = DefaultLimit);

    // Appends the object, with the local time added as its member "time".
    void Append(engine::OrderedJson record);

    // The records still kept, oldest first. Damaged lines, and a last line that lacks its ending, are
    // skipped.
    std::vector<engine::OrderedJson> Read() const;

private:
    std::string name;
    std::size_t limitBytes = DefaultLimit;
    bool warned = false;
};

}  // namespace platform
