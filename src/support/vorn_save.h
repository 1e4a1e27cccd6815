// Keeps the modules' small records as JSON in the saved keys. A module registers its record, loads it once
// and from then on only marks it; each marked record is written once, at the end of the frame.
//
//     struct SaveData : VornSave::Record<SaveData> { int sessionCount = 0; };
//     void to_json(engine::OrderedJson& json, const SaveData& data);  // members in the order of the fields
//     void from_json(const engine::Json& json, SaveData& data);  // leaves alone what the text lacks
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/json_fwd.h"
#include "support/devpanel/control_panel_drawer.h"

class VornSave : public engine::Component, public IControlPanelDrawer, public IControlPanelEventHandler {
public:
    // Known by its address. Destroying a record ends its registration.
    class DataObject {
    public:
        virtual ~DataObject();
        virtual void Write(engine::OrderedJson& json) const = 0;
        // Throws, leaving the record unchanged, when the JSON does not fit.
        virtual void Read(const engine::Json& json) = 0;
    };

    template <typename T>
    class Record : public DataObject {
    public:
        void Write(engine::OrderedJson& json) const override { to_json(json, static_cast<const T&>(*this)); }
        void Read(const engine::Json& json) override {
            T filled = static_cast<T&>(*this);
            from_json(json, filled);
            static_cast<T&>(*this) = std::move(filled);
        }
    };

    struct DataObjectInfo {
        DataObject* dataObject = nullptr;
        std::string userKey;
        std::string systemKey;
        bool serialize = false;
    };

    static inline VornSave* Instance = nullptr;

    VornSave() : Component(engine::StepPhase::Never) {}
    ~VornSave() override;

    static std::string UserKeyToSystemKey(const std::string& userKey);

    void InitDataObject(DataObject& record, const std::string& userKey);
    void ReplaceDataObject(const DataObject& oldRecord, DataObject& newRecord);
    std::optional<std::string> GetKey(const DataObject& record);
    int GetDataObjects(std::vector<DataObject*>& records) const;

    // False, with the record unchanged, when it is not registered or nothing readable is stored.
    bool Load(DataObject& record);
    // These two throw for a record that is not registered.
    void Save(const DataObject& record);
    void DeleteKey(const DataObject& record);
    void DeleteAllKeys();
    // Has the saved keys synced to disk at the end of this frame.
    void SaveToPlayerPrefs() { saveToPlayerPrefs = true; }
    void Serialize(const DataObjectInfo& info);

    void Draw(const engine::Rect& rect) override;
    void OnEvent(ControlPanelEvent event) override;

protected:
    void OnCreate() override;
    void OnFocus(bool hasFocus) override;

private:
    static void Fill(DataObject& record, std::string_view text);
    static std::string ToText(const DataObject& record, bool indented);

    DataObjectInfo* Find(const DataObject& record);
    DataObjectInfo& Registered(const DataObject& record);
    engine::Routine WriteEachFrame();

    DataObject* Selected();
    void ShowSelected();
    void DrawRecordButtons(DataObject& record);

    std::vector<DataObjectInfo> dic;
    int serializeCount = 0;
    bool saveToPlayerPrefs = false;

    // The developer page.
    std::vector<DataObject*> _dataObjects;
    std::vector<std::string> _names;
    std::string _json;
    int _selected = 0;
};

// Short cuts through VornSave::Instance, which must exist.
namespace VornSaveDataObjectExtensions {

void Init(VornSave::DataObject& record, const std::string& userKey);
bool Load(VornSave::DataObject& record);
void Save(const VornSave::DataObject& record, bool flush);
std::optional<std::string> GetKey(const VornSave::DataObject& record);

}  // namespace VornSaveDataObjectExtensions

namespace VornSaveExtensions {

// Replaces a record with one of default values, under the same key.
template <typename T>
T& NewObject(VornSave& store, std::unique_ptr<T>& record) {
    auto fresh = std::make_unique<T>();
    if (record) store.ReplaceDataObject(*record, *fresh);
    record = std::move(fresh);
    return *record;
}

}  // namespace VornSaveExtensions
