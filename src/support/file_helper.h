// Whole files. A failure is logged and gives none or false; a missing file is no failure. A file is read only
// when it is a regular file within the bound of its kind. Only a missing folder is logged as an error when
// saving: the machine's failures, as a full disk, are warnings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/bounds.h"
#include "engine/routine.h"

namespace FileHelper {

bool Exists(const std::string& path);

std::optional<std::string> LoadBytes(const std::string& path, engine::Outside kind);
// Skips a byte-order mark.
std::optional<std::string> LoadText(const std::string& path, engine::Outside kind);

// These replace the file atomically. Its folder must exist.
bool SaveBytes(const std::string& path, std::string_view bytes);
bool SaveText(const std::string& path, std::string_view text);
// As SaveBytes, but the file is written on a thread of its own while the frames go on, since the disk may be
// slow to take a large one. The failure is logged on the frame thread.
engine::Routine SaveBytesAside(std::string path, std::string bytes, bool* saved = nullptr);

}  // namespace FileHelper
