// The transfer machinery as the controller sees it, so that the dialog's rules can be tested
// without a serial port. The real engine is a TransferSession.
#pragma once

#include <functional>
#include <memory>

#include "common/prompts.h"
#include "upgrade/serial/transfer_session.h"

namespace upgrade {

class TransferEngine {
 public:
  virtual ~TransferEngine() = default;
  // Opens the port and starts the worker; keeps file until the next Stop, also on failure.
  virtual bool Start(const SessionConfig& config, std::unique_ptr<TransferFile> file) = 0;
  // The stop sequence without any question; the caller has asked already.
  virtual void Stop() = 0;
  virtual bool running() const = 0;
  virtual void SetMode(UpgradeMode mode) = 0;
  virtual int transferState() const = 0;
  // How the last transfer ended by itself (see TransferSession::ownEnd).
  virtual std::optional<OwnEnd> ownEnd() const = 0;
};

using TransferEngineFactory = std::function<std::unique_ptr<TransferEngine>(Prompts&, SessionCallbacks)>;

// A TransferSession behind the engine interface.
std::unique_ptr<TransferEngine> MakeSessionEngine(Prompts& prompts, SessionCallbacks callbacks);

}  // namespace upgrade
