// Ad mediation without a network: every unit fills with a card that shows a puzzle tip.
//
// Settings: local.adMediation.initialise, .load (every format) and .show (interstitial and rewarded).
#pragma once

#include <map>
#include <memory>
#include <set>

#include "platform/ad_mediation.h"
#include "platform/local/advert_cards.h"

namespace platform {

// Keeps the state of the pretended adverts: which ids are loaded, the one full-screen card, and
// the banner and rectangle views. An id must be loaded before Show can display it, and showing
// uses that load up. A view loads itself when created but stays hidden until ShowView. Callbacks
// posted by these methods hold a pointer to the object, so it has to outlive them.
class LocalAdMediation : public AdMediation {
public:
    static constexpr int RewardSeconds = 3;

    void SetVerboseLogging(bool) override {}
    void SetSdkKey(const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void Initialise() override;
    // Stays false until the answer to Initialise arrives, and after an answer other than normal.
    bool IsInitialised() const override { return started; }
    AdSdkConfiguration Configuration() const override {
        return {.countryCode = "", .geography = UserGeography::Other};
    }
    void ShowMediationDebugger() override;

    bool HasUserConsent() const override { return userConsent; }
    void SetHasUserConsent(bool consent) override { userConsent = consent; }
    bool IsDoNotSell() const override { return optedOutOfSale; }
    void SetDoNotSell(bool doNotSell) override { optedOutOfSale = doNotSell; }
    bool HasSupportedCmp() const override { return false; }
    void ShowCmpForExistingUser(std::function<void(const std::optional<AdError>&)> onDone) override;

    float ScreenDensity() const override;
    float AdaptiveBannerHeight(float width) const override;

    void Load(AdFormat format, const std::string& id) override;
    // The format is ignored, since ready ids are kept in one set for all formats. Use different
    // ids for different formats.
    bool IsReady(AdFormat, const std::string& id) const override { return ready.contains(id); }
    void Show(AdFormat format, const std::string& id) override;

    void CreateView(AdFormat format, const std::string& id, AdViewPosition position) override;
    void CreateView(AdFormat format, const std::string& id, engine::Vec2 topLeft) override;
    // A load still under way is not cancelled. Its answer finds no view to refresh but still marks
    // the id as ready and raises the loaded event.
    void DestroyView(const std::string& id) override { views.erase(id); }
    void ShowView(const std::string& id) override {
        // Only records the wish. The view appears at once if its load has finished, or otherwise
        // when it does.
        ChangeView(id, [](View& view) { view.wanted = true; });
    }
    void HideView(const std::string& id) override {
        ChangeView(id, [](View& view) { view.wanted = false; });
    }
    void MoveView(const std::string& id, AdViewPosition position) override;
    void MoveView(const std::string& id, engine::Vec2 topLeft) override;
    void SetViewWidth(const std::string& id, float width) override;
    void SetViewParameter(const std::string& id, const std::string& key, const std::string& value) override;
    engine::Rect ViewLayout(const std::string& id) const override;

private:
    struct View {
        View(AdFormat viewFormat, engine::Vec2 screenSize);

        AdFormat format = AdFormat::Banner;
        engine::ui::Canvas canvas;
        // Lives inside the canvas, which must therefore be declared, and so constructed, before
        // it.
        engine::ui::Element& frame;
        // What the game asked for, as opposed to what is visible: the canvas is on only if this is
        // set and the id is ready.
        bool wanted = false;
        bool paid = false;  // A load earns once, when it is first seen.
    };

    const Tip& NextTip();
    void Display(AdFormat format, const std::string& id);
    void CountDown(const std::string& id, int secondsLeft);
    void OpenView(AdFormat format, const std::string& id);
    void ChangeView(const std::string& id, const std::function<void(View&)>& change);
    void RefreshView(const std::string& id);

    bool started = false;
    bool userConsent = false;
    bool optedOutOfSale = false;
    // Show and OpenView take ids out. Views leave theirs in, so they can be hidden and shown again
    // without another load.
    std::set<std::string> ready;
    // Null unless a full-screen advert is open. Show reports a failure while it is set.
    std::unique_ptr<FullScreenCard> card;
    std::map<std::string, View> views;
    std::vector<Tip> tips = LoadTips();
    // Counts across full-screen cards and views together, so that successive cards move on through
    // the tips.
    std::size_t tipsShown = 0;
};

}  // namespace platform
