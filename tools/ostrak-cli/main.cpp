// ostrak-cli: one upgrade-tool transfer without a window. It drives the upgrade dialog's own
// controller through a console view, so the command line follows the dialog's rules: Open
// checks the file or converts the picture, Start sends it, Ctrl-C is the Stop button.
//
//   ostrak-cli --port DEVICE[,DEVICE...] --mode software|data|upload|start-logo|radio-logo
//              [--file PATH] [--usb-adapter] [--stall-timeout SECONDS] [--backup DIR] [--verify]
//   ostrak-cli --list-ports
//   ostrak-cli --convert-logo PICTURE [--radio]
//   ostrak-cli --help | --version
//
// The port is checked before the file, so a device that cannot be used is reported first. The logo modes need --file PICTURE: it becomes logo.bin in the current folder, which is
// then sent. Messages go to stderr, status texts and file lines to stdout one per line, and a
// progress bar to stderr when it is a terminal. Exit status: 0 done, 1 bad arguments or
// refused file, 2 port cannot be used (or no ports listed), 3 stopped (Ctrl-C), 4 the
// transfer failed (device gone, receiver silent or refused), 5 the uploaded database (or the
// backup of --backup, or the files of --convert-logo) could not be written, 6 the database
// read back by --verify differs.
//
// With several ports (--port repeated or a comma-separated list) the run goes to
// SeveralPortsCommand instead: one transfer session per port, each on its own worker, and
// exit status 7 when any port failed.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "cli_args.h"
#include "files/input_file.h"
#include "common/link_reasons.h"
#include "console.h"
#include "link/database_exchange.h"
#include "link/port_list.h"
#include "link/port_problem.h"
#include "link/receiver_backups.h"
#include "link/serial_port.h"
#include "several_ports.h"
#include "upgrade/files/file_checks.h"
#include "upgrade/logo/convert_logo.h"
#include "upgrade/shell/dialog_texts.h"
#include "upgrade/shell/upgrade_controller.h"
#include "upgrade/texts/link_texts.h"
#include "upgrade/texts/status_texts.h"

namespace {

using namespace ostrak_cli;
using rxlink::TransferEnd;
using rxlink::UpgradeMode;

enum ExitCode {
  kOk = 0,
  kBadInput = 1,
  kPortFailed = 2,
  kStopped = 3,
  kTransferFailed = 4,
  kNotWritten = 5,
  kReadBackDiffers = 6
};

// Wakes the main loop: 'w' from the transfer's worker, 's' from Ctrl-C.
int gWakePipe[2] = {-1, -1};
constexpr char kWakeByte = 'w';
constexpr char kStopByte = 's';

void OnSignal(int) {
  const int savedErrno = errno;
  (void)!::write(gWakePipe[1], &kStopByte, 1);
  errno = savedErrno;
}

// The real transfer engine, noting whether Start got as far as the port: the controller's
// Start refuses for a missing or unopenable file too, which is the user's input, not the port.
class PortWatchingEngine : public upgrade::TransferEngine {
 public:
  explicit PortWatchingEngine(std::unique_ptr<upgrade::TransferEngine> inner) : inner_(std::move(inner)) {}

  rxlink::LinkOpening Open(const rxlink::SessionConfig& config, std::unique_ptr<rxlink::TransferFile> file) override {
    rxlink::LinkOpening opening = inner_->Open(config, std::move(file));
    portRefused_ = !opening.opened;
    return opening;
  }
  bool Run() override {
    const bool started = inner_->Run();
    portRefused_ = !started;
    return started;
  }
  void Stop() override { inner_->Stop(); }
  bool running() const override { return inner_->running(); }
  void SetMode(UpgradeMode mode) override { inner_->SetMode(mode); }
  int transferState() const override { return inner_->transferState(); }
  std::optional<rxlink::OwnEnd> ownEnd() const override { return inner_->ownEnd(); }

  bool portRefused() const { return portRefused_; }

