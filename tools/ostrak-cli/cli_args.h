// ostrak-cli's command line.
#pragma once

#include <optional>
#include <string>

#include "upgrade/serial/upgrade_mode.h"

namespace ostrak_cli {

struct Args {
  std::string port;
  std::optional<upgrade::UpgradeMode> mode;
  std::string file;  // the file Open chooses; a picture in the logo modes
  bool usbAdapter = false;
  bool listPorts = false;
  int stallTimeoutMs = 0;
  std::string convertLogo;  // picture to turn into logo.bin, without a transfer
  bool radioLogo = false;
};

// nullopt when the command line is not one of the usage's forms.
std::optional<Args> ParseArgs(int argc, char** argv);

void PrintUsage();

}  // namespace ostrak_cli
