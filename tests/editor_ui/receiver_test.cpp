// The receiver from the editor, end to end against rxemu over a pseudo-terminal: Receive, Send
// with backup, comparison and read-back, a hang-up in each step, Cancel and a silent receiver;
// and the Restore Backup and Compare With dialogs.
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "common/qt/port_chooser.h"
#include "database/sdx_file.h"
#include "editor/receiver/receiver_texts.h"
#include "editor/receiver/widgets/backup_list_dialog.h"
#include "editor/receiver/widgets/comparison_dialog.h"
#include "editor/receiver/widgets/receiver_commands.h"
#include "editor/receiver/widgets/receiver_dialog.h"
#include "editor/receiver/widgets/transfer_progress_dialog.h"
#include "link/receiver_backups.h"
#include "tests/editor_channels/db_builder.h"
#include "tests/serial/child_process.h"
#include "tests/support/editor_window_test.h"

namespace editortest {
namespace {

using namespace std::chrono_literals;
using veltrin::ComparisonDialog;
using veltrin::ReceiverDialog;

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// rxemu in the test's folder; its first line is the pseudo-terminal.
struct Emulator {
  Emulator(const QString& folder, std::vector<std::string> args)
      : process(std::string(PROJECT_BIN_DIR) + "/rxemu", std::move(args), folder.toStdString()) {
    if (auto line = process.NextLine(10s)) pty = *line;
  }
  ChildProcess process;
  std::string pty;
};

class ReceiverTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
    frame->Receiver().SetPortLister([] { return std::vector<std::string>{}; });
    frame->Receiver().SetStallTimeout(5000);
  }
  std::string BackupFolder() const { return rxlink::ReceiverBackupFolder(); }
  std::size_t BackupCount() const { return rxlink::ListReceiverBackups(BackupFolder()).size(); }

  // Answers the receiver dialog: the port typed in, the two Send options set, OK.
  void AnswerLink(const std::string& pty, bool backupAndCompare = false, bool verify = true) {
    WhenModal<ReceiverDialog>([=](ReceiverDialog* d) {
      Child<common::PortChooser>(d, "portChooser")->setEditText(QString::fromStdString(pty));
      if (auto* box = d->findChild<QCheckBox*>(QStringLiteral("backupAndCompare"))) box->setChecked(backupAndCompare);
      if (auto* box = d->findChild<QCheckBox*>(QStringLiteral("verify"))) box->setChecked(verify);
      QTest::mouseClick(Child<QPushButton>(d, "okButton"), Qt::LeftButton);
    });
  }
  // Answers the comparison shown before sending with Send, noting its summary.
  void AnswerComparisonWithSend(QString* summary = nullptr) {
    WhenModal<ComparisonDialog>([summary](ComparisonDialog* d) {
      if (summary) *summary = Child<QLabel>(d, "summaryLabel")->text();
      QTest::mouseClick(Child<QPushButton>(d, "sendButton"), Qt::LeftButton);
    });
  }
  std::vector<uint8_t> Payload() { return chdb::BuildSdxPayload(Db()); }
};

TEST_F(ReceiverTest, ReceiveOpensTheListAsANewModifiedDocumentAndKeepsABackup) {
  const std::string demo = CopyDemo();
  Emulator rx(dir.path(), {"--serve", demo});
  OpenDemo();
  doc->Apply("Edit Channel", [&](chdb::ChannelDatabase& db) {
    db.tvChannels[0].videoPid = 99;
    return veltrin::ChangedIf(true);
  });
  fake.yesNoCancelAnswers = {false};  // do not save the open list's changes

  AnswerLink(rx.pty);
  frame->Action(MainAction::Receive)->trigger();
  ASSERT_EQ(fake.seen.size(), 1u);
  EXPECT_EQ(fake.seen[0].kind, "yesnocancel");
  EXPECT_TRUE(fake.yesOrNoOnly.empty());
  EXPECT_TRUE(fake.messages().empty()) << fake.messages().front();
  EXPECT_TRUE(Db().databaseOpen);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(Db().path, "");
  EXPECT_EQ(ShownTitle(*frame), "VQ Channel Editor --- Untitled (received from the receiver)*");
  EXPECT_NE(Db().tvChannels[0].videoPid, 99);  // the receiver's list, not the edited one
  const auto backups = rxlink::ListReceiverBackups(BackupFolder());
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(ReadBytes(backups[0].path), ReadBytes(demo));
  EXPECT_EQ(backups[0].tv, Db().tvCount);
  // The port chosen is remembered for the next time.
  EXPECT_EQ(ReceiverDialog::Remembered().port, rx.pty);
}

