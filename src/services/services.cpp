/*
 * Builds the service modules in three stages: the hooks and early starts that need no scene, the
 * analytics node for the boot scene, and the remaining modules for the main scene. Each stage
 * creates named nodes, adds components to them and hands over values read from the engine
 * settings. The boot node is marked to survive scene loads, and the main stage ends by passing its
 * last node to the caller.
 */
#include "services/services.h"

#include "engine/scenes.h"
#include "engine/settings.h"
#include "services/analytics/fa.h"
#include "services/analytics/frbs.h"
#include "services/analytics/frbs_analytics.h"
#include "services/analytics/frbs_crashlytics.h"
#include "services/analytics/frbs_remote_config.h"
#include "services/attribution/af.h"
#include "services/dev/qa.h"
#include "services/help/hsx.h"
#include "services/help/hsx_attachment.h"
#include "services/help/support.h"
#include "services/more_games/more_games.h"
#include "services/privacy/att.h"
#include "services/privacy/privacy_flow.h"
#include "services/social/social_gaming_manager.h"
#include "support/crash_hook.h"
#include "support/vorn_save.h"

namespace services {
namespace {

using engine::Node;
namespace settings = engine::settings;

void CreateCustomerSupport() {
    auto hsx = std::make_unique<HSX>();
    // The object is filled in while it is still held here, so it already has its settings when
    // ownership moves to the node.
    hsx->settings = {.autoInit = settings::Bool("support.autoInit", true),
                     .autoLoginWithDeviceId = settings::Bool("support.autoLoginWithDeviceId")};
    hsx->android.appId = settings::String("support.appId");
    hsx->DomainName = settings::String("support.domainName");

    Node& node = Node::Create("Support");
    node.Attach(std::move(hsx));
    node.Add<HSXAttachment>();
    node.Add<Support>();
}

}  // namespace

void StartBeforeFirstScene() {
    // The hook is filled before the later steps, so that a message they send through it reaches
    // the crash reporter. The lambdas capture nothing and can outlive this call.
    crashHook = {
        .LogMessage = [](std::string_view message) { FrbsCrashlytics::LogMessage(std::string(message)); },
        .ReportException = [](const std::exception& failure) { FrbsCrashlytics::ReportException(failure); },
    };
    MoreGames::RegisterScene();
    PrivacyFlow::RuntimeInitializeOnLoad();
    Frbs::App::Initialise();
}

void CreateBootServices() {
    Node& node = Node::Create("Analytics service");
    node.Add<Frbs>();
    node.Add<FrbsAnalytics>();
    node.Add<FrbsRemoteConfig>(settings::Bool("remoteConfig.realTimeMonitoring"));
    engine::scenes::KeepAcrossLoads(node);
}

Node& CreateMainServices() {
    Node::Create("Analytics")
        .Add<FA>(FA::Settings{.disabled = settings::Bool("analytics.disabled"),
                              .appId = settings::String("analytics.appId"),
                              .sendToFirebase = settings::Bool("analytics.sendToFirebase")});
    CreateCustomerSupport();

    // An existing store is kept, since a second would compete for the same Instance. It is made
    // before PrivacyFlow is added.
    if (!VornSave::Instance) Node::Create("Save slots").Add<VornSave>();
    Node& privacy = Node::Create("Privacy");
    privacy.Add<PrivacyFlow>();
    privacy.Add<ATT>();

    // SocialGamingManager reads this flag in Start to choose a back end, so it is set as soon as
    // the component exists. With the fallback value true and isAmazonBuild left false, the choice
    // is DummySocialGaming.
    Node::Create("Leaderboards").Add<SocialGamingManager>().Google.disabled =
        settings::Bool("leaderboards.disabled", true);
    Node::Create("Status").Add<QA>();

    // The last argument makes the node inactive. AF gets its key now, but its start is left to
    // whoever activates the returned node.
    Node& attribution = Node::Create("Attribution", nullptr, false);
    attribution.Add<AF>(AF::Credentials{.key = settings::String("attribution.key")});
    return attribution;
}

}  // namespace services
