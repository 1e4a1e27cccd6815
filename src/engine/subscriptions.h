// Subscriptions that end with their owner. The events must outlive it.
#pragma once

#include <functional>
#include <vector>

#include "engine/event.h"

namespace engine {

// Collects one undo function per subscription. Add subscribes at once and keeps the event's
// address with the id it gave; Clear, which the destructor also calls, unsubscribes in the order
// of adding. A copy would unsubscribe the same ids again, so copying is barred.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    template <typename... Args>
    void Add(Event<Args...>& event, typename Event<Args...>::Handler handler) {
        removers_.push_back([&event, id = event.Subscribe(std::move(handler))] { event.Unsubscribe(id); });
    }

    void Clear() {
        for (const auto& remove : removers_) remove();
        removers_.clear();
    }

private:
    std::vector<std::function<void()>> removers_;
};

}  // namespace engine
