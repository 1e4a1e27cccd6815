// The service modules on the local platform services, started as the game starts them.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/json.h"
#include "engine/scenes.h"
#include "engine/settings.h"
#include "engine/subscriptions.h"
#include "engine/ui/canvas.h"
#include "harness/loopback_server.h"
#include "platform/local/install.h"
#include "platform/local/record_file.h"
#include "progress/saving.h"
#include "services/analytics/frbs_remote_config.h"
#include "services/attribution/af.h"
#include "services/services.h"
#include "support/panel_test.h"

class ServicesTest : public PanelTest {
protected:
    using Texts = std::vector<std::string>;

    // The player starts new in each test, whatever gifts the one before it was given.
    ServicesTest() {
        PlayerProgress::InitialisePlayerProgress();
        platform::InstallLocalServices();
    }

    // Goes through both scenes without waiting for any answer.
    void Launch(const engine::Json& settings = engine::Json::object()) {
        engine::settings::Override(settings.dump());
        engine::scenes::Register("Boot", services::CreateBootServices);
        engine::scenes::Register("Main", [] { services::CreateMainServices().SetActive(true); });
        services::StartBeforeFirstScene();
        engine::scenes::Load("Boot");
        Step();
        engine::scenes::Load("Main");
        Step();
    }

    void LaunchAndSettle(const engine::Json& settings = engine::Json::object()) {
        Launch(settings);
        ASSERT_TRUE(StepUntil([] {
            return FrbsRemoteConfig::Instance->InitialisationState !=
                   FrbsRemoteConfig::InitState::Initialising;
        }));
        Step(3);
    }

    void Quit() {
        Restart();
        platform::InstallLocalServices();
    }

    static bool HasButton(const std::string& name) {
        return std::ranges::count(engine::ui::ShownButtons(), name, &engine::ui::ShownButton::name) > 0;
    }

    void Click(const std::string& name) {
        Step(2);
        const auto buttons = engine::ui::ShownButtons();
        const auto button = std::ranges::find(buttons, name, &engine::ui::ShownButton::name);
        ASSERT_NE(button, buttons.end()) << "No button " << name;
        Tap(button->pixels.centre());
        Step(3);
    }

    // Each as its name followed by its parameters: app_open{}.
    static Texts Events(const std::string& record = "analytics") {
        Texts events;
        for (const engine::OrderedJson& line : platform::RecordFile(record).Read()) {
            if (line.contains("event"))
                events.push_back(line["event"].get<std::string>() + line["parameters"].dump());
        }
        return events;
    }

    std::vector<LoopbackServer::Request> RequestsFor(std::string_view prefix) const {
        auto requests = server.requests();
        std::erase_if(requests, [&](const auto& request) { return !request.target.starts_with(prefix); });
        return requests;
    }

    LoopbackServer server;
    // The services' events are static: what a test hears through them must end with it.
    engine::Subscriptions subscriptions;
};
