// veltrin-cli: the channel editor's database operations for scripts and checks.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "commands.h"
#include "database/name_charset.h"

namespace cli {

// Register new commands here.
const Command kCommands[] = {
    {"info", "FILE", "print the header fields and the four counts", RunInfo},
    {"dump", "[--json|--lines] FILE", "print the whole database as JSON, or as one 'path = value' line per field", RunDump},
    {"resave", "IN OUT", "read IN as the editor opens it and write it to OUT", RunResave},
    {"new", "OUT", "write a new database with the default contents", RunNew},
    {"print", "IN OUT [--radio]", "print the TV (or radio) channel list to a PDF file", RunPrint},
    {"import-html", "IN PAGE OUT", "import a saved satellite listing page into IN, write OUT", RunImportHtml},
    {"tree", "FILE", "print the satellite tree as the editor shows it, every node expanded", RunTree},
    {"duplicates", "FILE [--radio]", "print the TV (or radio) duplicate groups as JSON", RunDuplicates},
    {"dedupe", "IN OUT", "delete all but the first channel of each same-service group, write OUT", RunDedupe},
    {"import-scan", "IN TABLE OUT (--satellite INDEX | --new-satellite)",
     "import a DVB-S scan table's transponders into IN, write OUT", RunImportScan},
    {"import-channels", "IN FILE OUT --satellite INDEX",
     "import a dvbv5-scan channel file or VDR channels.conf into IN, write OUT; the report counts every service",
     RunImportChannels},
    {"export", "IN OUT [--radio|--all]", "write the TV (radio, all) channels to OUT, a .csv or a VDR .conf",
     RunExport},
    {"diff", "A B", "print what changes from database A to B as JSON; exit 3 when they differ", RunDiff},
    {"reorder", "IN REF OUT [--tv|--radio|--all] [--remove-unmatched] [--favourites] [--locks]",
     "put IN's channels in the order of REF (an SDX, a VDR channels.conf or a CSV export), write OUT",
     RunReorder},
};

// Compares the text, not the pointers. An unknown name yields the first table entry, "info", so
// callers must pass a name that is in the table.
const Command& CommandNamed(const char* name) {
  for (const Command& c : kCommands)
    if (std::strcmp(c.name, name) == 0) return c;
  return kCommands[0];
}

// The option counts at any position: "print a.sdx --help" prints the usage, and the caller then
// skips the command.
bool WantsHelp(const Command& command, const Args& args) {
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") {
      std::printf("usage: veltrin-cli %s %s\n  %s\n", command.name, command.usage, command.summary);
      return true;
    }
  }
  return false;
}

namespace {
int outputError = 0;  // errno of the first failed flush of standard output
}  // namespace

// Keeps only the first cause, since a later failure may carry a different errno. The value is read
// at the end of main.
void FlushOutput() {
  if (std::fflush(stdout) != 0 && outputError == 0) outputError = errno;
}

// The constant result lets a command report and leave in one statement, "return Fail(...)".
int Fail(const std::string& message) {
  std::fprintf(stderr, "veltrin-cli: %s\n", message.c_str());
  return 1;
}

}  // namespace cli

static void PrintUsage(std::FILE* out) {
  std::fprintf(out, "usage: veltrin-cli [--charset NAME] COMMAND ARGS...\n"
                    "       veltrin-cli --help | --version\n\ncommands:\n");
  // Reads the same table that dispatches the commands, so a new entry shows up in the help by
  // itself.
  for (const cli::Command& c : cli::kCommands) std::fprintf(out, "  %s %s\n      %s\n", c.name, c.usage, c.summary);
  std::fprintf(out, "\noptions:\n  --charset NAME  the character set of the names in the file (default %s):\n   ",
               chdb::kDefaultNameCharset);
  for (const chdb::NameCharset& set : chdb::NameCharsets()) std::fprintf(out, " %s", set.id);
  std::fprintf(out, "\n  -h, --help      show this help and exit\n"
                    "  --version       show the version and exit\n"
                    "\n'veltrin-cli COMMAND --help' shows one command's usage.\n"
                    "\nInputs must be regular files: an SDX file of at most 1048640 bytes, a page, scan\n"
                    "table or channel list of at most 16 MiB.\n"
                    "\nExit status: 0 done; 1 a usage error, a file that cannot be read or written, or\n"
                    "standard output that cannot be written; 3 diff: the databases differ.\n");
}

