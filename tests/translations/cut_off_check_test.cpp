/*
 * Tests CutOffTexts on live dialogs, one holding widgets too narrow for their text and one resized
 * around the size limits. Each check follows show() or a resize and a round of event processing,
 * so that the layout has settled.
 */
#include "tests/translations/cut_off_check.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "tests/support/editor_window_test.h"

namespace {

using translation_test::CutOffTexts;

QString Long() { return QStringLiteral("Eine deutlich längere Übersetzung des Textes"); }

// Each widget squeezed below its text is found, by its name; a laid-out dialog has no fault.
TEST(CutOffCheck, FindsEveryKindOfTextShownOnlyInPart) {
  // Qt needs its application object before the first widget, so this call comes ahead of the
  // dialog.
  editortest::App();
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  auto* label = new QLabel(Long());
  label->setObjectName(QStringLiteral("narrowLabel"));
  label->setFixedWidth(60);
  auto* button = new QPushButton(Long());
  button->setObjectName(QStringLiteral("narrowButton"));
  button->setFixedWidth(60);
  auto* check = new QCheckBox(Long());
  check->setObjectName(QStringLiteral("narrowCheck"));
  check->setFixedWidth(60);
  auto* combo = new QComboBox;
  combo->setObjectName(QStringLiteral("narrowCombo"));
  // The long entry is not the current one, so finding it proves that unselected entries are
  // measured as well.
  combo->addItems({QStringLiteral("On"), Long()});
  combo->setFixedWidth(60);
  QStandardItemModel model(1, 1);
  model.setHorizontalHeaderLabels({Long()});
  auto* table = new QTableView;
  table->setObjectName(QStringLiteral("narrowTable"));
  table->setModel(&model);
  table->setColumnWidth(0, 40);
  for (QWidget* widget : std::initializer_list<QWidget*>{label, button, check, combo, table}) layout->addWidget(widget);
  dialog.show();
  QApplication::processEvents();
  const QString faults = CutOffTexts(dialog).join(QLatin1Char('\n'));
  for (const char* name : {"narrowLabel", "narrowButton", "narrowCheck", "narrowCombo"})
    EXPECT_TRUE(faults.contains(QLatin1String(name))) << name << " not found in:\n" << faults.toStdString();
  // The narrow column is reported by the table's header, a widget the test gives no name, so its
  // class is looked for instead.
  EXPECT_TRUE(faults.contains(QStringLiteral("QHeaderView"))) << faults.toStdString();

  // setFixedWidth set both the minimum and the maximum, so both must be released before the layout
  // can widen the widgets again.
  for (QWidget* widget : std::initializer_list<QWidget*>{label, button, check, combo}) {
    widget->setMinimumWidth(0);
    widget->setMaximumWidth(QWIDGETSIZE_MAX);
  }
  table->resizeColumnsToContents();
  dialog.adjustSize();
  QApplication::processEvents();
  EXPECT_TRUE(CutOffTexts(dialog).isEmpty()) << CutOffTexts(dialog).join(QLatin1Char('\n')).toStdString();
}

// The dialog is empty, so its size is the only possible fault: 1300 x 500 is too wide, 900 x 820
// too high, and 1280 x 800 is exactly at the limit.
TEST(CutOffCheck, FindsAWindowLargerThanTheSmallScreen) {
  editortest::App();
  QDialog dialog;
  dialog.resize(1300, 500);
  dialog.show();
  QApplication::processEvents();
  EXPECT_EQ(CutOffTexts(dialog).size(), 1);
  dialog.resize(900, 820);
  QApplication::processEvents();
  EXPECT_EQ(CutOffTexts(dialog).size(), 1);
  dialog.resize(1280, 800);
  QApplication::processEvents();
  EXPECT_TRUE(CutOffTexts(dialog).isEmpty()) << CutOffTexts(dialog).join(QLatin1Char('\n')).toStdString();
}

}  // namespace
