#include "editor/document/widgets/qt_prompts.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QStringList>

#include "common/qt_prompt_icon.h"

namespace veltrin {

namespace {

QString Caption(const std::string& caption) {
  return caption.empty() ? QString::fromLatin1(kProgramName) : QString::fromStdString(caption);
}

std::optional<std::string> Chosen(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

// A Yes/No box with no escape button: Escape and the title bar's close button are ignored.
class YesOrNoBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Cancel)) {
      event->accept();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    if (!clickedButton()) {
      event->ignore();
      return;
    }
    QMessageBox::closeEvent(event);
  }
};

}  // namespace

QString ConvertFileFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'), Qt::SkipEmptyParts);
  QStringList out;
  // Pairs of description and pattern; only the description is shown by Qt, and it carries
  // the patterns in its brackets.
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    QString description = parts[i];
    description.replace(QLatin1String("*.*"), QLatin1String("*"));
    out << description;
  }
  return out.join(QLatin1String(";;"));
}

void QtPrompts::message(const std::string& text, const std::string& caption, PromptIcon icon) {
  QMessageBox box(ToMessageBoxIcon(icon), Caption(caption), QString::fromStdString(text), QMessageBox::Ok, parent_);
  box.exec();
}

bool QtPrompts::askYesNo(const std::string& text, const std::string& caption, PromptIcon icon) {
  QMessageBox box(ToMessageBoxIcon(icon), Caption(caption), QString::fromStdString(text),
                  QMessageBox::Yes | QMessageBox::No, parent_);
  return box.exec() == QMessageBox::Yes;
}

bool QtPrompts::askYesOrNoOnly(const std::string& text, const std::string& caption, PromptIcon icon) {
  YesOrNoBox box(ToMessageBoxIcon(icon), Caption(caption), QString::fromStdString(text),
                 QMessageBox::Yes | QMessageBox::No, parent_);
  box.setWindowFlag(Qt::WindowCloseButtonHint, false);
  return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtPrompts::askOpenPath(const std::string& title, const std::string& filter) {
  // Any name may be typed, as New names a file that does not exist yet; Open reports a file
  // it cannot read itself.
  QFileDialog dialog(parent_, QString::fromStdString(title), QString(), ConvertFileFilter(filter));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return Chosen(dialog.selectedFiles().first());
}

std::optional<std::string> QtPrompts::askOpenPathIn(const std::string& title, const std::string& filter,
                                                    const std::string& folder) {
  QFileDialog dialog(parent_, QString::fromStdString(title), QString::fromStdString(folder), ConvertFileFilter(filter));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return Chosen(dialog.selectedFiles().first());
}

std::optional<std::string> QtPrompts::askSavePath(const std::string& title, const std::string& filter) {
  // The document asks before replacing a file, about the name it really writes (which may
  // differ from the typed one by an added extension), so the dialog asks nothing itself.
  return Chosen(QFileDialog::getSaveFileName(parent_, QString::fromStdString(title), QString(),
                                             ConvertFileFilter(filter), nullptr,
                                             QFileDialog::DontConfirmOverwrite));
}

std::optional<std::string> PresetOpenPrompts::askOpenPath(const std::string& title, const std::string& filter) {
  if (!preset_) return inner_.askOpenPath(title, filter);
  std::optional<std::string> path = std::move(preset_);
  preset_.reset();
  return path;
}

}  // namespace veltrin
