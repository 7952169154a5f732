// veltrin-cli: the channel editor's database operations for scripts and checks.
#include <cstdio>
#include <cstring>

#include "commands.h"

namespace cli {

// Register new commands here.
const Command kCommands[] = {
    {"info", "FILE", "print the header fields and the four counts", RunInfo},
    {"dump", "[--json] FILE", "print the whole database as JSON", RunDump},
    {"resave", "IN OUT", "read IN as the editor opens it and write it to OUT", RunResave},
    {"new", "OUT", "write a new database with the default contents", RunNew},
    {"print", "IN OUT [--radio]", "print the TV (or radio) channel list to a PDF file", RunPrint},
    {"import-html", "IN PAGE OUT", "import a saved satellite listing page into IN, write OUT", RunImportHtml},
    {"tree", "FILE", "print the satellite tree as the editor shows it, every node expanded", RunTree},
};

const Command& CommandNamed(const char* name) {
  for (const Command& c : kCommands)
    if (std::strcmp(c.name, name) == 0) return c;
  return kCommands[0];
}

bool WantsHelp(const Command& command, const Args& args) {
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") {
      std::printf("usage: veltrin-cli %s %s\n  %s\n", command.name, command.usage, command.summary);
      return true;
    }
  }
  return false;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "veltrin-cli: %s\n", message.c_str());
  return 1;
}

}  // namespace cli

static void PrintUsage(std::FILE* out) {
  std::fprintf(out, "usage: veltrin-cli COMMAND ARGS...\n\ncommands:\n");
  for (const cli::Command& c : cli::kCommands) std::fprintf(out, "  %-8s %-16s %s\n", c.name, c.usage, c.summary);
  std::fprintf(out, "\n'veltrin-cli COMMAND --help' shows one command's usage.\n");
}

int main(int argc, char** argv) {
  if (argc < 2) {
    PrintUsage(stderr);
    return 2;
  }
  if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "help") == 0) {
    PrintUsage(stdout);
    return 0;
  }
  for (const cli::Command& c : cli::kCommands) {
    if (std::strcmp(c.name, argv[1]) != 0) continue;
    cli::Args args(argv + 2, argv + argc);
    if (cli::WantsHelp(c, args)) return 0;
    return c.run(args);
  }
  std::fprintf(stderr, "veltrin-cli: unknown command '%s'\n", argv[1]);
  PrintUsage(stderr);
  return 2;
}
