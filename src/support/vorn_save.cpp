/*
 * Keeps a list of records under their keys and carries them as JSON text to and from the prefs. A
 * record has to be registered through Init before it can be saved. Save only marks it; the routine
 * that OnCreate starts writes the marked records at the end of the frame, while Load reads from
 * the prefs at once. The functions at the end reach the component through Instance.
 */
#include "support/vorn_save.h"

#include "engine/log.h"
#include "engine/prefs.h"
#include "support/json_helper.h"

// The list does not own its records. Without this, the routine would follow a pointer to a
// destroyed record.
VornSave::DataObject::~DataObject() {
    if (!Instance) return;
    std::erase_if(Instance->dic, [this](const DataObjectInfo& info) { return info.dataObject == this; });
}

VornSave::~VornSave() {
    if (Instance == this) Instance = nullptr;
}

void VornSave::OnCreate() {
    Instance = this;
    StartRoutine(WriteEachFrame());
}

void VornSave::OnFocus(bool hasFocus) {
    if (!hasFocus) SaveToPlayerPrefs();
}

// The prefix is part of the stored key, so saves made under another prefix would no longer be
// found.
std::string VornSave::UserKeyToSystemKey(const std::string& userKey) {
    return "Modules.VornSave." + userKey;
}

// Compares addresses, not contents: two records with equal values are still two entries.
VornSave::DataObjectInfo* VornSave::Find(const DataObject& record) {
    const auto found = std::ranges::find(dic, &record, &DataObjectInfo::dataObject);
    return found == dic.end() ? nullptr : &*found;
}

// For calls that make no sense without a registration. Load, GetKey and ReplaceDataObject use Find
// instead and let an unknown record pass.
VornSave::DataObjectInfo& VornSave::Registered(const DataObject& record) {
    if (DataObjectInfo* info = Find(record)) return *info;
    throw std::logic_error("The record is not registered with VornSave");
}

void VornSave::InitDataObject(DataObject& record, const std::string& userKey) {
    if (Find(record)) throw std::logic_error("The record " + userKey + " is registered already");
    dic.push_back({&record, userKey, UserKeyToSystemKey(userKey)});
}

// The key and a waiting save mark stay with the entry, so a save requested for the old record
// writes the new one.
void VornSave::ReplaceDataObject(const DataObject& oldRecord, DataObject& newRecord) {
    if (DataObjectInfo* info = Find(oldRecord)) info->dataObject = &newRecord;
}

std::optional<std::string> VornSave::GetKey(const DataObject& record) {
    const DataObjectInfo* info = Find(record);
    return info ? std::optional(info->userKey) : std::nullopt;
}

int VornSave::GetDataObjects(std::vector<DataObject*>& records) const {
    records.clear();
    for (const DataObjectInfo& info : dic) records.push_back(info.dataObject);
    return static_cast<int>(records.size());
}

void VornSave::Fill(DataObject& record, std::string_view text) {
    const engine::Json json = engine::ParseJson(text);
    JsonHelper::detail::RequireObject(json.is_object(), json.type_name());
    record.Read(json);
}

std::string VornSave::ToText(const DataObject& record, bool indented) {
    engine::OrderedJson json = engine::OrderedJson::object();
    record.Write(json);
    return engine::WriteJson(json, indented);
}

// False means an unregistered record, no stored text or a failed read, and only the last is
// logged. A Save from the same frame is not seen until the routine has written it.
bool VornSave::Load(DataObject& record) {
    const DataObjectInfo* info = Find(record);
    if (!info || !engine::prefs::HasKey(info->systemKey)) return false;
    try {
        Fill(record, engine::prefs::GetString(info->systemKey));
        return true;
    } catch (const std::exception& failure) {
        engine::LogError("Cannot load {}: {}", info->systemKey, failure.what());
        return false;
    }
}

// No text is made yet, so changes up to the end of the frame are still included, and repeated
// calls lead to one write.
void VornSave::Save(const DataObject& record) {
    Registered(record).serialize = true;
    ++serializeCount;
}

void VornSave::DeleteKey(const DataObject& record) {
    engine::prefs::DeleteKey(Registered(record).systemKey);
}

// Reaches only the keys of records that are registered now.
void VornSave::DeleteAllKeys() {
    for (const DataObjectInfo& info : dic) engine::prefs::DeleteKey(info.systemKey);
}

// Catches failures here so that one bad record stops neither the others nor the routine. Its mark
// is already gone, so it is tried again only after another Save.
void VornSave::Serialize(const DataObjectInfo& info) try {
    engine::prefs::SetString(info.systemKey, ToText(*info.dataObject, false));
} catch (const std::exception& failure) {
    engine::LogError("Cannot save {}: {}", info.systemKey, failure.what());
}

engine::Routine VornSave::WriteEachFrame() {
    while (true) {
        co_await engine::EndOfFrame();
        // The count spares a walk through the list in frames without a Save.
        if (std::exchange(serializeCount, 0) > 0) {
            for (DataObjectInfo& info : dic) {
                if (std::exchange(info.serialize, false)) Serialize(info);
            }
        }
        // Comes after the loop, so that the flush includes the texts just set.
        if (std::exchange(saveToPlayerPrefs, false)) engine::prefs::Flush();
    }
}

namespace VornSaveDataObjectExtensions {
namespace {

VornSave& Store() {
    if (!VornSave::Instance) throw std::logic_error("The scene has no VornSave");
    return *VornSave::Instance;
}

}  // namespace

void Init(VornSave::DataObject& record, const std::string& userKey) {
    Store().InitDataObject(record, userKey);
}

bool Load(VornSave::DataObject& record) {
    return Store().Load(record);
}

void Save(const VornSave::DataObject& record, bool flush) {
    Store().Save(record);
    if (flush) Store().SaveToPlayerPrefs();
}

std::optional<std::string> GetKey(const VornSave::DataObject& record) {
    return Store().GetKey(record);
}

}  // namespace VornSaveDataObjectExtensions
