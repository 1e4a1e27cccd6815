// A running engine for tests: no display, a temporary persistent folder, a simulated clock and 1/60 s frames.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/runtime.h"
#include "engine/temp_folder.h"

class EngineTest : public ::testing::Test {
protected:
    // The clock starts at noon on Monday 15 March 2027.
    explicit EngineTest(int width = 768, int height = 1024);
    // Fails the test when an error was logged and not taken with TakeErrors.
    ~EngineTest() override;

    void Step(int frames = 1);
    void Wait(float seconds);
    // False when the condition still does not hold after that many simulated seconds.
    bool StepUntil(const std::function<bool()>& condition, float seconds = 30);

    // Press, release and one more frame. Positions are screen pixels from the bottom-left corner.
    void Tap(engine::Vec2 pixel);
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
    void PressBack();

    // Ends the engine and starts it again on the same folder, at the same wall-clock time. Scenes, resources
    // and overridden settings are gone afterwards.
    void Restart();

    // The errors logged since the last call.
    std::vector<std::string> TakeErrors();
    // The same for the warnings, which fail no test.
    std::vector<std::string> TakeWarnings();

    // Also writes NAME.png into the folder named by the environment variable BRIMVAST_SHOTS, when that is
    // set.
    engine::Image Screenshot(const std::string& name = "shot");
    static engine::Color PixelAt(const engine::Image& image, engine::Vec2 pixel);

    engine::TempFolder folder;
    std::unique_ptr<engine::Runtime> runtime;

private:
    engine::RuntimeOptions options_;
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
    int subscription_ = 0;
};
