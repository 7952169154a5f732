// ostrak-cli's command line.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "link/upgrade_mode.h"

namespace ostrak_cli {

struct Args {
  std::string port;                // the first port given
  std::vector<std::string> ports;  // every port, in the order given (--port repeated or a,b,c)
  std::optional<rxlink::UpgradeMode> mode;
  std::string file;  // the file Open chooses; a picture in the logo modes
  bool usbAdapter = false;
  bool listPorts = false;
  int stallTimeoutMs = 0;
  bool verify = false;       // data: read the database back and compare it with what was sent
  std::string backupFolder;  // data: read the receiver's database into this folder first
  std::string convertLogo;  // picture to turn into logo.bin, without a transfer
  bool radioLogo = false;
  bool help = false;
  bool version = false;
};

// The command line read; error says what is wrong with it (empty when nothing is).
struct ParsedArgs {
  Args args;
  std::string error;
};
ParsedArgs ParseArgs(int argc, char** argv);

// The usage with a line per option.
void PrintUsage(std::FILE* out);

}  // namespace ostrak_cli
