#include "cli_args.h"

#include <cstdio>
#include <cstdlib>

namespace ostrak_cli {

using upgrade::UpgradeMode;

namespace {

std::optional<UpgradeMode> ParseMode(const std::string& text) {
  if (text == "software") return UpgradeMode::DownloadSoftware;
  if (text == "data") return UpgradeMode::DownloadData;
  if (text == "upload") return UpgradeMode::UploadData;
  if (text == "start-logo") return UpgradeMode::DownloadStartLogo;
  if (text == "radio-logo") return UpgradeMode::DownloadRadioLogo;
  return std::nullopt;
}

std::optional<int> ParseSeconds(const std::string& text) {
  char* end = nullptr;
  const double seconds = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || *end || !(seconds >= 0 && seconds <= 86400)) return std::nullopt;
  return static_cast<int>(seconds * 1000);
}

}  // namespace

void PrintUsage() {
  std::fprintf(stderr,
               "usage: ostrak-cli --port DEVICE --mode software|data|upload|start-logo|radio-logo\n"
               "                  [--file PATH] [--usb-adapter] [--stall-timeout SECONDS]\n"
               "       ostrak-cli --list-ports\n"
               "       ostrak-cli --convert-logo PICTURE [--radio]\n");
}

std::optional<Args> ParseArgs(int argc, char** argv) {
  Args args;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string(argv[++i]);
    };
    if (arg == "--list-ports") {
      args.listPorts = true;
    } else if (arg == "--usb-adapter") {
      args.usbAdapter = true;
    } else if (arg == "--radio") {
      args.radioLogo = true;
    } else if (arg == "--convert-logo") {
      auto v = value();
      if (!v || v->empty()) return std::nullopt;
      args.convertLogo = *v;
    } else if (arg == "--port" || arg == "--mode" || arg == "--file" || arg == "--stall-timeout") {
      auto v = value();
      if (!v) return std::nullopt;
      if (arg == "--port") args.port = *v;
      if (arg == "--file") args.file = *v;
      if (arg == "--mode" && !(args.mode = ParseMode(*v))) return std::nullopt;
      if (arg == "--stall-timeout") {
        const auto ms = ParseSeconds(*v);
        if (!ms) return std::nullopt;
        args.stallTimeoutMs = *ms;
      }
    } else {
      return std::nullopt;
    }
  }
  if (!args.listPorts && args.convertLogo.empty() && (args.port.empty() || !args.mode)) return std::nullopt;
  return args;
}

}  // namespace ostrak_cli
