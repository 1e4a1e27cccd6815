/*
 * Brings up settings, saved keys, window and sound in the constructor and takes them down in the
 * destructor. Run paces real frames and hands each to Step, which moves the clock, takes in
 * network news and posted calls, applies scene changes, runs the phases and routines, draws, and
 * commits the saved keys. State keeps the draw lists and the changed area from frame to frame, so
 * that a window whose picture is still right is not painted again.
 */
#include "engine/runtime.h"

#include <SDL.h>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/application.h"
#include "engine/audio.h"
#include "engine/background.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/http.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/memory.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/render/renderer.h"
#include "engine/render/stage.h"
#include "engine/resources.h"
#include "engine/scenes.h"
#include "engine/settings.h"
#include "engine/ui/notice.h"
#include "engine/ui/save_notice.h"
#include "engine/window.h"
#include "engine/world.h"

namespace engine {
namespace {

// Simulated frames outrun any server, so each gives a transfer under way this long to advance.
constexpr int kSimulatedNetworkWaitMs = 3;
constexpr int kMinimisedFrameRate = 10;
// At 60 frames a second this comes to one trim every 5 seconds.
constexpr int kFramesBetweenTrims = 300;

volatile std::sig_atomic_t quitSignalled = 0;

void LoadSettings(const std::string& path, Source source) {
    FileRead read = ReadBounded(path, Outside::Settings, source);
    if (!read.content)
        throw std::runtime_error(read.refusal.empty() ? "there is no file " + path : read.refusal);
    SkipByteOrderMark(*read.content);
    try {
        settings::Override(*read.content);
    } catch (const std::exception& failure) {
        // The path is added here, because settings::Override sees only the text.
        throw std::runtime_error(fmt::format("bad settings in {}: {}", path, failure.what()));
    }
}

void UsePersistentFolder(const std::string& folder) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) throw std::system_error(failure, "cannot create " + folder);
    // canonical fails on a path that does not exist, so the folder is made first. The absolute
    // result holds even if the working directory changes later.
    SetFolders(std::filesystem::canonical(folder));
}

}  // namespace

struct Runtime::State {
    // First, so that it is made before any thread starts and ends after everything else.
    WebSession web;
    Display display = Display::None;
    std::optional<Window> window;
    std::optional<Renderer> renderer;
    DrawList views, overlays, scratch;
    // Where the screen has changed since it was last drawn, in screen pixels.
    Rect changed = Everything();
    // Whether the window shows the last picture painted.
    bool shown = false;
    std::optional<ui::Notice> notice;
    // Made when saving first fails.
    std::optional<ui::SaveNotice> saveNotice;

    static Rect Everything() {
        return {0, 0, static_cast<float>(screen::Width()), static_cast<float>(screen::Height())};
    }

    // Paint leaves an empty rectangle, which stands for no change.
    bool needsRepaint() const { return changed.width > 0 && changed.height > 0; }

    // Takes the freshly made list in place of `list` when it differs.
    void Adopt(DrawList& list) {
        if (scratch == list) return;
        // The comparison needs the old list, so the swap comes last. The old list then serves as
        // `scratch` for the next listing.
        changed = ChangedArea(list, scratch, Everything(), changed);
        std::swap(scratch, list);
    }

    void ListViews() {
        // Cameras are listed again only after the stage reports a change, whereas ListOverlays
        // makes its list anew on each call and leaves it to Adopt to find out whether anything
        // differs.
        if (!Stage::Get().changed()) return;
        Stage::Get().ListCameraViews(scratch);
        Adopt(views);
    }

    void ListOverlays() {
        Stage::Get().ListOverlays(scratch);
        Adopt(overlays);
    }

    void Paint() {
        // In window mode the constructor has made both already. The other modes come here only for
        // a screenshot, and so pay for a window and a renderer at the first one.
        if (!window) window.emplace("", screen::Width(), screen::Height(), false);
        if (!renderer) renderer.emplace();
        renderer->Begin(window->pixelSize(), window->picture(), views.background, changed);
        renderer->Draw(views);
        renderer->Draw(overlays);
        changed = {};
        // needsRepaint is false from here on, so this flag is what makes the next Draw present a
        // picture that was painted for a screenshot alone.
        shown = false;
    }

