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

std::int64_t VersionOf(const std::optional<TextWad::Entries>& bundle) {
    return bundle ? engine::ParseInt64(bundle->at("version")).value_or(0) : 0;
}

// A text table that lacks a key of the shipped one would show the player "@@@@" in its place.
bool HasEveryShippedText(const TextWad::Entries& bundle) {
    const auto texts = bundle.find(textTableName);
    const auto shipped = texts == bundle.end() ? std::nullopt : Data::GetShippedText(textTableName);
    if (!shipped) return true;
    const auto keys = TextHandler::MessageKeys(texts->second);
    for (const std::string& key : TextHandler::MessageKeys(*shipped)) {
        if (keys.contains(key)) continue;
        engine::LogError("The data bundle of version {} has no text for {}", bundle.at("version"), key);
        return false;
    }
    return true;
}

// Every number of every table within the range that the game reads it to.
bool HasEveryNumberInRange(const TextWad::Entries& bundle) {
    const auto problem = BundleChecks::FirstProblem(bundle);
    if (problem)
        engine::LogError("The data bundle of version {} is refused: {}", bundle.at("version"), *problem);
    return !problem;
}

// A container that parses and passes the checks that the game's own files would.
std::optional<TextWad::Entries> CheckedBundle(std::string_view container) {
    auto bundle = TextWad::ParseWad(container);
    if (bundle && !(HasEveryShippedText(*bundle) && HasEveryNumberInRange(*bundle))) bundle.reset();
    return bundle;
}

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
    if (const auto cached = engine::ReadTextFile(_cacheFilePath, engine::Outside::Bundle))
        _cachedWadDic = CheckedBundle(*cached);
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
        std::optional<std::string> version;
        co_await Fetch(isLive, false, &version);
        std::optional<std::string> container;
        if (version && engine::ParseInt64(*version).value_or(0) > VersionOf(_cachedWadDic)) {
            co_await Fetch(isLive, true, &container);
        }
        if (container && !container->empty()) {
            // A newer bundle that fails its checks leaves this run on the shipped files and the cache alone.
            _wadDic = CheckedBundle(*container);
            if (_wadDic) WriteCache(*container);
        } else {
            _wadDic = std::move(_cachedWadDic);
        }
    }
    _cachedWadDic.reset();
    _completed = true;
}

engine::Routine DataDownload::Fetch(bool isLive, bool isWad, std::optional<std::string>* body) {
    // Shared, because the download can outlive this routine.
    struct Answer {
        bool arrived = false;
        std::optional<std::string> body;
    };
    const auto answer = std::make_shared<Answer>();
    Download::BeginDownload(BuildUrl(_platform, _wadName, isLive, isWad),
                            isWad ? engine::Outside::Bundle : engine::Outside::BundleVersion,
                            isWad ? dataTimeOutSeconds : versionTimeOutSeconds, {},
                            [answer](bool ok, engine::WebRequest* request, const std::any&) {
                                if (ok) answer->body = WebRequestExtensions::TakeText(*request);
                                answer->arrived = true;
                            });
    while (!answer->arrived) co_await engine::NextFrame();
    *body = std::move(answer->body);
}

void DataDownload::WriteCache(const std::string& container) const {
    try {
        engine::ReplaceFile(_cacheFilePath, container);
    } catch (const std::exception& failure) {
        PlayerProgress::Services().ReportException(failure.what());
    }
}

std::optional<std::string> DataDownload::GetText(std::string_view name) const {
    if (!_wadDic) return std::nullopt;
    const auto entry = _wadDic->find(name);
    if (entry == _wadDic->end()) return Data::GetResourceText(name);
    return entry->second;
}

std::optional<std::string> DataDownload::GetVersion() const {
    if (!_completed || !_wadDic) return std::nullopt;
    return _wadDic->at("version");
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
