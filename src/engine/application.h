// The running program: its screen, its device, and the way to end it.
#pragma once

#include <functional>
#include <string>

#include "engine/event.h"
#include "engine/math.h"

namespace engine {

namespace screen {

// In pixels. Fixed at start-up: a resized window scales the picture and adds bars.
int Width();
int Height();
float Dpi();
Rect SafeArea();

// Asks for another window size.
void ResizeWindow(int width, int height, bool fullScreen);
// Saves the next frame as a PNG file, named relative to the persistent folder.
void CaptureScreenshot(std::string name);

}  // namespace screen

enum class SystemLanguage {
    English = 10,
    French,
    Italian,
    German,
    Spanish,
    Portuguese,
    Russian,
    Korean,
    Japanese,
    ChineseTraditional,
    ChineseSimplified
};
enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

struct DeviceFacts {
    std::string name;
    std::string model;
    std::string operatingSystem;
    std::string processorType;
    int processorCount = 0;
    int memoryMegabytes = 0;
    std::string graphicsName;
    std::string graphicsVendor;
    std::string graphicsVersion;
    int maxTextureSize = 0;
};

namespace device {

DeviceFacts Facts();
// Random, made once for each persistent folder.
std::string UniqueId();
inline SystemLanguage Language() {
    return SystemLanguage::English;
}
inline std::string LanguageName() {
    return "English";
}

// Reachable unless a test says otherwise: a request finds out soon enough.
Reachability InternetReachability();
void SetInternetReachability(Reachability reachability);

}  // namespace device

namespace application {

std::string Version();

// Ends the program after this frame.
void Quit();
bool QuitRequested();

// Raised as the engine goes down, once every node is gone. Whatever else holds overlays or assets lets go
// now.
Event<>& Ending();

// The link that the game was last opened with, or empty.
const std::string& LaunchUrl();
Event<const std::string&>& DeepLinkActivated();
void ActivateDeepLink(std::string url);

// Hands an http or https address to the desktop's browser, and refuses any other. Without a window it only
// raises UrlOpened.
bool OpenUrl(const std::string& url);
Event<const std::string&>& UrlOpened();

// Runs `call` on the main thread at the start of the first later frame by which the real seconds have passed.
// Any thread may ask.
void Post(std::function<void()> call, float afterSeconds = 0);

// Set by the frame loop and read by the functions above.
struct Status {
    int width = 768;
    int height = 1024;
    bool hasFocus = true;
    bool quitRequested = false;
    std::string launchUrl;
    std::string screenshotName;
    Reachability reachability = Reachability::ViaLocalAreaNetwork;
};
Status& MutableStatus();
void RunPostedCalls();
void Reset();

}  // namespace application
}  // namespace engine