    // The notice that a damaged save was set aside is owed until the player has closed it.
    void FollowSaving() {
        if (notice && !notice->isShown()) {
            prefs::SetAsideNoticeGiven();
            notice.reset();
        }
        const prefs::SavingProblem problem = prefs::CurrentSavingProblem();
        if (problem != prefs::SavingProblem::None && !saveNotice) saveNotice.emplace();
        // Once made, the notice is told the state after each frame, None included, so it also
        // learns that saving works again.
        if (saveNotice) saveNotice->Follow(problem);
    }

    void Draw() {
        // While the window is minimised nothing clears `changed`, so the area adds up and is
        // painted once the window is back.
        const bool onScreen = display == Display::Window && !window->isMinimised();
        // Done in each mode, because Screenshot lists only the views and takes the overlays as the
        // last frame left them.
        ListOverlays();
        if (onScreen || display == Display::Offscreen) ListViews();
        if (onScreen && (needsRepaint() || !shown)) {
            Paint();
            renderer->End();
            window->Present();
            shown = true;
        }
    }
};

Runtime::Runtime(const RuntimeOptions& options) : state_(std::make_unique<State>()) {
    state_->display = options.display;
    // A write beyond the file-size limit then fails as one to a full disk does, and is told, instead of
    // ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    settings::Clear();
    LoadSettings(DataFolder() + "/settings.json", Source::File);
    // This must come second: the first value given to a setting fixes the shape that later ones
    // are checked against.
    if (!options.settingsFile.empty()) LoadSettings(options.settingsFile, Source::FileOrPipe);
    if (options.checkSettings) options.checkSettings();
    UsePersistentFolder(options.persistentFolder);
    // Nothing below reads a key before the store is in, so it is read while the window opens.
    prefs::BeginOpening(PersistentFolder());

    ResetClock();
    if (options.simulatedClock) SimulateWallClock(*options.simulatedClock);
    // With a simulated clock the seed is the same in each run and frames wait for background work,
    // so the speed of other threads has less say in the outcome.
    SeedRandom(options.simulatedClock ? 1 : static_cast<int>(std::random_device()()));
    SetFramesWaitForBackgroundWork(options.simulatedClock.has_value());
    // ListViews does nothing until the stage reports a change, so without this the first picture
    // could lack its views.
    Stage::Get().MarkChanged();

    application::Status& status = application::MutableStatus();
    status.launchUrl = options.launchUrl;
    if (options.width > 0) status.width = options.width;
    if (options.height > 0) status.height = options.height;
    if (options.display == Display::Window) {
        const Window& window = state_->window.emplace(options.title, options.width, options.height, true);
        // The size is read back because 0 leaves the choice to the window, and because window
        // units need not be pixels.
        status.width = ToInt(window.pixelSize().x);
        status.height = ToInt(window.pixelSize().y);
        state_->renderer.emplace();
        OpenAudioDevice();
    }
    if (prefs::FinishOpening() == prefs::OpenResult::SetAsideUnreadable) {
        state_->notice.emplace("Saved game",
                               "Your saved game could not be read, so a new one has been started. "
                               "The old file has been kept in " +
                                   PersistentFolder() + ".");
    }
}

void EndFailedStart() {
    // A constructor that throws gets no destructor call, so ~Runtime cannot do this after a failed
    // start.
    resources::Clear();
    prefs::Close();
    CloseAudioDevice();
    // The sound's own thread ends with it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Runtime::~Runtime() {
    World::Get().NotifyQuit();
    // Routines waiting for the end of the frame get a last step while their nodes still exist. The
    // commit after it takes in what they and the quit hooks have saved.
    World::Get().routines.ResumeAtEndOfFrame();
    prefs::Commit();
    scenes::Reset();
    application::Ending().Raise();
    // The store stays open until the nodes are gone and the Ending handlers have run, so both can
    // still use it.
    prefs::Close();
    // Loaded assets are let go while the window and renderer still exist, as `state_` is destroyed
    // only after this body.
    resources::Clear();
    CloseAudioDevice();
    input::Reset();
    application::Reset();
    SetFramesWaitForBackgroundWork(true);
}

