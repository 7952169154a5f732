// What the upgrade controller needs from its window. The Qt dialog implements it; tests and
// command-line front ends implement it without a display.
#pragma once

#include <string>
#include <vector>

#include "link/transfer_sink.h"

namespace upgrade {

// Which controls accept input.
struct ControlEnables {
  bool portList = true;
  bool modeList = true;
  bool open = true;
  bool start = true;
  bool stop = true;
  bool operator==(const ControlEnables&) const = default;
};

// The values SetStatus pushes to the controls.
struct DialogValues {
  std::string statusText;
  std::string filePath;
  std::string baudText;
  bool usbAdapter = false;
};

// The values read back from the controls before Open, Start and Enter.
struct ControlValues {
  std::string portText;  // the chosen or typed port
  bool usbAdapter = false;
};

class UpgradeView {
 public:
  virtual ~UpgradeView() = default;

  virtual void FillPortList(const std::vector<std::string>& ports) = 0;
  // Shows portText as the chosen port: a listed one is selected, another is put in the box.
  virtual void ShowPort(const std::string& portText) { (void)portText; }
  virtual void SelectMode(int index) = 0;
  virtual ControlValues ReadControls() = 0;
  virtual void PushValues(const DialogValues& values) = 0;
  virtual void SetFileLine(const std::string& text) = 0;
  virtual void SetEnables(const ControlEnables& enables) = 0;
  virtual void ApplyProgress(rxlink::ProgressOp op) = 0;
  virtual void SetBusy(bool busy) = 0;
  // The small untitled window shown while a file is checked or a picture converted.
  virtual void ShowCheckingWindow(const std::string& text) = 0;
  virtual void CloseCheckingWindow() = 0;
  virtual void Repaint() {}
  virtual void CloseWindow() = 0;
};

}  // namespace upgrade
