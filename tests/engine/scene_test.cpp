#include <gmock/gmock.h>

#include "engine/clock.h"
#include "engine/scenes.h"
#include "harness/engine_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

std::string trace;

std::string TakeTrace() {
    return std::exchange(trace, {});
}

struct Probe : Component {
    explicit Probe(std::string label, StepPhase phase = StepPhase::Game)
        : Component(phase), name(std::move(label)) {}
    void OnCreate() override { trace += name + ":create "; }
    void Start() override { trace += name + ":start "; }
    void Update() override {
        trace += name + ":update ";
        if (onUpdate) onUpdate();
    }
    void OnDestroy() override { trace += name + ":destroy "; }

    std::string name;
    std::function<void()> onUpdate;
};

struct Host : Component {};

Routine Inner(bool fail) {
    trace += "inner ";
    co_await NextFrame();
    if (fail) throw std::runtime_error("inner failed");
}

Routine Outer(bool fail) {
    co_await Inner(fail);
    trace += "resumed ";
    co_await EndOfFrame();
    trace += "frame-end ";
    co_await WaitSeconds(1);
    trace += "waited ";
}

using Scene = EngineTest;

}  // namespace

TEST_F(Scene, CreationPrecedesEveryStartAndPhasesOrderTheSteps) {
    scenes::Register("one", [] {
        Node::Create("late").Add<Probe>("late", StepPhase::Batches);
        Node::Create("early").Add<Probe>("early");
        Node::Create("off", nullptr, false).Add<Probe>("off");
    });
    scenes::Load("one");
    Step();
    EXPECT_EQ(TakeTrace(), "late:create early:create late:start early:start early:update late:update ");

    scenes::Roots().back()->SetActive(true);
    scenes::Find<Probe>()->SetSleeping(true);
    Step();
    EXPECT_EQ(TakeTrace(), "off:create off:start early:update off:update ");
}

TEST_F(Scene, DestructionWaitsForTheEndOfTheFrame) {
    Node& parent = Node::Create("parent");
    Probe& first = parent.Add<Probe>("a");
    const Handle<Probe> child = &Node::Create("child", &parent).Add<Probe>("b");
    Node::Create("other").Add<Probe>("c");
    Step();
    first.onUpdate = [&] {
        child->Destroy();
        parent.Destroy();
        parent.Destroy();
    };
    TakeTrace();
    Step(2);
    EXPECT_EQ(TakeTrace(), "a:update b:update c:update b:destroy a:destroy c:update ");
    EXPECT_FALSE(child);
}

TEST_F(Scene, LoadingSparesOnlyKeptNodesAndAdditiveScenesComeAndGo) {
    Node::Create("doomed");
    scenes::KeepAcrossLoads(Node::Create("leaf", &Node::Create("kept")));
    scenes::Register("main", [] { Node::Create("main"); });
    scenes::Register("page", [] { Node::Create("page"); });
    const auto names = [] {
        std::vector<std::string> found;
        for (const Node* root : scenes::Roots()) found.push_back(root->name());
        return found;
    };

    scenes::Load("main");
    const auto loading = scenes::LoadAdditive("page");
    EXPECT_FALSE(loading->isDone);
    Step();
    EXPECT_TRUE(loading->isDone);
    Node::Create("later");
    EXPECT_THAT(names(), ElementsAre("kept", "main", "page", "later"));
    scenes::Unload("page");
    Step();
    EXPECT_THAT(names(), ElementsAre("kept", "main", "later"));
}

TEST_F(Scene, AnExceptionEndsOnlyItsOwnHook) {
    Node::Create("a").Add<Probe>("a").onUpdate = [] { throw std::runtime_error("oops"); };
    Node::Create("b").Add<Probe>("b");
    Step();
    EXPECT_THAT(TakeTrace(), testing::EndsWith("a:update b:update "));
    EXPECT_THAT(TakeErrors(), ElementsAre("oops"));
}

TEST_F(Scene, TransformsComposeAndReparentingKeepsTheWorldPlace) {
    Node& parent = Node::Create("parent");
    Node& child = Node::Create("child", &parent);
    child.SetLocalPosition({1, 0, 0});
    EXPECT_EQ(child.position().x, 1);
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalScale({2, 2, 0});
    parent.SetLocalAngle(-90);
    EXPECT_NEAR(parent.localAngle(), 270, 1e-3);

    for (Node* newParent : {&parent, &Node::Create("other")}) {
        child.SetParent(newParent);
        EXPECT_NEAR(child.position().x, 10, 1e-4);
        EXPECT_NEAR(child.position().y, -2, 1e-4);
        EXPECT_NEAR(child.right().y, -1, 1e-4);
    }
}

TEST_F(Scene, RoutinesStartAtOnceNestAndFollowScaledTime) {
    Host& host = Node::Create("host").Add<Host>();
    const RoutineHandle handle = host.StartRoutine(Outer(false));
    EXPECT_EQ(TakeTrace(), "inner ");
    host.SetEnabled(false);
    Step();
    EXPECT_EQ(TakeTrace(), "resumed frame-end ");

    SetTimeScale(0.5f);
    Wait(1.9f);
    EXPECT_TRUE(handle.isRunning());
    Wait(0.2f);
    EXPECT_EQ(TakeTrace(), "waited ");
    EXPECT_FALSE(handle.isRunning());
}

TEST_F(Scene, RoutinesEndWithTheirHostOrOnAnException) {
    Host& host = Node::Create("host").Add<Host>();
    const RoutineHandle failing = host.StartRoutine(Outer(true));
    const RoutineHandle orphaned = host.StartRoutine(Outer(false));
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre("inner failed"));
    EXPECT_FALSE(failing.isRunning());

    host.Destroy();
    Wait(2);
    EXPECT_FALSE(orphaned.isRunning());
    EXPECT_EQ(TakeTrace(), "inner inner resumed frame-end ");
}
