// ostrak-cli: one upgrade-tool transfer without a window.
//
//   ostrak-cli --port DEVICE --mode software|data|upload|start-logo|radio-logo
//              [--file PATH] [--usb-adapter] [--stall-timeout SECONDS]
//   ostrak-cli --list-ports
//   ostrak-cli --convert-logo PICTURE [--radio]
//
// Messages go to stderr, status texts to stdout one per line, and a progress bar to stderr
// when it is a terminal. Exit status: 0 done, 1 bad arguments or refused file, 2 port cannot
// be used, 3 stopped (Ctrl-C), 4 the transfer failed (device gone, receiver silent or
// refused), 5 the uploaded database could not be written.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "common/prompts.h"
#include "upgrade/logo/convert_logo.h"
#include "upgrade/shell/dialog_texts.h"
#include "upgrade/serial/file_checks.h"
#include "upgrade/serial/port_list.h"
#include "upgrade/serial/status_texts.h"
#include "upgrade/serial/transfer_session.h"

namespace {

using upgrade::UpgradeMode;

enum ExitCode { kOk = 0, kBadInput = 1, kPortFailed = 2, kStopped = 3, kTransferFailed = 4, kNotWritten = 5 };

int gWakePipe[2] = {-1, -1};

void OnSignal(int) {
  const char byte = 's';
  (void)!::write(gWakePipe[1], &byte, 1);
}

// Terminal output shared by the main thread and the transfer's worker.
class Console : public Prompts {
 public:
  Console() : bar_(::isatty(STDERR_FILENO)) {}

  void message(const std::string& text, const std::string& caption, PromptIcon) override {
    std::lock_guard lock(mutex_);
    ClearBar();
    std::fprintf(stderr, "%s: %s\n", caption.empty() ? "ostrak" : caption.c_str(), text.c_str());
  }
  // Ctrl-C is the user's answer already; nothing else asks here.
  bool askYesNo(const std::string&, const std::string&, PromptIcon) override { return true; }
  std::optional<std::string> askOpenPath(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<std::string> askSavePath(const std::string&, const std::string&) override { return std::nullopt; }

  void Status(const std::string& text) {
    std::lock_guard lock(mutex_);
    ClearBar();
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
    DrawBar();
  }
  void Line(const std::string& text) { Status(text); }

  // Takes the bar off the terminal at the end.
  void EndBar() {
    std::lock_guard lock(mutex_);
    ClearBar();
    bar_ = false;
  }

  void Progress(upgrade::ProgressOp op) {
    std::lock_guard lock(mutex_);
    if (op.kind == upgrade::ProgressOp::Kind::Position)
      position_ = op.value;
    else
      maximum_ = op.value;
    DrawBar();
  }

 private:
  void ClearBar() {
    if (bar_ && drawn_) std::fprintf(stderr, "\r\033[K");
    drawn_ = false;
  }
  void DrawBar() {
    if (!bar_ || maximum_ == 0) return;
    const uint32_t shown = position_ > maximum_ ? maximum_ : position_;
    const int width = 40, filled = static_cast<int>(uint64_t{shown} * width / maximum_);
    std::fprintf(stderr, "\r[%.*s%*s] %3d%%", filled, "########################################", width - filled, "",
                 static_cast<int>(uint64_t{shown} * 100 / maximum_));
    std::fflush(stderr);
    drawn_ = true;
  }

  std::mutex mutex_;
  bool bar_;
  bool drawn_ = false;
  uint32_t maximum_ = 0, position_ = 0;
};

struct Args {
  std::string port;
  std::optional<UpgradeMode> mode;
  std::string file;
  bool usbAdapter = false;
  bool listPorts = false;
  int stallTimeoutMs = 0;
  std::string convertLogo;  // picture to turn into logo.bin, without a transfer
  bool radioLogo = false;
};

void Usage() {
  std::fprintf(stderr,
               "usage: ostrak-cli --port DEVICE --mode software|data|upload|start-logo|radio-logo\n"
               "                  [--file PATH] [--usb-adapter] [--stall-timeout SECONDS]\n"
               "       ostrak-cli --list-ports\n"
               "       ostrak-cli --convert-logo PICTURE [--radio]\n");
}

std::optional<UpgradeMode> ParseMode(const std::string& text) {
  if (text == "software") return UpgradeMode::DownloadSoftware;
  if (text == "data") return UpgradeMode::DownloadData;
  if (text == "upload") return UpgradeMode::UploadData;
  if (text == "start-logo") return UpgradeMode::DownloadStartLogo;
  if (text == "radio-logo") return UpgradeMode::DownloadRadioLogo;
  return std::nullopt;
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
        char* end = nullptr;
        const double seconds = std::strtod(v->c_str(), &end);
        if (end == v->c_str() || *end || seconds < 0 || seconds > 86400) return std::nullopt;
        args.stallTimeoutMs = static_cast<int>(seconds * 1000);
      }
    } else {
      return std::nullopt;
    }
  }
  if (!args.listPorts && args.convertLogo.empty() && (args.port.empty() || !args.mode)) return std::nullopt;
  return args;
}

