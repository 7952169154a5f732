// File > "Export...": disabled without a database; its dialog chooses the tables and the format,
// and the file written holds exactly the channels chosen.
#include <QComboBox>
#include <QFile>
#include <QPushButton>

#include "tests/support/editor_window_test.h"

namespace editortest {
namespace {

// Runs the Export command through its dialog and checks the file by its number of lines. The
// dialog is modal, so each round queues the path answer and this handler before it triggers the
// action, which would otherwise wait in a dialog that nothing closes.
void ChooseExport(int tables, int format) {
  WhenModal<QDialog>([=](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "Export");
    d->findChild<QComboBox*>("tablesBox")->setCurrentIndex(tables);
    d->findChild<QComboBox*>("formatBox")->setCurrentIndex(format);
    QTest::mouseClick(d->findChild<QPushButton*>("okButton"), Qt::LeftButton);
  });
}

// Counts newline characters, so a last line without one is not counted; a file that cannot be
// opened fails the test here and gives 0.
int LineCount(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return static_cast<int>(file.readAll().count('\n'));
}

TEST_F(WindowTest, ExportWritesTheChosenTablesInTheChosenFormat) {
  frame->UpdateCommandStates();
  EXPECT_FALSE(frame->Action(MainAction::Export)->isEnabled());
  OpenDemo();
  frame->UpdateCommandStates();
  ASSERT_TRUE(frame->Action(MainAction::Export)->isEnabled());
  const chdb::ChannelDatabase& db = doc->db();

  const QString radio = dir.filePath("radio");  // ".conf" is added
  fake.pathAnswers = {radio.toStdString()};
  ChooseExport(1, 1);
  frame->Action(MainAction::Export)->trigger();
  EXPECT_EQ(fake.seen.back().caption, "VDR Channel Lists (*.conf)|*.conf|All Files (*.*)|*.*||");
  // Format 1 writes one line per channel and nothing else, so the radio count must match exactly.
  EXPECT_EQ(LineCount(radio + ".conf"), db.radioCount);

  const QString all = dir.filePath("all.csv");
  fake.pathAnswers = {all.toStdString()};
  ChooseExport(2, 0);
  frame->Action(MainAction::Export)->trigger();
  // Format 0 has one line beyond the channels: 3 TV and 2 radio channels would give 6.
  EXPECT_EQ(LineCount(all), 1 + db.tvCount + db.radioCount);
  EXPECT_FALSE(doc->IsModified());
}

}  // namespace
}  // namespace editortest
