// The sample stage in a running engine, with fingers that are placed in its units.
#pragma once

#include <gmock/gmock.h>

#include "engine/input.h"
#include "harness/engine_test.h"
#include "sample_stage.h"

class ToolkitTest : public EngineTest, protected SampleStage {
protected:
    void Press(float x, float y, int finger = 0) {
        engine::input::QueuePress(finger, Pixel(x, y));
        Step();
    }
    void Move(float x, float y, int finger = 0) {
        engine::input::QueueMove(finger, Pixel(x, y));
        Step();
    }
    void Lift(float x, float y, int finger = 0) {
        engine::input::QueueRelease(finger, Pixel(x, y));
        Step(2);
    }

    // A handler that adds a word to the story.
    auto Note(const char* word) {
        return [this, word] { story += story.empty() ? word : std::string(" ") + word; };
    }
    std::string TakeStory() { return std::exchange(story, {}); }

    static Rect Bounds(const NuiBaseControl* control) {
        return SpriteExtensions::GetShownRect(control->sprites()).value_or(Rect{});
    }

    std::string story;
};

MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << Nui::ToString(arg);
    const auto near = [](float a, float b) { return std::abs(a - b) < 0.01f; };
    return near(arg.x, x) && near(arg.y, y) && near(arg.width, width) && near(arg.height, height);
}
