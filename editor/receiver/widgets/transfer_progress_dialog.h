// One database transfer with the receiver while a small modal window shows its status text and
// progress: the upgrade tool's serial session runs it on its worker thread, so the editor's
// window stays responsive. Cancel runs the stop sequence with its question. A vanished device
// or a receiver that stays silent ends the transfer with the reason.
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "common/prompts.h"
#include "upgrade/serial/database_exchange.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace veltrin {

struct TransferOutcome {
  bool started = false;  // false: the port could not be used (the user has been told why)
  upgrade::TransferEnd end = upgrade::TransferEnd::Stopped;
  std::string reason;              // the last status text: why a transfer that failed ended
  std::vector<uint8_t> received;   // an upload's SDX file bytes
  bool Completed() const { return started && end == upgrade::TransferEnd::Completed; }
};

class TransferProgressDialog : public QDialog {
  Q_OBJECT
 public:
  // Runs an upload (the receiver's list into memory) or a download of sdxFile.
  static TransferOutcome RunUpload(QWidget* parent, Prompts& prompts, const upgrade::ExchangeConfig& config,
                                   const QString& title);
  static TransferOutcome RunDownload(QWidget* parent, Prompts& prompts, const upgrade::ExchangeConfig& config,
                                     const QString& title, std::vector<uint8_t> sdxFile);

  ~TransferProgressDialog() override;

  void reject() override;  // Cancel, Escape and the close box: the stop sequence with its question

 private:
  TransferProgressDialog(QWidget* parent, Prompts& prompts, const QString& title);
  TransferOutcome Run(const std::function<bool(upgrade::DatabaseExchange&)>& start);
  void ShowStatus(const QString& text);
  void ApplyProgress(upgrade::ProgressOp op);
  void Ended(upgrade::TransferEnd end);

  QLabel* status_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QPushButton* cancel_ = nullptr;
  TransferOutcome outcome_;
  upgrade::DatabaseExchange exchange_;  // last: stopped before the controls go
};

}  // namespace veltrin
