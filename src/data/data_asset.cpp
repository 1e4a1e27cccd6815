/*
 * Lists a folder's text files by name and picks the list that belongs to the running platform.
 */
#include "data/data_asset.h"

#include <algorithm>
#include <filesystem>

#include "support/platform_identity.h"

DataListAsset DataListAsset::FromFolder(std::string name, const std::string& folder) {
    DataListAsset list{.name = std::move(name)};
    std::error_code unreadable;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, unreadable)) {
        const std::filesystem::path& path = entry.path();
        // The stem drops only the last extension: a.b.txt is listed as a.b.
        if (path.extension() == ".txt") list.textAssets.push_back({path.stem().string(), path.string()});
    }
    return list;
}

const DataListAsset::File* DataListAsset::GetTextAsset(std::string_view assetName) const {
    const auto found = std::ranges::find(textAssets, assetName, &File::name);
    return found == textAssets.end() ? nullptr : &*found;
}

DataAsset::PlatformData DataAsset::ForThisPlatform() const {
    const auto use = [](const std::optional<DataListAsset>& list, std::string_view folder) {
        return PlatformData{list ? &*list : nullptr, folder};
    };
    using enum PlatformIdentity::Id;
    switch (PlatformIdentity::id) {
        case PLATFORM_IPHONE: return use(iOS, "ios");
        case PLATFORM_ANDROID: return use(android, "android");
        case PLATFORM_WP8: return use(wp8, "wp8");
        // List and folder are chosen as a pair, since DataDownload builds its URL from both:
        // without an osx list, the iOS list goes with "ios".
        case PLATFORM_STANDALONE_OSX: return osx ? use(osx, "osx") : use(iOS, "ios");
        case PLATFORM_STANDALONE_WIN: return win ? use(win, "win") : use(iOS, "ios");
        case PLATFORM_METRO: return use(w8Store, "w8");
        case UNKNOWN: break;
    }
    return {};
}
