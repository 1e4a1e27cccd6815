/*
 * Runs jobs, job groups, the scene loader and the development log in a stepped engine. The fixture
 * provides the job manager and makes jobs that share one step counter and one list of events. The
 * tests advance frames or seconds and then compare the counter and the order of events.
 */
#include "toolkit/dev.h"
#include "toolkit/tasks/job.h"
#include "toolkit/tasks/scene_loader.h"
#include "toolkit_test.h"

namespace {

using testing::ElementsAre;

// The count rises before the test, so a run up to 3 waits twice and ends on the third count. The
// pointer must outlive the routine.
engine::Routine Count(int* steps, int until) {
    while (++*steps < until) co_await engine::WaitSeconds(0.1f);
}

class Tasks : public ToolkitTest {
protected:
    Tasks() { engine::Node::Create("jobs").Add<JobManager>(); }

    std::shared_ptr<Job> CountingJob(int until) {
        auto job = Job::Create(Count(&steps, until));
        job->onEvent.Subscribe([this](Job::Evt event) { events.push_back(event); });
        return job;
    }

    int steps = 0;
    std::vector<Job::Evt> events;
};

TEST_F(Tasks, AJobPausesResumesCompletesAndCanRunAgain) {
    using enum Job::Evt;
    const auto job = CountingJob(3);
    JobGroup group({job});
    // Pausing a job that has not started leaves no event: the list expected below begins with
    // Started.
    group.Pause();
    group.RunOrResume();
    EXPECT_EQ(steps, 0);
    Step(3);
    group.Pause();
    Wait(1);
    EXPECT_EQ(steps, 1);
    group.RunOrResume();
    Wait(1);
    // The routine is already spent, so this run reports Started and Completed while the counter
    // stays at 3.
    job->Run();
    Wait(1);
    EXPECT_EQ(steps, 3);
    EXPECT_THAT(events, ElementsAre(Started, Paused, Resumed, Completed, Started, Completed));
}

TEST_F(Tasks, AKilledJobNeverRunsAgain) {
    const auto unborn = CountingJob(100);
    unborn->Kill();
    unborn->Run();
    const auto job = CountingJob(100);
    // The delayed kill is set before the job starts. With a count every 0.1 s, those at about 0,
    // 0.1, 0.2, 0.3 and 0.4 s make the limit of 5.
    job->Kill(0.5f);
    const engine::RoutineHandle waiting = JobManager::instance()->StartRoutine(job->RunAsCoroutine());
    Wait(0.4f);
    EXPECT_TRUE(waiting.isRunning());
    Wait(2);
    EXPECT_FALSE(waiting.isRunning());
    EXPECT_LE(steps, 5);
    EXPECT_THAT(events, ElementsAre(Job::Evt::Started, Job::Evt::Killed));
}

TEST_F(Tasks, TheLoaderTakesOneSceneAtATime) {
    engine::scenes::Register("extra", Note("built"));
    SceneLoader& loader = engine::Node::Create("loader").Add<SceneLoader>();
    SceneLoader::onSceneLoaded.Subscribe([this](const std::string& name) { story += " " + name; });
    EXPECT_TRUE(loader.LoadScene("extra"));
    // The second request is refused because the first is still pending; after the load the same
    // scene is accepted again.
    EXPECT_FALSE(loader.LoadScene("extra"));
    Step(3);
    EXPECT_EQ(story, "built extra");
    EXPECT_TRUE(loader.LoadScene("extra"));
    // The signal is static and its handler captures this fixture, so it must be cleared before the
    // fixture is destroyed.
    SceneLoader::onSceneLoaded.Clear();
}

TEST_F(Tasks, TheDevelopmentLogStampsTheFrame) {
    Step(42);
    Dev::LogError("{1} of {0}", 3, "two");
    Dev::Assert(false, "{0}", 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("[42] two of 3"));
}

}  // namespace
