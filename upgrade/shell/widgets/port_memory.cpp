/*
 * Replaces two callbacks in the given services and returns the rest as passed in.
 */
#include "upgrade/shell/widgets/port_memory.h"

#include "common/qt/program_settings.h"

namespace upgrade {

ControllerServices WithRememberedPort(ControllerServices services) {
  services.recallControls = []() -> std::optional<ControlValues> {
    const common::RememberedPort remembered = common::ReadRememberedPort();
    // The optional is filled on every call, so the caller gets whatever ReadRememberedPort
    // returns, even an empty port.
    return ControlValues{remembered.port.toStdString(), remembered.usbAdapter};
  };
  services.rememberControls = [](const ControlValues& values) {
    common::RememberPort({QString::fromStdString(values.portText), values.usbAdapter});
  };
  return services;
}

}  // namespace upgrade
