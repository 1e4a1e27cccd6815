/*
 * Shows one folder at a time from two lists that Refresh rebuilds. A click that makes the lists
 * out of date changes `path` or the disk and gives true; Draw gathers these answers and refreshes
 * after its loops, so the lists do not change while they are walked. Init must come first, since
 * RequireInside compares with the root that it sets.
 */
#include "support/devpanel/pages/persistent_data_page.h"

#include <sys/stat.h>

#include <algorithm>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/text.h"
#include "support/date_time_extensions.h"
#include "support/devpanel/control_panel.h"
#include "support/devpanel/cp.h"
#include "support/file_helper.h"

namespace fs = std::filesystem;
namespace gui = engine::gui;

namespace {

gui::Size Cell(float width) {
    return CP::LO(width, 0.04f);
}

// In local time. Of a link itself, not of its target.
engine::DateTime LastWrite(const fs::path& path) {
    struct stat status = {};
    std::tm local = {};
    if (lstat(path.c_str(), &status) != 0 || !localtime_r(&status.st_mtime, &local)) return {};
    // A tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 0 is January 2024.
    // A failed lookup above, or a date that Make refuses, gives the default DateTime instead of an
    // error.
    return engine::DateTime::Make(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                  local.tm_min, local.tm_sec)
        .value_or(engine::DateTime());
}

}  // namespace

void PersistentDataControlPanel::Init(Page) {
    // Links in the root are resolved here because RequireInside compares it with a canonical path;
    // an unresolved link would make every place seem to be outside. The weak form also accepts a
    // folder that does not exist yet.
    path = root = fs::weakly_canonical(engine::PersistentFolder());
    files.clear();
    folders.clear();
}

void PersistentDataControlPanel::OnEvent(ControlPanelEvent event) {
    // A change to another page is ignored, while Show refreshes without asking which page is
    // current.
    const bool opened =
        event == ControlPanelEvent::ChangePage && ControlPanel::Instance->IsControlPanelDrawerCurrent(*this);
    if (opened || event == ControlPanelEvent::Show) Refresh();
}

void PersistentDataControlPanel::RequireInside(const fs::path& place) const {
    const fs::path real = fs::canonical(place);
    // Paths are compared by whole components, not characters. With the root /data/game,
    // /data/game/saves runs through the entire root and passes, as does the root itself, while
    // /data/game2 stops at the last component and throws.
    if (std::ranges::mismatch(root, real).in1 != root.end()) {
        throw std::runtime_error(place.string() + " is outside the persistent folder");
    }
}

void PersistentDataControlPanel::Refresh() {
    // The picture may be of a file that was just deleted or lies in the folder just left, so it
    // goes with the lists. All three are emptied before the check, so that a throw leaves nothing
    // stale on the page.
    texture.reset();
    files.clear();
    folders.clear();
    RequireInside(path);
    for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
        const std::string name = entry.path().filename();
        // The status of the entry itself: a link to a folder therefore lands among the files and
        // cannot be entered, and a link to a picture gets no View, since it is not a regular file.
        const fs::file_status status = entry.symlink_status();
        if (fs::is_directory(status)) {
            folders.push_back({entry.path(), "[" + name + "]", LastWrite(entry.path())});
        } else {
            const std::string extension = entry.path().extension();
            const std::string kind = engine::ToLower(extension);
            const bool image = fs::is_regular_file(status) && (kind == ".jpg" || kind == ".png");
            files.push_back({{entry.path(), name, LastWrite(entry.path())}, extension, image});
        }
    }
}

void PersistentDataControlPanel::Draw(const engine::Rect&) {
    gui::Label(path.string(), Cell(1));
    if (gui::Button("Refresh", Cell(0.5f))) Refresh();
    if (texture) gui::Box(texture, CP::LO(1, 0.35f));

    const gui::ScrollView view(scroll, CP::LO(1, 0));
    // At the root the first test fails and the button is not drawn, so the path cannot climb above
    // it.
    bool stale = path != root && gui::Button("[PARENT]", Cell(0.4f));
    if (stale) path = path.parent_path();
    // `|=` calls DrawFolder even when `stale` is already true, so the remaining rows are still
    // drawn after a click; `||` would skip them for that pass.
    for (const FolderItem& folder : folders) stale |= DrawFolder(folder);
    gui::Space(CP::PH(0.02f));
    for (const FileItem& file : files) stale |= DrawFile(file);
    if (stale) Refresh();
}

bool PersistentDataControlPanel::DrawFolder(const FolderItem& folder) {
    const gui::Row row;
    const bool entered = gui::Button(folder.displayName, Cell(0.4f));
    if (entered) path = folder.path;
    gui::Label(DateTimeExtensions::ToStringEnglishGB(folder.lastWrite), Cell(0.2f));
    gui::Space(CP::PW(0.25f));
    // The delete button stands first in the expression so that it is drawn even in the pass in
    // which the folder was entered.
    return DrawDeleteButton(folder) || entered;
}

bool PersistentDataControlPanel::DrawFile(const FileItem& file) {
    const gui::Row row;
    gui::Label(file.displayName, Cell(0.4f));
    gui::Label(DateTimeExtensions::ToStringEnglishGB(file.lastWrite), Cell(0.2f));
    if (CP::ButtonIf(file.image, "View", Cell(0.2f))) View(file);
    gui::Space(CP::PW(0.05f));
    return DrawDeleteButton(file);
}

bool PersistentDataControlPanel::DrawDeleteButton(const Item& item) {
    if (!gui::Button("Delete", Cell(0.1f))) return false;
    // The parent is checked and not the item, because resolving the item would follow a link to
    // its target. remove_all deletes a link itself, and a folder with all that it holds.
    RequireInside(item.path.parent_path());
    fs::remove_all(item.path);
    return true;
}

void PersistentDataControlPanel::View(const FileItem& file) {
    RequireInside(file.path);
    // Dropped before decoding, so that a file that is no picture does not leave the previous one
    // on show under the new choice.
    texture.reset();
    if (auto image = engine::DecodeImage(
            FileHelper::LoadBytes(file.path, engine::Outside::SharedPicture).value_or(""))) {
        texture = std::make_shared<engine::Texture>(file.displayName, std::move(*image));
    } else {
        engine::LogWarning("{} is not a picture", file.displayName);
    }
}
