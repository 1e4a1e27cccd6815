#include "data/data.h"

#include "data/data_download.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace Data {

namespace {

constexpr const char* shippedListName = "ZEVK_Data";

std::optional<DataAsset> shipped;

std::optional<std::string> GetListedText(std::string_view name) {
    const DataListAsset* list = dataAsset().ForThisPlatform().list;
    const DataListAsset::File* file = list ? list->GetTextAsset(name) : nullptr;
    return file ? engine::ReadTextFile(file->path, engine::Outside::ShippedText) : std::nullopt;
}

}  // namespace

DataAsset& dataAsset() {
    if (!shipped)
        shipped = DataAsset{.android = DataListAsset::FromFolder(shippedListName, engine::DataFolder())};
    return *shipped;
}

void UnloadDataAsset() {
    shipped = DataAsset{};
}

std::optional<std::string> GetText(std::string_view name) {
    if (!useLocalTextFiles && DataDownload::instance) {
        if (auto text = DataDownload::instance->GetText(name)) return text;
    }
    return GetShippedText(name);
}

std::optional<std::string> GetShippedText(std::string_view name) {
    if (auto text = GetListedText(name)) return text;
    return GetResourceText(name);
}

std::optional<std::string> GetResourceText(std::string_view name) {
    const auto resource = engine::resources::LoadText(std::string(name));
    if (!resource) return std::nullopt;
    return resource->text;
}

std::string GetRequiredText(std::string_view name) {
    if (auto text = GetText(name)) return std::move(*text);
    engine::LogError("The data file {} is missing", name);
    return {};
}

std::optional<std::string> GetVersion() {
    return DataDownload::instance ? DataDownload::instance->GetVersion() : std::nullopt;
}

}  // namespace Data
