// The game's way to its reminders. Player progress decides which there are; this only delivers them.
#pragma once

#include <string>

namespace LocalNotifications {

void OnCreate();
// Clears what earlier runs left behind.
void Start();

// Dropped without a word while the player has not allowed notifications.
void CreateNew(int secondsFromNow, const std::string& alertText);
// Both the scheduled and the displayed ones.
void CancelAll();
// Asks the player for the permission.
void RegisterForNotifications();

}  // namespace LocalNotifications
