// Markers that would offer a function (Tweak) or a value (Watch) in a developer view. The views are switched
// off: their hosts remove themselves at once, and the markers keep nothing that they are given.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"

class Tweak {
public:
    Tweak() = default;
    explicit Tweak(const std::vector<std::any>& /*arguments*/) {}

    const std::optional<std::vector<std::any>>& Arguments() const { return arguments_; }
    bool hasArguments() const { return arguments_ && !arguments_->empty(); }
    // Throws when there is no list.
    int numArguments() const { return static_cast<int>(arguments_.value().size()); }
    bool hasLabel() const { return !Label.empty(); }
    bool hasIsEnabled() const { return !IsEnabled.empty(); }
    bool hasOnDone() const { return !OnDone.empty(); }

    std::string Label;
    int Group = 0;
    std::string IsEnabled;
    std::string OnDone;

private:
    std::optional<std::vector<std::any>> arguments_;
};

class Watch {
public:
    Watch() = default;
    explicit Watch(const std::string& /*isEnabledMethod*/) {}

    const std::string& isEnabledMethod() const { return isEnabledMethod_; }
    bool hasIsEnabledMethod() const { return !isEnabledMethod_.empty(); }

private:
    std::string isEnabledMethod_;
};

struct AddTweaker {};
struct AddWatcher {};

class Tweaker : public engine::Component {
protected:
    void OnCreate() override { Destroy(); }
};

class Watcher : public engine::Component {
protected:
    void OnCreate() override { Destroy(); }
};
