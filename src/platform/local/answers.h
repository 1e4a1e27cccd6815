// How the local services answer: a frame later, and as the settings tell them to.
//
// The settings object "local" holds one object for each service, whose members name its requests:
//     "local": {"adMediation": {"load": "no-fill"}, "offerwall": {"connect": "silent"}}
// The values are "normal" (the default), "fail", "no-fill" and "silent". They are read at each request.
#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum class Outcome {
    Normal,
    Fail,
    NoFill,  // The request works but brings nothing; a failure where that makes no sense.
    Silent,  // No answer ever comes.
};

Outcome OutcomeOf(std::string_view service, std::string_view request);

// Runs `answer` once, on the main thread, in a later frame. Answers run in the order in which they were given
// and survive scene loads.
void Later(std::function<void()> answer);

// Runs `answer` later with the request's outcome, unless that is `Silent`.
void Answer(std::string_view service, std::string_view request, std::function<void(Outcome)> answer);

}  // namespace platform
