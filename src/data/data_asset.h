// The lists of data files that ship with the game, one list for each platform.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct DataListAsset {
    struct File {
        std::string name;
        std::string path;
    };

    // Also names the platform's data bundle and its cache file.
    std::string name;
    std::vector<File> textAssets;

    // One asset for each NAME.txt in the folder.
    static DataListAsset FromFolder(std::string name, const std::string& folder);
    const File* GetTextAsset(std::string_view assetName) const;
};

struct DataAsset {
    std::optional<DataListAsset> iOS;
    std::optional<DataListAsset> android;
    std::optional<DataListAsset> osx;
    std::optional<DataListAsset> win;
    std::optional<DataListAsset> wp8;
    std::optional<DataListAsset> w8Store;

    struct PlatformData {
        const DataListAsset* list = nullptr;  // null when the platform has none
        std::string_view folder;              // in the web file store
    };
    // The desktop platforms use the iOS data when they have no list of their own.
    PlatformData ForThisPlatform() const;
};
