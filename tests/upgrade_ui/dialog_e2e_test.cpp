// Whole transfers through the real dialog and the real serial session against rxemu, the
// receiver emulator, on a pseudo-terminal: the status line, the progress bar and the bytes
// that arrive.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <filesystem>

#include "tests/support/fake_prompts.h"
#include "tests/support/german_locale.h"
#include "tests/upgrade_ui/dialog_support.h"
#include "tests/upgrade_ui/test_files.h"
#include "upgrade/shell/widgets/upgrade_dialog.h"

namespace upgrade_test {
namespace {

using rxlink::ProgressOp;
using rxlink::UpgradeMode;

// The receiver emulator as a child process; its first output line is the device path.
class Rxemu {
 public:
  explicit Rxemu(const QStringList& args) {
    process_.setProgram(QStringLiteral(PROJECT_BIN_DIR "/rxemu"));
    process_.setArguments(args);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start();
    if (process_.waitForStarted(5000) && process_.waitForReadyRead(5000))
      device_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
  }
  ~Rxemu() {
    process_.terminate();
    if (!process_.waitForFinished(3000)) process_.kill();
    process_.waitForFinished(1000);
  }
  const QString& device() const { return device_; }
  // Waits for an event line such as "closed" (the emulator saw the port close).
  bool WaitForEvent(const QString& event, int timeoutMs = 10000) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
      while (process_.canReadLine()) {
        const QString line = QString::fromLocal8Bit(process_.readLine()).trimmed();
        events_ << line;
        if (line == event) return true;
      }
      process_.waitForReadyRead(50);
    }
    return false;
  }
  // Every event line read so far.
  const QStringList& events() const { return events_; }

 private:
  QProcess process_;
  QString device_;
  QStringList events_;
};

// The logo conversion works in the current folder, as the program does: a test's own folder
// while it lives.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::string& path) { std::filesystem::current_path(path); }
  ~CurrentFolder() { std::filesystem::current_path(previous_); }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  std::filesystem::path previous_ = std::filesystem::current_path();
};

// The dialog with every progress-bar operation recorded on its way to the bar.
class RecordingDialog : public upgrade::UpgradeDialog {
 public:
  using UpgradeDialog::UpgradeDialog;
  void ApplyProgress(ProgressOp op) override {
    ops.push_back(op);
    UpgradeDialog::ApplyProgress(op);
  }
  std::vector<ProgressOp> ops;
};

class UpgradeDialogEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    ASSERT_TRUE(std::filesystem::exists(PROJECT_BIN_DIR "/rxemu")) << "rxemu is built with the tests";
  }

  // Shows the dialog for mode with the emulator's device typed into the port box.
  void ShowDialog(const Rxemu& rx, int modeIndex) {
    ASSERT_FALSE(rx.device().isEmpty());
    upgrade::ControllerServices services;
    services.listPorts = [] { return std::vector<std::string>{}; };
    services.currentDirectory = [this] { return dir.path(); };
    dialog = std::make_unique<RecordingDialog>(prompts, std::move(services));
    dialog->show();
    auto* ports = dialog->findChild<QComboBox*>("portList");
    ports->lineEdit()->setText(rx.device());
    auto* modes = dialog->findChild<QComboBox*>("modeList");
    modes->setCurrentIndex(modeIndex);
    emit modes->activated(modeIndex);
    QObject::connect(status(), &QLineEdit::textChanged, [this](const QString& text) { statuses << text; });
  }
  QLineEdit* status() { return dialog->findChild<QLineEdit*>("statusLine"); }
  QString fileLine() { return dialog->findChild<QLineEdit*>("fileLine")->text(); }
  QProgressBar* bar() { return dialog->findChild<QProgressBar*>("progressBar"); }
  QPushButton* button(const char* name) { return dialog->findChild<QPushButton*>(name); }

  void OpenFile(const std::string& path) {
    prompts.pathAnswers.push_back(path);
    QTest::mouseClick(button("openButton"), Qt::LeftButton);
  }
  // Presses Start and waits until the transfer has ended and the dialog is idle again.
  void RunTransfer() {
    statuses.clear();
    dialog->ops.clear();
    QTest::mouseClick(button("startButton"), Qt::LeftButton);
    ASSERT_TRUE(button("stopButton")->isEnabled()) << "the transfer did not start";
    ASSERT_TRUE(WaitUntil([&] { return !button("stopButton")->isEnabled(); }, 60000)) << "the transfer did not end";
  }
  void ExpectIdleWithEmptyBar() {
    EXPECT_EQ(bar()->value(), 0);
    EXPECT_FALSE(dialog->controller().running());
    EXPECT_TRUE(button("startButton")->isEnabled());
  }

  static std::vector<ProgressOp> ImageOps(uint32_t length, bool logo) {
    std::vector<ProgressOp> ops{ProgressOp::Position(0),
                                logo ? ProgressOp::Range16(length * 4 / 3) : ProgressOp::Range32(length * 4 / 3),
                                ProgressOp::Position(0)};
    for (uint32_t position = 0; position < length; position += 256) ops.push_back(ProgressOp::Position(position));
    ops.push_back(ProgressOp::Position(length * 6 / 5));
    ops.push_back(ProgressOp::Position(length * 4 / 3));
    ops.push_back(ProgressOp::Position(0));
    return ops;
  }

  TempDir dir;
  FakePrompts prompts;
  std::unique_ptr<RecordingDialog> dialog;
  QStringList statuses;
};

