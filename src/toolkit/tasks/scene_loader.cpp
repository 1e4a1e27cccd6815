/*
 * Runs one load as a routine, with m_AsyncOperation doubling as the busy flag.
 */
#include "toolkit/tasks/scene_loader.h"

bool SceneLoader::LoadScene(std::string name) {
    if (m_AsyncOperation) return false;
    StartRoutine(Load(std::move(name)));
    return true;
}

engine::Routine SceneLoader::Load(std::string name) {
    m_AsyncOperation = engine::scenes::LoadAdditive(name);
    while (!m_AsyncOperation->isDone) co_await engine::NextFrame();
    // The operation is still set here, so a handler that calls LoadScene gets false.
    onSceneLoaded.Raise(name);
    m_AsyncOperation.reset();
}

engine::Routine SceneLoader::WaitForLoadToComplete() {
    while (m_AsyncOperation) co_await engine::NextFrame();
}
