/*
 * Answers the Prompts questions with modal Qt boxes and file dialogs, and each call blocks until
 * the user has answered. Most boxes pass through ShowBox, which supplies the caption, the
 * translation and the pointer; askYesNoOther builds its own box because it has to recognise the
 * button it adds. File questions first turn the programs' filter text into Qt's form with
 * ConvertFileFilter. Cancelled file questions come back as nullopt.
 */
#include "common/qt/qt_prompts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <type_traits>

#include "common/qt/ui_language.h"
#include "common/ui_text.h"

namespace common {
namespace {

QMessageBox::Icon ToMessageBoxIcon(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::None:
      return QMessageBox::NoIcon;
    case PromptIcon::Information:
      return QMessageBox::Information;
    case PromptIcon::Exclamation:
      return QMessageBox::Warning;
    case PromptIcon::Stop:
      return QMessageBox::Critical;
    case PromptIcon::Question:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// A box shown while the busy cursor is up (a conversion's own messages) gets the normal
// pointer for as long as it is open.
class NormalPointer {
 public:
  // Remembers whether a cursor was pushed, so that the destructor pops exactly what was pushed
  // here. Without a busy cursor nothing is changed.
  NormalPointer() : active_(QApplication::overrideCursor() != nullptr) {
    if (active_) QApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  ~NormalPointer() {
    // Override cursors form a stack, so this brings the busy cursor back.
    if (active_) QApplication::restoreOverrideCursor();
  }
  // A copy would pop the cursor a second time.
  NormalPointer(const NormalPointer&) = delete;
  NormalPointer& operator=(const NormalPointer&) = delete;

 private:
  bool active_;
};

// A Yes/No box with no escape button: Escape and the title bar's close button are ignored.
class YesOrNoBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Cancel)) {
      // Accepting the key keeps it from travelling on to the parent widget.
      event->accept();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    // No button has been clicked until the user answers, so a close request before that is
    // dropped.
    if (!clickedButton()) {
      event->ignore();
      return;
    }
    QMessageBox::closeEvent(event);
  }
};

// Splits the patterns at ';' and, for bothCases, adds the lower and upper case forms, since file
// names on Linux are case-sensitive. "*.Sdx" gives "*.Sdx", "*.sdx" and "*.SDX"; "*.sdx" gives two
// patterns, because duplicates are dropped.
QStringList PatternsOf(const QString& patternText, bool bothCases) {
  QStringList out;
  for (QString pattern : patternText.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    pattern = pattern.trimmed();
    // In Qt "*.*" would match only names with a dot, so it becomes "*".
    if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
    const QStringList variants =
        bothCases ? QStringList{pattern, pattern.toLower(), pattern.toUpper()} : QStringList{pattern};
    for (const QString& variant : variants)
      if (!variant.isEmpty() && !out.contains(variant)) out << variant;
  }
  return out;
}

std::optional<std::string> Chosen(const QString& path) {
  // An empty path is how Qt's file dialog function reports Cancel.
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

}  // namespace

// The file type names of the programs' filters, for the translation tools.
[[maybe_unused]] constexpr const char* kFileTypeNames[] = {
    UI_TEXT_NOOP("Texts", "SDX Files"),         UI_TEXT_NOOP("Texts", "Bin Files"),
    UI_TEXT_NOOP("Texts", "Channel Lists"),     UI_TEXT_NOOP("Texts", "VDR channels.conf"),
    UI_TEXT_NOOP("Texts", "CSV Files"),         UI_TEXT_NOOP("Texts", "HTM Files"),
    UI_TEXT_NOOP("Texts", "VDR Channel Lists"), UI_TEXT_NOOP("Texts", "JPG Files"),
    UI_TEXT_NOOP("Texts", "All Files"),
};

void DressPromptBox(QMessageBox& box, const std::string& detail) {
  box.setObjectName(QStringLiteral("promptBox"));
  if (!detail.empty()) box.setInformativeText(UiText(detail));
}

// The box is returned unshown and without a parent, and the caller owns it. An empty caption stays
// empty here, as there is no style to take a name from.
std::unique_ptr<QMessageBox> MakePromptBox(const std::string& text, const std::string& detail,
                                           const std::string& caption, PromptIcon icon,
                                           QMessageBox::StandardButtons buttons) {
  auto box = std::make_unique<QMessageBox>(ToMessageBoxIcon(icon), UiText(caption), UiText(text), buttons);
  DressPromptBox(*box, detail);
  return box;
}

// The parts between the bars are read in pairs of description and patterns. "SDX Files
// (*.sdx)|*.sdx|All Files (*.*)|*.*||" becomes "SDX Files (*.sdx);;All Files (*)"; with bothCases
// the first entry is "SDX Files (*.sdx *.SDX)".
QString ConvertFileFilter(const std::string& filter, bool bothCases) {
  const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    // The closing "||" leaves empty parts at the end, which are skipped here.
    if (description.isEmpty()) continue;
    const qsizetype bracket = description.indexOf(QLatin1Char('('));
    // The bracket is cut off before translation, so that the bare name is looked up, as listed in
    // kFileTypeNames. The patterns are put back in brackets below.
    if (bracket > 0) description = description.left(bracket).trimmed();
    description = UiText(description.toStdString());
    const QStringList patterns = PatternsOf(parts[i + 1], bothCases);
    out << description + QStringLiteral(" (") +
               (patterns.isEmpty() ? QStringLiteral("*") : patterns.join(QLatin1Char(' '))) + QLatin1Char(')');
  }
  return out.join(QLatin1String(";;"));
}