TEST_F(UpgradeDialogEndToEnd, DownloadSoftware) {
  Rxemu rx({"--image-out", QString::fromStdString(dir.file("rx-image.bin")), "--erase-ms", "50"});
  ShowDialog(rx, 0);
  const std::vector<uint8_t> image = ImageFile(5000);  // 5028 bytes: 20 frames, the last one padded
  WriteFile(dir.file("firmware.bin"), image);
  OpenFile(dir.file("firmware.bin"));
  EXPECT_EQ(status()->text(), "You have opened a correct file!");
  EXPECT_EQ(fileLine().toStdString(), dir.file("firmware.bin"));

  RunTransfer();
  EXPECT_EQ(statuses, QStringList({"Sending main software ...", "Erasing flash and writing data,please wait ...",
                                   "Upgrade successfully!"}));
  EXPECT_EQ(dialog->ops, ImageOps(5028, false));
  EXPECT_EQ(bar()->maximum(), 5028 * 4 / 3);
  ExpectIdleWithEmptyBar();
  EXPECT_EQ(ReadFile(dir.file("rx-image.bin")), image);
}

TEST_F(UpgradeDialogEndToEnd, DownloadData) {
  Rxemu rx({"--sdx-out", QString::fromStdString(dir.file("rx-database.sdx"))});
  ShowDialog(rx, 1);
  const std::vector<uint8_t> database = SdxFile(1000);  // header, three full blocks and one of 232 bytes
  WriteFile(dir.file("chan.sdx"), database);
  OpenFile(dir.file("chan.sdx"));
  EXPECT_EQ(status()->text(), "You have opened a correct file!");

  RunTransfer();
  EXPECT_EQ(statuses, QStringList({"Downloading the Data ...", "End !!!"}));
  const std::vector<ProgressOp> expected{
      ProgressOp::Position(0), ProgressOp::Range32(1064), ProgressOp::Position(0), ProgressOp::Range16(1000 / 256 + 2),
      ProgressOp::Position(1), ProgressOp::Position(2),   ProgressOp::Position(3), ProgressOp::Position(4),
      ProgressOp::Position(5), ProgressOp::Position(0)};
  EXPECT_EQ(dialog->ops, expected);
  ExpectIdleWithEmptyBar();
  EXPECT_EQ(ReadFile(dir.file("rx-database.sdx")), database);
}

TEST_F(UpgradeDialogEndToEnd, UploadData) {
  const std::vector<uint8_t> served = SdxFile(700, "CHAN.SDX");
  WriteFile(dir.file("served.sdx"), served);
  Rxemu rx({"--serve", QString::fromStdString(dir.file("served.sdx"))});
  ShowDialog(rx, 2);

  RunTransfer();
  EXPECT_EQ(statuses, QStringList({"Uploading the database header ...", "Uploading Data ... ", "Uploading End ... ",
                                   "End !!! "}));
  const std::vector<ProgressOp> expected{
      ProgressOp::Position(0),   ProgressOp::Range32(500),  ProgressOp::Position(0),   ProgressOp::Range32(702),
      ProgressOp::Position(256), ProgressOp::Position(512), ProgressOp::Position(700), ProgressOp::Position(0)};
  EXPECT_EQ(dialog->ops, expected);
  ExpectIdleWithEmptyBar();
  // Written into the start-up folder under the signature's name, magic and checksum set.
  EXPECT_EQ(ReadFile(dir.file("CHAN.SDX")), served);
  EXPECT_EQ(fileLine().toStdString(), dir.file("CHAN.SDX"));

  // The uploaded database is at once the file that Download Data sends.
  auto* modes = dialog->findChild<QComboBox*>("modeList");
  modes->setCurrentIndex(1);
  emit modes->activated(1);
  EXPECT_TRUE(button("startButton")->isEnabled());
}

