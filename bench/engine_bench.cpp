// What the engine costs in a frame, without drawing: the steps, the routines, the drawers and the saved keys.
// The counter "allocations" is the number of heap allocations in a frame, which should stay 0.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/node.h"
#include "engine/prefs.h"
#include "engine/render/mesh_drawer.h"
#include "engine/runtime.h"
#include "engine/temp_folder.h"

namespace {

std::atomic<long> allocations{0};

constexpr int kSprites = 1800;

// A game object of the usual kind: it steps every frame and waits in a routine.
class Ticker : public engine::Component {
public:
    int steps = 0;

protected:
    void Start() override { StartRoutine(Pulse()); }
    void Update() override { ++steps; }

private:
    engine::Routine Pulse() {
        for (;;) {
            co_await engine::NextFrame();
            co_await engine::WaitSeconds(0.5f);
        }
    }
};

struct Scene {
    Scene() {
        engine::Camera& camera = engine::Node::Create("camera").Add<engine::Camera>(512.f);
        const auto plain = std::make_shared<engine::Material>();
        for (int i = 0; i < kSprites; ++i) {
            engine::Node& node = engine::Node::Create("sprite");
            node.SetLocalPosition({static_cast<float>(i % 40 * 16 - 320),
                                   static_cast<float>(i / 40 * 16 - 360), static_cast<float>(i % 3)});
            engine::MeshDrawer& drawer =
                node.Add<engine::MeshDrawer>(engine::DrawLayer{&camera, i % 4}, plain);
            drawer.EditMesh() = {.positions = {{0, 0, 0}, {0, 12, 0}, {12, 12, 0}, {12, 0, 0}},
                                 .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                                 .colours = std::vector<engine::Color>(4, engine::kWhite),
                                 .indices = {0, 1, 2, 0, 2, 3}};
            if (i % 10 == 0) node.Add<Ticker>();
            sprites.push_back(&node);
        }
        for (int frame = 0; frame < 120; ++frame) Step();
    }
    void Step() { runtime.Step(1 / 60.f); }

    engine::TempFolder folder;
    engine::Runtime runtime{{.display = engine::Display::Offscreen,
                             .width = 768,
                             .height = 1024,
                             .persistentFolder = folder.path()}};
    std::vector<engine::Node*> sprites;
};

// Moves that many sprites, and changes that many saved keys, each frame.
void Frame(benchmark::State& state) {
    Scene scene;
    const int changes = static_cast<int>(state.range(0));
    float x = 0;
    long before = allocations;
    for (auto _ : state) {
        x = 1 - x;
        for (int i = 0; i < changes; ++i) {
            scene.sprites[i]->SetLocalPosition({x, 0, 0});
            engine::prefs::SetInt("key", static_cast<int>(x));
        }
        scene.Step();
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(Frame)->ArgName("changes")->Arg(0)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

// Counting replacements of the global allocation functions. g++ takes the pairing of the replaced new with
// free for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
