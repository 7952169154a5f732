// The upgrade dialog's port and "USB Adapter" switch kept in the settings file that the
// editor's receiver dialogs use too, so that either program starts with the other's choice.
#pragma once

#include "upgrade/shell/upgrade_controller.h"

namespace upgrade {

// services with recallControls and rememberControls on the shared settings file.
ControllerServices WithRememberedPort(ControllerServices services);

}  // namespace upgrade
