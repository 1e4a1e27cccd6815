// Holds the scene's sprite templates, and the font that standalone letters are drawn with.
#pragma once

#include <memory>

#include "toolkit/assets/compound_texture.h"
#include "toolkit/drawing/vk_sprite.h"

class SpriteExample : public engine::Component {
public:
    SpriteExample() : Component(engine::StepPhase::Never) {}

    static SpriteExample* instance() { return m_Instance; }

    const FontSheet& fontSheet() const { return *fontSheetAsset->theFontSheet(); }

    std::shared_ptr<FontSheetAsset> fontSheetAsset;
    // Letters and digits of the grid.
    VkSprite* spriteToClone = nullptr;
    // Squares and letters that the main camera draws.
    VkSprite* mainlayerspriteToClone = nullptr;
    VkSprite* mainlayertextspriteToClone = nullptr;
    // Squares of the grid and icons of the map.
    VkSprite* MainAtlasSpriteToClone = nullptr;
    VkSprite* BackgroundsSpriteToClone = nullptr;
    VkSprite* JigsawSpriteToClone = nullptr;
    VkSprite* BackgroundsTransparentSpriteToClone = nullptr;

protected:
    void OnCreate() override { m_Instance = this; }
    void OnDestroy() override {
        if (m_Instance == this) m_Instance = nullptr;
    }

private:
    static inline SpriteExample* m_Instance = nullptr;
};