void Runtime::Run() {
    // Unlike the steady clock, this one goes on while the machine sleeps.
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_BOOTTIME, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    };
    // A signal handler may do little more than set such a flag; the loop looks at it before each
    // frame.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { quitSignalled = 1; });

    // Run is for Display::Window, the mode in which the constructor makes the window.
    Window& window = *state_->window;
    double previous = now();
    double deadline = previous;
    while (!application::QuitRequested() && !quitSignalled) {
        const Window::News news = window.Poll();
        if (news.closed) application::Quit();
        if (news.needsRepaint) state_->changed = State::Everything();
        SetFocus(window.hasFocus());

        const double start = now();
        // The exchange stores this start and gives back the last one, so a frame's length runs
        // from start to start, with the sleep included.
        Step(static_cast<float>(start - std::exchange(previous, start)));
        if (FrameCount() % kFramesBetweenTrims == 0) ReturnFreeMemory();
        // Counting from the last deadline keeps small oversleeps from adding up. At 60 frames a
        // second deadlines lie 16.7 ms apart; after a frame of 40 ms the deadline becomes now, so
        // there is no sleep and no burst of short frames to catch up.
        deadline = std::max(deadline + 1.0 / (window.isMinimised() ? kMinimisedFrameRate : TargetFrameRate()),
                            now());
        std::this_thread::sleep_for(std::chrono::duration<double>(deadline - now()));
    }
}

void Runtime::Step(float seconds) {
    World& world = World::Get();
    AdvanceClock(seconds);
    input::BeginFrame();
    PollWebRequests(state_->display == Display::Window ? 0 : kSimulatedNetworkWaitMs);
    application::RunPostedCalls();
    // A scene asked for by a posted call is built in this same frame; one asked for by the phases
    // or routines below waits for the next.
    scenes::ApplyChanges();

    for (const StepPhase phase : {StepPhase::Input, StepPhase::Game, StepPhase::Controls})
        world.RunPhase(phase);
    // Routines run before the Cameras and Batches phases, so that what they change can still show
    // in this frame's picture.
    world.routines.ResumeDue();
    for (const StepPhase phase : {StepPhase::Cameras, StepPhase::Batches}) world.RunPhase(phase);

    state_->Draw();
    // Emptying the name makes one request give one file. It is handled after Draw, when this
    // frame's overlays are listed.
    if (std::string& name = application::MutableStatus().screenshotName; !name.empty()) {
        const std::string path = PersistentFolder() + "/" + std::exchange(name, {});
        if (!SavePng(Screenshot(), path)) LogError("Cannot write {}", path);
    }
    world.routines.ResumeAtEndOfFrame();
    // Nodes go after the frame's last routine steps, and the commit follows both, so keys written
    // on the way are in it.
    world.DestroyDoomed();
    prefs::Commit();
    state_->FollowSaving();
}

void Runtime::SetFocus(bool hasFocus) {
    // Run calls this for each frame, but only a change of focus goes any further.
    if (std::exchange(application::MutableStatus().hasFocus, hasFocus) == hasFocus) return;
    if (!hasFocus) {
        // Releases made while another window has the focus may never arrive, so presses are
        // cancelled here. Run calls this before Step, so the cancel is queued when the frame's
        // input begins.
        input::QueueCancelAll();
        prefs::Flush();
    }
    SuspendAudio(!hasFocus);
    World::Get().NotifyFocus(hasFocus);
}

Image Runtime::Screenshot() {
    // Draw may have skipped the views, as it does in Display::None, so they are brought up to date
    // first.
    state_->ListViews();
    state_->Paint();
    return state_->renderer->ReadPicture();
}

int Runtime::drawCalls() const {
    return static_cast<int>(state_->views.calls().size() + state_->overlays.calls().size());
}

}  // namespace engine