// Takes "--charset NAME" or "--charset=NAME" out of the arguments and chooses that set.
// Returns false with a message on stderr for a missing or unknown set.
static bool TakeCharsetOption(std::vector<std::string>& args) {
  // No increment in the loop header: erase returns the element after the removed ones, and only
  // the branch that keeps an argument steps forward. The option is therefore found before or after
  // the command name, and when it is given twice the last set wins.
  for (auto it = args.begin(); it != args.end();) {
    std::string name;
    if (*it == "--charset") {
      // Must come before the next element is read, as "--charset" may be the last argument.
      if (it + 1 == args.end()) {
        std::fprintf(stderr, "veltrin-cli: --charset needs the name of a character set\n");
        return false;
      }
      // Copied before the erase, which invalidates the iterator and destroys the string.
      name = *(it + 1);
      it = args.erase(it, it + 2);
    } else if (it->rfind("--charset=", 0) == 0) {
      // 10 is the length of "--charset=", so "--charset=abc" gives "abc".
      name = it->substr(10);
      it = args.erase(it);
    } else {
      ++it;
      continue;
    }
    if (!chdb::SetNameCharset(name)) {
      std::fprintf(stderr, "veltrin-cli: unknown character set '%s'; 'veltrin-cli --help' lists them\n",
                   name.c_str());
      return false;
    }
  }
  return true;
}

// The character set is taken out first, so that the command name is then at index 0: "--charset X
// info a.sdx" becomes "info a.sdx". It also means the set is chosen before any command loads a
// file, and that an unknown set fails even together with --help.
static int RunCommandLine(int argc, char** argv) {
  std::vector<std::string> all(argv + 1, argv + argc);
  if (!TakeCharsetOption(all)) return 1;
  if (all.empty()) return cli::Fail("no command given; 'veltrin-cli --help' lists the commands");
  if (all[0] == "--help" || all[0] == "-h" || all[0] == "help") {
    PrintUsage(stdout);
    return 0;
  }
  if (all[0] == "--version") {
    std::printf("veltrin-cli %s\n", PROJECT_VERSION);
    return 0;
  }
  for (const cli::Command& c : cli::kCommands) {
    if (all[0] != c.name) continue;
    cli::Args args(all.begin() + 1, all.end());
    // Help is answered here for every command, so the run functions never see --help or -h.
    if (cli::WantsHelp(c, args)) return 0;
    return c.run(args);
  }
  // The size test leaves a lone "-" to be reported as an unknown command instead of an unknown
  // option.
  if (all[0].size() > 1 && all[0][0] == '-')
    return cli::Fail("unknown option '" + all[0] + "'; 'veltrin-cli --help' lists the options");
  return cli::Fail("unknown command '" + all[0] + "'; 'veltrin-cli --help' lists the commands");
}

int main(int argc, char** argv) {
  const int status = RunCommandLine(argc, argv);
  // Every command's output has been printed by now: one place to find out whether all of it
  // reached standard output (a full disk, /dev/full, a closed pipe with SIGPIPE ignored), so
  // that a script never takes a cut report or half a JSON document for a whole one.
  cli::FlushOutput();
  // The stream's error flag stays set once a write has failed, so this also catches failures in
  // the middle of a command, when a full buffer was written out by a print call.
  if (!std::ferror(stdout)) return status;
  // May be 0 when the failure was not met in FlushOutput; the message then ends without a cause.
  const int cause = cli::outputError;
  if (status != 1)  // a command that failed has said why already
    std::fprintf(stderr, "veltrin-cli: cannot write to standard output%s%s\n", cause ? ": " : "",
                 cause ? std::strerror(cause) : "");
  // Replaces the command's own status, so a diff that would have returned 3 returns 1 when its
  // report could not be written whole.
  return 1;
}
