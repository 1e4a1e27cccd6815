/*
 * Opens an SDL window with an OpenGL ES 2 context and translates SDL events into the engine's
 * input queue. Poll drains the events through Handle, which queues input straight away and reports
 * closing and repainting through News. Mouse and finger positions both become fractions of the
 * window first, and ToScreen maps those into the picture, the centred area that keeps the game's
 * proportions. Video is started once per process, by the first window, and failures during opening
 * are thrown as exceptions.
 */
#include "engine/window.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "engine/files.h"
#include "engine/input.h"

namespace engine {
namespace {

Window* visibleWindow = nullptr;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// A variable that is set but empty counts as unset.
bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && value[0] != '\0';
}

// The graphics driver stays loaded until the process ends: unloading it only loses track of its memory.
void StartVideo(bool visible) {
    // Later windows reuse what the first one set up. The hints have to precede SDL_InitSubSystem,
    // as the driver is chosen there.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    // The override priority beats an SDL_VIDEODRIVER from the environment, so an invisible window
    // stays offscreen on a desktop too.
    if (!visible) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise SDL would also report touches as mouse events, and one tap would be queued twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
    // SDL falls back to drawing offscreen, which would leave the player with a game that never appears. SDL
    // takes an empty driver as none.
    if (visible && !IsSet("SDL_VIDEODRIVER") &&
        std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        throw std::runtime_error("cannot open the display: no X11 or Wayland desktop was found");
    }
    // SDL applies these attributes when a window and its context are created, so they are set
    // before either exists.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // SDL counts loads of the library. This one has no matching unload, so destroying the last
    // window does not bring the count to zero.
    SDL_GL_LoadLibrary(nullptr);
}

int DefaultHeight() {
    SDL_Rect desktop{0, 0, 1920, 1200};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Takes at most nine tenths of the desktop either way: a height of 6/5 of the desktop's width
    // makes the 3:4 window 9/10 as wide as the desktop. On 1920x1200 that is min(1080, 2304) =
    // 1080, for a window of 810x1080. Rounding down to a multiple of 4 keeps the width a whole
    // number.
    return std::min(desktop.h * 9 / 10, desktop.w * 6 / 5) / 4 * 4;
}

void QueueKey(SDL_Keycode code) {
    constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_ESCAPE, Key::Back},   {SDLK_AC_BACK, Key::Back}, {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete}, {SDLK_RETURN, Key::Enter}, {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right}};
    for (const auto& [known, key] : kKeys) {
        if (known == code) input::QueueKey(key);
    }
}

std::string GraphicsText(GLenum name) {
    const GLubyte* text = glGetString(name);
    // glGetString gives null on an error, and a std::string must not be built from null.
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

void ShowFailureWindow(const std::string& title, const std::string& message) {
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) return;
    if (const char* driver = SDL_getenv("SDL_VIDEODRIVER")) {
        const std::string_view name(driver);
        if (name == "offscreen" || name == "dummy") return;
    }
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

Window::Window(const std::string& title, int width, int height, bool visible) {
    StartVideo(visible);
    // One missing dimension replaces both, so the proportions stay 3:4.
    if (width <= 0 || height <= 0) {
        height = DefaultHeight();
        width = height * 3 / 4;
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) Fail("cannot open a window");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) Fail("cannot start OpenGL ES 2");
    // An invisible window goes without the icon and the wait for the display's refresh, and
    // Visible() does not return it.
    if (!visible) return;

    visibleWindow = this;
    SDL_GL_SetSwapInterval(1);
    if (SDL_Surface* icon = IMG_Load((AssetsFolder() + "/images/icon.png").c_str())) {
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    }
}

Window::~Window() {
    visibleWindow = nullptr;
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

Window* Window::Visible() {
    return visibleWindow;
}

Window::News Window::Poll() {
    News news;
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, news);
    return news;
}

