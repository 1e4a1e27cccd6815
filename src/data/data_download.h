// Replaces the data files without a new release. At start-up it asks a web file store for the current
// bundle's version, fetches the bundle when that is newer than the cached one, and caches it. A failed
// request falls back on the cached bundle, or else on the shipped files. A newer bundle that fails its checks
// (a damaged container, a text table that lacks a key of the shipped one, a number of a table outside the
// range that the game reads it to, a text longer than its bound, or a puzzle file with fewer puzzles than the
// game holds: see data/bundle_checks.h) is not used at all: that run
// uses the shipped files, and the cache stays as it was. A cached bundle that fails them counts as none.
// Bundles are read, checked and cached on a worker thread, so that a large one holds up no frame; the cached
// one is checked while the version is asked for.
//
// The store's addresses are the settings "data.liveBucketUrl" and "data.testBucketUrl". With no address, the
// download completes at once and the shipped files are used. The time-outs "data.versionTimeOutSeconds" and
// "data.dataTimeOutSeconds" must be finite and above 0.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/background.h"
#include "engine/component.h"
#include "support/text_wad.h"

class DataDownload : public engine::Component {
public:
    static inline DataDownload* instance = nullptr;

    // Read by nothing in the game.
    struct DevelopmentSettings {
        bool noCachedData = false;
        bool versionDownloadFail = false;
        bool dataDownloadFail = false;
        bool useLiveBucket = false;
    };

    // Takes the addresses and time-outs from the settings. Throws, as CheckSettings does, on a bad time-out.
    DataDownload();
    // Throws when a time-out setting could never end. The game calls it before its first scene.
    static void CheckSettings();

    std::string testBucketUrl;
    std::string liveBucketUrl;
    float versionTimeOutSeconds = 10;
    float dataTimeOutSeconds = 60;
    DevelopmentSettings developmentSettings;

    void BeginDownload(bool isLive);
    engine::Routine WaitUntilCompleted();
    // While held, a new bundle waits in memory to be cached: the start holds it while it reads the puzzle
    // files, which the disk's work of a large cache would slow. Not held unless asked.
    void HoldCaching(bool held) { _cachingHeld = held; }
    bool completed() const { return _completed; }

    // Whether a bundle is in use.
    bool isValid() const { return _wadDic.has_value(); }
    // The bundle's entry, else the built-in resource. None when no bundle is in use.
    std::optional<std::string> GetText(std::string_view name) const;
    // The bundle's entry alone; none when it has none or no bundle is in use.
    std::optional<std::string_view> FindEntry(std::string_view name) const;
    // None, or 0, until the download has completed with a bundle in use.
    std::optional<std::string> GetVersion() const;
    std::int64_t GetVersionAsLong() const;

    // The address of the bundle, or of its version file.
    std::string BuildUrl(std::string_view platform, std::string_view name, bool isLive, bool isWad) const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    const std::string& BucketUrl(bool isLive) const { return isLive ? liveBucketUrl : testBucketUrl; }
    engine::Routine DownloadSequence(bool isLive);
    engine::Routine Fetch(bool isLive, bool isWad, std::optional<std::string>* body);
    // Reads and checks the cached bundle, or checks a downloaded one, on the worker.
    struct Checked;
    using Checking = engine::Background<Checked>;
    // A container that parses and passes the checks that the game's own files would. Any thread.
    static Checked CheckContainer(std::string container, const std::optional<std::string>& shippedTexts);
    std::unique_ptr<Checking> CheckCache() const;
    std::unique_ptr<Checking> Check(std::string container) const;
    // Takes the bundle that passed, and keeps it for the cache when it was downloaded.
    engine::Routine Await(std::unique_ptr<Checking> checking, std::optional<TextWad::Held>* bundle);
    // Gives the failure, if any.
    using Caching = engine::Background<std::optional<std::string>>;

    // The container of a downloaded bundle that passed its checks, until its caching starts.
    std::shared_ptr<const std::string> _toCache;
    bool _cachingHeld = false;
    std::unique_ptr<Caching> _caching;
    std::optional<TextWad::Held> _cachedWadDic;
    std::optional<TextWad::Held> _wadDic;
    bool _completed = false;
    std::string _wadName;
    std::string _platform;
    std::string _cacheFilePath;
};
