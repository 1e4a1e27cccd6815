// Starts attribution and ad mediation in the order that they need: attribution is initialised first, but
// started only once mediation has given it the consent answers.
#pragma once

#include "engine/component.h"

class InitServices : public engine::Component {
public:
    // The nodes that carry the two modules. Either may be null.
    InitServices(engine::Node* attribution, engine::Node* mediation)
        : Component(engine::StepPhase::Never), service_AppsFlyer(attribution), service_ALMax(mediation) {}

    // Does nothing while an initialisation is under way.
    void Initialize();
    bool Completed() const { return completed_; }

protected:
    void OnCreate() override;

private:
    engine::Routine Run();

    engine::Node* service_AppsFlyer = nullptr;
    engine::Node* service_ALMax = nullptr;
    engine::RoutineHandle startingCR;
    bool completed_ = false;
};
