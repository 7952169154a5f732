// Stand-ins for the controller's window and transfer engine: they record what the controller
// does to them, in one log shared with the prompts.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/fake_prompts.h"
#include "upgrade/shell/transfer_engine.h"
#include "upgrade/shell/upgrade_view.h"

namespace upgrade_test {

using upgrade::ControlEnables;
using rxlink::ProgressOp;

// A view without widgets. A test fills `controls` to play the user's input and reads the other
// fields to see what the controller did. Status texts, file lines, busy changes and the checking
// window also go to the log, where their order relative to the prompts can be checked.
class FakeView : public upgrade::UpgradeView {
 public:
  explicit FakeView(std::vector<std::string>& log) : log_(log) {}

  std::vector<std::string> ports;
  // Stays -1 until the controller selects a mode, which tells "none selected" from mode 0.
  int modeIndex = -1;
  upgrade::ControlValues controls;
  upgrade::DialogValues shown;
  std::string fileLine;
  ControlEnables enables{false, false, false, false, false};
  std::vector<ProgressOp> progress;
  // A count, not a flag: each SetBusy(true) adds one and each SetBusy(false) takes one away, so a
  // test that ends with 0 had matching pairs.
  int busy = 0;
  bool checkingShown = false;
  bool closed = false;

  void FillPortList(const std::vector<std::string>& list) override { ports = list; }
  void SelectMode(int index) override { modeIndex = index; }
  upgrade::ControlValues ReadControls() override { return controls; }
  void PushValues(const upgrade::DialogValues& values) override {
    shown = values;
    // The file line is part of the pushed values, so a push replaces a text set earlier through
    // SetFileLine; `fileLine` holds whichever came last.
    fileLine = values.filePath;
    log_.push_back("status:" + values.statusText);
  }
  void SetFileLine(const std::string& text) override {
    fileLine = text;
    log_.push_back("file:" + text);
  }
  void SetEnables(const ControlEnables& e) override { enables = e; }
  void ApplyProgress(ProgressOp op) override { progress.push_back(op); }
  void SetBusy(bool on) override {
    busy += on ? 1 : -1;
    log_.push_back(on ? "busy" : "unbusy");
  }
  void ShowCheckingWindow(const std::string& text) override {
    checkingShown = true;
    log_.push_back("checking:" + text);
  }
  void CloseCheckingWindow() override {
    checkingShown = false;
    log_.push_back("checking closed");
  }
  void CloseWindow() override { closed = true; }

 private:
  // Only a reference: the log belongs to the test and must outlive the view.
  std::vector<std::string>& log_;
};

// FakePrompts that also writes each prompt into the shared log.
class LoggingPrompts : public FakePrompts {
 public:
  explicit LoggingPrompts(std::vector<std::string>& log) : log_(log) {}
  // Written to the log first, then passed to FakePrompts, whose own recording and answers stay in
  // force.
  void message(const std::string& text, const std::string& caption, PromptIcon icon) override {
    log_.push_back("message:" + text);
    FakePrompts::message(text, caption, icon);
  }
  void messageWithDetail(const std::string& text, const std::string& detail, const std::string& caption,
                         PromptIcon icon) override {
    log_.push_back("message:" + text);
    FakePrompts::messageWithDetail(text, detail, caption, icon);
  }
  bool askYesNo(const std::string& text, const std::string& caption, PromptIcon icon) override {
    log_.push_back("ask:" + text);
    return FakePrompts::askYesNo(text, caption, icon);
  }

 private:
  std::vector<std::string>& log_;
};

// Records each opening and behaves like a session that opened its port (or not).
class FakeEngine : public upgrade::TransferEngine {
 public:
  // Held through a shared pointer by test and engine alike, so a test can still read it after the
  // controller has destroyed the engine, and can set `portOpens` or `ownEnd` beforehand.
  struct Shared {
    rxlink::SessionCallbacks callbacks;
    std::vector<rxlink::SessionConfig> starts;
    std::vector<uint64_t> startFileLengths;  // 0 without a file
    bool portOpens = true;
    bool running = false;
    int stops = 0;
    rxlink::UpgradeMode mode = rxlink::UpgradeMode::DownloadSoftware;
    bool fileHeld = false;
    // Set by a test whose transfer ends by itself while the question is open.
    std::optional<rxlink::OwnEnd> ownEnd;
  };

  FakeEngine(std::shared_ptr<Shared> shared, rxlink::SessionCallbacks callbacks) : s_(std::move(shared)) {
    // Kept where the test can reach them, so it can call them as a running session would. A second
    // engine on the same Shared replaces them.
    s_->callbacks = std::move(callbacks);
  }
  // Like a session, the engine ends a running transfer when it goes.
  ~FakeEngine() override { s_->running = false; }
  rxlink::LinkOpening Open(const rxlink::SessionConfig& config, std::unique_ptr<rxlink::TransferFile> file) override {
    s_->starts.push_back(config);
    // The file is owned by this call and goes when it returns, so its length is taken now;
    // `fileHeld` only notes that one was handed over.
    s_->startFileLengths.push_back(file ? file->Length() : 0);
    s_->fileHeld = file != nullptr;
    rxlink::LinkOpening opening;
    // With `portOpens` false the opening is reported as failed, but the attempt is still recorded
    // in `starts`.
    opening.opened = s_->portOpens;
    return opening;
  }
  bool Run() override {
    s_->running = true;
    return true;
  }
  void Stop() override {
    ++s_->stops;
    s_->running = false;
    s_->fileHeld = false;
    // Called from within Stop(), after the fields are set, so a callback that asks running()
    // already gets false.
    if (s_->callbacks.progress) s_->callbacks.progress(ProgressOp::Position(0));
  }
  bool running() const override { return s_->running; }
  void SetMode(rxlink::UpgradeMode mode) override { s_->mode = mode; }
  int transferState() const override { return 0; }
  std::optional<rxlink::OwnEnd> ownEnd() const override { return s_->ownEnd; }

 private:
  std::shared_ptr<Shared> s_;
};

}  // namespace upgrade_test
