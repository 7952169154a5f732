// The commands of veltrin-cli. Each takes the arguments after its name and returns the
// exit status.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "files/input_file.h"
#include "database/records.h"

namespace cli {

using Args = std::vector<std::string>;

struct Command {
  const char* name;
  const char* usage;    // arguments, e.g. "FILE"
  const char* summary;  // one line for --help
  int (*run)(const Args& args);
};

int RunInfo(const Args& args);
int RunDump(const Args& args);
int RunResave(const Args& args);
int RunNew(const Args& args);
int RunPrint(const Args& args);
int RunImportHtml(const Args& args);
int RunTree(const Args& args);
int RunDuplicates(const Args& args);
int RunDedupe(const Args& args);
int RunImportScan(const Args& args);
int RunImportChannels(const Args& args);
int RunExport(const Args& args);
int RunDiff(const Args& args);
int RunReorder(const Args& args);

// Reads an SDX file as the editor's Open does (favourite groups rebuilt). On failure prints
// "veltrin-cli: FILE: reason" on stderr and returns null.
std::unique_ptr<chdb::ChannelDatabase> LoadDatabase(const std::string& path);

// Writes the database with the editor's writer; prints the reason on failure.
bool SaveDatabase(const std::string& path, chdb::ChannelDatabase& db);

// "PATH: cannot write the file: <errno text>", with the cause errno holds (none when 0).
std::string WriteRefusal(const std::string& path);

// Why an input file was refused: "cannot read the file: <errno text>" when opening or reading
// failed, else the refusal itself ("is a folder", "is larger than 16 MiB").
std::string ReadRefusal(const files::InputFile& file);

// Flushes standard output before a message on stderr or a file written, so that they come in
// order; the cause of the first write that failed is kept for the check at the end of main.
void FlushOutput();

// Prints "veltrin-cli: message" on stderr and returns 1.
int Fail(const std::string& message);

// True when args is exactly --help or -h; prints the command's usage.
bool WantsHelp(const Command& command, const Args& args);
const Command& CommandNamed(const char* name);

}  // namespace cli
