/*
 * Drives the engine's scene layer one frame at a time and checks what ran, in what order. The
 * components and coroutines here append words to one shared string, and the tests compare that
 * string with an expected sequence after calls such as Step. Order is therefore the main thing
 * under test, so a change to when a hook fires shows up as a different string. Reading the string
 * also empties it, so each comparison covers only what happened since the last read.
 */
#include <gmock/gmock.h>

#include "engine/clock.h"
#include "engine/scenes.h"
#include "harness/engine_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Every entry ends in a space, so the expected strings need one at the end too.
std::string trace;

std::string TakeTrace() {
    return std::exchange(trace, {});
}

// The phase defaults to Game, so a test names one only when it needs a probe to update at another
// point of the step.
struct Probe : Component {
    explicit Probe(std::string label, StepPhase phase = StepPhase::Game)
        : Component(phase), name(std::move(label)) {}
    void OnCreate() override { trace += name + ":create "; }
    void Start() override { trace += name + ":start "; }
    void Update() override {
        // The word is written before the callback runs, so an update that throws still leaves its
        // mark.
        trace += name + ":update ";
        if (onUpdate) onUpdate();
    }
    void OnDestroy() override { trace += name + ":destroy "; }

    std::string name;
    std::function<void()> onUpdate;
};

// Gives routines something to run on without adding words to the trace.
struct Host : Component {};

struct Hooks : Component {
    void OnCreate() override { trace += "create "; }
    void OnEnable() override { trace += "enable "; }
    void Start() override { trace += "start "; }
    void OnDisable() override { trace += "disable "; }
    void OnDestroy() override { trace += "destroy "; }
    void OnFocus(bool hasFocus) override { trace += hasFocus ? "focus " : "blur "; }
    void OnPause(bool paused) override { trace += paused ? "pause " : "resume "; }
};

struct Tagged : Component {
    explicit Tagged(int number) : value(number) {}
    // Adds the component anew on the clone with the same number, which lets the clone test
    // recognise copies by value.
    void CopyTo(Node& clone) const override { clone.Add<Tagged>(value); }
    int value = 0;
};

// Keeps the order in which GetAllBelow visits the tree, so callers can check the traversal itself.
std::vector<int> Values(const Node& node) {
    std::vector<int> values;
    for (const Tagged* tagged : node.GetAllBelow<Tagged>()) values.push_back(tagged->value);
    return values;
}

// The label is taken by value because a coroutine's parameters live in its frame. A reference to
// the caller's temporary would dangle after the wait.
Routine Mark(std::string label, Wait wait) {
    co_await wait;
    trace += label + " ";
}

Routine Follow(RoutineHandle leader) {
    co_await leader;
    trace += "followed ";
}

// Throws only after a suspension, so the failure surfaces in a later step and not inside
// StartRoutine.
Routine Inner(bool fail) {
    trace += "inner ";
    co_await NextFrame();
    if (fail) throw std::runtime_error("inner failed");
}

Routine Outer(bool fail) {
    // An exception from Inner comes out of this co_await, so "resumed" and everything after it is
    // skipped.
    co_await Inner(fail);
    trace += "resumed ";
    co_await EndOfFrame();
    trace += "frame-end ";
    co_await WaitSeconds(1);
    trace += "waited ";
}

// What the last test's nodes said as they went down is not this test's.
struct Scene : EngineTest {
    Scene() { trace.clear(); }
};

}  // namespace

// "late" is created and started first but updates last, which shows that the phase, not creation
// order, decides the order of updates. The inactive "off" gets no hooks at all until it is
// activated.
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
    // Find returns the probe of "late", so its update is the one missing from the next trace.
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
    // The child still updates after being destroyed here, since removal waits for the end of the
    // frame. Destroying the parent twice yields one destroy hook, and the child's comes before the
    // parent's.
    first.onUpdate = [&] {
        child->Destroy();
        parent.Destroy();
        parent.Destroy();
    };
    TakeTrace();
    Step(2);
    EXPECT_EQ(TakeTrace(), "a:update b:update c:update b:destroy a:destroy c:update ");
    EXPECT_FALSE(child);

    const Handle<Probe> lone = &Node::Create("lone").Add<Probe>("d");
    lone->Destroy();
    EXPECT_TRUE(lone);
    Step();
    EXPECT_FALSE(lone);
}

TEST_F(Scene, LoadingSparesOnlyKeptNodesAndAdditiveScenesComeAndGo) {
    Node::Create("doomed");
    // Marking a leaf keeps its root, and so the whole tree, through the load.
    scenes::KeepAcrossLoads(Node::Create("leaf", &Node::Create("kept")));
    scenes::Register("main", [] { Node::Create("main"); });
    scenes::Register("page", [] { Node::Create("page"); });
    const auto names = [] {
        std::vector<std::string> found;
        for (const Node* root : scenes::Roots()) found.push_back(root->name());
        return found;
    };

    std::vector<std::string> loaded;
    // Recording the current name beside the loaded one shows that an additive load leaves "main"
    // current.
    scenes::Loaded().Subscribe(
        [&](const std::string& name) { loaded.push_back(name + ":" + scenes::CurrentName()); });
    scenes::Load("main");
    const auto loading = scenes::LoadAdditive("page");
    EXPECT_FALSE(loading->isDone);
    Step();
    EXPECT_TRUE(loading->isDone);
    EXPECT_THAT(loaded, ElementsAre("main:main", "page:main"));
    // Created while "main" is current, so unloading "page" leaves it alone.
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

    // The child's local (1, 0) is doubled to (2, 0), turned by -90 degrees to (0, -2) and moved to
    // (10, -2). The first pass keeps the same parent, and the second moves the child under an
    // untransformed node without changing those figures.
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
    // Disabling the component does not stop its routine, unlike deactivating its node.
    host.SetEnabled(false);
    Step();
    EXPECT_EQ(TakeTrace(), "resumed frame-end ");

    SetTimeScale(0.5f);
    // At half speed the one-second wait needs two real seconds: 1.9 gives 0.95 of game time, and
    // 0.2 more gives 1.05.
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
    // Longer than the one-second wait, so a surviving routine would have written "waited".
    Wait(2);
    EXPECT_FALSE(orphaned.isRunning());
    EXPECT_EQ(TakeTrace(), "inner inner resumed frame-end ");
}

