// One database transfer with the receiver while a small modal window shows its status text and
// progress: the receiver link's session runs it on its worker thread, so the editor's window
// stays responsive. Cancel asks the stop question and then runs the stop sequence. A vanished
// device or a receiver that stays silent ends the transfer with the reason.
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "common/prompts.h"
#include "link/database_exchange.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace veltrin {

struct TransferOutcome {
  bool started = false;  // false: the port could not be used (the user has been told why)
  rxlink::TransferEnd end = rxlink::TransferEnd::Stopped;
  std::string reason;              // the last status text: why a transfer that failed ended
  std::vector<uint8_t> received;   // an upload's SDX file bytes
  bool Completed() const { return started && end == rxlink::TransferEnd::Completed; }
};

class TransferProgressDialog : public QDialog {
  Q_OBJECT
 public:
  // Runs an upload (the receiver's list into memory) or a download of sdxFile.
  static TransferOutcome RunUpload(QWidget* parent, Prompts& prompts, const rxlink::ExchangeConfig& config,
                                   const QString& title);
  static TransferOutcome RunDownload(QWidget* parent, Prompts& prompts, const rxlink::ExchangeConfig& config,
                                     const QString& title, std::vector<uint8_t> sdxFile);

  // The window alone, before any transfer: only RunUpload and RunDownload start one.
  TransferProgressDialog(QWidget* parent, Prompts& prompts, const QString& title);
  ~TransferProgressDialog() override;

  void reject() override;  // Cancel, Escape and the close box: the stop question, then the stop sequence

 private:
  TransferOutcome Run(const std::function<rxlink::LinkOpening(rxlink::DatabaseExchange&)>& open);
  void ShowStatus(const QString& text);
  void ApplyProgress(rxlink::ProgressOp op);
  void Ended(rxlink::TransferEnd end);

  Prompts& prompts_;
  QLabel* status_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QPushButton* cancel_ = nullptr;
  TransferOutcome outcome_;
  rxlink::DatabaseExchange exchange_;  // last: stopped before the controls go
};

}  // namespace veltrin
