/*
 * Puts a TransferSession behind the TransferEngine interface by plain forwarding; the engine keeps
 * no state besides the session.
 */
#include "upgrade/shell/transfer_engine.h"

namespace upgrade {
namespace {

class SessionEngine : public TransferEngine {
 public:
  explicit SessionEngine(rxlink::SessionCallbacks callbacks) : session_(std::move(callbacks)) {}
  rxlink::LinkOpening Open(const rxlink::SessionConfig& config, std::unique_ptr<rxlink::TransferFile> file) override {
    return session_.Open(config, std::move(file));
  }
  bool Run() override { return session_.Run(); }
  void Stop() override { session_.Stop(); }
  bool running() const override { return session_.running(); }
  void SetMode(rxlink::UpgradeMode mode) override { session_.SetMode(mode); }
  int transferState() const override { return session_.transferState(); }
  std::optional<rxlink::OwnEnd> ownEnd() const override { return session_.ownEnd(); }

 private:
  // Held by value, so the session is destroyed together with its engine.
  rxlink::TransferSession session_;
};

}  // namespace

// Matches the TransferEngineFactory signature, which lets the controller use it directly as the
// default makeEngine.
std::unique_ptr<TransferEngine> MakeSessionEngine(rxlink::SessionCallbacks callbacks) {
  return std::make_unique<SessionEngine>(std::move(callbacks));
}

}  // namespace upgrade
