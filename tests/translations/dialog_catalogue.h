// Every dialog of the two window programs, made ready to show with sample contents, so that
// the translation tests can open each one in every language. Each area lists its own dialogs.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace translation_test {

struct DialogCase {
  std::string name;                                // for the failure message
  std::function<std::unique_ptr<QWidget>()> make;  // the dialog, built but not shown
};

std::vector<DialogCase> ChannelAndDocumentDialogs();   // editor/channels, editor/document
std::vector<DialogCase> SatelliteAndExchangeDialogs(); // editor/satellites, editor/exchange
std::vector<DialogCase> ReceiverAndUpgradeDialogs();   // editor/receiver, upgrade/, common/qt
std::vector<DialogCase> ShellDialogs();                // editor/shell

}  // namespace translation_test
