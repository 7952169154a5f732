// The command line of the window programs: --help, --version, Qt's own options and, for the
// editor, a file to open. --help and --version are answered on the terminal before any window
// system is needed, so they work without a display.
#pragma once

#include <QStringList>
#include <optional>

namespace common {

struct ProgramInfo {
  const char* name;             // the program's file name, e.g. "veltrin"
  const char* summary;          // one line for --help
  const char* fileArgument;     // e.g. "FILE"; nullptr for a program that takes none
  const char* fileDescription;  // --help's line for that argument
};

// Call before the QApplication exists. Answers --help and --version (stdout, status 0) and
// refuses unknown options and surplus arguments (one line on stderr, status 1); returns the
// status to exit with, or nullopt when the program should go on. Qt's standard options
// (-platform, -style, -reverse, ...) are let through for QApplication to take.
std::optional<int> AnswerCommandLine(int argc, char** argv, const ProgramInfo& info);

// Once QApplication has taken its own options: the file arguments, at most one.
QStringList FileArguments(const ProgramInfo& info);

}  // namespace common
