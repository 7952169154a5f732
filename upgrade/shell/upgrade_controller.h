// The upgrade dialog without its widgets: the dialog state, the enabling rules, Open with its
// file checks or logo conversion, Start, Stop, Exit and the close box, with every message.
// The Qt dialog is a thin view over it; ostrak-cli can drive it with a console view.
//
// Threads: every handler runs on the thread that created the controller (the window's).
// A transfer's worker reaches it only through the UiBridge, which the view pumps by calling
// ProcessPending() whenever the wake function asks for it.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/prompts.h"
#include "link/path_names.h"
#include "link/port_list.h"
#include "link/transfer_sink.h"
#include "link/upgrade_mode.h"
#include "link/upload_save.h"
#include "upgrade/shell/transfer_engine.h"
#include "upgrade/shell/ui_bridge.h"
#include "upgrade/shell/upgrade_view.h"

namespace upgrade {

inline constexpr rxlink::UpgradeMode kModeList[] = {
    rxlink::UpgradeMode::DownloadSoftware, rxlink::UpgradeMode::DownloadData, rxlink::UpgradeMode::UploadData,
    rxlink::UpgradeMode::DownloadStartLogo, rxlink::UpgradeMode::DownloadRadioLogo};

// What the controller uses from the world; every member has a working default.
struct ControllerServices {
  std::function<std::vector<std::string>()> listPorts;
  // Picture -> "logo.bin" in the current folder; shows its own failure messages.
  std::function<bool(const std::string& picturePath, int logoKind, Prompts&)> convertLogo;
  std::function<std::string()> currentDirectory;
  TransferEngineFactory makeEngine;
  // Asks the window's thread to call ProcessPending(); called from the worker.
  std::function<void()> wake;
  // Told on the window's thread once a transfer that ended by itself has been wound up, also
  // when it ended while "Do you really want to stop?" was open.
  std::function<void(rxlink::TransferEnd)> transferEnded;
  // The port and "USB Adapter" switch of an earlier run, shown at initialisation, and where
  // Start keeps those it uses. Empty: nothing is remembered.
  std::function<std::optional<ControlValues>()> recallControls;
  std::function<void(const ControlValues&)> rememberControls;
  // Ends a transfer whose receiver stays silent this long; 0 waits as long as it takes, as
  // the dialog does. For unattended front ends.
  int stallTimeoutMs = 0;
};

// The file Start sends, and the one mode it belongs to: the mode whose check passed it, whose
// conversion made it, or Download Data for an uploaded database. Start in any other mode
// sends nothing, so a firmware image never goes out as a logo nor a logo as firmware.
struct CheckedFile {
  rxlink::UpgradeMode mode = rxlink::UpgradeMode::DownloadSoftware;
  std::string path;   // what Start opens; a logo mode opens "logo.bin" in the current folder
  std::string shown;  // filePath while this mode is chosen
};

struct UpgradeDialogState {
  rxlink::UpgradeMode mode = rxlink::UpgradeMode::DownloadSoftware;
  std::vector<std::string> ports;
  int portIndex = 0;
  std::string portText;  // the chosen or typed port
  std::string filePath;  // the file line's text
  std::string statusText;
  std::string baudText = "38400";
  bool usbAdapter = false;
  std::optional<CheckedFile> checkedFile;
  std::string startDirectory;
  std::string picturePath;
  int logoKind = 0;
  ControlEnables enables;
  uint32_t progressMaximum = 0;
  uint32_t progressPosition = 0;
  // How the last transfer ended; nullopt before the first and while one runs.
  std::optional<rxlink::TransferEnd> transferEnd;
};

// Whether Start has something to send in the chosen mode: Upload Data always, the other modes
// only a file checked for that very mode.
bool StartHasFile(const UpgradeDialogState& state);



class UpgradeController {
 public:
  UpgradeController(UpgradeView& view, Prompts& prompts, ControllerServices services = {});
  ~UpgradeController();
  UpgradeController(const UpgradeController&) = delete;
  UpgradeController& operator=(const UpgradeController&) = delete;

  // The dialog's handlers.
  void Initialise();
  void SelectPort(int index);
  void ChangeMode(rxlink::UpgradeMode mode);
  void Open();
  bool Start();            // true when a transfer now runs
  bool Stop();             // false when the user answered No
  // Exit, the Enter key and the close box close the window; while a transfer runs they first
  // ask "Do you really want to stop?", and No keeps the transfer running and the window open.
  // Each returns whether the window closes.
  bool Exit();             // idle: closes at once, without the stop sequence
  bool ConfirmAndClose();  // the Enter key: reads the controls, then closes like Exit
  bool CloseBox();         // the stop sequence (with its question), then closes

  // Worker outputs; reach the window through the bridge when called from the worker.
  void SetStatus(const std::string& text);
  void ApplyProgress(rxlink::ProgressOp op);

  // Runs the worker's updates handed over so far (on the window's thread).
  void ProcessPending() { bridge_.ProcessPending(); }

  const UpgradeDialogState& state() const { return state_; }
  bool running() const { return engine_->running(); }
  int transferState() const { return engine_->transferState(); }

 private:
  void ReadControls();
  void RecallControls();
  void SetEnables(const ControlEnables& enables);
  ControlEnables IdleEnables() const;
  void ShowFile(const std::string& text);
  bool AskToStopRunningTransfer();
  void StopSequence();
  void OpenCheckedFile();
  void OpenPicture();
  void OnUploadSaved(const rxlink::UploadSaveResult& result);
  void OnTransferEnded(unsigned generation, rxlink::TransferEnd end);
  void NoteTransferEnd(rxlink::TransferEnd end);
  bool ShowOwnEndAfterStop();

  UpgradeView& view_;
  Prompts& prompts_;
  ControllerServices services_;
  UiBridge bridge_;
  std::unique_ptr<TransferEngine> engine_;
  UpgradeDialogState state_;
  std::atomic<unsigned> generation_{0};
  bool shuttingDown_ = false;
};

}  // namespace upgrade
