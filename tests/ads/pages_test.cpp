/*
 * Opens the advertising pages of the control panel and presses their buttons as a person would.
 * The checks read the text on the page, or look at the game behind it when a page gives way to an
 * advert. The fixture starts the advertising and gives it time to load before a page is opened.
 */
#include "ads/advertising.h"
#include "ads/max_mrec.h"
#include "ads/mediation/alm.h"
#include "ads/offerwall/tj.h"
#include "engine/ui/canvas.h"
#include "platform/local/install.h"
#include "support/panel_test.h"

namespace {

class AdvertPages : public PanelTest {
protected:
    AdvertPages() {
        platform::InstallLocalServices();
        CreateAdvertising().SetActive(true);
        ALM::Instance->SetBannerId({"banner"});
        ALM::Instance->SetInterstitialId({"interstitial"});
        Step(10);
    }
};

TEST_F(AdvertPages, MediationPagePlacesTheBannerAndTheRectangle) {
    Open("ALM");
    Press("Clear Waiting");
    EXPECT_FALSE(Find("Waiting For"));
    Press("Show[0]");
    Press("BR");
    Screenshot("page_alm");
    // The text stops after the position, so the size of the banner is left unchecked.
    EXPECT_TRUE(Find("Showing! Layout: (x:300.00, y:974.00"));

    ALM::Instance->SetMRecId("own");
    Press("MREC");
    Press("Show mrec");
    Press("TL");
    Screenshot("page_alm_mrec");
    EXPECT_TRUE(Find("Layout: (x:0.00, y:0.00, width:300.00"));
}

TEST_F(AdvertPages, WrapperPageLeavesThePanelForAnInterstitial) {
    Open("AdWrapper");
    Screenshot("page_wrapper");
    Press("Show interstitial");
    // The panel has to go, or it would cover the advert that the button opens.
    EXPECT_FALSE(ControlPanel::Instance->visible());
    EXPECT_TRUE(engine::ui::IsModalShown());
}

TEST_F(AdvertPages, RectanglePageMovesIt) {
    Open("MaxMRec");
    Press("Show mrec");
    Press("Move mrec up");
    EXPECT_TRUE(Find("offsetFactor: 2.25"));
}

TEST_F(AdvertPages, OfferwallPageLogsWhatItAsks) {
    Open("TJ");
    Press("Request currency balance");
    Step();
    Screenshot("page_tj");
    // Nothing has been earned, so the balance is 0, and the answer takes a step to arrive.
    EXPECT_TRUE(Find("OnCurrencyBalanceReceivedEvent True Tokens 0"));
}

}  // namespace
