/*
 * Runs one transfer behind a modal window and returns its result as a TransferOutcome. Run() opens
 * the link, starts the exchange and then enters the dialog's event loop. The exchange's callbacks
 * do not touch the controls themselves: each posts a queued call to the window's thread, where the
 * status text, the bar and the end of the transfer are handled. The window closes through Ended()
 * or through a confirmed reject(), and both stop the exchange and record in outcome_ how it ended.
 */
#include "editor/receiver/widgets/transfer_progress_dialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

#include "common/qt/ui_language.h"
#include "editor/receiver/receiver_texts.h"

namespace veltrin {

TransferProgressDialog::TransferProgressDialog(QWidget* parent, Prompts& prompts, const QString& title)
    : QDialog(parent),
      prompts_(prompts),
      exchange_({.status = [this](rxlink::TransferStatus status) {
                   // The text is captured by value and the call is queued, so the label is set on
                   // the window's thread. With this as the context object, Qt drops calls still
                   // waiting when the dialog is destroyed.
                   QMetaObject::invokeMethod(
                       this, [this, t = common::UiText(TransferStatusText(status))] { ShowStatus(t); },
                       Qt::QueuedConnection);
                 },
                 .progress = [this](rxlink::ProgressOp op) {
                   QMetaObject::invokeMethod(this, [this, op] { ApplyProgress(op); }, Qt::QueuedConnection);
                 },
                 .ended = [this](rxlink::TransferEnd end) {
                   QMetaObject::invokeMethod(this, [this, end] { Ended(end); }, Qt::QueuedConnection);
                 }}) {
  setObjectName(QStringLiteral("transferProgress"));
  setWindowTitle(title);
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  status_ = new QLabel(tr("Opening the serial port ..."), this);
  status_->setObjectName(QStringLiteral("statusText"));
  status_->setMinimumWidth(320);
  layout->addWidget(status_);
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("progressBar"));
  // A range of 0 to 0 would make the bar show a busy animation; 0 to 1 shows it empty until the
  // first range arrives.
  progress_->setRange(0, 1);
  progress_->setValue(0);
  layout->addWidget(progress_);
  cancel_ = new QPushButton(tr("Cancel"), this);
  cancel_->setObjectName(QStringLiteral("cancelButton"));
  // Keeps Enter from pressing Cancel, which Qt would otherwise treat as an automatic default
  // button in a dialog.
  cancel_->setAutoDefault(false);
  connect(cancel_, &QPushButton::clicked, this, &TransferProgressDialog::reject);
  layout->addWidget(cancel_, 0, Qt::AlignRight);
}

// Stops the exchange while the controls and outcome_ still exist, whichever way the dialog is
// left.
TransferProgressDialog::~TransferProgressDialog() { exchange_.Stop(); }

TransferOutcome TransferProgressDialog::RunUpload(QWidget* parent, Prompts& prompts,
                                                  const rxlink::ExchangeConfig& config, const QString& title) {
  TransferProgressDialog dialog(parent, prompts, title);
  return dialog.Run([&](rxlink::DatabaseExchange& exchange) { return exchange.OpenUpload(config); });
}

TransferOutcome TransferProgressDialog::RunDownload(QWidget* parent, Prompts& prompts,
                                                    const rxlink::ExchangeConfig& config, const QString& title,
                                                    std::vector<uint8_t> sdxFile) {
  TransferProgressDialog dialog(parent, prompts, title);
  // The file is moved out of the parameter, so the function passed here may run only once; Run()
  // calls it exactly once.
  return dialog.Run(
      [&](rxlink::DatabaseExchange& exchange) { return exchange.OpenDownload(config, std::move(sdxFile)); });
}

TransferOutcome TransferProgressDialog::Run(const std::function<rxlink::LinkOpening(rxlink::DatabaseExchange&)>& open) {
  const rxlink::LinkOpening opening = open(exchange_);
  TellLinkOpening(prompts_, opening);
  outcome_.started = opening.opened && exchange_.Run();
  // The window has not been shown yet at this point, so a link that fails to open leaves no empty
  // dialog behind.
  if (!outcome_.started) return outcome_;
  // The transfer may already be over here. Its end is still waiting in the event queue, so Ended()
  // runs inside this loop and can close it.
  exec();
  return outcome_;
}

void TransferProgressDialog::ShowStatus(const QString& text) {
  status_->setText(text);
  // Every status text overwrites the one before, so the last one shown becomes the reason in the
  // outcome.
  outcome_.reason = text.toStdString();
}

void TransferProgressDialog::ApplyProgress(rxlink::ProgressOp op) {
  // The bar counts in int: a value of 3000000000 becomes 2147483647 instead of turning negative.
  const auto clamp = [](uint32_t v) { return v > static_cast<uint32_t>(INT_MAX) ? INT_MAX : static_cast<int>(v); };
  switch (op.kind) {
    case rxlink::ProgressOp::Kind::Range32:
    case rxlink::ProgressOp::Kind::Range16:
      progress_->setRange(0, std::max(1, clamp(op.value)));
      break;
    case rxlink::ProgressOp::Kind::Position:
      // QProgressBar ignores a value outside its range, so position 120 in a range of 100 is cut
      // to 100 and shows a full bar.
      progress_->setValue(std::min(clamp(op.value), progress_->maximum()));
      break;
  }
}

void TransferProgressDialog::Ended(rxlink::TransferEnd end) {
  exchange_.Stop();  // winds up the session on this thread
  outcome_.end = end;
  // Bytes are taken over only from a completed transfer; after any other end, received stays
  // empty.
  if (end == rxlink::TransferEnd::Completed) outcome_.received = exchange_.TakeUploaded();
  QDialog::accept();
}

void TransferProgressDialog::reject() {
  if (!exchange_.running()) return;  // ending by itself: Ended() closes the window
  if (!AskToStopTransfer(prompts_)) return;  // the user lets it go on
  exchange_.Stop();
  outcome_.end = rxlink::TransferEnd::Stopped;
  QDialog::reject();
}

}  // namespace veltrin