// Uploads never replace a database the user has: each earlier file is kept under the next
// number, and the file line says so.
TEST_F(UpgradeDialogEndToEnd, TwoUploadsInOneFolderKeepEveryEarlierFile) {
  const std::vector<uint8_t> served = SdxFile(300, "CHAN.SDX");
  WriteFile(dir.file("served.sdx"), served);
  const std::vector<uint8_t> mine = SdxFile(200, "CHAN.SDX");  // the user's own edited list
  WriteFile(dir.file("CHAN.SDX"), mine);
  Rxemu rx({"--serve", QString::fromStdString(dir.file("served.sdx"))});
  ShowDialog(rx, 2);

  RunTransfer();
  EXPECT_EQ(statuses.back(), "End !!! ");
  EXPECT_EQ(fileLine().toStdString(), dir.file("CHAN.SDX") + " (the earlier CHAN.SDX is kept as CHAN.SDX.1)");
  ASSERT_TRUE(rx.WaitForEvent("closed"));
  RunTransfer();
  EXPECT_EQ(fileLine().toStdString(), dir.file("CHAN.SDX") + " (the earlier CHAN.SDX is kept as CHAN.SDX.2)");
  EXPECT_EQ(ReadFile(dir.file("CHAN.SDX.1")), mine);
  EXPECT_EQ(ReadFile(dir.file("CHAN.SDX.2")), served);
  EXPECT_EQ(ReadFile(dir.file("CHAN.SDX")), served);
  EXPECT_EQ(prompts.messages().size(), 1u);  // only the empty port list at launch

  // Download Data sends the uploaded file, named without the note.
  auto* modes = dialog->findChild<QComboBox*>("modeList");
  modes->setCurrentIndex(1);
  emit modes->activated(1);
  EXPECT_EQ(fileLine().toStdString(), dir.file("CHAN.SDX"));
  EXPECT_TRUE(button("startButton")->isEnabled());
}

TEST_F(UpgradeDialogEndToEnd, DownloadRadioLogo) {
  ASSERT_TRUE(std::filesystem::exists(PROJECT_BIN_DIR "/libm2venc.so"));
  const CurrentFolder folder(dir.path());
  Rxemu rx({"--image-out", QString::fromStdString(dir.file("rx-image.bin")), "--erase-ms", "50"});
  ShowDialog(rx, 4);
  WriteFile(dir.file("picture.bmp"), BmpFile(64, 48));
  OpenFile(dir.file("picture.bmp"));
  EXPECT_EQ(fileLine(), "picture.bmp");
  EXPECT_EQ(status()->text(), "Unconnect!");
  const std::vector<uint8_t> logo = ReadFile(dir.file("logo.bin"));
  ASSERT_GT(logo.size(), 28u);
  EXPECT_EQ(logo[19], 1);  // radio logo

  RunTransfer();
  EXPECT_EQ(statuses, QStringList({"Sending main software ...", "Erasing flash and writing data,please wait ...",
                                   "Upgrade successfully!"}));
  EXPECT_EQ(fileLine(), "logo.bin");
  EXPECT_EQ(dialog->ops, ImageOps(static_cast<uint32_t>(logo.size()), true));
  ExpectIdleWithEmptyBar();
  EXPECT_EQ(ReadFile(dir.file("rx-image.bin")), logo);
  for (const auto& prompt : prompts.seen) EXPECT_NE(prompt.text, "Not surpported,please select another!");
}

