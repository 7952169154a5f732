#include "upgrade/shell/upgrade_controller.h"

#include <filesystem>
#include <system_error>

#include "link/port_list.h"
#include "upgrade/files/file_checks.h"
#include "upgrade/logo/convert_logo.h"
#include "upgrade/logo/picture_file.h"
#include "upgrade/shell/dialog_texts.h"
#include "upgrade/texts/link_texts.h"
#include "upgrade/texts/status_texts.h"

namespace upgrade {

bool StartHasFile(const UpgradeDialogState& state) {
  if (state.mode == rxlink::UpgradeMode::UploadData) return true;
  return state.checkedFile && state.checkedFile->mode == state.mode;
}

namespace {

std::string CurrentDirectory() {
  std::error_code ec;
  auto path = std::filesystem::current_path(ec);
  return ec ? std::string(".") : path.string();
}

std::string AbsolutePath(const std::string& path) {
  std::error_code ec;
  auto absolute = std::filesystem::absolute(path, ec);
  return ec ? path : absolute.lexically_normal().string();
}

}  // namespace

UpgradeController::UpgradeController(UpgradeView& view, Prompts& prompts, ControllerServices services)
    : view_(view), prompts_(prompts), services_(std::move(services)), bridge_(services_.wake) {
  if (!services_.listPorts) services_.listPorts = [] { return rxlink::ListPorts(); };
  if (!services_.convertLogo)
    services_.convertLogo = [](const std::string& picture, int kind, Prompts& p) {
      return logo::ConvertLogo(picture, kind, p);
    };
  if (!services_.currentDirectory) services_.currentDirectory = CurrentDirectory;
  if (!services_.makeEngine) services_.makeEngine = MakeSessionEngine;

  rxlink::SessionCallbacks callbacks;
  callbacks.status = [this](rxlink::TransferStatus status) {
    bridge_.Call([this, status] { SetStatus(StatusText(status)); });
  };
  callbacks.progress = [this](rxlink::ProgressOp op) { bridge_.Call([this, op] { ApplyProgress(op); }); };
  callbacks.saveUpload = [this](const chdb::SdxHeader& header, const uint8_t* data, std::size_t count) {
    // startDirectory is fixed at initialisation, before any worker exists.
    const rxlink::UploadSaveResult result = rxlink::SaveUploadedDatabase(state_.startDirectory, header, data, count);
    // A failure is told by the window's thread while the worker waits.
    if (result.problem != rxlink::UploadSaveResult::Problem::None)
      bridge_.Call([this, &result] { TellUploadSaveProblem(prompts_, result); });
    return result;
  };
  callbacks.uploadSaved = [this](const rxlink::UploadSaveResult& result) {
    bridge_.Call([this, result] { OnUploadSaved(result); });
  };
  callbacks.ended = [this](rxlink::TransferEnd end) {
    const unsigned generation = generation_.load();
    bridge_.Post([this, generation, end] { OnTransferEnded(generation, end); });
  };
  engine_ = services_.makeEngine(std::move(callbacks));
}

UpgradeController::~UpgradeController() {
  // The program ends: a running transfer is dropped without the stop sequence's question,
  // and the window is no longer touched.
  shuttingDown_ = true;
  bridge_.Close();
  engine_.reset();
}

void UpgradeController::Initialise() {
  state_.startDirectory = services_.currentDirectory();
  SetStatus(text::kUnconnect);
  state_.mode = rxlink::UpgradeMode::DownloadSoftware;
  view_.SelectMode(0);
  engine_->SetMode(state_.mode);
  state_.ports = services_.listPorts();
  view_.FillPortList(state_.ports);
  if (state_.ports.empty()) {
    prompts_.message(text::kNoPorts, "", PromptIcon::None);
  } else {
    state_.portIndex = 0;
    state_.portText = state_.ports.front();
  }
  RecallControls();
  SetEnables(ControlEnables{});  // everything enabled until the first command
}

void UpgradeController::RecallControls() {
  if (!services_.recallControls) return;
  const std::optional<ControlValues> recalled = services_.recallControls();
  if (!recalled) return;
  if (!recalled->portText.empty()) {
    state_.portText = recalled->portText;
    for (std::size_t i = 0; i < state_.ports.size(); ++i)
      if (state_.ports[i] == recalled->portText) state_.portIndex = static_cast<int>(i);
    view_.ShowPort(recalled->portText);
  }
  state_.usbAdapter = recalled->usbAdapter;
  view_.PushValues({state_.statusText, state_.filePath, state_.baudText, state_.usbAdapter});
}

void UpgradeController::SelectPort(int index) {
  state_.portIndex = index;
  if (index >= 0 && static_cast<std::size_t>(index) < state_.ports.size()) state_.portText = state_.ports[index];
}

void UpgradeController::ChangeMode(rxlink::UpgradeMode mode) {
  state_.mode = mode;
  engine_->SetMode(mode);
  // The file line shows what Start would send in this mode, and nothing for a file that was
  // checked for another one.
  const bool own = state_.checkedFile && state_.checkedFile->mode == mode;
  ShowFile(own ? state_.checkedFile->shown : std::string());
  ControlEnables enables = state_.enables;
  const ControlEnables idle = IdleEnables();
  enables.open = idle.open;
  enables.start = idle.start;
  SetEnables(enables);
}

void UpgradeController::ReadControls() {
  const ControlValues values = view_.ReadControls();
  state_.usbAdapter = values.usbAdapter;
  state_.portText = values.portText;
  for (std::size_t i = 0; i < state_.ports.size(); ++i)
    if (state_.ports[i] == values.portText) state_.portIndex = static_cast<int>(i);
}

void UpgradeController::ShowFile(const std::string& text) {
  if (text == state_.filePath) return;
  state_.filePath = text;
  view_.SetFileLine(text);
}

ControlEnables UpgradeController::IdleEnables() const {
  return {.portList = true,
          .modeList = true,
          .open = state_.mode != rxlink::UpgradeMode::UploadData,
          .start = StartHasFile(state_),
          .stop = false};
}

void UpgradeController::SetEnables(const ControlEnables& enables) {
  state_.enables = enables;
  view_.SetEnables(enables);
}

void UpgradeController::SetStatus(const std::string& text) {
  if (shuttingDown_) return;
  state_.statusText = text;
  view_.PushValues({state_.statusText, state_.filePath, state_.baudText, state_.usbAdapter});
}

void UpgradeController::ApplyProgress(rxlink::ProgressOp op) {
  if (shuttingDown_) return;
  if (op.kind == rxlink::ProgressOp::Kind::Position)
    state_.progressPosition = op.value;
  else
    state_.progressMaximum = op.value;
  view_.ApplyProgress(op);
}

void UpgradeController::Open() {
  if (engine_->running()) return;
  if (state_.mode == rxlink::UpgradeMode::UploadData) return;
  if (rxlink::IsLogoMode(state_.mode))
    OpenPicture();
  else
    OpenCheckedFile();
}

void UpgradeController::OpenCheckedFile() {
  const bool database = state_.mode == rxlink::UpgradeMode::DownloadData;
  ReadControls();
  auto chosen = prompts_.askOpenPath(text::kSelectFileTitle, database ? text::kDatabaseFilter : text::kSoftwareFilter);
  if (!chosen) return;
  const std::string path = AbsolutePath(*chosen);
  files::InputFile refusal;
  auto file = rxlink::OpenTransferFile(path, TransferFileLimit(state_.mode), &refusal);
  if (!file) {
    prompts_.messageWithDetail(text::kAbort, FileRefusalText(path, refusal, state_.mode), text::kCaptionUpgrade,
                               PromptIcon::Stop);
    return;
  }
  view_.SetBusy(true);
  view_.ShowCheckingWindow(text::kCheckingFile);
  std::vector<uint8_t> dataBuffer;
  const bool passed = database ? CheckDatabaseFile(*file, dataBuffer) : CheckImageFile(*file);
  view_.CloseCheckingWindow();
  view_.SetBusy(false);
  file.reset();

  if (!passed) {
    prompts_.message(database ? text::kWrongDatabaseFile : text::kNotSoftwareFile, text::kCaptionUpgrade,
                     PromptIcon::Stop);
    SetStatus(text::kWrongFile);
    if (!database) {
      // Start must not stay offered for a firmware file that was just refused, nor for any
      // other image: the refusal clears what the image modes had ready.
      if (state_.checkedFile && rxlink::IsImageMode(state_.checkedFile->mode)) state_.checkedFile.reset();
      ControlEnables enables = state_.enables;
      enables.start = false;
      SetEnables(enables);
    }
    return;
  }
  state_.filePath = path;
  state_.checkedFile = CheckedFile{state_.mode, path, path};
  SetEnables(IdleEnables());
  view_.SetFileLine(state_.filePath);
  SetStatus(text::kCorrectFile);
}

void UpgradeController::OpenPicture() {
  ReadControls();
  auto chosen = prompts_.askOpenPath(text::kSelectFileTitle, text::kPictureFilter);
  if (!chosen) return;
  const std::string path = AbsolutePath(*chosen);
  files::InputFile refusal;
  if (!rxlink::OpenTransferFile(path, logo::kPictureFileLimit, &refusal)) {
    prompts_.messageWithDetail(text::kAbort, FileRefusalText(path, refusal, state_.mode), text::kCaptionFirmware,
                               PromptIcon::Stop);
    return;
  }
  state_.logoKind = state_.mode == rxlink::UpgradeMode::DownloadStartLogo ? 0 : 1;
  state_.filePath = path;

  view_.SetBusy(true);
  view_.ShowCheckingWindow(text::kVerifyingPicture);
  state_.picturePath = path;
  const bool converted = services_.convertLogo(state_.picturePath, state_.logoKind, prompts_);
  view_.CloseCheckingWindow();
  view_.SetBusy(false);

  if (!converted) {
    prompts_.message(text::kPictureNotSupported, text::kCaptionFirmware, PromptIcon::Stop);
    // An earlier "logo.bin" is still on disk; Start must not send it in this picture's place.
    if (state_.checkedFile && rxlink::IsImageMode(state_.checkedFile->mode)) state_.checkedFile.reset();
    ControlEnables enables = state_.enables;
    enables.start = false;
    SetEnables(enables);
    return;
  }
  // "logo.bin" now holds this mode's logo, whatever it held before: it is this mode's file only.
  state_.checkedFile = CheckedFile{state_.mode, logo::kLogoFileName, path};
  SetEnables(IdleEnables());
  view_.SetFileLine(rxlink::FileNameOf(path));
  view_.Repaint();
}

void UpgradeController::StopSequence() {
  // Updates already handed over still arrive; a worker that waits on one is let go, so the
  // engine can join it.
  bridge_.Close();
  engine_->Stop();
  bridge_.Open();
  SetEnables(IdleEnables());
}

bool UpgradeController::Start() {
  if (engine_->running()) return false;
  ReadControls();
  if (services_.rememberControls) services_.rememberControls({state_.portText, state_.usbAdapter});
  StopSequence();
  if (!StartHasFile(state_)) {
    prompts_.message(text::kSelectFileFirst, text::kCaptionUpgrade, PromptIcon::None);
    return false;
  }
  const std::string checkedPath =
      state_.mode == rxlink::UpgradeMode::UploadData ? std::string() : state_.checkedFile->path;
  auto opened = OpenForTransfer(state_.mode, checkedPath, services_.currentDirectory(), prompts_);
  if (!opened) return false;
  if (rxlink::IsLogoMode(state_.mode)) state_.filePath = state_.checkedFile->shown = logo::kLogoFileName;
  ApplyProgress(opened->range);
  ApplyProgress(rxlink::ProgressOp::Position(0));

  rxlink::SessionConfig config;
  config.portPath = rxlink::PortDevicePath(state_.portText);
  config.mode = state_.mode;
  config.usbAdapter = state_.usbAdapter;
  config.uploadDirectory = state_.startDirectory;
  config.stallTimeoutMs = services_.stallTimeoutMs;
  ++generation_;
  state_.transferEnd.reset();
  view_.SetBusy(true);
  const rxlink::LinkOpening opening = engine_->Open(config, std::move(opened->file));
  TellLinkOpening(prompts_, opening);
  const bool started = opening.opened && engine_->Run();
  view_.SetBusy(false);
  if (!started) return false;
  SetEnables({.portList = false, .modeList = false, .open = false, .start = false, .stop = true});
  return true;
}

bool UpgradeController::Stop() {
  const bool wasRunning = engine_->running();
  if (wasRunning && !prompts_.askYesNo(text::kReallyStop, text::kCaptionUpgrade, PromptIcon::Stop))
    return false;
  StopSequence();
  if (wasRunning && !ShowOwnEndAfterStop()) NoteTransferEnd(rxlink::TransferEnd::Stopped);
  return true;
}

bool UpgradeController::AskToStopRunningTransfer() {
  if (!engine_->running()) return true;
  if (!prompts_.askYesNo(text::kReallyStop, text::kCaptionUpgrade, PromptIcon::Stop)) return false;
  StopSequence();
  if (!ShowOwnEndAfterStop()) NoteTransferEnd(rxlink::TransferEnd::Stopped);
  return true;
}

// The transfer runs on while "Do you really want to stop?" is open. When it ended meanwhile (or
// the receiver answered its last step just before the stop took hold), Yes stopped nothing: the
// status line shows the transfer's own last text, so that the user knows what the receiver now
// holds. Returns whether the transfer had ended by itself.
bool UpgradeController::ShowOwnEndAfterStop() {
  const std::optional<rxlink::OwnEnd> own = engine_->ownEnd();
  if (!own) return false;
  if (own->status && StatusText(*own->status) != state_.statusText) SetStatus(StatusText(*own->status));
  NoteTransferEnd(own->end);
  return true;
}

void UpgradeController::NoteTransferEnd(rxlink::TransferEnd end) {
  if (state_.transferEnd) return;  // told already
  state_.transferEnd = end;
  if (end != rxlink::TransferEnd::Stopped && services_.transferEnded) services_.transferEnded(end);
}

bool UpgradeController::Exit() {
  // One stray click or key must not break off a firmware download half way.
  if (!AskToStopRunningTransfer()) return false;
  view_.CloseWindow();
  return true;
}

bool UpgradeController::ConfirmAndClose() {
  ReadControls();
  return Exit();
}

bool UpgradeController::CloseBox() {
  if (!Stop()) return false;
  view_.CloseWindow();
  return true;
}

void UpgradeController::OnUploadSaved(const rxlink::UploadSaveResult& result) {
  // Only a database that is really on disk becomes the file that Download Data sends.
  if (!result.written) return;
  state_.checkedFile = CheckedFile{rxlink::UpgradeMode::DownloadData, result.path, result.path};
  // Until the mode changes, the file line also names the backup of an earlier file.
  state_.filePath = UploadSavedText(result);
  view_.SetFileLine(state_.filePath);
}

void UpgradeController::OnTransferEnded(unsigned generation, rxlink::TransferEnd end) {
  if (shuttingDown_ || generation != generation_.load()) return;
  StopSequence();
  NoteTransferEnd(end);
}

}  // namespace upgrade
