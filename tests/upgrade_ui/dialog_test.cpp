// The upgrade dialog on the offscreen platform: its controls, keys, menus and boxes.
#include <gtest/gtest.h>

#include <climits>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>

#include "common/qt/program_settings.h"
#include "tests/upgrade_ui/controller_fakes.h"
#include "tests/upgrade_ui/dialog_support.h"
#include "tests/upgrade_ui/test_files.h"
#include "upgrade/shell/dialog_texts.h"
#include "upgrade/shell/widgets/about_box.h"
#include "upgrade/shell/widgets/checking_window.h"
#include "upgrade/shell/widgets/dialog_units.h"
#include "upgrade/shell/widgets/port_memory.h"
#include "upgrade/shell/widgets/qt_prompts.h"
#include "upgrade/shell/widgets/upgrade_dialog.h"

namespace upgrade_test {
namespace {

using upgrade::UpgradeDialog;
using rxlink::UpgradeMode;

// A dialog over fake prompts and a fake engine, with two listed ports.
struct DialogRig {
  // Members are built in the order they are declared and destroyed in reverse, so this must stand
  // before prompts, which is constructed from it.
  std::vector<std::string> log;
  LoggingPrompts prompts{log};
  // Handed to each FakeEngine that makeEngine builds, so a test can read starts and running here
  // without reaching the engine inside the dialog.
  std::shared_ptr<FakeEngine::Shared> engine = std::make_shared<FakeEngine::Shared>();
  TempDir dir;
  // Refuses every picture unless a test assigns its own function. It can do so after the rig is
  // built, because the convertLogo service looks this member up through this at each call.
  std::function<bool(const std::string&, int, Prompts&)> convert = [](const std::string&, int, Prompts&) {
    return false;
  };
  // Declared last so that it is destroyed first: its services capture this and use dir, convert
  // and engine, which must still exist while the dialog goes away.
  std::unique_ptr<UpgradeDialog> dialog;

