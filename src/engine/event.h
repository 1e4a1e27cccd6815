// An ordered list of handlers, raised synchronously. Handlers may subscribe and unsubscribe, and even destroy
// the event, while it is being raised: each raise serves the handlers that were there when it began.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Names one handler for removal. 0 is never given out.
using Subscription = int;

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Subscription Subscribe(Handler handler) {
        Edit().push_back({++lastId_, std::move(handler)});
        return lastId_;
    }
    void Unsubscribe(Subscription id) {
        std::erase_if(Edit(), [id](const Entry& entry) { return entry.id == id; });
    }
    void Clear() { entries_.reset(); }
    bool empty() const { return !entries_ || entries_->empty(); }

    void Raise(Args... args) const {
        if (const auto entries = entries_) {
            for (const Entry& entry : *entries) entry.handler(args...);
        }
    }

private:
    struct Entry {
        Subscription id = 0;
        Handler handler;
    };
    using Entries = std::vector<Entry>;

    Entries& Edit() {
        if (entries_.use_count() != 1) entries_ = std::make_shared<Entries>(entries_ ? *entries_ : Entries());
        return *entries_;
    }

    std::shared_ptr<Entries> entries_;
    Subscription lastId_ = 0;
};

}  // namespace engine
