/*
 * Has mkdtemp create a uniquely named folder under the system's temporary directory and drops any
 * error met while removing it.
 */
#include "engine/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "brimvast-XXXXXX") {
    // mkdtemp overwrites the X characters in place, so from here on path_ holds the real name.
    if (!mkdtemp(path_.data()))
        throw std::system_error(errno, std::generic_category(), "cannot create " + path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine
