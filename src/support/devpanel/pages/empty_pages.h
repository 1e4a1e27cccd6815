// Places kept for pages that have no content on this platform. They draw nothing, so no panel lists them.
#pragma once

#include <string>

#include "engine/component.h"

class SpareControlPanel : public engine::Component {};

class NotificationServicesControlPanel : public engine::Component {};

class iOSControlPanel : public engine::Component {
public:
    std::string scheme;
    std::string key;
};