// Turns the picture into logo0.yuv and logo.bin in the current folder, telling the user
// when the picture cannot be used, as the dialog does.
bool ConvertPicture(const std::string& picture, bool radio, Console& console) {
  if (logo::ConvertLogo(picture, radio ? 1 : 0, console)) return true;
  console.message(upgrade::text::kPictureNotSupported, upgrade::text::kCaptionFirmware, PromptIcon::Stop);
  return false;
}

// The file the transfer sends, checked as the dialog checks it. Logo modes convert the
// picture given with --file and send logo.bin from the current folder (without --file, the
// logo.bin already there).
bool PrepareFile(const Args& args, Console& console, std::string& checkedPath) {
  const UpgradeMode mode = *args.mode;
  if (mode == UpgradeMode::UploadData) return true;
  if (upgrade::IsLogoMode(mode))
    return args.file.empty() || ConvertPicture(args.file, mode == UpgradeMode::DownloadRadioLogo, console);
  if (args.file.empty()) {
    console.message(upgrade::text::kSelectFileFirst, upgrade::text::kCaptionUpgrade, PromptIcon::None);
    return false;
  }
  std::error_code ec;
  auto absolute = std::filesystem::absolute(args.file, ec);
  checkedPath = ec ? args.file : absolute.string();
  upgrade::FileCheckOutcome outcome = upgrade::CheckChosenFile(mode, checkedPath, console);
  if (outcome.statusText) console.Status(*outcome.statusText);
  return outcome.passed;
}

int ListPortsCommand(Console& console) {
  const auto ports = upgrade::ListPorts();
  if (ports.empty()) {
    console.message(upgrade::text::kNoPorts, "", PromptIcon::None);
    return kPortFailed;
  }
  for (const auto& port : ports) std::printf("%s\n", port.c_str());
  return kOk;
}

}  // namespace

int main(int argc, char** argv) {
  auto args = ParseArgs(argc, argv);
  if (!args) {
    Usage();
    return kBadInput;
  }
  Console console;
  if (args->listPorts) return ListPortsCommand(console);
  if (!args->convertLogo.empty()) return ConvertPicture(args->convertLogo, args->radioLogo, console) ? kOk : kBadInput;

  std::string checkedPath;
  if (!PrepareFile(*args, console, checkedPath)) return kBadInput;

  const std::string currentDirectory = std::filesystem::current_path().string();
  auto opened = upgrade::OpenForTransfer(*args->mode, checkedPath, currentDirectory, console);
  if (!opened) return kBadInput;

  if (::pipe2(gWakePipe, O_CLOEXEC | O_NONBLOCK) != 0) return kTransferFailed;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGPIPE, SIG_IGN);

  std::atomic<int> endKind{-1};
  std::optional<upgrade::UploadSaveResult> saved;
  upgrade::SessionCallbacks callbacks;
  callbacks.status = [&](const std::string& text) { console.Status(text); };
  callbacks.progress = [&](upgrade::ProgressOp op) { console.Progress(op); };
  callbacks.uploadSaved = [&](const upgrade::UploadSaveResult& result) {
    saved = result;
    if (result.written) console.Line(result.path);
  };
  callbacks.ended = [&](upgrade::TransferEnd end) {
    endKind = static_cast<int>(end);
    const char byte = 'e';
    (void)!::write(gWakePipe[1], &byte, 1);
  };

  upgrade::TransferSession session(console, callbacks);
  upgrade::SessionConfig config;
  config.portPath = args->port;
  config.mode = *args->mode;
  config.usbAdapter = args->usbAdapter;
  config.uploadDirectory = currentDirectory;
  config.stallTimeoutMs = args->stallTimeoutMs;

  console.Progress(opened->range);
  console.Progress(upgrade::ProgressOp::Position(0));
  if (!session.Start(config, std::move(opened->file))) {
    session.Stop(false);
    console.EndBar();
    return kPortFailed;
  }

  for (;;) {
    struct pollfd p = {gWakePipe[0], POLLIN, 0};
    if (::poll(&p, 1, -1) <= 0) continue;
    char byte = 0;
    while (::read(gWakePipe[0], &byte, 1) == 1) {
      if (byte == 's' && endKind.load() < 0) {
        session.Stop(false);
        console.EndBar();
        console.Line("Stopped.");
        return kStopped;
      }
    }
    if (endKind.load() >= 0) break;
  }
  session.Stop(false);  // the rest of the stop sequence: join, close the file, empty the bar
  console.EndBar();
  switch (static_cast<upgrade::TransferEnd>(endKind.load())) {
    case upgrade::TransferEnd::Completed:
      if (saved && !saved->written) return kNotWritten;
      return kOk;
    case upgrade::TransferEnd::Stopped: return kStopped;
    default: return kTransferFailed;
  }
}
