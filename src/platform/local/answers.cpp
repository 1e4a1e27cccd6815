/*
 * Looks up the outcome that the settings give for a request and hands answers to the engine's
 * queue. Answer fixes the outcome when it is called, so a setting changed before the callback runs
 * has no effect on it.
 */
#include "platform/local/answers.h"

#include <fmt/core.h>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/settings.h"

namespace platform {

Outcome OutcomeOf(std::string_view service, std::string_view request) {
    const std::string path = fmt::format("local.{}.{}", service, request);
    const std::string name = engine::settings::String(path, "normal");
    if (name == "fail") return Outcome::Fail;
    if (name == "no-fill") return Outcome::NoFill;
    if (name == "silent") return Outcome::Silent;
    if (name != "normal") engine::LogWarning("The setting {} has the unknown value \"{}\"", path, name);
    return Outcome::Normal;
}

void Later(std::function<void()> answer) {
    engine::application::Post(std::move(answer));
}

void Answer(std::string_view service, std::string_view request, std::function<void(Outcome)> answer) {
    const Outcome outcome = OutcomeOf(service, request);
    // A silent request drops the callback here without calling it, so code that waits for one must
    // cope with hearing nothing.
    if (outcome != Outcome::Silent) Later([outcome, answer = std::move(answer)] { answer(outcome); });
}

}  // namespace platform
