// ostrak-cli with several ports: the file is read and checked (or the picture converted) once,
// then every port runs its own transfer on its own worker at the same time; the command line
// only shows their progress and sums them up.
#pragma once

#include <string>
#include <vector>

#include "cli_args.h"
#include "console.h"

namespace ostrak_cli {

// Why the ports cannot go together, for a usage error: one device named twice (also through
// another path to it), two devices whose names would share an output line and folder, or a
// regular file or folder named as a port. Empty when they can. Missing devices pass: each
// fails alone when its transfer opens it.
std::string SeveralPortsProblem(const std::vector<std::string>& ports);

// Runs the transfer on every port of args.ports; returns the exit status: 0 when every port
// succeeded, 3 after Ctrl-C, 7 when any port failed, or the single-port status of a file
// that cannot be sent (before any port is touched).
int SeveralPortsCommand(const Args& args, Console& console, ConsolePrompts& prompts);

}  // namespace ostrak_cli