// With unsaved changes Receive asks first whether to save them, and acts on the answer only
// once the list has arrived: Cancel reads nothing, and a transfer that fails leaves the open
// list, its changes and its file as they were.
TEST_F(ReceiverTest, UnsavedChangesAreAskedAboutBeforeReceivingAndActedOnAfterIt) {
  const std::string served = CopyDemo("served.sdx");
  const std::vector<uint8_t> demoBytes = ReadBytes(ExamplePath("demo.sdx"));
  struct Case {
    const char* what;
    std::optional<bool> answer;
    std::vector<std::string> faults;  // rxemu options beyond serving the list
    bool transfers;                   // the link is asked for and the list is read
    bool saved;                       // the open list's file holds the changes afterwards
    bool replaced;                    // the received list is open afterwards
  } cases[] = {
      {"Yes", true, {}, true, true, true},
      {"No", false, {}, true, false, true},
      {"Cancel", std::nullopt, {}, false, false, false},
      {"Yes, then the receiver hangs up", true, {"--hangup-after", "2"}, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (Db().databaseOpen) doc->CloseWithoutSaving();
    fake.seen.clear();
    const std::string path = OpenDemo();
    doc->Apply("Edit Channel", [&](chdb::ChannelDatabase& db) {
      db.tvChannels[0].videoPid = 99;
      return veltrin::ChangedIf(true);
    });
    std::vector<std::string> args = {"--serve", served};
    args.insert(args.end(), c.faults.begin(), c.faults.end());
    Emulator rx(dir.path(), args);
    fake.yesNoCancelAnswers = {c.answer};
    // Without a transfer the link is not even asked for; a link dialog that opens all the same
    // is noted and closed.
    auto linkAsked = std::make_shared<bool>(false);
    if (c.transfers) {
      AnswerLink(rx.pty);
    } else {
      QTimer::singleShot(300, [linkAsked] {
        if (auto* d = qobject_cast<ReceiverDialog*>(QApplication::activeModalWidget())) {
          *linkAsked = true;
          d->reject();
        }
      });
    }
    frame->Action(MainAction::Receive)->trigger();
    if (!c.transfers) {
      QTest::qWait(400);
      EXPECT_FALSE(*linkAsked);
    }

    ASSERT_FALSE(fake.seen.empty());
    EXPECT_EQ(fake.seen[0], (RecordedPrompt{"yesnocancel",
                                            "The received list will replace " + path + ". Save your changes to " +
                                                path + " first?",
                                            "", PromptIcon::Question}));
    EXPECT_NE(ReadBytes(path) == demoBytes, c.saved);
    if (c.replaced) {
      EXPECT_EQ(fake.seen.size(), 1u) << "nothing more is asked once the list has arrived";
      EXPECT_EQ(Db().path, "");
      EXPECT_NE(Db().tvChannels[0].videoPid, 99);
    } else {
      EXPECT_EQ(Db().path, path);
      EXPECT_EQ(Db().tvChannels[0].videoPid, 99);
      EXPECT_TRUE(doc->IsModified());
    }
  }
  // An untitled list is named as its title names it.
  doc->CloseWithoutSaving();
  ASSERT_TRUE(doc->OpenUntitled(ReadBytes(served), "Untitled (received from the receiver)"));
  doc->Apply("Edit Channel", [&](chdb::ChannelDatabase& db) {
    db.tvChannels[0].videoPid = 98;
    return veltrin::ChangedIf(true);
  });
  fake.seen.clear();
  fake.yesNoCancelAnswers = {std::nullopt};
  frame->Action(MainAction::Receive)->trigger();
  ASSERT_EQ(fake.seen.size(), 1u);
  EXPECT_EQ(fake.seen[0].text, veltrin::ReplaceByReceivedListQuestion("Untitled (received from the receiver)"));
}

TEST_F(ReceiverTest, SendKeepsTheReceiversListShowsTheChangesAndChecksTheReadBack) {
  OpenDemo();
  Emulator rx(dir.path(), {"--sdx-out", dir.filePath(QStringLiteral("rx.sdx")).toStdString()});
  const std::vector<uint8_t> before = Payload();

  // Without backup (the emulator holds nothing yet), with read-back.
  AnswerLink(rx.pty, false, true);
  frame->Action(MainAction::Send)->trigger();
  EXPECT_EQ(fake.messages(), std::vector<std::string>{veltrin::kReadBackMatches});
  const std::vector<uint8_t> firstSent = ReadBytes(dir.filePath(QStringLiteral("rx.sdx")).toStdString());
  EXPECT_EQ(BackupCount(), 0u);
  EXPECT_EQ(Payload(), before);  // sent from memory, the document untouched
  EXPECT_TRUE(ReceiverDialog::Remembered().verify);
  EXPECT_FALSE(ReceiverDialog::Remembered().backupAndCompare);

  // Edited and sent again: the receiver's list is kept and compared first.
  doc->Apply("Edit Channel", [&](chdb::ChannelDatabase& db) {
    db.tvChannels[1].videoPid = 1234;
    return veltrin::ChangedIf(true);
  });
  fake.seen.clear();
  QString summary;
  AnswerLink(rx.pty, true, true);
  AnswerComparisonWithSend(&summary);
  frame->Action(MainAction::Send)->trigger();
  EXPECT_EQ(summary, "TV channels: 1 changed");
  EXPECT_EQ(fake.messages(), std::vector<std::string>{veltrin::kReadBackMatches});
  const auto backups = rxlink::ListReceiverBackups(BackupFolder());
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(ReadBytes(backups[0].path), firstSent);
  EXPECT_TRUE(doc->IsModified());  // sending saves nothing
}

TEST_F(ReceiverTest, ReadBackCatchesAByteTheReceiverKeptWrong) {
  OpenDemo();
  Emulator rx(dir.path(), {"--mangle-stored", "100"});
  AnswerLink(rx.pty, false, true);
  frame->Action(MainAction::Send)->trigger();
  ASSERT_EQ(fake.messages().size(), 1u);
  EXPECT_EQ(fake.messages()[0].rfind("The receiver does not hold the list that was sent: data block byte 100 is ", 0), 0u)
      << fake.messages()[0];
  EXPECT_EQ(fake.seen.back().icon, PromptIcon::Stop);
}

// A hang-up in each step of Send ends it with the reason; the document and the backups made so
// far stay as they were.
TEST_F(ReceiverTest, HangUpInEachStepOfSendEndsWithItsReason) {
  const std::string lost = veltrin::TransferStatusText(rxlink::TransferStatus::DeviceLost);
  struct Case {
    const char* transfer;  // 1 is the first send that gives the emulator a list to serve
    std::string message;
    std::size_t backups;
  } cases[] = {
      {"2", "The receiver's list could not be read: " + lost, 0},
      {"3", "The list could not be sent to the receiver: " + lost, 1},
      {"4", "The list was sent, but it could not be read back to check it: " + lost, 1},
  };
  OpenDemo();
  doc->Apply("Edit Channel", [&](chdb::ChannelDatabase& db) {
    db.tvChannels[0].videoPid = 4321;
    return veltrin::ChangedIf(true);
  });
  const std::vector<uint8_t> payload = Payload();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.transfer);
    std::filesystem::remove_all(BackupFolder());
    Emulator rx(dir.path(), {"--hangup-after", "2", "--fault-transfer", c.transfer});
    AnswerLink(rx.pty, false, false);
    frame->Action(MainAction::Send)->trigger();
    fake.seen.clear();
    AnswerLink(rx.pty, true, true);
    if (std::string(c.transfer) != "2") AnswerComparisonWithSend();
    frame->Action(MainAction::Send)->trigger();
    ASSERT_FALSE(fake.messages().empty());
    EXPECT_EQ(fake.messages().back().substr(0, c.message.size()), c.message);
    EXPECT_EQ(BackupCount(), c.backups);
    EXPECT_EQ(Payload(), payload);
    EXPECT_TRUE(doc->IsModified());
  }
}

