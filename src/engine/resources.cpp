/*
 * Looks an asset up by name and type, first among the registered ones, then among those loaded
 * before, and last in a file, whose asset is then remembered. Both maps share ownership, so a
 * loaded asset stays alive at least until UnloadUnused or Clear drops it.
 */
#include "engine/resources.h"

#include <functional>
#include <map>
#include <typeindex>
#include <vector>

#include "engine/audio.h"
#include "engine/files.h"
#include "engine/render/material.h"

namespace engine::resources {
namespace {

std::multimap<std::string, std::shared_ptr<Asset>> registered;
// The type is part of the key because LoadMaterial leaves a texture and a material under one name.
// It also makes the static cast in Load right.
std::map<std::pair<std::string, std::type_index>, std::shared_ptr<Asset>> loaded;

template <typename T>
std::shared_ptr<T> Load(const std::string& name, const std::function<std::shared_ptr<T>()>& fromFile) {
    for (auto [entry, end] = registered.equal_range(name); entry != end; ++entry) {
        if (auto asset = std::dynamic_pointer_cast<T>(entry->second)) return asset;
    }
    const std::pair key(name, std::type_index(typeid(T)));
    if (const auto entry = loaded.find(key); entry != loaded.end())
        return std::static_pointer_cast<T>(entry->second);
    std::shared_ptr<T> asset = fromFile();
    // A miss is not remembered, so a file that appears later is found by the next call.
    if (asset) loaded.emplace(key, asset);
    return asset;
}

// Empty when there is no such file.
std::string FindFile(const std::string& name, std::initializer_list<const char*> extensions) {
    // The order of the extensions decides when several files share a name: the first that exists
    // wins.
    for (const char* extension : extensions) {
        if (std::string path = AssetsFolder() + "/" + name + extension; FileExists(path)) return path;
    }
    return {};
}

}  // namespace

namespace {

// The path in the data folder is returned without checking that the file exists; LoadText gives
// null if it cannot be read.
std::string TextFile(const std::string& name) {
    const std::string path = FindFile(name, {".json", ".fnt", ".txt"});
    return path.empty() ? DataFolder() + "/" + name + ".txt" : path;
}

}  // namespace

std::shared_ptr<TextAsset> LoadText(const std::string& name) {
    return Load<TextAsset>(name, [&] {
        auto text = ReadTextFile(TextFile(name), Outside::ShippedText);
        return text ? std::make_shared<TextAsset>(name, std::move(*text)) : nullptr;
    });
}

// Searches in the same order as Load, and is empty when LoadText would not need a file.
std::string TextFileToLoad(const std::string& name) {
    for (auto [entry, end] = registered.equal_range(name); entry != end; ++entry) {
        if (std::dynamic_pointer_cast<TextAsset>(entry->second)) return {};
    }
    if (loaded.contains({name, std::type_index(typeid(TextAsset))})) return {};
    return TextFile(name);
}

std::shared_ptr<Texture> LoadTexture(const std::string& name) {
    return Load<Texture>(name, [&] {
        const std::string path = FindFile(name, {".png", ".jpg"});
        return path.empty() ? nullptr : std::make_shared<Texture>(name, path);
    });
}

std::shared_ptr<Material> LoadMaterial(const std::string& name) {
    return Load<Material>(name, [&] {
        const auto texture = LoadTexture(name);
        return texture ? std::make_shared<Material>(texture, Blend::Alpha, name) : nullptr;
    });
}

std::shared_ptr<AudioClip> LoadAudio(const std::string& name) {
    return Load<AudioClip>(name, [&] {
        const std::string path = FindFile(name, {".wav", ".ogg"});
        // The name "sounds/click" becomes "click". Without a slash, npos + 1 wraps to 0 and keeps
        // the whole name.
        return path.empty() ? nullptr : std::make_shared<AudioClip>(name.substr(name.rfind('/') + 1), path);
    });
}

// A registered asset also hides a loaded one of the same name and type.
void Register(std::shared_ptr<Asset> asset) {
    // The newest of a name is found first.
    registered.emplace_hint(registered.lower_bound(asset->name()), asset->name(), asset);
}

// A count of 1 means that only the map holds the asset. The passes repeat until one drops nothing,
// and registered assets are not touched.
void UnloadUnused() {
    // Dropping a material may leave its texture unused.
    while (std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

// Assets still held elsewhere live on, but loading their names again makes new ones.
void Clear() {
    registered.clear();
    loaded.clear();
}

}  // namespace engine::resources