// A window program runs under the user's locale; with a decimal comma the encoder plugin still
// reads its bit rate, and the picture becomes a logo without a message.
TEST_F(UpgradeDialogEndToEnd, LogoConvertsUnderAGermanLocale) {
  ASSERT_TRUE(std::filesystem::exists(PROJECT_BIN_DIR "/libm2venc.so"));
  if (!UseGermanLocale()) GTEST_SKIP() << "no German locale can be made here";
  struct RestoreLocale {
    ~RestoreLocale() { std::setlocale(LC_ALL, "C"); }
  } restore;
  const CurrentFolder folder(dir.path());
  Rxemu rx({"--image-out", QString::fromStdString(dir.file("rx-image.bin"))});
  ShowDialog(rx, 3);
  prompts.seen.clear();
  WriteFile(dir.file("picture.bmp"), BmpFile(64, 48));
  OpenFile(dir.file("picture.bmp"));
  EXPECT_EQ(prompts.messages(), std::vector<std::string>{});
  EXPECT_EQ(fileLine(), "picture.bmp");
  EXPECT_TRUE(button("startButton")->isEnabled());
  const std::vector<uint8_t> logo = ReadFile(dir.file("logo.bin"));
  ASSERT_GT(logo.size(), 28u);
  EXPECT_EQ(logo[19], 0);  // start-up logo
}

TEST_F(UpgradeDialogEndToEnd, StopDuringATransferAsksAndLeavesTheDialogIdle) {
  // The receiver falls silent after a few frames; the user stops the transfer.
  Rxemu rx({"--image-out", QString::fromStdString(dir.file("rx-image.bin")), "--stall-after", "3"});
  ShowDialog(rx, 0);
  WriteFile(dir.file("firmware.bin"), ImageFile(5000));
  OpenFile(dir.file("firmware.bin"));
  QTest::mouseClick(button("startButton"), Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return bar()->value() >= 512; }));
  prompts.yesNoAnswers.push_back(true);
  QTest::mouseClick(button("stopButton"), Qt::LeftButton);
  EXPECT_EQ(prompts.seen.back(), (RecordedPrompt{"yesno", "Do you really want to stop?", "Upgrade", PromptIcon::Stop}));
  EXPECT_FALSE(button("stopButton")->isEnabled());
  EXPECT_EQ(status()->text(), "Sending main software ...");
  ExpectIdleWithEmptyBar();

  // A second Start opens the port again and runs from the beginning. The emulator learns of
  // the closed port only from its hang-up, which a quick reopen could hide from it.
  ASSERT_TRUE(rx.WaitForEvent("closed"));
  RunTransfer();
  EXPECT_EQ(statuses.back(), "Upgrade successfully!");
}

// Prompts whose stop question stays open until the transfer has ended, as a user who reads it
// slowly: the window's event loop turns meanwhile, as under a real message box.
class SlowAnswerPrompts : public FakePrompts {
 public:
  std::function<bool()> answerWhen;
  bool askYesNo(const std::string& text, const std::string& caption, PromptIcon icon) override {
    if (answerWhen) WaitUntil(answerWhen, 30000);
    return FakePrompts::askYesNo(text, caption, icon);
  }
};

// Yes to "Do you really want to stop?" after the download has finished meanwhile stops nothing:
// the dialog shows the transfer's own end.
TEST_F(UpgradeDialogEndToEnd, YesAfterTheDownloadFinishedShowsItsEnd) {
  SlowAnswerPrompts slow;
  Rxemu rx({"--pace", "--image-out", QString::fromStdString(dir.file("rx-image.bin")), "--erase-ms", "50"});
  ASSERT_FALSE(rx.device().isEmpty());
  upgrade::ControllerServices services;
  services.listPorts = [] { return std::vector<std::string>{}; };
  services.currentDirectory = [this] { return dir.path(); };
  dialog = std::make_unique<RecordingDialog>(slow, std::move(services));
  dialog->show();
  dialog->findChild<QComboBox*>("portList")->lineEdit()->setText(rx.device());
  const std::vector<uint8_t> image = ImageFile(2300);
  WriteFile(dir.file("firmware.bin"), image);
  slow.pathAnswers.push_back(dir.file("firmware.bin"));
  QTest::mouseClick(button("openButton"), Qt::LeftButton);
  QTest::mouseClick(button("startButton"), Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return bar()->value() >= 512; }));
  slow.answerWhen = [&] { return !dialog->controller().running(); };
  slow.yesNoAnswers.push_back(true);
  QTest::mouseClick(button("stopButton"), Qt::LeftButton);
  EXPECT_EQ(slow.seen.back(), (RecordedPrompt{"yesno", "Do you really want to stop?", "Upgrade", PromptIcon::Stop}));
  EXPECT_EQ(status()->text(), "Upgrade successfully!");
  EXPECT_EQ(dialog->controller().state().transferEnd, rxlink::TransferEnd::Completed);
  ExpectIdleWithEmptyBar();
  EXPECT_EQ(ReadFile(dir.file("rx-image.bin")), image);
  dialog.reset();  // before the prompts it holds
}