TEST_F(ReceiverTest, HangUpWhileReceivingLeavesTheOpenListAlone) {
  const std::string demo = CopyDemo("served.sdx");
  Emulator rx(dir.path(), {"--serve", demo, "--hangup-after", "2"});
  const std::string path = OpenDemo();
  AnswerLink(rx.pty);
  frame->Action(MainAction::Receive)->trigger();
  EXPECT_EQ(fake.messages(),
            std::vector<std::string>{std::string("The receiver's list could not be read: ") +
                                     veltrin::TransferStatusText(rxlink::TransferStatus::DeviceLost)});
  EXPECT_EQ(Db().path, path);
  EXPECT_EQ(BackupCount(), 0u);
}

TEST_F(ReceiverTest, CancelAsksTheStopQuestionAndASilentReceiverEndsWithTheReason) {
  const std::string demo = CopyDemo("served.sdx");
  {
    Emulator rx(dir.path(), {"--serve", demo, "--stall-after", "3"});
    AnswerLink(rx.pty);
    WhenModal<veltrin::TransferProgressDialog>([](veltrin::TransferProgressDialog* d) {
      QTest::qWait(300);
      QTest::mouseClick(Child<QPushButton>(d, "cancelButton"), Qt::LeftButton);
    });
    fake.yesNoAnswers = {true};
    frame->Action(MainAction::Receive)->trigger();
    EXPECT_EQ(fake.seen.size(), 1u);
    // The editor asks in its own words, under its own caption (empty: the program's name).
    EXPECT_EQ(fake.seen[0], (RecordedPrompt{"yesno", "Do you really want to stop?", "", PromptIcon::Stop}));
    EXPECT_FALSE(Db().databaseOpen);
  }
  fake.seen.clear();
  frame->Receiver().SetStallTimeout(300);
  Emulator rx(dir.path(), {"--serve", demo, "--stall-after", "3"});
  AnswerLink(rx.pty);
  frame->Action(MainAction::Receive)->trigger();
  EXPECT_EQ(fake.messages(),
            std::vector<std::string>{std::string("The receiver's list could not be read: ") +
                                     veltrin::TransferStatusText(rxlink::TransferStatus::Stalled)});
  EXPECT_FALSE(Db().databaseOpen);
}

