// The transfer machinery as the controller sees it, so that the dialog's rules can be tested
// without a serial port. The real engine is a TransferSession.
#pragma once

#include <functional>
#include <memory>

#include "link/transfer_session.h"

namespace upgrade {

class TransferEngine {
 public:
  virtual ~TransferEngine() = default;
  // Opens the port; keeps file until the next Stop, also on failure (TransferSession::Open).
  virtual rxlink::LinkOpening Open(const rxlink::SessionConfig& config, std::unique_ptr<rxlink::TransferFile> file) = 0;
  // Starts the worker on the opened port; false when it could not be started.
  virtual bool Run() = 0;
  // The stop sequence without any question; the caller has asked already.
  virtual void Stop() = 0;
  virtual bool running() const = 0;
  virtual void SetMode(rxlink::UpgradeMode mode) = 0;
  virtual int transferState() const = 0;
  // How the last transfer ended by itself (see TransferSession::ownEnd).
  virtual std::optional<rxlink::OwnEnd> ownEnd() const = 0;
};

using TransferEngineFactory = std::function<std::unique_ptr<TransferEngine>(rxlink::SessionCallbacks)>;

// A TransferSession behind the engine interface.
std::unique_ptr<TransferEngine> MakeSessionEngine(rxlink::SessionCallbacks callbacks);

}  // namespace upgrade
