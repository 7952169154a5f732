/*
 * Turns the tool's prompt requests into modal Qt boxes and file dialogs. The message and question
 * methods all go through ShowBox, while the file methods first pass their filter through
 * ConvertFileFilter. Each of these paths holds a NormalPointer while its dialog is open, and a
 * cancelled file dialog comes back as nullopt.
 */
#include "upgrade/shell/widgets/qt_prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

#include "common/qt_prompt_icon.h"
#include "upgrade/shell/dialog_texts.h"

namespace upgrade {
namespace {

QString Caption(const std::string& caption) {
  return caption.empty() ? QString::fromLatin1(text::kProgramName) : QString::fromStdString(caption);
}

// A box shown while the busy cursor is up (a conversion's own messages) gets the normal
// pointer for as long as it is open.
class NormalPointer {
 public:
  // Override cursors form a stack. Whether one was set is recorded here, so the destructor pops
  // exactly the arrow pushed here and leaves the busy cursor beneath it.
  NormalPointer() : active_(QApplication::overrideCursor() != nullptr) {
    if (active_) QApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  ~NormalPointer() {
    if (active_) QApplication::restoreOverrideCursor();
  }
  NormalPointer(const NormalPointer&) = delete;
  NormalPointer& operator=(const NormalPointer&) = delete;

 private:
  bool active_;
};

int ShowBox(QWidget* parent, PromptIcon icon, const std::string& caption, const std::string& text,
            QMessageBox::StandardButtons buttons, const std::string& detail = {}) {
  NormalPointer pointer;
  QMessageBox box(ToMessageBoxIcon(icon), Caption(caption), QString::fromStdString(text), buttons, parent);
  box.setObjectName(QStringLiteral("promptBox"));
  if (!detail.empty()) box.setInformativeText(QString::fromStdString(detail));
  return box.exec();
}

// Splits a list such as "*.Bin;*.*" into patterns, adding lower and upper case variants without
// duplicates: the result is *.Bin, *.bin, *.BIN and *.
QStringList PatternsOf(const QString& patternText) {
  QStringList out;
  for (QString pattern : patternText.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    pattern = pattern.trimmed();
    // In Qt "*.*" matches only names containing a dot; "*" matches every file.
    if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
    for (const QString& variant : {pattern, pattern.toLower(), pattern.toUpper()})
      if (!variant.isEmpty() && !out.contains(variant)) out << variant;
  }
  return out;
}

}  // namespace

// Converts pairs of description and patterns separated by bars into Qt's form: "Firmware
// (*.bin)|*.bin|All|*.*||" becomes "Firmware (*.bin *.BIN);;All (*)". The empty pair left by the
// closing bars is skipped, as is a last part without a partner.
QString ConvertFileFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    if (description.isEmpty()) continue;
    const qsizetype bracket = description.indexOf(QLatin1Char('('));
    // The old bracketed patterns are cut because new ones are appended below. A description that
    // starts with a bracket stays whole, as cutting it would leave nothing.
    if (bracket > 0) description = description.left(bracket).trimmed();
    const QStringList patterns = PatternsOf(parts[i + 1]);
    out << description + QStringLiteral(" (") +
               (patterns.isEmpty() ? QStringLiteral("*") : patterns.join(QLatin1Char(' '))) + QLatin1Char(')');
  }
  return out.join(QLatin1String(";;"));
}

void QtPrompts::message(const std::string& text, const std::string& caption, PromptIcon icon) {
  ShowBox(parent_, icon, caption, text, QMessageBox::Ok);
}

void QtPrompts::messageWithDetail(const std::string& text, const std::string& detail, const std::string& caption,
                                  PromptIcon icon) {
  ShowBox(parent_, icon, caption, text, QMessageBox::Ok, detail);
}

bool QtPrompts::askYesNo(const std::string& text, const std::string& caption, PromptIcon icon) {
  // Closing the box or pressing Escape counts as No, the only button with a rejecting role.
  return ShowBox(parent_, icon, caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<std::string> QtPrompts::askOpenPath(const std::string& title, const std::string& filter) {
  NormalPointer pointer;
  QFileDialog dialog(parent_, QString::fromStdString(title), QString(), ConvertFileFilter(filter));
  dialog.setObjectName(QStringLiteral("fileDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

std::optional<std::string> QtPrompts::askSavePath(const std::string& title, const std::string& filter) {
  NormalPointer pointer;
  const QString path =
      QFileDialog::getSaveFileName(parent_, QString::fromStdString(title), QString(), ConvertFileFilter(filter));
  // An empty path is how getSaveFileName reports a cancelled dialog.
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

}  // namespace upgrade