namespace {

template <typename Box = QMessageBox>
int ShowBox(const PromptStyle& style, QWidget* parent, PromptIcon icon, const std::string& caption,
            const std::string& text, QMessageBox::StandardButtons buttons, const std::string& detail = {}) {
  // Declared before the box, so it is destroyed after it and the busy cursor returns only once the
  // box is gone.
  NormalPointer pointer;
  Box box(ToMessageBoxIcon(icon), caption.empty() ? UiText(style.caption) : UiText(caption), UiText(text), buttons,
          parent);
  DressPromptBox(box, detail);
  // This asks for a title bar without a close button; YesOrNoBox still ignores a close request
  // that arrives some other way.
  if constexpr (std::is_same_v<Box, YesOrNoBox>) box.setWindowFlag(Qt::WindowCloseButtonHint, false);
  return box.exec();
}

}  // namespace

void QtPrompts::message(const std::string& text, const std::string& caption, PromptIcon icon) {
  ShowBox(style_, parent_, icon, caption, text, QMessageBox::Ok);
}

void QtPrompts::messageWithDetail(const std::string& text, const std::string& detail, const std::string& caption,
                                  PromptIcon icon) {
  ShowBox(style_, parent_, icon, caption, text, QMessageBox::Ok, detail);
}

bool QtPrompts::askYesNo(const std::string& text, const std::string& caption, PromptIcon icon) {
  // With only Yes and No in the box, Qt takes No as the escape button, so Escape and closing give
  // false.
  return ShowBox(style_, parent_, icon, caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool QtPrompts::askYesOrNoOnly(const std::string& text, const std::string& caption, PromptIcon icon) {
  return ShowBox<YesOrNoBox>(style_, parent_, icon, caption, text, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

std::optional<bool> QtPrompts::askYesNoCancel(const std::string& text, const std::string& caption, PromptIcon icon) {
  switch (ShowBox(style_, parent_, icon, caption, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
      return true;
    case QMessageBox::No:
      return false;
    // Cancel arrives here, as do Escape and the close button, for which Qt uses the Cancel button.
    default:
      return std::nullopt;
  }
}

PromptAnswer QtPrompts::askYesNoOther(const std::string& text, const std::string& other, const std::string& caption,
                                      PromptIcon icon) {
  NormalPointer pointer;
  QMessageBox box(ToMessageBoxIcon(icon), caption.empty() ? UiText(style_.caption) : UiText(caption), UiText(text),
                  QMessageBox::Yes | QMessageBox::No, parent_);
  box.setObjectName(QStringLiteral("promptBox"));
  // An added button has no StandardButton value, so the answer is read by comparing clickedButton
  // with this pointer, not from the result of exec.
  QPushButton* otherButton = box.addButton(UiText(other), QMessageBox::ActionRole);
  otherButton->setObjectName(QStringLiteral("otherButton"));
  // Set explicitly so that the extra button cannot alter what Escape means. With No as the default
  // button too, a stray Enter also picks No.
  box.setEscapeButton(QMessageBox::No);
  box.setDefaultButton(QMessageBox::No);
  box.exec();
  if (box.clickedButton() == otherButton) return PromptAnswer::Other;
  return box.clickedButton() == box.button(QMessageBox::Yes) ? PromptAnswer::Yes : PromptAnswer::No;
}

std::optional<std::string> QtPrompts::AskOpen(const std::string& title, const std::string& filter,
                                              const std::string& folder, bool existingOnly) {
  NormalPointer pointer;
  QFileDialog dialog(parent_, UiText(title), QString::fromStdString(folder),
                     ConvertFileFilter(filter, style_.filtersInBothCases));
  dialog.setObjectName(QStringLiteral("fileDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // AnyFile lets a name be typed for a file that does not exist yet (the editor's New).
  dialog.setFileMode(existingOnly ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return Chosen(dialog.selectedFiles().first());
}

std::optional<std::string> QtPrompts::askOpenPath(const std::string& title, const std::string& filter) {
  return AskOpen(title, filter, {}, style_.openExistingOnly);
}

// A question with a starting folder takes only existing files, whatever style_.openExistingOnly
// says.
std::optional<std::string> QtPrompts::askOpenPathIn(const std::string& title, const std::string& filter,
                                                    const std::string& folder) {
  return AskOpen(title, filter, folder, true);
}

// Without saveAsksBeforeReplacing the path of an existing file is returned with no question from
// the dialog.
std::optional<std::string> QtPrompts::askSavePath(const std::string& title, const std::string& filter) {
  NormalPointer pointer;
  return Chosen(QFileDialog::getSaveFileName(
      parent_, UiText(title), QString(), ConvertFileFilter(filter, style_.filtersInBothCases), nullptr,
      style_.saveAsksBeforeReplacing ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite));
}

}  // namespace common
