// The four consent pages. Their texts come from the consent configuration, in the order of the controls from
// the top down. They take their own input, and every button press goes to analytics.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/subscriptions.h"
#include "engine/ui/canvas.h"

class PrivacyFlow;

namespace PrivacyFlowPopups {

class Popup : public engine::Component {
public:
    // Ends when the page is hidden. `onAnswer` hears true for accept, allow and keep; it is not called when
    // the page is left without an answer, as by the back key.
    engine::Routine Show(std::vector<std::string> strings, std::uint32_t showCount,
                         std::function<void(bool)> onAnswer);

    void SetColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    static void LogButtonEvent(const std::string& popupName, const std::string& button);

    engine::ui::Canvas canvas;
    std::vector<engine::ui::Text*> textItems;
    std::vector<engine::ui::Image*> coloredGraphics;

protected:
    struct Answer {
        const char* name = "";
        // What analytics hears, with {0} for the show count.
        const char* logged = "";
        bool result = false;
    };

    // Begins the page with its title and its body text.
    explicit Popup(std::string analyticsName);
    void OnCreate() override;

    void AddNote();
    void AddPrivacyPolicyLink();
    void AddTermsLink();
    void AddAnswer(const Answer& answer);

private:
    // Lengthens the dialog by one control.
    engine::ui::Layout NextRow(float gap, float height, float sideMargin);
    void AddLink(const char* name, const char* logged, void (PrivacyFlow::*open)());
    void Close();

    std::string analyticsName;
    engine::ui::Image* dialog = nullptr;
    float filledHeight = 0;
    std::vector<std::pair<engine::ui::Button*, Answer>> answers;
    engine::Subscriptions answerHandlers;
};

struct PrivacyPolicyPopup : Popup {
    PrivacyPolicyPopup();
};

struct PrivacyPolicyAndTargetedAdsPopup : Popup {
    PrivacyPolicyAndTargetedAdsPopup();
};

struct ViewPopup : Popup {
    ViewPopup();
};

struct RevokePopup : Popup {
    RevokePopup();
};

}  // namespace PrivacyFlowPopups
