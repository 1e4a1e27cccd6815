// Ties handlers of longer-lived events to the life of their owner.
#pragma once

#include <functional>
#include <vector>

#include "engine/event.h"

namespace services {

// Each Add stores a function that undoes that one subscription, and Clear runs them all. Copying
// is deleted because two copies would both try to remove the same ids.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    template <typename Handler, typename... Args>
    void Add(engine::Event<Args...>& event, Handler handler) {
        // The event is held by reference, so it must still exist when Clear or the destructor
        // runs.
        removers_.push_back([&event, id = event.Subscribe(std::move(handler))] { event.Unsubscribe(id); });
    }

    void Clear() {
        for (const auto& remove : removers_) remove();
        // Emptying the list makes a repeated Clear, such as the destructor's, do nothing.
        removers_.clear();
    }

private:
    std::vector<std::function<void()>> removers_;
};

}  // namespace services