// Enter, the close box and Exit during a paced download each ask first; No lets the transfer
// run on to the end, and the receiver holds the whole image.
TEST_F(UpgradeDialogEndToEnd, AnsweringNoToClosingLetsTheDownloadFinish) {
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"Enter",
       [this] {
         button("exitButton")->setFocus();
         QTest::keyClick(button("exitButton"), Qt::Key_Return);
       }},
      {"close box", [this] { dialog->close(); }},
      {"Exit", [this] { QTest::mouseClick(button("exitButton"), Qt::LeftButton); }},
  };
  const std::vector<uint8_t> image = ImageFile(2300);  // ten frames: about 0.7 s at 38400 baud
  WriteFile(dir.file("firmware.bin"), image);
  for (const auto& [name, close] : ways) {
    SCOPED_TRACE(name);
    const std::string received = dir.file(std::string("rx-") + name + ".bin");
    Rxemu rx({"--pace", "--image-out", QString::fromStdString(received), "--erase-ms", "50"});
    ShowDialog(rx, 0);
    OpenFile(dir.file("firmware.bin"));
    QTest::mouseClick(button("startButton"), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return bar()->value() >= 512; }));
    ASSERT_TRUE(dialog->controller().running());
    prompts.yesNoAnswers.push_back(false);
    close();
    EXPECT_EQ(prompts.seen.back(), (RecordedPrompt{"yesno", "Do you really want to stop?", "Upgrade", PromptIcon::Stop}));
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_TRUE(WaitUntil([&] { return !button("stopButton")->isEnabled(); }, 20000));
    EXPECT_EQ(status()->text(), "Upgrade successfully!");
    EXPECT_EQ(ReadFile(received), image);
  }
}

// A logo converted in its mode is never sent in another: after the switch Start sends nothing,
// and back in the logo's mode it sends the logo.
TEST_F(UpgradeDialogEndToEnd, ConvertedLogoIsNotSentAfterTheModeChanges) {
  ASSERT_TRUE(std::filesystem::exists(PROJECT_BIN_DIR "/libm2venc.so"));
  const CurrentFolder folder(dir.path());
  Rxemu rx({"--image-out", QString::fromStdString(dir.file("rx-image.bin")), "--erase-ms", "50"});
  ShowDialog(rx, 3);
  WriteFile(dir.file("picture.bmp"), BmpFile(32, 16));
  OpenFile(dir.file("picture.bmp"));
  ASSERT_TRUE(button("startButton")->isEnabled());

  auto* modes = dialog->findChild<QComboBox*>("modeList");
  for (int other : {0, 4}) {  // Download Software, Download Radio Logo
    modes->setCurrentIndex(other);
    emit modes->activated(other);
    EXPECT_FALSE(button("startButton")->isEnabled());
    EXPECT_EQ(fileLine(), "");
    EXPECT_FALSE(dialog->controller().Start());
    EXPECT_EQ(prompts.seen.back(), (RecordedPrompt{"message", "Please Select a file first!", "Upgrade"}));
    EXPECT_FALSE(dialog->controller().running());
  }
  EXPECT_FALSE(std::filesystem::exists(dir.file("rx-image.bin")));

  modes->setCurrentIndex(3);
  emit modes->activated(3);
  RunTransfer();
  EXPECT_EQ(statuses.back(), "Upgrade successfully!");
  EXPECT_EQ(ReadFile(dir.file("rx-image.bin")), ReadFile(dir.file("logo.bin")));
  ASSERT_TRUE(rx.WaitForEvent("logo"));
  EXPECT_EQ(rx.events().first(), "logo");  // the only transfer the receiver saw
}

}  // namespace
}  // namespace upgrade_test