  // rememberPort: the port memory of the program, in the settings file.
  explicit DialogRig(bool rememberPort = false) {
    // Qt needs the application object before any widget is constructed, so this comes ahead of
    // everything else.
    App();
    upgrade::ControllerServices services;
    services.listPorts = [] { return std::vector<std::string>{"/dev/ttyS0", "/dev/ttyUSB1"}; };
    services.currentDirectory = [this] { return dir.path(); };
    services.convertLogo = [this](const std::string& p, int k, Prompts& pr) { return convert(p, k, pr); };
    services.makeEngine = [this](rxlink::SessionCallbacks callbacks) {
      return std::make_unique<FakeEngine>(engine, std::move(callbacks));
    };
    // Wraps the complete set of services, so it must come after the assignments above and before
    // the dialog takes the services over.
    if (rememberPort) services = upgrade::WithRememberedPort(std::move(services));
    dialog = std::make_unique<UpgradeDialog>(prompts, std::move(services));
    dialog->show();
    // The geometry and key tests need a window that is really on the platform's screen. EXPECT is
    // used because a constructor cannot contain the ASSERT macros, which return from the function.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  }
  template <typename T>
  T* child(const char* name) {
    // Both the object name and the type must match. A miss is recorded as a test failure, but the
    // null pointer is still returned, since ASSERT is not possible in a function with a result.
    T* widget = dialog->findChild<T*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  // Sends real press and release events, so a disabled button ignores them. The dialog's reaction
  // has run by the time this returns.
  void Click(const char* button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
  void ChooseMode(int index) {
    auto* modes = child<QComboBox>("modeList");
    modes->setCurrentIndex(index);
    // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
    // user, so the signal is emitted by hand to act as that choice.
    emit modes->activated(index);
  }
};

// Looks only at the state right after construction; nothing is clicked, so each value here is a
// default that the other tests start from.
TEST(UpgradeDialogTest, ShowsEveryControlWithItsTextInTheDialogsOrder) {
  DialogRig r;
  EXPECT_EQ(r.dialog->windowTitle(), "Upgrade DRAV V1.021");
  EXPECT_EQ(r.child<QLabel>("portLabel")->text(), "COM");
  EXPECT_EQ(r.child<QLabel>("modeLabel")->text(), "Upgrade");
  EXPECT_EQ(r.child<QLabel>("baudLabel")->text(), "BoundRate");
  EXPECT_EQ(r.child<QCheckBox>("usbAdapter")->text(), "USB Adapter");
  EXPECT_FALSE(r.child<QCheckBox>("usbAdapter")->isChecked());
  EXPECT_EQ(r.child<QGroupBox>("linkStatusGroup")->title(), "Link Status");
  EXPECT_EQ(r.child<QGroupBox>("fileStatusGroup")->title(), "File Status");
  auto* baud = r.child<QLineEdit>("baudRate");
  EXPECT_EQ(baud->text(), "38400");
  EXPECT_TRUE(baud->isReadOnly());
  EXPECT_TRUE(r.child<QLineEdit>("statusLine")->isReadOnly());
  EXPECT_TRUE(r.child<QLineEdit>("fileLine")->isReadOnly());
  EXPECT_EQ(r.child<QLineEdit>("statusLine")->text(), "Unconnect!");
  EXPECT_EQ(r.child<QLineEdit>("fileLine")->text(), "");
  EXPECT_FALSE(r.child<QProgressBar>("progressBar")->isTextVisible());
  EXPECT_EQ(r.child<QProgressBar>("progressBar")->value(), 0);

  auto* modes = r.child<QComboBox>("modeList");
  QStringList modeTexts;
  // The order counts beyond looks, because ChooseMode picks by index: 2 is Upload Data and 4 is
  // Download Radio Logo.
  for (int i = 0; i < modes->count(); ++i) modeTexts << modes->itemText(i);
  EXPECT_EQ(modeTexts, QStringList({"Download Software", "Download Data", "Upload Data", "Download Start Logo",
                                    "Download Radio Logo"}));
  EXPECT_EQ(modes->currentIndex(), 0);
  // The two entries come from the rig's listPorts, and without a remembered port the first one is
  // selected.
  auto* ports = r.child<QComboBox>("portList");
  EXPECT_EQ(ports->count(), 2);
  EXPECT_EQ(ports->currentText(), "/dev/ttyS0");
  EXPECT_TRUE(ports->isEditable());

  const char* buttons[][2] = {
      {"openButton", "&Open"}, {"startButton", "&Start"}, {"stopButton", "Sto&p"}, {"exitButton", "&Exit"}};
  // Starts at -1 so that a first button at x 0 would pass. QRect::right() is the last pixel
  // inside: a button at x 10 that is 50 wide ends at 59, so the next may start at 60 but not
  // overlap.
  int previousRight = -1;
  for (auto& [name, label] : buttons) {
    auto* button = r.child<QPushButton>(name);
    EXPECT_EQ(button->text(), label);
    EXPECT_TRUE(button->isEnabled()) << name;  // everything starts enabled
    EXPECT_GT(button->x(), previousRight) << name;
    EXPECT_EQ(button->y(), r.child<QPushButton>("openButton")->y());
    previousRight = button->geometry().right();
  }
  // Rows from top to bottom: lists, status, file, progress, buttons; everything inside.
  const int rows[] = {ports->y(),
                      modes->y(),
                      r.child<QLineEdit>("statusLine")->y(),
                      r.child<QLineEdit>("fileLine")->y(),
                      r.child<QProgressBar>("progressBar")->y(),
                      r.child<QPushButton>("openButton")->y()};
  // Compares the top edges of neighbouring rows; the printed index names the lower row of the pair
  // that failed.
  for (std::size_t i = 1; i < std::size(rows); ++i) EXPECT_LT(rows[i - 1], rows[i]) << i;
  EXPECT_LT(ports->geometry().right(), baud->x());
  EXPECT_LT(modes->geometry().right(), r.child<QCheckBox>("usbAdapter")->x());
  // geometry() is relative to the parent, so this comparison is meaningful because the line and
  // the group box around it are siblings, not child and parent.
  EXPECT_TRUE(r.child<QGroupBox>("linkStatusGroup")->geometry().contains(r.child<QLineEdit>("statusLine")->geometry()));
  EXPECT_TRUE(r.child<QGroupBox>("fileStatusGroup")->geometry().contains(r.child<QLineEdit>("fileLine")->geometry()));
  // Only direct children have their geometry in the dialog's own coordinates, the ones rect()
  // uses. Hidden children are passed over.
  for (QWidget* w : r.dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->isVisible()) {
      EXPECT_TRUE(r.dialog->rect().contains(w->geometry())) << w->objectName().toStdString();
    }
}

TEST(UpgradeDialogTest, StartRightAfterLaunchAsksForAFile) {
  DialogRig r;
  r.Click("startButton");
  EXPECT_EQ(r.prompts.seen.back(),
            (RecordedPrompt{"message", "Please Select a file first!", "Upgrade", PromptIcon::None}));
  // Start was enabled at launch and goes off only through this refusal, which leaves Open as the
  // way forward.
  EXPECT_FALSE(r.child<QPushButton>("startButton")->isEnabled());
  EXPECT_FALSE(r.child<QPushButton>("stopButton")->isEnabled());
  EXPECT_TRUE(r.child<QPushButton>("openButton")->isEnabled());
}

TEST(UpgradeDialogTest, UploadDataDisablesOpenAndStartsWithoutAFile) {
  DialogRig r;
  // Index 2 is Upload Data, which needs no file, so Start stays available while Open goes off.
  r.ChooseMode(2);
  EXPECT_FALSE(r.child<QPushButton>("openButton")->isEnabled());
  EXPECT_TRUE(r.child<QPushButton>("startButton")->isEnabled());
  QTest::mouseClick(r.child<QCheckBox>("usbAdapter"), Qt::LeftButton);
  r.Click("startButton");
  // An ASSERT, because the next lines read starts[0], which does not exist if the engine was never
  // started.
  ASSERT_EQ(r.engine->starts.size(), 1u);
  EXPECT_EQ(r.engine->starts[0].mode, UpgradeMode::UploadData);
  EXPECT_TRUE(r.engine->starts[0].usbAdapter);
  // While the transfer runs, the choices it was started with are locked and Stop is available.
  for (const char* name : {"openButton", "startButton"}) EXPECT_FALSE(r.child<QPushButton>(name)->isEnabled());
  EXPECT_FALSE(r.child<QComboBox>("modeList")->isEnabled());
  EXPECT_FALSE(r.child<QComboBox>("portList")->isEnabled());
  EXPECT_TRUE(r.child<QPushButton>("stopButton")->isEnabled());
  EXPECT_EQ(r.child<QProgressBar>("progressBar")->maximum(), 500);
}

TEST(UpgradeDialogTest, TypedDevicePathIsOpenedAndEnterThereDoesNotClose) {
  DialogRig r;
  // Upload mode lets Start run without a file, so the test reaches the engine with nothing but a
  // port.
  r.ChooseMode(2);
  auto* ports = r.child<QComboBox>("portList");
  // Selecting the text makes the typed path replace the preselected /dev/ttyS0 instead of being
  // inserted into it.
  ports->lineEdit()->selectAll();
  QTest::keyClicks(ports->lineEdit(), "/tmp/rxemu-pty");
  // The same key closes an idle dialog when a button or the mode list has the focus; in the port
  // field it must only end the typing.
  QTest::keyClick(ports->lineEdit(), Qt::Key_Return);
  EXPECT_TRUE(r.dialog->isVisible());
  r.Click("startButton");
  ASSERT_EQ(r.engine->starts.size(), 1u);
  EXPECT_EQ(r.engine->starts[0].portPath, "/tmp/rxemu-pty");
}

TEST(UpgradeDialogTest, PictureIsConvertedBehindTheCheckingWindow) {
  DialogRig r;
  // Index 4 is Download Radio Logo, which reaches the converter below as kind 1.
  r.ChooseMode(4);
  const std::string picture = r.dir.file("sunset.bmp");
  WriteFile(picture, BmpFile(4, 4));
  bool windowShown = false;
  QString windowText;
  // The window and the wait cursor exist only while the conversion runs, so they have to be
  // examined from inside the converter. The results are kept in locals and checked after the
  // click.
  r.convert = [&](const std::string& path, int kind, Prompts&) {
    windowShown = r.dialog->checkingWindow()->isVisible();
    windowText = r.dialog->checkingWindow()->text();
    EXPECT_EQ(path, picture);
    EXPECT_EQ(kind, 1);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    return true;
  };
  // Queued before the click, because the fake prompts answer the file question while the click is
  // still being handled.
  r.prompts.pathAnswers.push_back(picture);
  r.Click("openButton");
  EXPECT_TRUE(windowShown);
  EXPECT_EQ(windowText, "Verifing file,please waiting...");
  EXPECT_TRUE(r.dialog->checkingWindow()->windowTitle().isEmpty());
  // Both signs of waiting must be gone afterwards. The override cursor belongs to the whole
  // application, so one left behind would also reach the tests that follow.
  EXPECT_FALSE(r.dialog->checkingWindow()->isVisible());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // The line shows the bare file name, although the converter was given the full path.
  EXPECT_EQ(r.child<QLineEdit>("fileLine")->text(), "sunset.bmp");
  EXPECT_TRUE(r.child<QPushButton>("startButton")->isEnabled());
}

TEST(UpgradeDialogTest, NoButtonIsTheDefault) {
  DialogRig r;
  for (const char* name : {"openButton", "startButton", "stopButton", "exitButton"}) {
    auto* button = r.child<QPushButton>(name);
    // Push buttons in a QDialog are autoDefault unless told otherwise, and one that gets the focus
    // then becomes the default that Enter presses. Focusing each button in turn would bring that
    // out.
    button->setFocus();
    EXPECT_FALSE(button->autoDefault()) << name;
    EXPECT_FALSE(button->isDefault()) << name;
  }
}

// Enter on any control closes an idle dialog at once, without pressing the focused button.
TEST(UpgradeDialogTest, EnterWhileIdleClosesWithoutPressingAButton) {
  for (const char* focus : {"startButton", "openButton", "exitButton", "modeList"}) {
    SCOPED_TRACE(focus);
    // A new rig for each control, since a passing round ends with the dialog closed.
    DialogRig r;
    // In upload mode Start needs no file, so if Enter did press it, the press would show up as an
    // entry in starts.
    r.ChooseMode(2);
    QWidget* widget = r.child<QWidget>(focus);
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_Return);
    EXPECT_FALSE(r.dialog->isVisible());
    EXPECT_TRUE(r.engine->starts.empty());
    // Closing an idle dialog asks nothing, so a recorded prompt would mean that a button had acted
    // or that the dialog took itself for busy.
    EXPECT_TRUE(r.prompts.seen.empty());
  }
}

// Every way of closing asks while a transfer runs: No keeps the transfer and the window, Yes
// stops the transfer and closes.
TEST(UpgradeDialogTest, ClosingWhileATransferRunsAsksFirst) {
  // Each entry pairs a name for the failure trace with one way to close; five ways with two
  // answers give ten runs.
  const std::vector<std::pair<const char*, std::function<void(DialogRig&)>>> ways = {
      {"Exit button", [](DialogRig& r) { r.Click("exitButton"); }},
      {"Escape", [](DialogRig& r) { QTest::keyClick(r.dialog.get(), Qt::Key_Escape); }},
      {"Enter on Stop",
       [](DialogRig& r) {
         r.child<QPushButton>("stopButton")->setFocus();
         QTest::keyClick(r.child<QPushButton>("stopButton"), Qt::Key_Return);
       }},
      {"Enter on the dialog", [](DialogRig& r) { QTest::keyClick(r.dialog.get(), Qt::Key_Enter); }},
      {"close box", [](DialogRig& r) { r.dialog->close(); }},
  };
  for (const auto& [name, close] : ways) {
    for (bool yes : {false, true}) {
      SCOPED_TRACE(std::string(name) + (yes ? ", Yes" : ", No"));
      // Each run needs its own rig, because a Yes leaves the window closed and the engine stopped.
      DialogRig r;
      r.ChooseMode(2);
      r.Click("startButton");
      // The question is asked only during a transfer, so the run is pointless unless one has
      // started.
      ASSERT_TRUE(r.engine->running);
      // The answer must be waiting before the close request, which asks and gets its reply within
      // the same call.
      r.prompts.yesNoAnswers.push_back(yes);
      close(r);
      ASSERT_FALSE(r.prompts.seen.empty());
      EXPECT_EQ(r.prompts.seen.back(),
                (RecordedPrompt{"yesno", "Do you really want to stop?", "Upgrade", PromptIcon::Stop}));
      // All three follow the answer: after No the window is visible, the engine runs and Stop is
      // enabled; after Yes all three are false.
      EXPECT_EQ(r.dialog->isVisible(), !yes);
      EXPECT_EQ(r.engine->running, !yes);
      EXPECT_EQ(r.child<QPushButton>("stopButton")->isEnabled(), !yes);
    }
  }
}

TEST(UpgradeDialogTest, AboutBoxFromF1AndTheContextMenu) {
  DialogRig r;
  QString title, version;
  // Must be set up before the key press, which does not return while the box is open. The timer
  // fires in the box's own event loop, and the click on OK there lets the key press return.
  OnNextModal([&](QWidget* modal) {
    title = modal->windowTitle();
    if (auto* label = modal->findChild<QLabel*>("aboutVersion")) version = label->text();
    EXPECT_NE(modal->findChild<QLabel*>("aboutIcon"), nullptr);
    QTest::mouseClick(modal->findChild<QPushButton*>("aboutOk"), Qt::LeftButton);
  });
  QTest::keyClick(r.dialog.get(), Qt::Key_F1);
  EXPECT_EQ(title, "About Upgrade");
  EXPECT_EQ(version, "Upgrade Version 5.00");
  // With this policy Qt builds the context menu from the widget's actions(), so finding the action
  // in that list is enough and no menu has to be opened.
  EXPECT_EQ(r.dialog->contextMenuPolicy(), Qt::ActionsContextMenu);
  auto* about = r.dialog->findChild<QAction*>("aboutAction");
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(r.dialog->actions().contains(about));
  EXPECT_EQ(about->text(), "&About Upgrade...");
}

TEST(UpgradeDialogTest, ProgressOperationsDriveTheBar) {
  DialogRig r;
  auto* bar = r.child<QProgressBar>("progressBar");
  r.dialog->SetRange16(93370);  // held in 16 bits: 93370 - 65536
  EXPECT_EQ(bar->maximum(), 27834);
  r.dialog->SetPosition(1000);
  EXPECT_EQ(bar->value(), 1000);
  r.dialog->SetPosition(30000);  // beyond the wrapped range: a full bar
  EXPECT_EQ(bar->value(), 27834);
  r.dialog->SetRange32(93370);
  // The 32-bit operation keeps the value that the 16-bit one cut down to 27834.
  EXPECT_EQ(bar->maximum(), 93370);
  // 4294967295 does not fit the int that QProgressBar takes, so the range stops at INT_MAX instead
  // of turning negative.
  r.dialog->SetRange32(0xFFFFFFFFu);
  EXPECT_EQ(bar->maximum(), INT_MAX);
  r.dialog->SetRange16(65536);  // wraps to an empty range: an empty bar, not a busy indicator
  EXPECT_EQ(bar->minimum(), 0);
  // Qt shows a moving busy indicator when minimum and maximum are both 0, so the maximum must stay
  // above 0 even though 65536 - 65536 leaves nothing.
  EXPECT_GT(bar->maximum(), 0);
  r.dialog->SetPosition(0);
  EXPECT_EQ(bar->value(), 0);
}

TEST(UpgradeDialogTest, QtPromptsShowCaptionIconAndButtons) {
  App();
  upgrade::QtPrompts prompts;
  struct Seen {
    QString title, text, detail;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
  } seen;
  // Sets up the reply for one box and must be called before each prompt, because the prompt blocks
  // until its box is closed. The answer is copied, as the inner function runs after this one has
  // returned; the captured locals outlive both.
  auto capture = [&](QMessageBox::StandardButton answer) {
    OnNextModal([&, answer](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      seen = {box->windowTitle(), box->text(), box->informativeText(), box->icon()};
      // Clicking ends the box and lets the prompt return. The answer has to be a button the box
      // has: Ok for messages, Yes or No for questions.
      box->button(answer)->click();
    });
  };
  capture(QMessageBox::Ok);
  prompts.message("abort!", "Firmware...", PromptIcon::Stop);
  EXPECT_EQ(seen.title, "Firmware...");
  EXPECT_EQ(seen.text, "abort!");
  EXPECT_EQ(seen.icon, QMessageBox::Critical);

  capture(QMessageBox::Ok);
  // An empty caption is replaced by the program's own, "Upgrade", whereas the call before kept the
  // caption it was given.
  prompts.message("cannot find comm", "", PromptIcon::None);
  EXPECT_EQ(seen.title, "Upgrade");
  EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
  EXPECT_EQ(seen.detail, "");

  // A reason goes under the message, which stays as it is.
  capture(QMessageBox::Ok);
  prompts.messageWithDetail("The COM is occupied by other application or other reasons", "No such device: /dev/ttyUSB0",
                            "", PromptIcon::Stop);
  EXPECT_EQ(seen.title, "Upgrade");
  EXPECT_EQ(seen.text, "The COM is occupied by other application or other reasons");
  EXPECT_EQ(seen.detail, "No such device: /dev/ttyUSB0");
  EXPECT_EQ(seen.icon, QMessageBox::Critical);

  // The two answers are tried in turn, so a result that did not depend on the button would fail
  // one of them.
  capture(QMessageBox::No);
  EXPECT_FALSE(prompts.askYesNo("Do you really want to stop?", "Upgrade", PromptIcon::Stop));
  capture(QMessageBox::Yes);
  EXPECT_TRUE(prompts.askYesNo("Do you really want to stop?", "Upgrade", PromptIcon::Stop));
}

TEST(UpgradeDialogTest, FileFiltersBecomeQtFilters) {
  App();
  struct Case {
    const char* filter;
    const char* qt;
  };
  // The input lists label and pattern pairs split by | and ends with ||. The pattern part decides:
  // the label's own *.GIF gives way to *.gif from the pattern. Each pattern appears as written and
  // then in the other case, so *.PNG gives "*.PNG *.png", while *.* becomes a plain *. The blank
  // before the second label is dropped.
  const Case cases[] = {
      {"Bin Files (*.bin)|*.bin|SDX Files (*.sdx)|*.sdx|All Files (*.*)|*.*||",
       "Bin Files (*.bin *.BIN);;SDX Files (*.sdx *.SDX);;All Files (*)"},
      {"JPG Files (*.jpg,*.bmp,*.GIF,*.PNG)|*.jpg;*.bmp;*.gif;*.PNG| All Files (*.*)|*.*||",
       "JPG Files (*.jpg *.JPG *.bmp *.BMP *.gif *.GIF *.PNG *.png);;All Files (*)"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(common::ConvertFileFilter(c.filter, upgrade::kPromptStyle.filtersInBothCases).toStdString(), c.qt) << c.filter;
}

// ---------------------------------------------------------------- settings file

// Settings in a folder of the test's own, standing for the user's configuration folder.
class PrivateConfigFolder {
 public:
  // setPath affects only QSettings objects created later, so this object must exist before a test
  // opens any settings. dir_ is already built when the body runs.
  PrivateConfigFolder() {
    App();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
  }
  // The path is set for the whole process, so it is put back for later tests. This body runs
  // before dir_ deletes the folder.
  ~PrivateConfigFolder() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  }
  // Only joins the path; the file need not exist, which the tests use to check for absence.
  QString file(const QString& name) const { return dir_.path() + "/" + name; }

 private:
  QTemporaryDir dir_;
};

// Both names are relative to the configuration folder and are turned into full paths by
// PrivateConfigFolder::file.
const QString kEarlierFile = QStringLiteral("Local AppWizard-Generated Applications/Chanvel.conf");
const QString kSettingsFile = QStringLiteral("veltrin/veltrin.conf");

TEST(ProgramSettings, LiveInTheUsersConfigurationFolderUnderVeltrin) {
  App();
  // Sets the user's real location explicitly, so the result does not depend on a path left by
  // another test.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  // The test runs with XDG_CONFIG_HOME set, as the user's session may have it.
  const QString config = qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")
                             ? QDir::homePath() + "/.config"
                             : qEnvironmentVariable("XDG_CONFIG_HOME");
  // Only the name is compared, so the test does not depend on what the user's own settings
  // contain.
  EXPECT_EQ(common::OpenProgramSettings()->fileName(), config + "/veltrin/veltrin.conf");
}

TEST(ProgramSettings, AnEarlierFileIsMovedOnceWithItsValues) {
  PrivateConfigFolder folder;
  {
    // The inner block matters: QSettings writes its pending values when it is destroyed, so the
    // file is on disk before the move is tried.
    QSettings earlier(folder.file(kEarlierFile), QSettings::NativeFormat);
    earlier.setValue("Recent File List/File1", "/home/user/chan.sdx");
    earlier.setValue("NameCharset", "ISO-8859-5");
    earlier.setValue("Receiver/Port", "/dev/ttyUSB1");
    earlier.setValue("PrintPreview/Pages", 2);
  }
  ASSERT_TRUE(QFileInfo::exists(folder.file(kEarlierFile)));
  EXPECT_TRUE(common::MoveEarlierSettings());
  EXPECT_FALSE(QFileInfo::exists(folder.file(kEarlierFile)));
  ASSERT_TRUE(QFileInfo::exists(folder.file(kSettingsFile)));
  // Opened only after the move, so the values must come from the new file; the earlier one is
  // already gone.
  const auto settings = common::OpenProgramSettings();
  EXPECT_EQ(settings->value("Recent File List/File1").toString(), "/home/user/chan.sdx");
  EXPECT_EQ(settings->value("NameCharset").toString(), "ISO-8859-5");
  EXPECT_EQ(settings->value("Receiver/Port").toString(), "/dev/ttyUSB1");
  EXPECT_EQ(settings->value("PrintPreview/Pages").toInt(), 2);
  EXPECT_FALSE(common::MoveEarlierSettings());  // once
}

TEST(ProgramSettings, WithoutAnEarlierFileNothingHappens) {
  PrivateConfigFolder folder;
  EXPECT_FALSE(common::MoveEarlierSettings());
  // A move with nothing to move must not leave an empty settings file behind.
  EXPECT_FALSE(QFileInfo::exists(folder.file(kSettingsFile)));
  EXPECT_FALSE(QFileInfo::exists(folder.file(kEarlierFile)));
}

// One port memory for ostrak and the editor's receiver dialogs: what the editor remembered
// (common::RememberPort, as its receiver dialog does on OK) is what ostrak shows, and the port
// ostrak starts on is what the editor reads back (common::ReadRememberedPort).
TEST(ProgramSettings, PortAndUsbAdapterAreRememberedForBothPrograms) {
  // Must come before any settings call and any rig, or the user's own remembered port would be
  // read and overwritten.
  PrivateConfigFolder folder;
  common::RememberPort({QStringLiteral("/dev/ttyUSB1"), true});
  {
    DialogRig r(true);
    EXPECT_EQ(r.child<QComboBox>("portList")->currentText(), "/dev/ttyUSB1");
    EXPECT_TRUE(r.child<QCheckBox>("usbAdapter")->isChecked());
    // This path is not among the two listed ports, so the memory must keep typed text and not just
    // a position in the list.
    r.child<QComboBox>("portList")->lineEdit()->setText("/dev/ttyACM0");
    r.child<QCheckBox>("usbAdapter")->setChecked(false);
    r.Click("startButton");  // no file yet: nothing is sent, but the choice is kept
  }
  const common::RememberedPort remembered = common::ReadRememberedPort();
  EXPECT_EQ(remembered.port, "/dev/ttyACM0");
  EXPECT_FALSE(remembered.usbAdapter);
  EXPECT_TRUE(QFileInfo::exists(folder.file(kSettingsFile)));
  // Without a memory the dialog starts as before: the first port, the switch unticked.
  common::OpenProgramSettings()->clear();
  // Built after the settings are cleared, because a dialog takes over the remembered port when it
  // is constructed.
  DialogRig fresh(true);
  EXPECT_EQ(fresh.child<QComboBox>("portList")->currentText(), "/dev/ttyS0");
  EXPECT_FALSE(fresh.child<QCheckBox>("usbAdapter")->isChecked());
}

// Stands in for a translation whose texts of the code without Qt are all longer than the
// English ones (as German or Russian are).
class LongerTexts : public QTranslator {
 public:
  // Starts with a blank and uses a wide letter, so every translated text gains a clearly
  // measurable width.
  static QString Suffix() { return QStringLiteral(" Wwwwwwww"); }
  QString translate(const char* context, const char* source, const char*, int) const override {
    // A null string tells Qt that there is no translation, so texts of other contexts stay as they
    // are.
    if (qstrcmp(context, "Texts") != 0) return {};
    // "Upgrade", for example, becomes "Upgrade Wwwwwwww".
    return QString::fromUtf8(source) + Suffix();
  }
  // A QTranslator without a loaded file reports itself as empty; this one makes its texts in code,
  // so it has to say otherwise.
  bool isEmpty() const override { return false; }
};

// The template's geometry is tuned to the English texts: longer ones must move the controls
// after them and widen the dialog, so that no text is cut off or hidden under another control.
TEST(UpgradeDialogTest, LongerTranslatedTextsMoveTheControlsAndWidenTheDialog) {
  // Built before the translator is installed, to serve as the measure for the longer dialog.
  DialogRig english;
  LongerTexts translator;
  QCoreApplication::installTranslator(&translator);
  // The translator is needed only while this rig is built; the checks below run after its removal
  // and still expect the longer texts.
  DialogRig r;
  QCoreApplication::removeTranslator(&translator);

  // The width in pixels that one suffix adds in the dialog's font, used below as the least growth.
  const int suffix = r.dialog->fontMetrics().horizontalAdvance(LongerTexts::Suffix());
  EXPECT_EQ(r.child<QLabel>("modeLabel")->text(), "Upgrade" + LongerTexts::Suffix());
  for (const char* name : {"portLabel", "modeLabel", "baudLabel"}) {
    auto* label = r.child<QLabel>(name);
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << name;
  }
  const auto right = [&](const char* name) { return r.child<QWidget>(name)->geometry().right(); };
  const auto left = [&](const char* name) { return r.child<QWidget>(name)->x(); };
  // Each text keeps the room before the next control that it has in English (give or take
  // a pixel of rounding).
  const auto englishGap = [&](const char* before, const char* after) {
    // With a label ending at pixel 59 and a list starting at 64 the English gap is 5, so the
    // translated pair passes with 4 or more.
    return english.child<QWidget>(after)->x() - english.child<QWidget>(before)->geometry().right();
  };
  for (auto [before, after] : {std::pair{"modeLabel", "modeList"}, std::pair{"portList", "baudLabel"},
                               std::pair{"baudLabel", "baudRate"}, std::pair{"modeList", "usbAdapter"}})
    EXPECT_GE(left(after) - right(before), englishGap(before, after) - 1) << before << " " << after;
  // The list must make room for its longest entry, which has gained a suffix too.
  EXPECT_GE(r.child<QComboBox>("modeList")->width(), english.child<QComboBox>("modeList")->width() + suffix);
  EXPECT_GE(r.child<QCheckBox>("usbAdapter")->width(), r.child<QCheckBox>("usbAdapter")->sizeHint().width());
  int previousRight = -1;
  for (const char* name : {"openButton", "startButton", "stopButton", "exitButton"}) {
    EXPECT_GE(r.child<QPushButton>(name)->width(), english.child<QPushButton>(name)->width() + suffix) << name;
    EXPECT_GT(left(name), previousRight) << name;
    previousRight = right(name);
  }
  // Controls that move right need a wider dialog, or the last ones would fall outside it.
  EXPECT_GE(r.dialog->width(), english.dialog->width() + suffix);
  EXPECT_TRUE(r.child<QGroupBox>("linkStatusGroup")->geometry().contains(r.child<QLineEdit>("statusLine")->geometry()));
  EXPECT_TRUE(r.child<QGroupBox>("fileStatusGroup")->geometry().contains(r.child<QLineEdit>("fileLine")->geometry()));
  for (QWidget* w : r.dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->isVisible()) {
      EXPECT_TRUE(r.dialog->rect().contains(w->geometry())) << w->objectName().toStdString();
    }
}

// The checking window keeps the template's size for the English texts and grows for a text
// that needs more lines than it has, or a word wider than a line.
TEST(UpgradeDialogTest, CheckingWindowGrowsForALongerText) {
  App();
  upgrade::CheckingWindow window(nullptr);
  auto* label = window.findChild<QLabel*>(QStringLiteral("checkingText"));
  ASSERT_NE(label, nullptr);
  // Converts the template's units to pixels using the window's own font, so the expected sizes
  // hold whatever font the platform supplies.
  const upgrade::DialogUnits units(window.font());
  const QString english = QString::fromLatin1(upgrade::text::kVerifyingPicture);
  window.SetText(english);
  EXPECT_EQ(window.size(), QSize(units.x(162), units.y(50)));

  window.SetText(english.repeated(6));
  // heightForWidth gives the height the wrapped text needs at the label's present width, so a
  // smaller label would cut off lines.
  EXPECT_GE(label->height(), label->heightForWidth(label->width()));
  EXPECT_GT(window.height(), units.y(50));
  EXPECT_TRUE(window.rect().contains(label->geometry()));

  // Forty letters without a blank cannot be wrapped, so here the width has to grow instead of the
  // height.
  const QString longWord(40, QLatin1Char('W'));
  window.SetText(longWord);
  EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(longWord));
  EXPECT_TRUE(window.rect().contains(label->geometry()));

  // The same window is used again with the short text and must shrink back, not keep the size of
  // the largest text so far.
  window.SetText(english);
  EXPECT_EQ(window.size(), QSize(units.x(162), units.y(50)));
}

// For Arabic and Farsi the controls placed by hand are mirrored as a layout would be: each
// label stands right of its list, and the mirrored geometry is the English one turned over.
TEST(UpgradeDialogTest, RightToLeftMirrorsTheControls) {
  DialogRig english;
  // The direction applies to the whole application, so english is built before the change and the
  // setting is put back as soon as r exists.
  QApplication::setLayoutDirection(Qt::RightToLeft);
  DialogRig r;
  QApplication::setLayoutDirection(Qt::LeftToRight);
  EXPECT_GT(r.child<QWidget>("modeLabel")->x(), r.child<QWidget>("modeList")->geometry().right());
  EXPECT_EQ(r.dialog->size(), english.dialog->size());
  for (QWidget* w : english.dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // Widgets without a name cannot be looked up in the other dialog, and a child that is a window
    // of its own has a position that is not relative to the dialog.
    if (w->objectName().isEmpty() || w->isWindow()) continue;
    const QRect mirrored = r.child<QWidget>(w->objectName().toLatin1().constData())->geometry();
    // visualRect turns the rectangle over inside the dialog: with a width of 300, a control at x
    // 10 that is 50 wide moves to 300 - 10 - 50 = 240. Its size and y stay the same.
    EXPECT_EQ(mirrored, QStyle::visualRect(Qt::RightToLeft, english.dialog->rect(), w->geometry()))
        << w->objectName().toStdString();
  }
}

}  // namespace
}  // namespace upgrade_test
