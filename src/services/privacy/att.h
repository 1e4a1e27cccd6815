// Permission to track the player across apps. This platform never asks, so it stays undetermined.
#pragma once

#include <functional>
#include <string>

#include "services/module.h"
#include "support/dev_logger.h"
#include "support/devpanel/control_panel_drawer.h"

class ATT : public services::Module<ATT>, public IControlPanelDrawer, public IControlPanelEventHandler {
public:
    enum class AuthorizationStatus { NotDetermined, Authorized, Denied, Restricted };

    AuthorizationStatus GetAuthorizationStatus() const { return AuthorizationStatus::NotDetermined; }
    // Answers a frame later. The callback may be empty.
    engine::Routine RequestTrackingAuthorization(std::function<void(AuthorizationStatus)> callback);

    void Init(Page) override { RequestIDFA(); }
    void Draw(const engine::Rect& rect) override;
    void OnEvent(ControlPanelEvent event) override;

private:
    void RequestIDFA();

    static inline const DevLogger DL{"ATT"};
    AuthorizationStatus authorizationStatus = AuthorizationStatus::NotDetermined;
    std::string idfa;
};
