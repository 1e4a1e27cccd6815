// The one place where the game reaches the outside SDKs and the phone's services.
//
// Each service is a small abstract class in this folder. One implementation of each is installed before the
// first scene loads (see local/install.h) and reached with `platform::Get<Haptics>()`. To put a real SDK
// behind the game, or a double behind a test, install another implementation before anything subscribes.
//
// Every implementation answers a request once, on the main thread, in a later frame than the one in which it
// was asked: callers set their "waiting" flags after asking.
#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/application.h"

namespace platform {

// Base of the service interfaces, which are neither copied nor moved.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;
};

namespace detail {
template <class Interface>
inline std::unique_ptr<Interface> installed;
}

// Replaces the implementation of `Interface` with a new `Implementation`, and returns that. It lasts until
// the engine goes down.
template <class Interface, class Implementation, class... Arguments>
Implementation& Install(Arguments&&... arguments) {
    auto service = std::make_unique<Implementation>(std::forward<Arguments>(arguments)...);
    Implementation& result = *service;
    detail::installed<Interface> = std::move(service);
    engine::application::Ending().Subscribe([] { detail::installed<Interface>.reset(); });
    return result;
}

// Throws when nothing is installed.
template <class Interface>
Interface& Get() {
    if (!detail::installed<Interface>)
        throw std::logic_error("A platform service is used before it is installed");
    return *detail::installed<Interface>;
}

}  // namespace platform
