// A whole editing session through the real window: add, edit, delete, swap, move and sort,
// then save, and the file read back with the database library.
#include <QComboBox>
#include <QPushButton>
#include <cstdio>

#include "database/sdx_file.h"
#include "editor/channels/widgets/channel_params_dialog.h"
#include "editor/channels/widgets/move_dialog.h"
#include "tests/support/editor_window_test.h"

namespace editortest {
namespace {

std::vector<std::string> TvNames(const chdb::ChannelDatabase& db) {
  std::vector<std::string> names;
  for (int i = 0; i < db.tvCount; ++i) names.push_back(chdb::FieldText(db.tvChannels[i].name, sizeof db.tvChannels[i].name));
  return names;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

void AnswerMove(const char* to) {
  WhenModal<veltrin::MoveRowDialog>([to](veltrin::MoveRowDialog* dialog) {
    SetText(dialog, "toEdit", QString::fromLatin1(to));
    QTest::mouseClick(Child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
  });
}

TEST_F(WindowTest, EditingSessionThroughTheWindowIsSavedAndReadBack) {
  const std::string path = OpenDemo();
  ShowAllChannels();
  ClickIntoList();
  ASSERT_TRUE(frame->ListIsActive());
  std::vector<std::string> names = TvNames(Db());
  const int tvCount = Db().tvCount;
  const int radioCount = Db().radioCount;
  ASSERT_EQ(names.size(), static_cast<std::size_t>(tvCount));

  // Add a TV channel on the first satellite's first transponder.
  WhenModal<veltrin::ChannelParamsDialog>([tvCount](veltrin::ChannelParamsDialog* dialog) {
    EXPECT_EQ(Child<QLineEdit>(dialog, "numberEdit")->text(), QString::number(tvCount + 1));
    SetText(dialog, "nameEdit", "Zz Added");
    SetText(dialog, "videoPidEdit", "1000");
    SetText(dialog, "pcrPidEdit", "1000");
    Child<QComboBox>(dialog, "satelliteBox")->setCurrentIndex(0);
    QTest::mouseClick(Child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
  });
  frame->Action(MainAction::AddChannel)->trigger();
  names.push_back("Zz Added");
  ASSERT_EQ(TvNames(Db()), names);
  EXPECT_EQ(List().model()->rowCount(), tvCount + 1);
  EXPECT_NE(Db().tvChannels[tvCount].serviceNumber, 0);
  EXPECT_TRUE(doc->IsModified());

  // Edit it through Enter on its row.
  SelectRows({tvCount});
  WhenModal<veltrin::ChannelParamsDialog>([](veltrin::ChannelParamsDialog* dialog) {
    EXPECT_EQ(Child<QLineEdit>(dialog, "nameEdit")->text(), "Zz Added");
    SetText(dialog, "nameEdit", "Aa Edited");
    QTest::mouseClick(Child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
  });
  QTest::keyClick(&List(), Qt::Key_Enter);
  names[tvCount] = "Aa Edited";
  ASSERT_EQ(TvNames(Db()), names);

  // Delete rows 2 and 5 (1-based) after one question.
  SelectRows({1, 4});
  fake.yesNoAnswers.push_back(true);
  frame->Action(MainAction::DeleteChannel)->trigger();
  EXPECT_EQ(fake.seen.back(), (RecordedPrompt{"yesno", "Are you sure to delete channel ?", "", PromptIcon::Question}));
  names.erase(names.begin() + 4);
  names.erase(names.begin() + 1);
  ASSERT_EQ(TvNames(Db()), names);

  // Swap row 1 with row 3; Out of Range leaves everything as it was.
  SelectRows({0});
  AnswerMove("3");
  frame->Action(MainAction::SwapChannel)->trigger();
  std::swap(names[0], names[2]);
  ASSERT_EQ(TvNames(Db()), names);
  SelectRows({0});
  AnswerMove("0");
  frame->Action(MainAction::SwapChannel)->trigger();
  EXPECT_EQ(fake.messages().back(), "Out of Range");
  ASSERT_EQ(TvNames(Db()), names);

  // Move row 6 to row 2.
  SelectRows({5});
  AnswerMove("2");
  frame->Action(MainAction::MoveChannel)->trigger();
  std::string moved = names[5];
  names.erase(names.begin() + 5);
  names.insert(names.begin() + 1, moved);
  ASSERT_EQ(TvNames(Db()), names);

  // Sort A to Z from the toolbar's command.
  frame->Action(MainAction::SortAZ)->trigger();
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return Upper(a) < Upper(b); });
  ASSERT_EQ(TvNames(Db()), names);
  EXPECT_EQ(Cell(0, 1).toStdString(), names[0]);

  frame->Action(MainAction::Save)->trigger();
  EXPECT_FALSE(doc->IsModified());

  auto readBackHeld = std::make_unique<chdb::ChannelDatabase>();  // too large for the stack
  chdb::ChannelDatabase& readBack = *readBackHeld;
  ASSERT_TRUE(chdb::ReadSdxFile(path, readBack));
  EXPECT_EQ(TvNames(readBack), names);
  EXPECT_EQ(readBack.radioCount, radioCount);
}

}  // namespace
}  // namespace editortest
