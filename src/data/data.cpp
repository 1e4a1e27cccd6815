/*
 * Finds a named text in the downloaded bundle, the shipped files or the engine's resources.
 * GetText and GetRequiredText read it at once, whereas FindText collects paths, or text already
 * held, for a later read. Lookups of shipped files go through dataAsset, which lists the folder on
 * first use and keeps the result.
 */
#include "data/data.h"

#include "data/data_download.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace Data {

namespace {

constexpr const char* shippedListName = "ZEVK_Data";

std::optional<DataAsset> shipped;

// The pointer leads into the shipped asset and is good only until that is assigned anew or
// unloaded.
const DataListAsset::File* ListedFile(std::string_view name) {
    const DataListAsset* list = dataAsset().ForThisPlatform().list;
    return list ? list->GetTextAsset(name) : nullptr;
}

std::optional<std::string> GetListedText(std::string_view name) {
    // A read that gives none counts like an unlisted file, so GetShippedText goes on to the
    // resource.
    const DataListAsset::File* file = ListedFile(name);
    return file ? engine::ReadTextFile(file->path, engine::Outside::ShippedText) : std::nullopt;
}

std::optional<std::string> BundleText(std::string_view name) {
    if (useLocalTextFiles || !DataDownload::instance) return std::nullopt;
    return DataDownload::instance->GetText(name);
}

// The resource's place among the sources; true when it ends them, being held already.
bool AddResource(std::string_view name, TextSource& source) {
    std::string path = engine::resources::TextFileToLoad(std::string(name));
    if (!path.empty()) {
        source.paths.push_back(std::move(path));
        return false;
    }
    source.text = GetResourceText(name);
    return source.text.has_value();
}

}  // namespace

DataAsset& dataAsset() {
    if (!shipped)
        shipped = DataAsset{.android = DataListAsset::FromFolder(shippedListName, engine::DataFolder())};
    return *shipped;
}

void UnloadDataAsset() {
    // An empty asset rather than an empty optional, which would make dataAsset list the folder
    // again at the next lookup.
    shipped = DataAsset{};
}

std::optional<std::string> GetText(std::string_view name) {
    if (auto text = BundleText(name)) return text;
    return GetShippedText(name);
}

TextSource FindText(std::string_view name) {
    TextSource source;
    // A bundle in use that lacks the file gives the built-in resource, and failing that the shipped file.
    if (!useLocalTextFiles && DataDownload::instance && DataDownload::instance->isValid()) {
        // Copied, because the entry is only a view into the bundle.
        if (const auto entry = DataDownload::instance->FindEntry(name)) return {.text = std::string(*entry)};
        if (AddResource(name, source)) return source;
    }
    // Paths are added in order of preference: with a bundle in use the resource's path already
    // stands first, otherwise the shipped file's does.
    if (const DataListAsset::File* file = ListedFile(name)) source.paths.push_back(file->path);
    if (!source.text) AddResource(name, source);
    return source;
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
