// A pointer that knows when its node or component has gone. Use it where the target may be destroyed first;
// everywhere else a plain pointer will do.
#pragma once

#include <memory>

namespace engine {

class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    std::weak_ptr<const void> lifetime() const {
        if (!token_) token_ = std::make_shared<char>();
        return token_;
    }

private:
    mutable std::shared_ptr<const void> token_;
};

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : target_(target) {
        if (target) lifetime_ = target->lifetime();
    }

    T* get() const { return lifetime_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> lifetime_;
};

}  // namespace engine
