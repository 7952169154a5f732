/*
 * Prepares one file for all ports, runs a PortRun for each and gathers their outcomes into one
 * exit status. The bytes are read once and shared through the plan, which the runs hold by
 * reference. To reach the main loop, the port threads and the signal handler write a byte to a
 * pipe; the loop wakes on it or on a timeout, passes a stop on to the runs and feeds their news to
 * the board. SeveralPortsProblem is a separate check of the port list that starts no transfer.
 */
#include "several_ports.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>

#include "link/port_list.h"
#include "port_run.h"
#include "progress_board.h"
#include "upgrade/files/file_checks.h"
#include "upgrade/logo/convert_logo.h"
#include "upgrade/logo/picture_file.h"
#include "upgrade/shell/dialog_texts.h"
#include "upgrade/texts/status_texts.h"

namespace ostrak_cli {

using rxlink::UpgradeMode;

namespace {

// Lies outside the PortStatus values 0 to 6, so it cannot be mistaken for one port's own failure.
constexpr int kSomePortFailed = 7;

// Wakes the main loop: 'w' from a port's thread, 's' from Ctrl-C.
int gWake[2] = {-1, -1};
constexpr char kWakeByte = 'w';
constexpr char kStopByte = 's';

// A handler may only make async-signal-safe calls such as write, so the stop itself is left to the
// main loop. errno is restored because the interrupted code may be about to read it.
void OnStopSignal(int) {
  const int savedErrno = errno;
  (void)!::write(gWake[1], &kStopByte, 1);
  errno = savedErrno;
}

const char* ModeWord(UpgradeMode mode) {
  switch (mode) {
    case UpgradeMode::DownloadSoftware: return "software";
    case UpgradeMode::DownloadData: return "data";
    case UpgradeMode::UploadData: return "upload";
    case UpgradeMode::DownloadStartLogo: return "start-logo";
    case UpgradeMode::DownloadRadioLogo: return "radio-logo";
  }
  return "";
}

// A status other than 0 becomes the command's exit status, and bytes is then null.
struct PreparedFile {
  int status = 0;  // 0: bytes hold what every port sends
  SharedBytes bytes;
};

// The firmware image or SDX file, read once and checked as the dialog's Open checks it.
PreparedFile ReadCheckedFile(UpgradeMode mode, const std::string& path, Console& console, Prompts& prompts) {
  files::InputFile input = files::ReadInputFile(path, upgrade::TransferFileLimit(mode));
  if (!input) {
    prompts.messageWithDetail(upgrade::text::kAbort, upgrade::FileRefusalText(path, input, mode),
                              upgrade::text::kCaptionUpgrade, PromptIcon::Stop);
    return {.status = 1, .bytes = nullptr};
  }
  rxlink::MemoryTransferFile checked(input.bytes);
  std::vector<uint8_t> dataBuffer;
  const bool database = mode == UpgradeMode::DownloadData;
  if (!(database ? upgrade::CheckDatabaseFile(checked, dataBuffer) : upgrade::CheckImageFile(checked))) {
    prompts.message(database ? upgrade::text::kWrongDatabaseFile : upgrade::text::kNotSoftwareFile,
                    upgrade::text::kCaptionUpgrade, PromptIcon::Stop);
    console.Line(upgrade::text::kWrongFile);
    return {.status = 1, .bytes = nullptr};
  }
  console.Line(upgrade::text::kCorrectFile);
  // The bytes are moved out only now that the checks over them are done. From here on they are
  // const, so the port threads can read them without a lock.
  return {.status = 0, .bytes = std::make_shared<const std::vector<uint8_t>>(std::move(input.bytes))};
}

// The picture converted into logo.bin in the current folder, then read once; refused as the
// dialog's Open refuses it (status 1, as with one port).
PreparedFile ConvertedLogo(UpgradeMode mode, const std::string& picture, Console& console, Prompts& prompts) {
  files::InputFile refusal;
  // This open serves only to get the reason for a refusal; its result is dropped, and the
  // conversion takes the path again.
  if (!rxlink::OpenTransferFile(picture, logo::kPictureFileLimit, &refusal)) {
    prompts.messageWithDetail(upgrade::text::kAbort, upgrade::FileRefusalText(picture, refusal, mode),
                              upgrade::text::kCaptionFirmware, PromptIcon::Stop);
    return {.status = 1, .bytes = nullptr};
  }
  const logo::LogoConversion conversion =
      logo::ConvertLogoFiles(picture, mode == UpgradeMode::DownloadRadioLogo ? 1 : 0, prompts);
  if (!conversion.converted) {
    // An empty writeError leaves the picture itself as the cause.
    if (!conversion.writeError.empty())
      console.ErrorLine(std::string("ostrak-cli: cannot write ") + logo::kLogoFileName + ": " + conversion.writeError);
    else
      prompts.message(upgrade::text::kPictureNotSupported, upgrade::text::kCaptionFirmware, PromptIcon::Stop);
    return {.status = 1, .bytes = nullptr};
  }
  files::InputFile input = files::ReadInputFile(logo::kLogoFileName, upgrade::TransferFileLimit(mode));
  if (!input) {
    prompts.message(upgrade::text::kOpenFailed, upgrade::text::kCaptionUpgrade, PromptIcon::Stop);
    return {.status = 1, .bytes = nullptr};
  }
  return {.status = 0, .bytes = std::make_shared<const std::vector<uint8_t>>(std::move(input.bytes))};
}

// Sleeps until a port's thread or Ctrl-C writes to the wake pipe, at most timeoutMs (-1: no
// limit), then empties it; true when Ctrl-C asked to stop.
bool WaitForWake(int timeoutMs) {
  struct pollfd p = {gWake[0], POLLIN, 0};
  // A signal also ends poll with -1. The stop byte then stays in the pipe, and the next call finds
  // it.
  if (::poll(&p, 1, timeoutMs) <= 0) return false;
  // Emptying relies on the non-blocking read end: read fails once the pipe is dry instead of
  // hanging. A stop byte counts wherever it stands among the wake bytes.
  bool stopAsked = false;
  char byte = 0;
  while (::read(gWake[0], &byte, 1) == 1) stopAsked = stopAsked || byte == kStopByte;
  return stopAsked;
}

}  // namespace

std::string SeveralPortsProblem(const std::vector<std::string>& ports) {
  struct Seen {
    std::string port, name;
    bool found;
    struct stat st;
  };
  std::vector<Seen> seen;
  for (const std::string& port : ports) {
    const std::string path = rxlink::PortDevicePath(port);
    Seen now{port, DeviceName(path), false, {}};
    now.found = ::stat(path.c_str(), &now.st) == 0;
    if (now.found && S_ISREG(now.st.st_mode)) return "--port " + port + " is a regular file, not a serial device";
    if (now.found && S_ISDIR(now.st.st_mode)) return "--port " + port + " is a folder, not a serial device";
    for (const Seen& before : seen) {
      // stat follows links, so a symbolic link and its target give the same device and inode. st
      // is filled only when found is true, hence both tests; a missing port is compared by path
      // and name alone.
      const bool sameDevice = before.found && now.found && before.st.st_dev == now.st.st_dev &&
                              before.st.st_ino == now.st.st_ino;
      if (sameDevice || rxlink::PortDevicePath(before.port) == path)
        return "--port " + port + " names the same device as " + before.port + "; give each port once";
      // Different devices can still clash: /dev/pts/5 and /tmp/5 both give "5".
      if (before.name == now.name)
        return "--port " + before.port + " and " + port + " share the device name \"" + now.name +
               "\", which names their output lines and folders; give each port by a path with its own name";
    }
    seen.push_back(now);
  }
  return {};
}

int SeveralPortsCommand(const Args& args, Console& console, ConsolePrompts& prompts) {
  const UpgradeMode mode = *args.mode;
  // The runs keep a reference to this plan, so it must outlive them and stay unchanged once they
  // start. Being declared before runs, it is destroyed after them.
  PortPlan plan{.mode = mode, .file = nullptr, .usbAdapter = args.usbAdapter, .stallTimeoutMs = args.stallTimeoutMs,
                .backupFolder = args.backupFolder, .verify = args.verify};
  if (mode != UpgradeMode::UploadData) {
    if (args.file.empty()) {
      prompts.message(upgrade::text::kSelectFileFirst, upgrade::text::kCaptionUpgrade, PromptIcon::None);
      return 1;
    }
    const PreparedFile prepared = rxlink::IsLogoMode(mode) ? ConvertedLogo(mode, args.file, console, prompts)
                                                            : ReadCheckedFile(mode, args.file, console, prompts);
    if (prepared.status != 0) return prepared.status;
    plan.file = prepared.bytes;
  }

  // Must exist before the handlers and the runs, which write to it. Non-blocking ends keep a
  // handler or a port thread from hanging on a full pipe.
  if (::pipe2(gWake, O_CLOEXEC | O_NONBLOCK) != 0) {
    console.ErrorLine(std::string("ostrak-cli: cannot wait for the ports: ") + std::strerror(errno));
    return kSomePortFailed;
  }
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
  // Writing to a closed stdout then gives an error instead of killing the process in the middle of
  // the transfers.
  std::signal(SIGPIPE, SIG_IGN);

  std::vector<std::unique_ptr<PortRun>> runs;
  std::vector<std::string> names;
  for (const std::string& port : args.ports) {
    runs.push_back(std::make_unique<PortRun>(port, plan, [] { (void)!::write(gWake[1], &kWakeByte, 1); }));
    names.push_back(runs.back()->name());
  }
  const bool terminal = ::isatty(STDOUT_FILENO);
  ProgressBoard board(stdout, terminal, names, ModeWord(mode));
  for (auto& run : runs) run->Start();

  bool stopped = false;
  for (;;) {
    // Progress moves without waking this loop: a few looks a second show it, not every frame.
    const bool stopAsked = WaitForWake(terminal ? 200 : 100);
    // Further Ctrl-C presses change nothing; the loop goes on until every run has finished.
    if (stopAsked && !stopped) {
      stopped = true;
      for (auto& run : runs) run->RequestStop();
    }
    bool allFinished = true;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      const bool finished = runs[i]->finished();  // read first: nothing it posted before is missed
      board.Update(i, runs[i]->TakeEvents(), runs[i]->progress());
      allFinished = allFinished && finished;
    }
    board.Redraw();
    if (allFinished) break;
  }
  board.Finish();

  bool allSucceeded = true;
  for (auto& run : runs) {
    run->Join();
    std::printf("%s\n", SummaryLine(run->name(), run->outcome()).c_str());
    allSucceeded = allSucceeded && run->outcome().status == kPortOk;
  }
  std::fflush(stdout);
  // A stop wins over the outcomes, even when every port still succeeded.
  if (stopped) return 3;
  return allSucceeded ? 0 : kSomePortFailed;
}

}  // namespace ostrak_cli