 private:
  std::unique_ptr<upgrade::TransferEngine> inner_;
  bool portRefused_ = false;
};

int ListPortsCommand(ConsolePrompts& prompts) {
  const auto ports = rxlink::ListPorts();
  if (ports.empty()) {
    prompts.message(upgrade::text::kNoPorts, "", PromptIcon::None);
    return kPortFailed;
  }
  for (const auto& port : ports) std::printf("%s\n", port.c_str());
  return kOk;
}

// Sleeps until the worker or Ctrl-C writes to the wake pipe, then empties it; true when
// Ctrl-C asked to stop.
bool WaitForWake() {
  struct pollfd p = {gWakePipe[0], POLLIN, 0};
  while (::poll(&p, 1, -1) <= 0) {
  }
  bool stopAsked = false;
  char byte = 0;
  while (::read(gWakePipe[0], &byte, 1) == 1) stopAsked = stopAsked || byte == kStopByte;
  return stopAsked;
}

// Turns the picture into logo0.yuv and logo.bin in the current folder, telling the user
// when the picture cannot be used, as the dialog does, or when the folder or the disk takes
// no files (which no other picture would mend).
int ConvertLogoCommand(const Args& args, ConsolePrompts& prompts) {
  const logo::LogoConversion conversion = logo::ConvertLogoFiles(args.convertLogo, args.radioLogo ? 1 : 0, prompts);
  if (conversion.converted) return kOk;
  if (!conversion.writeError.empty()) {
    prompts.message(std::string("cannot write ") + logo::kLogoFileName + ": " + conversion.writeError,
                    upgrade::text::kCaptionFirmware, PromptIcon::Stop);
    return kNotWritten;
  }
  prompts.message(upgrade::text::kPictureNotSupported, upgrade::text::kCaptionFirmware, PromptIcon::Stop);
  return kBadInput;
}

// Reads the receiver's database into memory with an upload of its own (the backup before a data
// download, the read-back after it), showing its status texts and progress; Ctrl-C stops it.
// Returns kOk with file filled, or the exit status of the failure.
int ReadReceiverDatabase(const Args& args, Console& console, ConsolePrompts& prompts, std::vector<uint8_t>& file) {
  std::mutex mutex;
  std::deque<std::function<void()>> pending;  // the worker's updates, shown on this thread
  std::optional<TransferEnd> end;
  auto hand = [&](std::function<void()> update) {
    {
      std::lock_guard lock(mutex);
      pending.push_back(std::move(update));
    }
    (void)!::write(gWakePipe[1], &kWakeByte, 1);
  };
  rxlink::DatabaseExchange exchange(
      {.status = [&](rxlink::TransferStatus status) {
         hand([&console, status] { console.Line(upgrade::StatusText(status)); });
       },
       .progress = [&](rxlink::ProgressOp op) { hand([&console, op] { console.Progress(op); }); },
       .ended = [&](TransferEnd e) { hand([&end, e] { end = e; }); }});
  const rxlink::ExchangeConfig config{rxlink::PortDevicePath(args.port), args.usbAdapter, args.stallTimeoutMs};
  const rxlink::LinkOpening opening = exchange.OpenUpload(config);
  upgrade::TellLinkOpening(prompts, opening);
  if (!opening.opened || !exchange.Run()) return kPortFailed;
  for (;;) {
    const bool stopAsked = WaitForWake();
    std::deque<std::function<void()>> updates;
    {
      std::lock_guard lock(mutex);
      updates.swap(pending);
    }
    for (auto& update : updates) update();
    if (end) break;
    if (stopAsked) {
      exchange.Stop();
      console.EndBar();
      console.Line("Stopped.");
      return kStopped;
    }
  }
  exchange.Stop();
  console.EndBar();
  if (*end != TransferEnd::Completed) return kTransferFailed;
  file = exchange.TakeUploaded();
  return kOk;
}


int ExitCodeFor(TransferEnd end, const upgrade::UpgradeDialogState& state) {
  switch (end) {
    case TransferEnd::Completed:
      // Only an uploaded database that is on disk makes the database file ready.
      if (state.mode == UpgradeMode::UploadData && !state.checkedFile) return kNotWritten;
      return kOk;
    case TransferEnd::Stopped: return kStopped;
    default: return kTransferFailed;
  }
}

int TransferCommand(const Args& args, Console& console, ConsolePrompts& prompts) {
  if (::pipe2(gWakePipe, O_CLOEXEC | O_NONBLOCK) != 0) return kTransferFailed;

  std::optional<TransferEnd> end;
  PortWatchingEngine* engine = nullptr;
  upgrade::ControllerServices services;
  services.listPorts = [&] { return std::vector<std::string>{args.port}; };
  services.makeEngine = [&](rxlink::SessionCallbacks callbacks) {
    auto watching = std::make_unique<PortWatchingEngine>(upgrade::MakeSessionEngine(std::move(callbacks)));
    engine = watching.get();
    return std::unique_ptr<upgrade::TransferEngine>(std::move(watching));
  };
  services.wake = [] { (void)!::write(gWakePipe[1], &kWakeByte, 1); };
  services.transferEnded = [&](TransferEnd e) { end = e; };
  services.stallTimeoutMs = args.stallTimeoutMs;

  ConsoleView view(console, {.portText = args.port, .usbAdapter = args.usbAdapter});
  upgrade::UpgradeController controller(view, prompts, std::move(services));
  controller.Initialise();
  controller.ChangeMode(*args.mode);
  // The port first: a device that cannot be used is no reason to check or convert a file.
  const std::string device = rxlink::PortDevicePath(args.port);
  if (const int error = rxlink::SerialPort::Probe(device); error != 0) {
    prompts.messageWithDetail(upgrade::text::kPortOccupied,
                              common::PortFailureReason(rxlink::DescribePortProblem(
                                  rxlink::PortOpenProblem::Kind::Occupied, device, error)),
                              "", PromptIcon::Stop);
    return kPortFailed;
  }
  if (!args.file.empty()) {
    controller.Open();
    if (!upgrade::StartHasFile(controller.state())) return kBadInput;
  }

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGPIPE, SIG_IGN);
  if (!args.backupFolder.empty()) {
    // What the receiver holds now is kept before anything replaces it; without that copy
    // nothing is sent.
    std::vector<uint8_t> held;
    if (const int status = ReadReceiverDatabase(args, console, prompts, held); status != kOk) return status;
    const rxlink::BackupWrite backup = rxlink::WriteReceiverBackup(args.backupFolder, std::time(nullptr), held);
    if (!backup.written) {
      console.ErrorLine("ostrak-cli: the receiver's database was not kept, so nothing is sent: " +
                        common::BackupWriteReason(backup));
      return kNotWritten;
    }
    console.Line("Backup: " + backup.path);
  }
  if (!controller.Start()) {
    console.EndBar();
    return engine && engine->portRefused() ? kPortFailed : kBadInput;
  }

