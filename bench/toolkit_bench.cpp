// What the toolkit costs in a frame, without drawing, and at launch.
#include <benchmark/benchmark.h>

#include "engine/runtime.h"
#include "engine/temp_folder.h"
#include "toolkit/sample_stage.h"

namespace {

constexpr int kControls = 3000;

// Panels of ten: a container, four pictures, a button, three labels and a paragraph.
struct Scene {
    // Kept apart from construction so that BuildAndFirstFrame can time it without the start of the
    // runtime. Each pass makes 1 + 4 + 1 + 3 + 1 = 10 controls, so 300 passes reach kControls; a
    // change to the panel must keep that sum.
    void Build() {
        for (int i = 0; i < kControls / 10; ++i) {
            panels.push_back(stage.ui.Container({.id = "panel", .at = {i, i}}));
            const Nui::Builder ui = stage.ui.Under(panels.back());
            for (int n = 0; n < 4; ++n) ui.Picture({.id = "picture", .at = {n, 0}, .frame = "red"});
            ui.Button({.id = "button", .frame = "green", .onTap = [] {}});
            for (int n = 0; n < 3; ++n) ui.Text({.id = "label", .text = "Twelve chars"});
            ui.FlowingText({.id = "paragraph", .text = "A sentence that takes two lines", .width = 200});
        }
    }
    void Step() { runtime.Step(1 / 60.f); }

    // The order of the members matters: the runtime's initialiser reads the folder's path, and
    // destruction in reverse order ends the stage and the runtime before the folder.
    engine::TempFolder folder;
    engine::Runtime runtime{
        {.display = engine::Display::None, .width = 768, .height = 1024, .persistentFolder = folder.path()}};
    SampleStage stage;
    std::vector<NuiContainer*> panels;
};

void Frame(benchmark::State& state) {
    Scene scene;
    scene.Build();
    // One step with everything shown and one after the hiding keep the first build and the change
    // of visibility out of the timed frames.
    scene.Step();
    scene.stage.root->SetHiddenRecursive(state.range(1));
    scene.Step();
    float x = 0;
    for (auto _ : state) {
        x = 1 - x;
        // The argument counts controls, not panels: 100 moves 10 panels, whose children go with
        // them. It must not exceed kControls, or the index runs past the panels.
        for (int i = 0; i < state.range(0) / 10; ++i) scene.panels[i]->SetLocalPositionX(x);
        scene.Step();
    }
}
BENCHMARK(Frame)
    ->ArgNames({"moving", "hidden"})
    ->Args({100, 0})
    ->Args({0, 0})
    ->Args({100, 1})
    ->Args({0, 1})
    ->Unit(benchmark::kMicrosecond);

// A change to what is shown rebuilds the layer's mesh.
void FrameWithABlinkingPanel(benchmark::State& state) {
    Scene scene;
    scene.Build();
    for (auto _ : state) {
        // Flips on every pass, so hiding and showing frames alternate and the time is their
        // average.
        scene.panels[0]->SetHiddenRecursive(!scene.panels[0]->hidden());
        scene.Step();
    }
}
BENCHMARK(FrameWithABlinkingPanel)->Unit(benchmark::kMicrosecond);

void BuildAndFirstFrame(benchmark::State& state) {
    std::optional<Scene> scene;
    for (auto _ : state) {
        state.PauseTiming();
        // Destroys the previous scene before making the next, so two runtimes never exist at once,
        // and both happen while the clock is paused.
        scene.emplace();
        state.ResumeTiming();
        scene->Build();
        scene->Step();
    }
}
BENCHMARK(BuildAndFirstFrame)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
