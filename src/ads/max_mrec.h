// The game's medium-rectangle advert, which the popups show below their panel. It drives one ad unit directly
// on the SDK, apart from ALM's banks, and asks for it in every frame until it has loaded.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/subscriptions.h"
#include "support/dev_logger.h"
#include "support/devpanel/control_panel_drawer.h"

class MaxMRec : public engine::Component, public IControlPanelDrawer {
public:
    static inline MaxMRec* Instance = nullptr;

    // Once true, it stays so for the run.
    bool mrecLoaded = false;

    // `placeholder` stands in for the advert in the scene and is destroyed at creation. It may be null.
    explicit MaxMRec(std::string unitId, engine::Node* placeholder = nullptr)
        : mrecId(std::move(unitId)), fakeAd(placeholder) {}

    // Starts loading. The component does so by itself once ALM is initialised.
    void Init() { StartRoutine(Load()); }
    bool IsMRecLoaded() const { return mrecLoaded; }

    // These do nothing until the unit has loaded.
    void ShowMRec();
    void HideMRec();

    // Centres the rectangle with its bottom edge this many banner heights above the bottom of the safe area.
    void SetOffsetFactor(float factor);

    using IControlPanelDrawer::Init;
    void Draw(const engine::Rect& rect) override;

protected:
    void OnCreate() override;
    void Start() override { StartRoutine(WaitForMediation()); }
    void OnDestroy() override { Instance = nullptr; }

private:
    static inline const DevLogger DL{"MaxMRec"};

    engine::Routine WaitForMediation();
    engine::Routine Load();
    engine::Vec2 PositionFor(float factor) const;

    std::string mrecId;
    engine::Node* fakeAd = nullptr;
    bool mrecLoading = false;
    bool mrecShowing = false;
    float adaptiveBannerHeight = 0;
    engine::Rect safeArea;
    float screenDensity = 1;
    engine::Vec2 adSize{300, 250};
    engine::Vec2 mrecPosition{0};
    float offsetFactor = 2;
    engine::Subscriptions subscriptions;
};
