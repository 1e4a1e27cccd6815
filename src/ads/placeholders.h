// Components that a scene may carry for advert networks that are not in use. They show and count nothing.
#pragma once

#include "engine/date_time.h"
#include "engine/node.h"

class AmazonAdsPlayer : public engine::Component {};
class BannerAds : public engine::Component {};
class VideoAdCascade : public engine::Component {};
class WP8Admob : public engine::Component {};
class InterstitialCascade : public engine::Component {};

// The flag comes in through the constructor, and OnCreate reads it once; without it no "Ads" node
// is made.
class AddAmazonItems : public engine::Component {
public:
    explicit AddAmazonItems(bool amazonBuild) : isAmazonBuild(amazonBuild) {}

protected:
    void OnCreate() override;

private:
    bool isAmazonBuild = false;
};

// Nothing fills, loads or saves the record.
template <typename Self>
class AdNetworkStats : public engine::Component {
public:
    struct SaveData {
        engine::DateTime startDate;
        double rewardedRevenue = 0;
        double interstitialRevenue = 0;
        double bannerRevenue = 0;
        int rewardedCount = 0;
        int interstitialCount = 0;
        int bannerCount = 0;
    };

    // Holds a component from its OnCreate until OnDestroy, so readers have to expect null outside
    // that span. Each Self has its own slot, which keeps the two networks' records apart.
    static inline Self* Instance = nullptr;

    // The sign of the ticks tells a recorded start from an unset one: zero or below counts as no
    // date.
    bool HasStartDate() const { return data.startDate.ticks() > 0; }
    engine::DateTime GetStartDate() const { return data.startDate; }
    double GetBannerRevenue() const { return data.bannerRevenue; }
    double GetInterstitialRevenue() const { return data.interstitialRevenue; }
    double GetRewardedRevenue() const { return data.rewardedRevenue; }
    // Summed on each call, so no stored total can drift from its parts: 1.5, 2 and 3 give 6.5.
    double GetTotalRevenue() const {
        return data.bannerRevenue + data.interstitialRevenue + data.rewardedRevenue;
    }
    int GetBannerCount() const { return data.bannerCount; }
    int GetInterstitialCount() const { return data.interstitialCount; }
    int GetRewardedCount() const { return data.rewardedCount; }

protected:
    // The cast holds because Self names the deriving class itself, as both classes below do.
    void OnCreate() override { Instance = static_cast<Self*>(this); }
    void OnDestroy() override { Instance = nullptr; }

private:
    SaveData data;
};

class AppLovinMaxStats : public AdNetworkStats<AppLovinMaxStats> {};
class IronSourceStats : public AdNetworkStats<IronSourceStats> {};

// Both switches are empty, so calling them leaves the flag as it was.
struct NativeLog {
    static inline bool IsLoggingEnabled = false;

    static void EnableLogging() {}
    static void DisableLogging() {}
};
