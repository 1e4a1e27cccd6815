/*
 * Turns the game's touch input off and on again, doing nothing when there is no CustomInput
 * instance.
 */
#include "support/devpanel/init_control_panel.h"

#include "toolkit/touch/custom_input.h"

void InitControlPanel::OnShow() {
    if (CustomInput* input = CustomInput::instance()) input->SetEnabled(false);
}

void InitControlPanel::OnHide() {
    if (CustomInput* input = CustomInput::instance()) input->SetEnabled(true);
}
