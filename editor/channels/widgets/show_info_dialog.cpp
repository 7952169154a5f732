/*
 * Builds the modal dialog of check boxes that picks the visible channel list columns, and turns
 * the boxes back into a set of column flags. The constructor creates the boxes and files them in
 * an array indexed by column number; filling them and reading them both walk that array and skip
 * its null entries. RunShowInfoDialog runs the whole exchange and yields flags only when the
 * dialog was accepted.
 */
#include "editor/channels/widgets/show_info_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltrin {

namespace {

struct CheckSpec {
  int column;
  const char* label;
  const char* objectName;
};

// FTA/CAS and PCR PID are the receiver's abbreviations: shown untranslated.
constexpr CheckSpec kLeftColumn[] = {
    {kColumnFtaCas, "FTA/CAS", "ftaCasCheck"},
    {kColumnLock, QT_TRANSLATE_NOOP("veltrin::ShowInfoDialog", "LOCK"), "lockCheck"},
    {kColumnVideoPid, QT_TRANSLATE_NOOP("veltrin::ShowInfoDialog", "Video PID"), "videoPidCheck"},
    {kColumnAudioPid, QT_TRANSLATE_NOOP("veltrin::ShowInfoDialog", "Audio PID"), "audioPidCheck"},
    {kColumnPcrPid, "PCR PID", "pcrPidCheck"},
    {kColumnTxtPid, QT_TRANSLATE_NOOP("veltrin::ShowInfoDialog", "Tele PID"), "telePidCheck"},
};

}  // namespace

ShowInfoDialog::ShowInfoDialog(const ColumnFlags& shown, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Show Channel information"));
  auto* grid = new QGridLayout;
  int line = 0;
  for (const CheckSpec& box : kLeftColumn) {
    auto* check = new QCheckBox(tr(box.label), this);
    check->setObjectName(QString::fromLatin1(box.objectName));
    // Filed under the column number, not the grid line, so Show and Choice can use the same index
    // for box and flag.
    checks_[box.column] = check;
    grid->addWidget(check, line++, 0);
  }
  // The favourite columns are taken as consecutive: group 7 gives the label FAV8, the object name
  // fav8Check and the column kColumnFav1 + 7.
  for (int group = 0; group < 8; ++group) {
    auto* check = new QCheckBox(QStringLiteral("FAV%1").arg(group + 1), this);
    check->setObjectName(QStringLiteral("fav%1Check").arg(group + 1));
    checks_[kColumnFav1 + group] = check;
    grid->addWidget(check, group, 1);
  }

  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(tr("OK"), this);
  ok->setObjectName(QStringLiteral("okButton"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(tr("Cancel"), this);
  cancel->setObjectName(QStringLiteral("cancelButton"));
  auto* byDefault = new QPushButton(tr("Default"), this);
  byDefault->setObjectName(QStringLiteral("defaultButton"));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Only refills the boxes; the dialog stays open and Cancel still discards the result.
  connect(byDefault, &QPushButton::clicked, this, [this] { Show(DefaultColumnChoice()); });
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(byDefault);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  // Must come after the boxes are created, because Show skips columns whose entry is still null.
  Show(shown);
}

void ShowInfoDialog::Show(const ColumnFlags& flags) {
  for (int column = 0; column < kChannelColumnCount; ++column)
    if (checks_[column]) checks_[column]->setChecked(flags[column]);
}

ColumnFlags ShowInfoDialog::Choice() const {
  // Columns without a box are not written by the loop, so they keep the value they start with
  // here.
  ColumnFlags flags = AllColumns();
  for (int column = 0; column < kChannelColumnCount; ++column)
    if (checks_[column]) flags[column] = checks_[column]->isChecked();
  return WithFixedColumns(flags);
}

std::optional<ColumnFlags> RunShowInfoDialog(const ColumnFlags& shown, QWidget* parent) {
  ShowInfoDialog dialog(shown, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Choice();
}

}  // namespace veltrin