TEST_F(ReceiverTest, APortThatCannotBeOpenedIsToldWithItsReason) {
  AnswerLink("/dev/no-such-port");
  frame->Action(MainAction::Receive)->trigger();
  ASSERT_EQ(fake.seen.size(), 1u);
  // The editor's message, under its own caption, and under it the reason in words.
  EXPECT_EQ(fake.seen[0].text, veltrin::receiver_text::kPortOccupied);
  EXPECT_EQ(fake.seen[0].caption, "");
  EXPECT_EQ(fake.seen[0].detail, "No such device: /dev/no-such-port");
}

// The boxes the link's outcomes lead to, shown by the editor's real prompts: the stop question
// while a transfer runs and the message about a port that cannot be opened carry the editor's
// caption, never the upgrade tool's "Upgrade".
TEST_F(ReceiverTest, LinkOutcomesAreShownInBoxesWithTheEditorsCaption) {
  veltrin::QtPrompts boxes(frame.get());
  std::vector<std::pair<QString, QString>> shown;  // caption and text of each box
  const auto answer = [&shown](QMessageBox::StandardButton button) {
    WhenModal<QMessageBox>([&shown, button](QMessageBox* box) {
      shown.emplace_back(box->windowTitle(), box->text());
      QTest::mouseClick(box->button(button), Qt::LeftButton);
    });
  };
  const std::string demo = CopyDemo("served.sdx");
  Emulator rx(dir.path(), {"--serve", demo, "--stall-after", "3"});
  WhenModal<veltrin::TransferProgressDialog>([&answer](veltrin::TransferProgressDialog* d) {
    QTest::qWait(300);
    answer(QMessageBox::Yes);
    QTest::mouseClick(Child<QPushButton>(d, "cancelButton"), Qt::LeftButton);
  });
  const veltrin::TransferOutcome stopped = veltrin::TransferProgressDialog::RunUpload(
      frame.get(), boxes, {rx.pty, false, 5000}, QStringLiteral("Receive from Receiver"));
  EXPECT_TRUE(stopped.started);
  EXPECT_EQ(stopped.end, rxlink::TransferEnd::Stopped);

  answer(QMessageBox::Ok);
  const veltrin::TransferOutcome refused = veltrin::TransferProgressDialog::RunUpload(
      frame.get(), boxes, {"/dev/no-such-port", false, 5000}, QStringLiteral("Receive from Receiver"));
  EXPECT_FALSE(refused.started);

  const QString caption = QString::fromUtf8(veltrin::kProgramName);
  EXPECT_EQ(shown, (std::vector<std::pair<QString, QString>>{
                       {caption, QStringLiteral("Do you really want to stop?")},
                       {caption, QString::fromUtf8(veltrin::receiver_text::kPortOccupied)}}));
}

