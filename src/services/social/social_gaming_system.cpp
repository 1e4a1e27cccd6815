/*
 * Supplies the base back end's settings text, its dummy test and the two notifications that pass
 * results to optional callbacks.
 */
#include "services/social/social_gaming_system.h"

#include <fmt/core.h>

#include "engine/text.h"

std::string SocialGamingSettings::ToString() const {
    return fmt::format("[SocialGamingManager.Settings: {0}]", engine::BoolText(disabled));
}

bool SocialGamingSystem::isDummy() const {
    return dynamic_cast<const DummySocialGaming*>(this) != nullptr;
}

void SocialGamingSystem::ON_INITIALISED(bool result) {
    // Set before the callback runs, so that a handler reading isInitialised sees the new result.
    isInitialised = result;
    if (onInitialised) onInitialised(result);
}

void SocialGamingSystem::ON_AUTHENTICATED(bool isAuthenticated) {
    // Calling an empty std::function throws, so an unset callback is skipped.
    if (onAuthenticated) onAuthenticated(isAuthenticated);
}
