/*
 * Drives a real engine frame by frame, so that a test decides when time passes and when input
 * arrives. The input helpers queue an event and then step, because a queued event needs a frame to
 * be handled. One subscription, older than the first runtime and outliving the last, sorts logged
 * messages into errors and warnings; errors still in the list at destruction fail the test.
 */
#include "harness/engine_test.h"

#include <cstdlib>

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/log.h"

using engine::Vec2;

EngineTest::EngineTest(int width, int height)
    : options_{.display = engine::Display::None,
               .width = width,
               .height = height,
               .persistentFolder = folder.path(),
               .simulatedClock = engine::DateTime(2027, 3, 15, 12)} {
    // Subscribed before the runtime is made, so that errors logged while it starts count too.
    subscription_ = engine::MessageLogged().Subscribe([this](engine::LogType type, std::string_view message) {
        if (type == engine::LogType::Warning) {
            warnings_.emplace_back(message);
        } else if (type != engine::LogType::Log) {
            errors_.emplace_back(message);
        }
    });
    runtime = std::make_unique<engine::Runtime>(options_);
}

EngineTest::~EngineTest() {
    // The runtime ends while the subscription still stands, so that errors logged on the way down
    // are reported below.
    runtime.reset();
    engine::MessageLogged().Unsubscribe(subscription_);
    for (const std::string& error : errors_) ADD_FAILURE() << "Unexpected error: " << error;
}

void EngineTest::Step(int frames) {
    while (frames-- > 0) runtime->Step(1.f / 60);
}

void EngineTest::Wait(float seconds) {
    Step(engine::RoundToInt(seconds * 60));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first step and after each one: one second gives up to 60
    // steps and 61 tests.
    for (int frames = engine::RoundToInt(seconds * 60); !condition(); Step()) {
        if (frames-- == 0) return false;
    }
    return true;
}

void EngineTest::Tap(Vec2 pixel) {
    Drag(pixel, pixel, 0);
}

void EngineTest::Drag(Vec2 from, Vec2 to, int frames) {
    engine::input::QueuePress(0, from);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        // The last move is `to` itself, free of rounding. With no frames, as in Tap, there is no
        // move at all.
        engine::input::QueueMove(0, frame == frames ? to : from + (to - from) * (1.f * frame / frames));
        Step();
    }
    engine::input::QueueRelease(0, to);
    Step(2);
}

void EngineTest::PressBack() {
    engine::input::QueueKey(engine::Key::Back);
    Step(2);
}

void EngineTest::Restart() {
    // Read while the old runtime still runs; otherwise the new one would begin again at the
    // earlier start time.
    options_.simulatedClock = engine::Now();
    runtime.reset();
    runtime = std::make_unique<engine::Runtime>(options_);
}

std::vector<std::string> EngineTest::TakeErrors() {
    return std::exchange(errors_, {});
}

std::vector<std::string> EngineTest::TakeWarnings() {
    return std::exchange(warnings_, {});
}

engine::Image EngineTest::Screenshot(const std::string& name) {
    engine::Image image = runtime->Screenshot();
    if (const char* shots = std::getenv("BRIMVAST_SHOTS"))
        engine::SavePng(image, shots + ("/" + name + ".png"));
    return image;
}

engine::Color EngineTest::PixelAt(const engine::Image& image, Vec2 pixel) {
    // Rows are stored from the top but positions count from the bottom: at height 1024, y = 0 is
    // row 1023.
    const int row = image.height - 1 - engine::ToInt(pixel.y);
    const std::uint8_t* bytes = &image.pixels.at((row * image.width + engine::ToInt(pixel.x)) * 4);
    return engine::Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}