TEST_F(ReceiverTest, RestoreBackupListsTheCopiesAndOpensTheOneChosen) {
  fake.seen.clear();
  frame->Action(MainAction::RestoreBackup)->trigger();
  ASSERT_EQ(fake.messages().size(), 1u);  // none kept yet
  EXPECT_NE(fake.messages()[0].find(BackupFolder()), std::string::npos);

  const std::vector<uint8_t> demo = ReadBytes(ExamplePath("demo.sdx"));
  ASSERT_TRUE(rxlink::WriteReceiverBackup(BackupFolder(), 1797380100, demo).written);
  auto small = testdb::OpenDatabase();
  testdb::AddSatellite(*small, "ONE");
  chdb::WriteOutcome outcome;
  ASSERT_TRUE(rxlink::WriteReceiverBackup(BackupFolder(), 1797390000, chdb::BuildSdxImage(*small, outcome)).written);

  QStringList dates;
  WhenModal<veltrin::BackupListDialog>([&](veltrin::BackupListDialog* d) {
    QTreeWidget* list = Child<QTreeWidget>(d, "backupList");
    for (int i = 0; i < list->topLevelItemCount(); ++i) dates << list->topLevelItem(i)->text(0);
    EXPECT_EQ(list->topLevelItem(0)->text(2), "1");  // the newest first: one satellite
    list->setCurrentItem(list->topLevelItem(1));
    QTest::mouseClick(Child<QPushButton>(d, "openButton"), Qt::LeftButton);
  });
  frame->Action(MainAction::RestoreBackup)->trigger();
  EXPECT_EQ(dates.size(), 2);
  EXPECT_TRUE(Db().databaseOpen);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(Db().path, "");
  EXPECT_GT(Db().tvCount, 0);
  EXPECT_NE(QString::fromStdString(ShownTitle(*frame)).indexOf(QStringLiteral("backup of the receiver's list of ") + dates[1]), -1)
      << ShownTitle(*frame);
}

