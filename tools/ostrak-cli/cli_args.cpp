/*
 * Turns the command line into a ParsedArgs and prints the help text. ParseArgs walks the arguments
 * once from left to right, handing mode words, seconds and port lists to the small parsers above
 * it, and then checks that the options fit together. The first problem ends the parse with a
 * message in the error field, while the other returns leave that field untouched. No device or
 * file is opened here, so a port or path is accepted as plain text.
 */
#include "cli_args.h"

#include "common/c_number.h"

namespace ostrak_cli {

using rxlink::UpgradeMode;

namespace {

// The match is exact, including case, so "Data" gives nothing. Download and Upload are named from
// the receiver's side: "data" sends a database to it, "upload" fetches the one it holds. The same
// five words stand in the usage text and in two error messages of ParseArgs, so a new mode has to
// be added there too.
std::optional<UpgradeMode> ParseMode(const std::string& text) {
  if (text == "software") return UpgradeMode::DownloadSoftware;
  if (text == "data") return UpgradeMode::DownloadData;
  if (text == "upload") return UpgradeMode::UploadData;
  if (text == "start-logo") return UpgradeMode::DownloadStartLogo;
  if (text == "radio-logo") return UpgradeMode::DownloadRadioLogo;
  return std::nullopt;
}

std::optional<int> ParseSeconds(const std::string& text) {
  const std::optional<double> seconds = common::ParseCNumber(text);
  // The range test is written as a negated "inside" test because a NaN fails both comparisons and
  // is thereby refused; "below 0 or above 86400" would let it through.
  if (!seconds || !(*seconds >= 0 && *seconds <= 86400)) return std::nullopt;
  // Fractions of a second count, but what is left below a millisecond is cut off: 1.5 gives 1500,
  // 0.0005 gives 0. The upper limit of 86400 gives 86400000, which fits a 32-bit int; without the
  // range test above, the conversion could overflow.
  return static_cast<int>(*seconds * 1000);
}

// Keeps empty pieces so that the caller can refuse them: "a,,b" gives "a", "" and "b", and "a,"
// ends with "". The result holds at least one entry, even for empty text.
std::vector<std::string> SplitPortList(const std::string& text) {
  std::vector<std::string> ports;
  std::size_t start = 0;
  for (;;) {
    const auto comma = text.find(',', start);
    // For "ttyUSB0,ttyUSB1" the first comma is at 7, so 7 characters are taken from 0; the next
    // search starts at 8, finds no comma and takes the rest. After a trailing comma, start equals
    // the text's length, which substr accepts and answers with an empty string.
    ports.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return ports;
    start = comma + 1;
  }
}

}  // namespace

// The text is itself the format string of fprintf, so a percent sign added to it must be doubled.
void PrintUsage(std::FILE* out) {
  std::fprintf(out,
               "usage: ostrak-cli --port DEVICE[,DEVICE...] --mode MODE [--file PATH] [--usb-adapter] [--stall-timeout SECONDS]\n"
               "                  [--backup DIR] [--verify]\n"
               "       ostrak-cli --list-ports\n"
               "       ostrak-cli --convert-logo PICTURE [--radio]\n"
               "\n"
               "Sends firmware, a channel database or a logo to the receiver over a serial port at 38400\n"
               "baud, or fetches the receiver's channel database.\n"
               "\n"
               "  --port DEVICE            the serial device: a path, or a name under /dev such as ttyUSB0; give\n"
               "                           it more than once, or as a comma-separated list, to serve several\n"
               "                           receivers at once (see below)\n"
               "  --mode MODE              software, data, upload, start-logo or radio-logo\n"
               "  --file PATH              the firmware image (at most 8 MiB), SDX file or picture to send (not\n"
               "                           with upload)\n"
               "  --usb-adapter            the command bytes of a receiver behind a USB adapter\n"
               "  --stall-timeout SECONDS  end a transfer whose receiver stays silent this long (default: wait)\n"
               "  --backup DIR             with data: first read the receiver's database into DIR, named\n"
               "                           yyyy-mm-dd-hhmmss-SIGNATURE.sdx; nothing is sent if that fails\n"
               "  --verify                 with data: afterwards read the database back and compare it with\n"
               "                           the file sent\n"
               "  --list-ports             list the serial ports found, one per line\n"
               "  --convert-logo PICTURE   turn a picture into logo.bin in the current folder, without sending it\n"
               "  --radio                  with --convert-logo: the radio logo instead of the start-up logo\n"
               "  -h, --help               show this help and exit\n"
               "  --version                show the version and exit\n"
               "\n"
               "Exit status: 0 done, 1 bad arguments or refused file, 2 port cannot be used, 3 stopped,\n"
               "4 transfer failed, 5 uploaded database, backup or logo files not written, 6 the database read\n"
               "back differs from the file sent.\n"
               "\n"
               "Several ports: the file is checked (or the picture converted) once, then every port runs its\n"
               "own transfer at the same time; a port that fails does not stop the others. --backup keeps each\n"
               "receiver's database in DIR/DEVICE-NAME/, and upload saves each into DEVICE-NAME/ in the current\n"
               "folder (DEVICE-NAME: the last part of the port's path, e.g. ttyUSB0). Progress is one line per\n"
               "port; at the end a summary line per port in the order given: device, done, verified or\n"
               "\"failed with status N: reason\", bytes and time. Exit status: 0 when every port succeeded, 3\n"
               "when stopped, otherwise 7; a port named twice, a regular file or a folder is a usage error (1).\n");
}

ParsedArgs ParseArgs(int argc, char** argv) {
  ParsedArgs parsed;
  Args& args = parsed.args;
  // Returns a copy of parsed with the message set; the options read before the error stay in it.
  auto fail = [&parsed](std::string error) {
    parsed.error = std::move(error);
    return parsed;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Moves i on to the value, so the loop doesn't read it again as an option. The next argument
    // is taken whatever it looks like, even with leading dashes. At the end of the line i stays
    // put and nothing is returned.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string(argv[++i]);
    };
    // Help and version end the parse at once: what follows isn't looked at and the checks after
    // the loop are skipped. An error further left still wins, as it has already returned.
    if (arg == "-h" || arg == "--help") {
      args.help = true;
      return parsed;
    } else if (arg == "--version") {
      args.version = true;
      return parsed;
    } else if (arg == "--list-ports") {
      args.listPorts = true;
    } else if (arg == "--usb-adapter") {
      args.usbAdapter = true;
    } else if (arg == "--radio") {
      args.radioLogo = true;
    } else if (arg == "--verify") {
      args.verify = true;
    } else if (arg == "--port" || arg == "--mode" || arg == "--file" || arg == "--stall-timeout" ||
               arg == "--convert-logo" || arg == "--backup") {
      auto v = value();
      // An empty value is refused like a missing one, so after the loop an empty port, convertLogo
      // or backupFolder can stand for "not given".
      if (!v || v->empty()) return fail(arg + " needs a value");
      if (arg == "--port") {
        // Ports add up over repeated options, whereas for the other options with a value the last
        // one counts. "--port a,b --port c" gives a, b, c in that order, and args.port remains a,
        // the first.
        for (const std::string& port : SplitPortList(*v)) {
          if (port.empty()) return fail("--port \"" + *v + "\" names an empty device; separate devices with one comma");
          args.ports.push_back(port);
        }
        args.port = args.ports.front();
      }
      if (arg == "--file") args.file = *v;
      if (arg == "--convert-logo") args.convertLogo = *v;
      if (arg == "--backup") args.backupFolder = *v;
      // The assignment sits behind the name test, so other options leave the mode alone. An
      // unknown word gives an empty optional, which reads as false and leads to the error.
      if (arg == "--mode" && !(args.mode = ParseMode(*v)))
        return fail("unknown mode \"" + *v + "\"; expected software, data, upload, start-logo or radio-logo");
      if (arg == "--stall-timeout") {
        const auto ms = ParseSeconds(*v);
        if (!ms) return fail("--stall-timeout takes seconds from 0 to 86400, not \"" + *v + "\"");
        args.stallTimeoutMs = *ms;
      }
    } else {
      return fail("unknown option \"" + arg + "\"");
    }
  }
  // Listing ports and converting a picture need neither port nor mode, so they leave before those
  // are demanded.
  if (args.listPorts || !args.convertLogo.empty()) return parsed;
  if (args.port.empty() && !args.mode) return fail("--port and --mode are missing");
  if (args.port.empty()) return fail("--port is missing: which serial device to use");
  if (!args.mode) return fail("--mode is missing; expected software, data, upload, start-logo or radio-logo");
  // The mode can be dereferenced here because the line above has returned when it is missing. With
  // both options given, the message names --verify.
  if ((args.verify || !args.backupFolder.empty()) && *args.mode != UpgradeMode::DownloadData)
    return fail(std::string(args.verify ? "--verify" : "--backup") + " works only with --mode data");
  return parsed;
}

}  // namespace ostrak_cli
