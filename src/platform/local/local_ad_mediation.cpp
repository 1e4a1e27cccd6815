/*
 * Plays the part of an advert network with cards built on this machine. Load marks an id as ready
 * in one set that full-screen adverts and views share; Show takes the id out again and Display
 * puts up the card. Views take another path: creating one starts a load, and showing, hiding,
 * moving or loading it ends in RefreshView, which alone switches its canvas on or off. The result
 * of a load or show arrives as an event in a later frame than the call.
 */
#include "platform/local/local_ad_mediation.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "platform/local/answers.h"

namespace platform {
namespace {

using engine::Vec2;

constexpr const char* ServiceName = "adMediation";

// The screen measures as a typical phone does across, or as a typical tablet does down.
constexpr Vec2 TypicalScreen{411, 1024};
constexpr float TabletAspect = 0.62f;

constexpr Vec2 StandardBanner{320, 50};
constexpr float WidestBanner = 468;
constexpr Vec2 RectangleSize{300, 250};
constexpr int ViewOrder = 50;

struct FormatFacts {
    const char* name = "";
    double revenue = 0;  // Made up, so that the revenue records have something to show.
};
constexpr std::array<FormatFacts, 4> Formats{
    {{"INTER", 0.004}, {"REWARDED", 0.01}, {"BANNER", 0.0005}, {"MREC", 0.001}}};

// In the order of AdViewPosition, with y pointing up.
constexpr std::array<Vec2, 9> Anchors{
    {{0, 1}, {0.5f, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}}};

AdInfo InfoOf(AdFormat format, const std::string& id) {
    const FormatFacts& facts = Formats[static_cast<std::size_t>(format)];
    return {.adUnitId = id,
            .adFormat = facts.name,
            .networkName = "Local",
            .networkPlacement = "tip",
            .revenue = facts.revenue};
}

// Whatever is not a missing fill gets the general error. That includes Normal, which Show passes
// on when the advert was not ready or another card is open.
AdError ErrorOf(Outcome outcome) {
    return outcome == Outcome::NoFill ? AdError{204, "No fill"} : AdError{-1, "The request failed"};
}

Vec2 ScreenPixels() {
    return {engine::screen::Width(), engine::screen::Height()};
}

}  // namespace

void LocalAdMediation::Initialise() {
    Answer(ServiceName, "initialise", [this](Outcome outcome) {
        // The event is raised after a failure too, so a listener has to ask IsInitialised for the
        // result.
        started = outcome == Outcome::Normal;
        initialised.Raise(Configuration());
    });
}

void LocalAdMediation::ShowMediationDebugger() {
    engine::LogInfo("Local ad mediation has {} units ready and {} views", ready.size(), views.size());
}

void LocalAdMediation::ShowCmpForExistingUser(std::function<void(const std::optional<AdError>&)> onDone) {
    Later([onDone = std::move(onDone)] { onDone(AdError{-1, "There is no consent platform"}); });
}

// Pixels per density-independent unit. A screen of 1080 by 2400 has the aspect 0.45 and counts as
// a phone: 1080 / 411 is about 2.63. One of 1536 by 2048 has 0.75 and counts as a tablet: 2048 /
// 1024 is 2.
float LocalAdMediation::ScreenDensity() const {
    const Vec2 pixels = ScreenPixels();
    return pixels.x / pixels.y > TabletAspect ? pixels.y / TypicalScreen.y : pixels.x / TypicalScreen.x;
}

float LocalAdMediation::AdaptiveBannerHeight(float) const {
    return StandardBanner.y;
}

// Each day starts at another tip.
const Tip& LocalAdMediation::NextTip() {
    // With 30 tips on day 45 the first tip is number 15 and the next 16. The list must hold at
    // least one tip, since its size is the divisor.
    return tips[(static_cast<std::size_t>(engine::Now().dayOfYear()) + tipsShown++) % tips.size()];
}

void LocalAdMediation::Load(AdFormat format, const std::string& id) {
    Answer(ServiceName, "load", [this, format, id](Outcome outcome) {
        if (outcome != Outcome::Normal) return Events(format).loadFailed.Raise(id, ErrorOf(outcome));
        ready.insert(id);
        // The view is brought up to date before the event, so listeners find it in its new state.
        // For an id without a view this does nothing.
        RefreshView(id);
        Events(format).loaded.Raise(id, InfoOf(format, id));
    });
}

void LocalAdMediation::Show(AdFormat format, const std::string& id) {
    // The advert is used up at the call and not at the answer, so a second Show before the answer
    // finds nothing ready. The lambda needs the result as a copy because the set has changed by
    // the time it runs.
    const bool wasReady = ready.erase(id) > 0;
    Answer(ServiceName, "show", [this, format, id, wasReady](Outcome outcome) {
        if (outcome == Outcome::Normal && wasReady && !card) return Display(format, id);
        Events(format).displayFailed.Raise(id, ErrorOf(outcome), InfoOf(format, id));
    });
}

void LocalAdMediation::Display(AdFormat format, const std::string& id) {
    const AdInfo ad = InfoOf(format, id);
    // The card is gone before the hidden event goes out, so Show can succeed again from then on.
    card = std::make_unique<FullScreenCard>(NextTip(), [this, format, ad] {
        card.reset();
        Events(format).hidden.Raise(ad.adUnitId, ad);
    });
    if (format == AdFormat::Rewarded) CountDown(id, RewardSeconds);
    Events(format).displayed.Raise(id, ad);
    Events(format).revenuePaid.Raise(id, ad);
}

// Posts itself again until it reaches 0: a start of 3 runs it with 3, 2, 1 and 0, and the reward
// is raised in the last run, while the card is still open. The card must exist throughout, which
// holds because it cannot be closed during the countdown.
void LocalAdMediation::CountDown(const std::string& id, int secondsLeft) {
    card->SetCountdown(secondsLeft);
    if (secondsLeft > 0) {
        engine::application::Post([this, id, secondsLeft] { CountDown(id, secondsLeft - 1); }, 1);
    } else {
        Events(AdFormat::Rewarded).rewardReceived.Raise(id, {"reward", 1}, InfoOf(AdFormat::Rewarded, id));
    }
}

LocalAdMediation::View::View(AdFormat viewFormat, Vec2 screenSize)
    : format(viewFormat),
      canvas({.order = ViewOrder, .modal = false, .referenceSize = screenSize}),
      frame(canvas.Add({})) {
    // A banner is as wide as the screen up to a limit: 411 units on a phone that wide, but 468 on
    // a tablet of 768.
    frame.layout.size = format == AdFormat::MRec
                            ? RectangleSize
                            : Vec2(std::min(screenSize.x, WidestBanner), StandardBanner.y);
}

void LocalAdMediation::OpenView(AdFormat format, const std::string& id) {
    // An existing view has to go first, because try_emplace would keep it as it is. Dropping the
    // ready mark stops an earlier load from filling the new view.
    views.erase(id);
    ready.erase(id);
    // Dividing the pixels by the density makes one canvas unit one density-independent unit, the
    // measure that the cards are built in.
    views.try_emplace(id, format, ScreenPixels() / ScreenDensity());
    Load(format, id);
}

void LocalAdMediation::CreateView(AdFormat format, const std::string& id, AdViewPosition position) {
    OpenView(format, id);
    // Besides placing the view, this runs RefreshView, which switches the new canvas off because
    // nobody has asked to show it yet.
    MoveView(id, position);
}

void LocalAdMediation::CreateView(AdFormat format, const std::string& id, Vec2 topLeft) {
    OpenView(format, id);
    MoveView(id, topLeft);
}

// An unknown id is ignored: the change does not run, and RefreshView returns early.
void LocalAdMediation::ChangeView(const std::string& id, const std::function<void(View&)>& change) {
    if (const auto found = views.find(id); found != views.end()) change(found->second);
    RefreshView(id);
}

// A view shows another tip each time it comes back.
void LocalAdMediation::RefreshView(const std::string& id) {
    const auto found = views.find(id);
    if (found == views.end()) return;
    View& view = found->second;
    const bool shown = view.wanted && ready.contains(id);
    // The card is built only when the view goes from hidden to visible, so moving a visible view
    // or loading it again keeps its tip.
    if (shown && !view.canvas.isActive()) {
        view.frame.RemoveChildren();
        (view.format == AdFormat::MRec ? BuildRectangleCard : BuildBannerCard)(view.frame, NextTip());
    }
    view.canvas.SetActive(shown);
    // The exchange tests and sets the flag in one step, so hiding and showing the view again does
    // not pay twice. Posting the event puts it after the loaded event when a load made the view
    // appear, and the captured copies stay good if the view is destroyed before then.
    if (shown && !std::exchange(view.paid, true)) {
        Later([this, format = view.format, id] { Events(format).revenuePaid.Raise(id, InfoOf(format, id)); });
    }
}

void LocalAdMediation::MoveView(const std::string& id, AdViewPosition position) {
    ChangeView(id, [position](View& view) {
        // Replaces the whole layout, so the current size is passed along to keep it. A position
        // outside the table makes at() throw.
        view.frame.layout =
            engine::ui::Pinned(Anchors.at(static_cast<std::size_t>(position)), view.frame.layout.size);
    });
}

void LocalAdMediation::MoveView(const std::string& id, Vec2 topLeft) {
    ChangeView(id, [topLeft](View& view) {
        // Callers measure y downwards from the top of the screen, while the canvas measures it
        // upwards. A top left of {10, 20} becomes the offset {10, -20} from the upper left corner.
        view.frame.layout = engine::ui::Pinned({0, 1}, view.frame.layout.size, {topLeft.x, -topLeft.y});
    });
}

void LocalAdMediation::SetViewWidth(const std::string& id, float width) {
    ChangeView(id, [width](View& view) { view.frame.layout.size.x = width; });
}

void LocalAdMediation::SetViewParameter(const std::string& id, const std::string& key,
                                        const std::string& value) {
    // Other keys and values are ignored. Turning the adaptive banner off narrows the view to the
    // standard 320 units.
    if (key == "adaptive_banner" && value == "false") SetViewWidth(id, StandardBanner.x);
}

engine::Rect LocalAdMediation::ViewLayout(const std::string& id) const {
    const auto found = views.find(id);
    if (found == views.end()) return {};
    engine::Rect layout = found->second.frame.rect();
    // Turns the upward y of the canvas into a distance from the top. On a canvas 1024 high, a
    // banner at the bottom whose upper edge is at 50 gets the y 974.
    layout.y = found->second.canvas.rect().height - layout.yMax();
    return layout;
}

}  // namespace platform
