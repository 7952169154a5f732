// The editor's commands for the receiver at the other end of the serial cable: Receive from
// Receiver, Send to Receiver (with a backup of what the receiver held, the comparison, and the
// read-back check), Restore Backup and Compare With. They run the receiver link's transfers and
// talk to the user through the document's prompts and their own dialogs.
#pragma once

#include <QCoreApplication>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/ui_text.h"
#include "editor/document/chanvel_doc.h"
#include "link/database_exchange.h"

class QWidget;

namespace veltrin {

inline constexpr const char* kReadBackMatches =
    UI_TEXT_NOOP("Texts", "The receiver holds exactly the list that was sent.");

// Asked before Receive from Receiver when the open list has unsaved changes (Yes, No, Cancel).
std::string ReplaceByReceivedListQuestion(const std::string& name);

class ReceiverCommands {
  Q_DECLARE_TR_FUNCTIONS(ReceiverCommands)

 public:
  ReceiverCommands(CChanvelDoc& doc, QWidget* window);

  // Each returns whether it went through to its end.
  bool Receive();
  bool Send();
  bool RestoreBackup();
  bool CompareWith();

  // A receiver silent this long ends a transfer (milliseconds).
  void SetStallTimeout(int ms) { stallTimeoutMs_ = ms; }
  // The serial ports offered; the system's by default.
  void SetPortLister(std::function<std::vector<std::string>()> lister) { listPorts_ = std::move(lister); }

 private:
  std::optional<rxlink::ExchangeConfig> AskLink(bool send, bool* backupAndCompare, bool* verify);
  // Reads the receiver's list into file (SDX file bytes); tells the user why when it cannot.
  bool ReadReceiverList(const rxlink::ExchangeConfig& config, const QString& title, std::vector<uint8_t>& file);
  // Closes the open list (with its save question) and opens file untitled.
  bool OpenAsNewList(const std::vector<uint8_t>& file, const std::string& origin);
  // Opens file untitled in place of the open list, saving that first when saveFirst is set (the
  // user was asked already). The open list stays when file is not a database or saving fails.
  bool ReplaceOpenList(bool saveFirst, const std::vector<uint8_t>& file, const std::string& origin);
  void Tell(const std::string& text, PromptIcon icon);
  void Tell(const QString& text, PromptIcon icon) { Tell(text.toStdString(), icon); }

  CChanvelDoc& doc_;
  QWidget* window_;
  int stallTimeoutMs_ = 10000;
  std::function<std::vector<std::string>()> listPorts_;
};

}  // namespace veltrin
