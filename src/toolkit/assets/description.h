// What the atlas and font assets share.
#pragma once

#include <memory>

#include "engine/log.h"
#include "engine/resources.h"

namespace Nui {

// Builds a TextureAtlas or a FontSheet. An invalid text is a logged error that names the file, and answers
// null.
template <typename Description>
std::unique_ptr<Description> BuildDescription(const engine::TextAsset& source) {
    try {
        return std::make_unique<Description>(source.text);
    } catch (const std::exception& failure) {
        engine::LogError("The texture description '{}' is invalid: {}", source.name(), failure.what());
        return nullptr;
    }
}

// Double-resolution variants ("NAME@2x") are never loaded.
template <typename T>
std::shared_ptr<T> LoadPlain(std::shared_ptr<T> (*load)(const std::string&), const std::string& name) {
    return name.find("@2x") == std::string::npos ? load(name) : nullptr;
}

}  // namespace Nui
