// A fresh folder that is removed with everything in it at the end of its scope.
#pragma once

#include <string>

namespace engine {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace engine
