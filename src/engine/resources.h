// Named, typed assets. Each is loaded once and shared.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Asset {
public:
    explicit Asset(std::string name = {}) : name_(std::move(name)) {}
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    const std::string& name() const { return name_; }

private:
    std::string name_;
};

struct TextAsset : Asset {
    TextAsset(std::string name, std::string content) : Asset(std::move(name)), text(std::move(content)) {}
    std::string text;
};

class Texture;
struct Material;
class AudioClip;

// A name is a path below the assets folder without its extension, such as "atlases/ui". A registered asset
// of the right type comes first. Each answers null when there is nothing of that name.
namespace resources {

// NAME.json, NAME.fnt or NAME.txt; failing those, NAME.txt of the data folder.
std::shared_ptr<TextAsset> LoadText(const std::string& name);
// The file that LoadText would read, for another thread to read it; empty when the text is held already.
std::string TextFileToLoad(const std::string& name);
// NAME.png or NAME.jpg. The file is decoded when it is first drawn or measured.
std::shared_ptr<Texture> LoadTexture(const std::string& name);
// An alpha-blended material over LoadTexture(name).
std::shared_ptr<Material> LoadMaterial(const std::string& name);
// NAME.wav or NAME.ogg. The clip's own name is the last part of the path.
std::shared_ptr<AudioClip> LoadAudio(const std::string& name);

// Makes an asset loadable under its name for the rest of the run.
void Register(std::shared_ptr<Asset> asset);

// Forgets the loaded files that nobody else holds.
void UnloadUnused();
void Clear();

}  // namespace resources
}  // namespace engine
