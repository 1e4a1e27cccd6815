// Sharing to social networks, and messages from the platform's native side. No screen uses these at present.
#pragma once

#include <functional>
#include <string>

#include "engine/event.h"
#include "engine/routine.h"

// Each routine fetches a picture for a post, keeps its bytes and, unless it failed, saves them.
namespace Twitter {

inline std::string iconImg;
inline std::string puzzleImg;
inline std::string dailydiamondImg;

engine::Routine getIconBytes(std::string path);
engine::Routine getPuzzleImageBytes(std::string path);
engine::Routine getPuzzleImageBytes2(std::string path);

}  // namespace Twitter

namespace FacebookZEVK {

enum PostType { Section, Quest, DailyDiamond };

inline std::function<void(bool, const std::string&)> postSuccessfulAction = [](bool, const std::string&) {};

// The pictures' addresses are the settings under "social".
void Post(const std::string& messagetopost, int type);

}  // namespace FacebookZEVK

namespace NativeMessageHandler {

inline engine::Event<const std::string&> onMessage;

inline void HandleMessage(const std::string& message) {
    onMessage.Raise(message);
}

}  // namespace NativeMessageHandler