TEST_F(ReceiverTest, CompareWithShowsWhatDiffersFromTheFile) {
  const std::string path = OpenDemo();
  doc->Apply("Edit Channel", [&](chdb::ChannelDatabase& db) {
    db.tvChannels[2].videoPid = 777;
    return veltrin::ChangedIf(true);
  });
  fake.pathAnswers = {path};
  QString summary, section, item;
  WhenModal<ComparisonDialog>([&](ComparisonDialog* d) {
    summary = Child<QLabel>(d, "summaryLabel")->text();
    QTreeWidget* tree = Child<QTreeWidget>(d, "comparisonTree");
    section = tree->topLevelItem(0)->text(0);
    item = tree->topLevelItem(0)->child(0)->text(0);
    QTest::mouseClick(Child<QPushButton>(d, "closeButton"), Qt::LeftButton);
  });
  frame->Action(MainAction::CompareWith)->trigger();
  EXPECT_EQ(summary, "TV channels: 1 changed");
  EXPECT_EQ(section, "TV channels changed (1)");
  EXPECT_TRUE(item.endsWith(QStringLiteral(": videoPid"))) << item.toStdString();

  // A file that is not an SDX database gets Open's message.
  const QString bad = dir.filePath(QStringLiteral("bad.sdx"));
  std::ofstream(bad.toStdString()) << "not a database";
  fake.seen.clear();
  fake.pathAnswers = {bad.toStdString()};
  frame->Action(MainAction::CompareWith)->trigger();
  EXPECT_EQ(fake.messages(), std::vector<std::string>{"This file is not a correct file,please select another!"});
}

TEST_F(ReceiverTest, SendAndCompareNeedAnOpenList) {
  EXPECT_TRUE(frame->Action(MainAction::Receive)->isEnabled());
  EXPECT_FALSE(frame->Action(MainAction::Send)->isEnabled());
  EXPECT_FALSE(frame->Action(MainAction::CompareWith)->isEnabled());
  OpenDemo();
  EXPECT_TRUE(frame->Action(MainAction::Send)->isEnabled());
  EXPECT_TRUE(frame->Action(MainAction::CompareWith)->isEnabled());
}

// Writes the comparison dialog to VELTRIN_COMPARE_SCREENSHOT when that is set (run under Xvfb
// with QT_QPA_PLATFORM=xcb for real fonts).
TEST_F(ReceiverTest, Screenshot) {
  const QByteArray target = qgetenv("VELTRIN_COMPARE_SCREENSHOT");
  if (target.isEmpty()) GTEST_SKIP() << "VELTRIN_COMPARE_SCREENSHOT not set";
  OpenDemo();
  auto receiver = std::make_unique<chdb::ChannelDatabase>(Db());
  // What the user did since: one channel renamed, one deleted, one moved to the top, one PID.
  chdb::ChannelRecord* tv = Db().tvChannels.data();
  chdb::SetFieldText(tv[1].name, sizeof tv[1].name, "Das Erste HD");
  tv[1].nameLength = 12;
  tv[3].videoPid = 511;
  std::rotate(tv, tv + 5, tv + 6);
  std::copy(tv + 8, tv + Db().tvCount, tv + 7);
  --Db().tvCount;
  ComparisonDialog dialog(veltrin::MakeComparisonReport(*receiver, Db()), QStringLiteral("What will change on the receiver"),
                          ComparisonDialog::Buttons::SendOrCancel, frame.get());
  dialog.Tree()->expandAll();
  dialog.resize(620, 330);
  dialog.show();
  QTest::qWait(200);
  EXPECT_TRUE(dialog.grab().save(QString::fromLocal8Bit(target)));
}

}  // namespace
}  // namespace editortest
