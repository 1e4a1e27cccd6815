#include "data/data_download.h"

#include <fmt/core.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "data/bundle_checks.h"
#include "data/data.h"
#include "data/text_handler.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/settings.h"
#include "engine/text.h"
#include "progress/services.h"
#include "support/download.h"

namespace {

constexpr std::string_view textTableName = "ZEVK_Text";

std::int64_t VersionOf(const std::optional<TextWad::Held>& bundle) {
    return bundle ? engine::ParseInt64(bundle->entries.at("version")).value_or(0) : 0;
}

// A text table that lacks a key of the shipped one would show the player "@@@@" in its place. The missing
// key, or none.
std::optional<std::string> MissingShippedText(const TextWad::EntryViews& bundle,
                                              const std::optional<std::string>& shipped) {
    const auto texts = bundle.find(textTableName);
    if (texts == bundle.end() || !shipped) return std::nullopt;
    const auto keys = TextHandler::MessageKeys(texts->second);
    for (const std::string& key : TextHandler::MessageKeys(*shipped)) {
        if (!keys.contains(key)) return key;
    }
    return std::nullopt;
}

}  // namespace

// What the worker made of a bundle, and what the main thread is to report of it.
struct DataDownload::Checked {
    // When it passed the checks.
    std::optional<TextWad::Held> bundle;
    std::vector<std::string> errors;
    // The cache of the data folder, which anything outside the game may have damaged: its refusal is a
    // warning, where a downloaded bundle's is an error.
    std::string cacheFile;
    // A downloaded bundle that passed, for the cache.
    bool toCache = false;
};

DataDownload::Checked DataDownload::CheckContainer(std::string container,
                                                   const std::optional<std::string>& shippedTexts) {
    Checked checked;
    try {
        checked.bundle = TextWad::ReadWadInPlace(std::move(container));
    } catch (const std::exception& failure) {
        checked.errors.emplace_back(failure.what());
    }
    if (!checked.bundle) return checked;
    const TextWad::EntryViews& entries = checked.bundle->entries;
    if (const auto missing = MissingShippedText(entries, shippedTexts)) {
        checked.errors.push_back(
            fmt::format("The data bundle of version {} has no text for {}", entries.at("version"), *missing));
        checked.bundle.reset();
    } else if (const auto problem = BundleChecks::FirstProblem(entries)) {
        // Every number of every table within the range that the game reads it to.
        checked.errors.push_back(
            fmt::format("The data bundle of version {} is refused: {}", entries.at("version"), *problem));
        checked.bundle.reset();
    }
    return checked;
}

namespace {

// Without a time-out that ends, a server that never answers would hold the start for ever.
float TimeOut(std::string_view setting, float fallback) {
    const float seconds = engine::settings::Float(setting, fallback);
    if (std::isfinite(seconds) && seconds > 0) return seconds;
    throw std::runtime_error(
        fmt::format("the setting \"{}\" must be a number of seconds above 0, not {}", setting, seconds));
}

}  // namespace

void DataDownload::CheckSettings() {
    [[maybe_unused]] const DataDownload fromSettings;
}

DataDownload::DataDownload() : Component(engine::StepPhase::Never) {
    testBucketUrl = engine::settings::String("data.testBucketUrl");
    liveBucketUrl = engine::settings::String("data.liveBucketUrl");
    versionTimeOutSeconds = TimeOut("data.versionTimeOutSeconds", versionTimeOutSeconds);
    dataTimeOutSeconds = TimeOut("data.dataTimeOutSeconds", dataTimeOutSeconds);
}

void DataDownload::OnCreate() {
    instance = this;
    engine::scenes::KeepAcrossLoads(node());
    testBucketUrl = std::string(engine::Trim(testBucketUrl));
    liveBucketUrl = std::string(engine::Trim(liveBucketUrl));

    const DataAsset::PlatformData platform = Data::dataAsset().ForThisPlatform();
    if (!platform.list) return;
    _wadName = platform.list->name;
    _platform = platform.folder;
    _cacheFilePath = engine::PersistentFolder() + "/" + _wadName;
}

void DataDownload::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void DataDownload::BeginDownload(bool isLive) {
    StartRoutine(DownloadSequence(isLive));
}

engine::Routine DataDownload::WaitUntilCompleted() {
    while (!_completed) co_await engine::NextFrame();
}

