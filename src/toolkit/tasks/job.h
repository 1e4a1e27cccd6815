// A routine that can be paused, resumed and killed, and that announces each change of state. Jobs run on the
// scene's JobManager and must be held in a shared_ptr. A completed job may run again; a killed one never
// does.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"

class Job : public std::enable_shared_from_this<Job> {
public:
    enum class Evt { Created, Started, Paused, Resumed, Killed, Completed };

    // Unlike the constructor, this raises Created.
    static std::shared_ptr<Job> Create(engine::Routine routine, std::any context = {});
    explicit Job(engine::Routine routine, std::any context = {});

    void Run();
    // Runs the job and waits for its end.
    engine::Routine RunAsCoroutine();
    void Pause();
    void Resume();
    void Kill();
    void Kill(float delaySeconds);

    bool isRunning() const { return _isRunning; }
    bool isPaused() const { return _isPaused; }
    bool isDead() const { return _isDead; }
    const std::any& context() const { return _context; }
    const std::string& id() const { return _id; }
    const engine::Routine& coroutine() const { return _coroutine; }

    // Each only raises its event.
    void started() { Raise(Evt::Started); }
    void paused() { Raise(Evt::Paused); }
    void resumed() { Raise(Evt::Resumed); }
    void killed() { Raise(Evt::Killed); }
    void completed() { Raise(Evt::Completed); }

    // A change raises onEvent, then the event of all jobs, then the job's own.
    engine::Event<Evt> onEvent;
    static inline engine::Event<Job&> onJobCreated, onJobStarted, onJobPaused, onJobResumed, onJobKilled,
        onJobCompleted;
    engine::Event<> onCreated, onStarted, onPaused, onResumed, onKilled, onCompleted;

private:
    static engine::Routine Work(std::shared_ptr<Job> job);
    static engine::Routine RunAndWait(std::shared_ptr<Job> job);
    engine::RoutineHandle Launch();
    void Raise(Evt event);

    bool _isRunning = false;
    bool _isPaused = false;
    bool _isDead = false;
    bool _isFinished = false;
    std::any _context;
    std::string _id;
    engine::Routine _coroutine;
};

namespace JobExtensions {

void RunOrResume(Job& job);

}  // namespace JobExtensions

// Applies each operation to all its jobs, in order.
class JobGroup {
public:
    explicit JobGroup(std::vector<std::shared_ptr<Job>> jobs = {}) : _jobs(std::move(jobs)) {}

    void Add(std::shared_ptr<Job> job) { _jobs.push_back(std::move(job)); }
    void Remove(const std::shared_ptr<Job>& job);

    void Run();
    void RunOrResume();
    void Pause();
    void Resume();
    void Kill();

private:
    void ForEach(void (*operation)(Job&)) const;

    std::vector<std::shared_ptr<Job>> _jobs;
};

class JobManager : public engine::Component {
public:
    JobManager() : Component(engine::StepPhase::Never) {}

    static JobManager* instance() { return m_Instance; }

protected:
    void OnCreate() override { m_Instance = this; }
    void OnDestroy() override { m_Instance = nullptr; }

private:
    static inline JobManager* m_Instance = nullptr;
};
