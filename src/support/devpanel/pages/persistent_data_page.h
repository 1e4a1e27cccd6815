// Browses the persistent folder, shows its pictures and deletes from it. Nothing outside that folder is ever
// listed, read or deleted: symbolic links are listed as files and never followed.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/date_time.h"
#include "engine/render/texture.h"
#include "support/devpanel/control_panel_drawer.h"

class PersistentDataControlPanel : public engine::Component,
                                   public IControlPanelDrawer,
                                   public IControlPanelEventHandler {
public:
    void Init(Page) override;
    void Draw(const engine::Rect& rect) override;
    void OnEvent(ControlPanelEvent event) override;

private:
    struct Item {
        std::filesystem::path path;
        std::string displayName;
        engine::DateTime lastWrite;
    };
    struct FileItem : Item {
        std::string extension;
        bool image = false;
    };
    using FolderItem = Item;

    // Throws when a folder has been swapped for a link since it was listed.
    void RequireInside(const std::filesystem::path& place) const;
    void Refresh();
    void View(const FileItem& file);

    // These three give true when the lists are out of date.
    bool DrawFolder(const FolderItem& folder);
    bool DrawFile(const FileItem& file);
    bool DrawDeleteButton(const Item& item);

    engine::Vec2 scroll{0};
    std::filesystem::path root;  // canonical, as `path` is
    std::filesystem::path path;
    std::vector<FileItem> files;
    std::vector<FolderItem> folders;
    std::shared_ptr<engine::Texture> texture;
};