engine::Routine DataDownload::DownloadSequence(bool isLive) {
    if (!BucketUrl(isLive).empty() && !_wadName.empty()) {
        engine::Routine checkingCache = Await(CheckCache(), &_cachedWadDic);
        std::optional<std::string> version;
        co_await Fetch(isLive, false, &version);
        co_await std::move(checkingCache);
        const std::optional<std::int64_t> announced = version ? engine::ParseInt64(*version) : std::nullopt;
        if (version && !announced) {
            // The store's answer, which no release of the game writes: the bundle in hand stays in use.
            engine::LogWarning("The version of the data bundle at {} is not a number: \"{:.40}\"",
                               BucketUrl(isLive), engine::Trim(*version));
        }
        std::optional<std::string> container;
        if (announced.value_or(0) > VersionOf(_cachedWadDic)) {
            co_await Fetch(isLive, true, &container);
        }
        if (container && !container->empty()) {
            // A newer bundle that fails its checks leaves this run on the shipped files and the cache alone.
            engine::Routine checking = Await(Check(std::move(*container)), &_wadDic);
            co_await std::move(checking);
        } else {
            _wadDic = std::move(_cachedWadDic);
        }
    }
    _cachedWadDic.reset();
    _completed = true;
    if (_toCache) {
        while (_cachingHeld) co_await engine::NextFrame();
        _caching = std::make_unique<Caching>([path = _cacheFilePath, container = std::move(_toCache)] {
            try {
                engine::ReplaceFile(path, *container);
                return std::optional<std::string>();
            } catch (const std::exception& failure) {
                return std::optional<std::string>(failure.what());
            }
        });
    }
    if (_caching) {
        // The game goes on while the disk takes the new cache.
        while (!_caching->isDone()) co_await engine::NextFrame();
        if (const auto failure = std::exchange(_caching, nullptr)->Take())
            PlayerProgress::Services().ReportException(*failure);
    }
}

engine::Routine DataDownload::Fetch(bool isLive, bool isWad, std::optional<std::string>* body) {
    // Shared, because the download can outlive this routine.
    struct Answer {
        bool arrived = false;
        std::optional<std::string> body;
    };
    const auto answer = std::make_shared<Answer>();
    const float timeOut = isWad ? dataTimeOutSeconds : versionTimeOutSeconds;
    std::string url = BuildUrl(_platform, _wadName, isLive, isWad);
    // The store and the network fail now and then, and the game goes on with the bundle in hand.
    const auto received = [answer, url, isWad, timeOut](bool ok, engine::WebRequest* request,
                                                        const std::any&) {
        answer->arrived = true;
        if (!ok) {
            return engine::LogWarning(
                "Cannot download {}: {}", url,
                request ? request->error() : fmt::format("no answer within {} seconds", timeOut));
        }
        answer->body = WebRequestExtensions::TakeText(*request);
        if (isWad && answer->body->empty()) engine::LogWarning("The answer from {} is empty", url);
    };
    Download::BeginDownload(std::move(url), isWad ? engine::Outside::Bundle : engine::Outside::BundleVersion,
                            timeOut, {}, received);
    // The download's routine, started after this one, hands the answer over later in the frame than this
    // one resumes: looking at the end of the frame takes it in the frame that it arrives.
    while (!answer->arrived) co_await engine::EndOfFrame();
    *body = std::move(answer->body);
}

std::unique_ptr<DataDownload::Checking> DataDownload::CheckCache() const {
    auto shipped = engine::FileExists(_cacheFilePath) ? Data::GetShippedText(textTableName) : std::nullopt;
    return std::make_unique<Checking>([path = _cacheFilePath, name = _wadName, shipped = std::move(shipped)] {
        const auto cached = engine::ReadTextFile(path, engine::Outside::Bundle);
        Checked checked = cached ? CheckContainer(std::move(*cached), shipped) : Checked();
        checked.cacheFile = name;
        return checked;
    });
}

std::unique_ptr<DataDownload::Checking> DataDownload::Check(std::string container) const {
    return std::make_unique<Checking>(
        [shipped = Data::GetShippedText(textTableName), container = std::move(container)]() mutable {
            Checked checked = CheckContainer(std::move(container), shipped);
            checked.toCache = checked.bundle.has_value();
            return checked;
        });
}

engine::Routine DataDownload::Await(std::unique_ptr<Checking> checking,
                                    std::optional<TextWad::Held>* bundle) {
    while (!checking->isDone()) co_await engine::NextFrame();
    Checked checked = checking->Take();
    for (const std::string& error : checked.errors) {
        if (checked.cacheFile.empty()) {
            engine::LogError("{}", error);
        } else {
            engine::LogWarning("The cached {} is not used: {}", checked.cacheFile, error);
        }
    }
    *bundle = std::move(checked.bundle);
    if (checked.toCache && *bundle) _toCache = (*bundle)->container;
}

std::optional<std::string> DataDownload::GetText(std::string_view name) const {
    if (!_wadDic) return std::nullopt;
    if (const auto entry = FindEntry(name)) return std::string(*entry);
    return Data::GetResourceText(name);
}

std::optional<std::string_view> DataDownload::FindEntry(std::string_view name) const {
    if (!_wadDic) return std::nullopt;
    const auto entry = _wadDic->entries.find(name);
    if (entry == _wadDic->entries.end()) return std::nullopt;
    return entry->second;
}

std::optional<std::string> DataDownload::GetVersion() const {
    if (!_completed || !_wadDic) return std::nullopt;
    return std::string(_wadDic->entries.at("version"));
}

std::int64_t DataDownload::GetVersionAsLong() const {
    return _completed ? VersionOf(_wadDic) : 0;
}

std::string DataDownload::BuildUrl(std::string_view platform, std::string_view name, bool isLive,
                                   bool isWad) const {
    // The time in the query keeps web caches from answering.
    return fmt::format("{0}/data/{1}/{2}/{3}/{4}.txt?dummy={5}", BucketUrl(isLive), platform, name,
                       isLive ? "live" : "test", isWad ? name : "dv", engine::Now().ticks());
}