void Window::Handle(const SDL_Event& event, News& news) {
    switch (event.type) {
        case SDL_QUIT: news.closed = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) hasFocus_ = true;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) hasFocus_ = false;
            // Any window event asks for a repaint, focus changes included.
            news.needsRepaint = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The left button acts as finger 0, and below, motion counts just while that button is
            // held.
            if (event.button.button != SDL_BUTTON_LEFT) break;
            (event.button.state ? input::QueuePress : input::QueueRelease)(
                0, MouseToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK)
                input::QueueMove(0, MouseToScreen(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL: input::QueueWheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); break;
        case SDL_KEYDOWN:
            // Holding Escape goes back once, while a held Backspace or arrow key keeps repeating.
            if (!event.key.repeat || event.key.keysym.sym != SDLK_ESCAPE) QueueKey(event.key.keysym.sym);
            break;
        case SDL_TEXTINPUT: input::QueueText(event.text.text); break;
        default: break;
    }
}

void Window::HandleFinger(const SDL_Event& event) {
    // Lets touch screens through and leaves out trackpads, whose touches are not positions in the
    // window.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const std::optional<long> systemId = event.tfinger.fingerId;
    // A new finger takes the first free slot; a moving or lifted one is looked up by its id. If
    // fingers 71 and 85 hold slots 0 and 1 and 71 lifts, the next finger gets 0. With all slots
    // taken, a further finger finds none, and its later moves and release are ignored as well.
    const auto slot = std::ranges::find(fingers_, event.type == SDL_FINGERDOWN ? std::nullopt : systemId);
    if (slot == std::end(fingers_)) return;
    *slot = event.type == SDL_FINGERUP ? std::nullopt : systemId;
    const auto queue = event.type == SDL_FINGERDOWN ? input::QueuePress
                       : event.type == SDL_FINGERUP ? input::QueueRelease
                                                    : input::QueueMove;
    queue(static_cast<int>(slot - fingers_), ToScreen({event.tfinger.x, event.tfinger.y}));
}

Vec2 Window::ToScreen(Vec2 fraction) const {
    const Rect area = picture();
    // Flips y to count upwards. With 1000x800 pixels and a 600x800 screen the picture starts at x
    // = 200, so the fraction (0.5, 0.25) is pixel (500, 600) and screen point (300, 600). Points
    // in the bars beside the picture come out beyond the screen's range.
    const Vec2 pixel = Vec2(fraction.x, 1 - fraction.y) * pixelSize();
    return (pixel - Vec2(area.x, area.y)) * (static_cast<float>(screen::Width()) / area.width);
}

Vec2 Window::MouseToScreen(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    // SDL gives the mouse in window units, which differ from pixels on a high-density display; a
    // fraction is the same in both.
    return ToScreen(Vec2(x, y) / Vec2(width, height));
}

bool Window::isMinimised() const {
    return SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

Vec2 Window::pixelSize() const {
    int width = 1, height = 1;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return Vec2(width, height);
}

Rect Window::picture() const {
    const Vec2 room = pixelSize();
    const Vec2 wanted(screen::Width(), screen::Height());
    // The smaller ratio makes both sides fit. A 1080x1440 screen in 1920x1080 pixels scales by
    // 0.75 to 810x1080, with bars of 555 at the left and right.
    const Vec2 size = wanted * std::min(room.x / wanted.x, room.y / wanted.y);
    return {std::round((room.x - size.x) / 2), std::round((room.y - size.y) / 2), std::round(size.x),
            std::round(size.y)};
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
}

void Window::Resize(int width, int height, bool fullScreen) {
    SDL_SetWindowSize(window_, width, height);
    SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// Needs this window's context to be current, since the GL calls ask whichever one is.
void Window::DescribeGraphics(DeviceFacts& facts) const {
    facts.graphicsName = GraphicsText(GL_RENDERER);
    facts.graphicsVendor = GraphicsText(GL_VENDOR);
    facts.graphicsVersion = GraphicsText(GL_VERSION);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &facts.maxTextureSize);
}

}  // namespace engine
