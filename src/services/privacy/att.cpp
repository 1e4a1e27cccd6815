/*
 * Answers tracking requests with the fixed status and fetches the advertising id, which the
 * developer page shows once it is known.
 */
#include "services/privacy/att.h"

#include "platform/device.h"
#include "support/devpanel/cp.h"

engine::Routine ATT::RequestTrackingAuthorization(std::function<void(AuthorizationStatus)> callback) {
    co_await engine::NextFrame();
    if (callback) callback(GetAuthorizationStatus());
}

void ATT::RequestIDFA() {
    // The answer may come after the module is gone, so the handle is tested before the id is
    // stored.
    platform::Get<platform::Device>().RequestAdvertisingId(
        [self = engine::Handle(this)](const std::string& id, bool, const std::string&) {
            if (self) self->idfa = id;
        });
}

void ATT::OnEvent(ControlPanelEvent event) {
    if (event != ControlPanelEvent::Show) return;
    authorizationStatus = GetAuthorizationStatus();
    RequestIDFA();
}

void ATT::Draw(const engine::Rect&) {
    // Indexed by the enum's value, so the names must keep the order of AuthorizationStatus: Denied
    // is 2.
    constexpr const char* names[] = {"NotDetermined", "Authorized", "Denied", "Restricted"};
    engine::gui::Label(
        fmt::format("Authorization status: {0}", names[static_cast<int>(authorizationStatus)]));
    if (!idfa.empty()) engine::gui::Label("IDFA: " + idfa);
    if (engine::gui::Button("Request tracking authorization", CP::LO(0.97f, 0.06f))) {
        StartRoutine(RequestTrackingAuthorization([this](AuthorizationStatus status) {
            authorizationStatus = status;
            RequestIDFA();
        }));
    }
}