  for (;;) {
    const bool stopAsked = WaitForWake();
    controller.ProcessPending();
    if (end) break;  // a transfer that ended by itself is not stopped after the fact
    if (stopAsked) {
      controller.Stop();
      // The receiver may have answered the last step meanwhile: that end is reported, not a stop.
      if (end) break;
      console.EndBar();
      console.Line("Stopped.");
      return kStopped;
    }
  }
  console.EndBar();
  const int status = ExitCodeFor(*end, controller.state());
  if (status != kOk || !args.verify) return status;
  controller.Stop();  // the sending transfer's port is closed before the read-back opens it again
  std::vector<uint8_t> readBack;
  if (const int readStatus = ReadReceiverDatabase(args, console, prompts, readBack); readStatus != kOk)
    return readStatus;
  // Under the same rules as when it was sent: a file swapped for a FIFO meanwhile never blocks.
  const files::InputFile sent =
      files::ReadInputFile(args.file, upgrade::TransferFileLimit(UpgradeMode::DownloadData));
  const std::string difference = common::SdxDifferenceText(rxlink::FirstSdxDifference(sent.bytes, readBack));
  if (!difference.empty()) {
    console.ErrorLine("ostrak-cli: the receiver does not hold the list that was sent: " + difference);
    return kReadBackDiffers;
  }
  console.Line("The receiver holds exactly the list that was sent.");
  return kOk;
}

}  // namespace

int main(int argc, char** argv) {
  const ParsedArgs parsed = ParseArgs(argc, argv);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "ostrak-cli: %s\nTry \"ostrak-cli --help\" for the options.\n", parsed.error.c_str());
    return kBadInput;
  }
  const Args* args = &parsed.args;
  if (args->help) {
    PrintUsage(stdout);
    return kOk;
  }
  if (args->version) {
    std::printf("ostrak-cli %s\n", PROJECT_VERSION);
    return kOk;
  }
  Console console;
  ConsolePrompts prompts(console, args->file.empty() ? std::nullopt : std::optional<std::string>(args->file));
  if (args->listPorts) return ListPortsCommand(prompts);
  // A file that reaches the size limit fails its write (and says so) instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  if (!args->convertLogo.empty()) return ConvertLogoCommand(*args, prompts);
  if (args->ports.size() > 1) {
    if (const std::string problem = SeveralPortsProblem(args->ports); !problem.empty()) {
      std::fprintf(stderr, "ostrak-cli: %s\nTry \"ostrak-cli --help\" for the options.\n", problem.c_str());
      return kBadInput;
    }
    return SeveralPortsCommand(*args, console, prompts);
  }
  return TransferCommand(*args, console, prompts);
}
