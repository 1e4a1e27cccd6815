// The save slots' developer page, where a record can be read and edited as JSON.
#include <algorithm>

#include "engine/application.h"
#include "engine/text.h"
#include "support/devpanel/cp.h"
#include "support/devpanel/type_name.h"
#include "support/vorn_save.h"

namespace gui = engine::gui;

namespace {

constexpr int kColumns = 3;
constexpr float kRowHeight = 0.05f;

}  // namespace

void VornSave::OnEvent(ControlPanelEvent event) {
    if (event != ControlPanelEvent::Show) return;
    GetDataObjects(_dataObjects);
    _names.clear();
    for (const DataObject* record : _dataObjects) {
        _names.push_back(engine::ReplaceAll(TypeName(typeid(*record)), "::", "\n"));
    }
    ShowSelected();
}

// Null when the record has been replaced or destroyed since the panel opened.
VornSave::DataObject* VornSave::Selected() {
    if (_selected >= std::ssize(_dataObjects)) return nullptr;
    const auto info = std::ranges::find(dic, _dataObjects[_selected], &DataObjectInfo::dataObject);
    return info == dic.end() ? nullptr : info->dataObject;
}

void VornSave::ShowSelected() {
    const DataObject* record = Selected();
    _json = record ? ToText(*record, true) : "";
}

void VornSave::Draw(const engine::Rect&) {
    gui::CurrentSkin().SetFontSize(engine::screen::Height() / 50);
    {
        const gui::Row row;
        if (gui::Button("Delete all keys", CP::LO(0.5f, kRowHeight))) DeleteAllKeys();
        if (gui::Button("Save to player prefs", CP::LO(0.5f, kRowHeight))) SaveToPlayerPrefs();
    }
    const int chosen = gui::SelectionGrid(_selected, _names, kColumns, CP::LO(1, 0));
    if (std::exchange(_selected, chosen) != chosen) ShowSelected();

    if (DataObject* record = Selected()) {
        gui::Label(TypeName(typeid(*record)), CP::LO(1, kRowHeight));
        DrawRecordButtons(*record);
        gui::TextArea(_json, CP::LO(1, 0));
    }
}

void VornSave::DrawRecordButtons(DataObject& record) {
    const gui::Row row;
    const gui::Size size = CP::LO(0.25f, kRowHeight);
    if (gui::Button("Apply", size)) {
        try {
            Fill(record, _json);
            ShowSelected();
        } catch (const std::exception& failure) {
            _json.append("\n").append(failure.what());
        }
    }
    if (gui::Button("Revert", size)) ShowSelected();
    if (gui::Button("Save", size)) Save(record);
    if (gui::Button("Delete key", size)) DeleteKey(record);
}
