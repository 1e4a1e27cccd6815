/*
 * Brings up two optional service nodes one after the other, in a single routine that Initialize
 * starts and Completed reports on.
 */
#include "game/startup/init_services.h"

#include "ads/mediation/alm.h"
#include "engine/node.h"
#include "services/attribution/af.h"

using engine::NextFrame;

void InitServices::OnCreate() {
    // Both nodes stay inactive until Run reaches them, which keeps the order in its hands.
    for (engine::Node* service : {service_AppsFlyer, service_ALMax}) {
        if (service) service->SetActive(false);
    }
}

void InitServices::Initialize() {
    if (!startingCR.isRunning()) startingCR = StartRoutine(Run());
}

engine::Routine InitServices::Run() {
    if (service_AppsFlyer) {
        service_AppsFlyer->SetActive(true);
        while (!AF::Instance) co_await NextFrame();
        AF::Instance->Init(/*isDebug=*/false, /*isSandbox=*/false, /*autoStart=*/false);
    }
    if (service_ALMax) {
        service_ALMax->SetActive(true);
        while (!ALM::Instance) co_await NextFrame();
        ALM::Instance->Init();
        while (!ALM::Instance->IsInitialised()) co_await NextFrame();
    }
    // Reached only after mediation reports that it is initialised, or at once if there is no
    // mediation node.
    if (service_AppsFlyer) AF::Instance->StartIt();
    completed_ = true;
}
