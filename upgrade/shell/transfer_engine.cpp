#include "upgrade/shell/transfer_engine.h"

namespace upgrade {
namespace {

class SessionEngine : public TransferEngine {
 public:
  SessionEngine(Prompts& prompts, SessionCallbacks callbacks) : session_(prompts, std::move(callbacks)) {}
  bool Start(const SessionConfig& config, std::unique_ptr<TransferFile> file) override {
    return session_.Start(config, std::move(file));
  }
  void Stop() override { session_.Stop(false); }
  bool running() const override { return session_.running(); }
  void SetMode(UpgradeMode mode) override { session_.SetMode(mode); }
  int transferState() const override { return session_.transferState(); }
  std::optional<OwnEnd> ownEnd() const override { return session_.ownEnd(); }

 private:
  TransferSession session_;
};

}  // namespace

std::unique_ptr<TransferEngine> MakeSessionEngine(Prompts& prompts, SessionCallbacks callbacks) {
  return std::make_unique<SessionEngine>(prompts, std::move(callbacks));
}

}  // namespace upgrade
