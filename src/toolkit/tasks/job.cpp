/*
 * Steps a routine from a wrapper coroutine, Work, that runs on the JobManager. Run sets the flags,
 * raises Started and starts Work, which reads the flags again before each step. Pause, Resume and
 * Kill therefore only change flags and raise events, and take effect when Work next wakes.
 */
#include "toolkit/tasks/job.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/application.h"

std::shared_ptr<Job> Job::Create(engine::Routine routine, std::any context) {
    auto job = std::make_shared<Job>(std::move(routine), std::move(context));
    job->Raise(Evt::Created);
    return job;
}

// Only the address of _coroutine is used for the id, so it does not matter that this member is
// constructed after _id.
Job::Job(engine::Routine routine, std::any context)
    : _context(std::move(context)),
      _id(fmt::format("Routine {}", fmt::ptr(&_coroutine))),
      _coroutine(std::move(routine)) {}

void Job::Run() {
    Launch();
}

engine::Routine Job::RunAsCoroutine() {
    return RunAndWait(shared_from_this());
}

engine::Routine Job::RunAndWait(std::shared_ptr<Job> job) {
    const engine::RoutineHandle work = job->Launch();
    co_await work;
}

engine::RoutineHandle Job::Launch() {
    if (_isDead) return {};
    if (!JobManager::instance()) throw std::logic_error("A job needs a JobManager in the scene");
    _isRunning = true;
    _isPaused = false;
    started();
    return JobManager::instance()->StartRoutine(Work(shared_from_this()));
}

// The shared_ptr parameter lives in the coroutine's frame, so the job stays alive while its work
// runs, even if its other holders let go.
engine::Routine Job::Work(std::shared_ptr<Job> job) {
    co_await engine::NextFrame();
    while (job->_isRunning) {
        if (job->_isPaused) {
            co_await engine::NextFrame();
        } else if (!job->_isFinished && job->_coroutine.Step()) {
            co_await job->_coroutine.waitingFor();
        } else {
            // The flags change before the event, so a handler already sees a job that is not
            // running. Once _isFinished is set the routine is not stepped again: another Run
            // raises Started and, a frame later, Completed.
            job->_isFinished = true;
            job->_isRunning = false;
            job->completed();
            co_return;
        }
    }
}

void Job::Pause() {
    if (!_isRunning || _isPaused) return;
    _isPaused = true;
    paused();
}

void Job::Resume() {
    if (!_isRunning || !_isPaused) return;
    _isPaused = false;
    resumed();
}

void Job::Kill() {
    // Set ahead of the running check, so killing an idle job also bars later runs, though without
    // a Killed event.
    _isDead = true;
    if (!_isRunning) return;
    _isRunning = _isPaused = false;
    killed();
}

void Job::Kill(float delaySeconds) {
    // The posted call shares ownership, so the job lives at least until the delay is over.
    engine::application::Post([job = shared_from_this()] { job->Kill(); }, delaySeconds);
}

void Job::Raise(Evt event) {
    // Both arrays are indexed by the value of Evt and must keep its order: Killed is 4 and picks
    // onJobKilled and onKilled.
    const std::array ofAllJobs{&onJobCreated, &onJobStarted, &onJobPaused,
                               &onJobResumed, &onJobKilled,  &onJobCompleted};
    const std::array own{&onCreated, &onStarted, &onPaused, &onResumed, &onKilled, &onCompleted};
    onEvent.Raise(event);
    ofAllJobs[static_cast<int>(event)]->Raise(*this);
    own[static_cast<int>(event)]->Raise();
}

void JobExtensions::RunOrResume(Job& job) {
    if (job.isRunning()) {
        job.Resume();
    } else {
        job.Run();
    }
}

void JobGroup::Remove(const std::shared_ptr<Job>& job) {
    if (const auto found = std::ranges::find(_jobs, job); found != _jobs.end()) _jobs.erase(found);
}

// Over a copy, since a job's handlers may change the group.
void JobGroup::ForEach(void (*operation)(Job&)) const {
    for (const auto& job : std::vector(_jobs)) operation(*job);
}

void JobGroup::Run() {
    ForEach([](Job& job) { job.Run(); });
}

void JobGroup::RunOrResume() {
    ForEach(JobExtensions::RunOrResume);
}

void JobGroup::Pause() {
    ForEach([](Job& job) { job.Pause(); });
}

void JobGroup::Resume() {
    ForEach([](Job& job) { job.Resume(); });
}

void JobGroup::Kill() {
    ForEach([](Job& job) { job.Kill(); });
}
