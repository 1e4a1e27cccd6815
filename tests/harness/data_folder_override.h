// Points the data folder at another for as long as it lives, and then back, since the tests that follow in
// the same process need the shipped one.
#pragma once

#include <string>

#include "engine/files.h"

class DataFolderOverride {
public:
    explicit DataFolderOverride(const std::string& folder) { engine::SetFolders({}, folder); }
    DataFolderOverride(const DataFolderOverride&) = delete;
    DataFolderOverride& operator=(const DataFolderOverride&) = delete;
    ~DataFolderOverride() { engine::SetFolders({}, before_); }

private:
    std::string before_ = engine::DataFolder();
};
