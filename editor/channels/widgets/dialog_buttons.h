// Pieces shared by the channel dialogs.
#pragma once

#include <QString>

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace veltrin {

// "OK" (default button, named "okButton") and "Cancel" ("cancelButton") wired to accept()
// and reject(), side by side in a row that the caller places.
QHBoxLayout* MakeOkCancelRow(QDialog& dialog, QPushButton** ok = nullptr, QPushButton** cancel = nullptr);

}  // namespace veltrin