TEST_F(Scene, HooksFollowEnablingActivationFocusAndDestruction) {
    Node& node = Node::Create("node");
    Hooks& hooks = node.Add<Hooks>();
    Step();
    EXPECT_EQ(TakeTrace(), "create enable start ");

    hooks.SetEnabled(false);
    hooks.SetEnabled(true);
    node.SetActive(false);
    node.SetActive(true);
    // Both kinds of toggle take effect without a step, and neither repeats create or start.
    EXPECT_EQ(TakeTrace(), "disable enable disable enable ");

    runtime->SetFocus(false);
    runtime->SetFocus(true);
    EXPECT_EQ(TakeTrace(), "blur pause focus resume ");

    node.Destroy();
    EXPECT_EQ(TakeTrace(), "");
    Step();
    // A live component is disabled before it is destroyed, and both wait for the step.
    EXPECT_EQ(TakeTrace(), "disable destroy ");
}

TEST_F(Scene, ComponentsAddedDuringAStepStartBeforeTheirFirstStep) {
    Probe& first = Node::Create("first").Add<Probe>("a");
    Step();
    first.onUpdate = [&] {
        // Enough to move the lists that the step is walking.
        for (int i = 0; i < 64; ++i) Node::Create("extra").Add<Host>();
        Node::Create("new").Add<Probe>("new");
        // Limits the additions to one step, so the next one shows the new probe's first update by
        // itself.
        first.onUpdate = nullptr;
    };
    TakeTrace();
    Step();
    EXPECT_EQ(TakeTrace(), "a:update new:create new:start ");
    Step();
    EXPECT_EQ(TakeTrace(), "a:update new:update ");
}

TEST_F(Scene, ClonesCopyTheTreeAndLookupsGoDepthFirst) {
    Node& root = Node::Create("root");
    root.SetLocalPosition({3, 4, 0});
    root.Add<Tagged>(1);
    Node& hidden = Node::Create("hidden", &root, false);
    hidden.Add<Tagged>(2);
    Node::Create("leaf", &hidden).Add<Tagged>(3);
    Node::Create("second", &root).Add<Tagged>(4);

    const Node& copy = root.Clone();
    EXPECT_NE(&copy, &root);
    EXPECT_EQ(copy.name(), "root");
    EXPECT_EQ(copy.localPosition(), Vec3(3, 4, 0));
    EXPECT_FALSE(copy.FindChild("hidden")->activeInTree());
    EXPECT_TRUE(copy.FindChild("second")->activeInTree());
    // The 3 under "hidden" comes before its parent's sibling 4, where a breadth-first walk would
    // give 1, 2, 4, 3. Inactive nodes are included.
    EXPECT_THAT(Values(copy), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(copy.Get<Component>(), copy.Get<Tagged>());
    // Four originals and four copies.
    EXPECT_THAT(scenes::FindAll<Tagged>(), testing::SizeIs(8));
}

TEST_F(Scene, RoutinesWaitForRealTimeAndForEachOther) {
    Host& host = Node::Create("host").Add<Host>();
    // With game time frozen, only the real-time wait can finish, after 0.55 seconds in total. The
    // 0.1-second game wait completes once the scale is back at 1.
    SetTimeScale(0);
    host.StartRoutine(Mark("game", WaitSeconds(0.1f)));
    const RoutineHandle real = host.StartRoutine(Mark("real", WaitRealSeconds(0.5f)));
    host.StartRoutine(Follow(real));
    Wait(0.45f);
    EXPECT_EQ(TakeTrace(), "");
    Wait(0.1f);
    EXPECT_EQ(TakeTrace(), "real followed ");
    SetTimeScale(1);
    Wait(0.2f);
    EXPECT_EQ(TakeTrace(), "game ");
}

TEST_F(Scene, RoutinesEndWhenTheirNodeIsDeactivatedAndCannotStartOnOne) {
    Node& node = Node::Create("node");
    Host& host = node.Add<Host>();
    const RoutineHandle handle = host.StartRoutine(Mark("never", NextFrame()));
    node.SetActive(false);
    // The routine has ended already, with no step in between, and reactivating the node does not
    // bring it back.
    EXPECT_FALSE(handle.isRunning());
    EXPECT_FALSE(host.StartRoutine(Mark("refused", NextFrame())).isRunning());
    node.SetActive(true);
    Step(2);
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(Scene, LongFramesCountInFullAndTheScaleStretchesOnlyGameTime) {
    const int frames = FrameCount();
    const double real = RealTime();
    SetTimeScale(0.5f);
    // One five-second step counts as a single frame and is not clamped: unscaled time gets all 5
    // and game time 2.5.
    runtime->Step(5);
    EXPECT_EQ(FrameCount(), frames + 1);
    EXPECT_EQ(UnscaledDeltaTime(), 5);
    EXPECT_EQ(DeltaTime(), 2.5f);
    EXPECT_EQ(RealTime(), real + 5);
}
