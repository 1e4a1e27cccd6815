// Loads one scene at a time beside those that are there, and reports when it has arrived.
#pragma once

#include <memory>
#include <string>

#include "engine/scenes.h"

class SceneLoader : public engine::Component {
public:
    SceneLoader() : Component(engine::StepPhase::Never) {}

    static SceneLoader* instance() { return m_Instance; }
    static inline engine::Event<const std::string&> onSceneLoaded;

    // False, and nothing starts, while another load is under way.
    bool LoadScene(std::string name);
    // From 0 to 1; 0 when nothing is loading.
    float progress() const { return m_AsyncOperation ? m_AsyncOperation->progress : 0; }
    engine::Routine WaitForLoadToComplete();

protected:
    void OnCreate() override { m_Instance = this; }
    void OnDestroy() override { m_Instance = nullptr; }

private:
    engine::Routine Load(std::string name);

    static inline SceneLoader* m_Instance = nullptr;
    std::shared_ptr<const engine::scenes::Operation> m_AsyncOperation;
};
