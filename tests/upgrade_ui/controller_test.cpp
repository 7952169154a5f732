// The upgrade dialog's rules without a display: a fake window, fake prompts and a fake
// transfer engine around the real controller, real file checks and real files.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "tests/upgrade_ui/controller_fakes.h"
#include "tests/upgrade_ui/test_files.h"
#include "upgrade/shell/dialog_texts.h"
#include "upgrade/shell/upgrade_controller.h"
#include "upgrade/texts/link_texts.h"
#include "upgrade/texts/status_texts.h"

namespace upgrade_test {
namespace {

using upgrade::UpgradeController;
using rxlink::UpgradeMode;
namespace text = upgrade::text;

// The state at launch: both lists, Open, Start and Stop are enabled, even though no file is chosen
// and no transfer runs.
constexpr ControlEnables kAll{true, true, true, true, true};
// While a transfer runs, Stop is the one control left enabled; the lists stay locked so that port
// and mode cannot change under the session.
constexpr ControlEnables kRunning{false, false, false, false, true};
// Once a stop sequence or a file check has run, Stop goes off and the two lists stay on. What
// remains to decide is Open, which is off for Upload Data, and Start, which depends on the mode
// and the file remembered for it.
ControlEnables Idle(bool open, bool start) { return {true, true, open, start, false}; }

rxlink::UploadSaveResult Saved(bool written, const std::string& path) {
  rxlink::UploadSaveResult result;
  result.written = written;
  result.path = path;
  return result;
}

// One controller with everything around it.
struct Rig {
  // The view and the prompts write into this one list, so a test can check the order of steps
  // across both. It stands before them because members are initialised in declaration order.
  std::vector<std::string> log;
  FakeView view{log};
  LoggingPrompts prompts{log};
  // Held here and handed to the engine the controller owns, so a test can set how the engine
  // behaves, read the recorded starts and fire the callbacks from outside.
  std::shared_ptr<FakeEngine::Shared> engine = std::make_shared<FakeEngine::Shared>();
  // Serves both as the program's current folder and as the place for test files, so logo.bin and
  // uploads are looked for here.
  TempDir dir;
  std::vector<std::string> ports{"/dev/ttyS0", "/dev/ttyUSB0"};
  // Read when a conversion is asked for, so a test may change it at any point before it opens a
  // picture.
  bool conversionSucceeds = true;
  std::vector<std::pair<std::string, int>> conversions;
  // Atomic because worker threads raise it while the test thread polls it.
  std::atomic<int> wakes{0};
  std::vector<rxlink::TransferEnd> ends;
  // Declared last and so destroyed first: its services capture this Rig and it works on view and
  // prompts, which have to outlive it.
  std::unique_ptr<UpgradeController> c;

  // Passing false leaves Initialise to the test, which can then change the port list before the
  // controller asks for it.
  explicit Rig(bool initialise = true) {
    upgrade::ControllerServices services;
    // The list is read at the call and returned as a copy, so clearing ports after construction
    // still takes effect.
    services.listPorts = [this] { return ports; };
    services.currentDirectory = [this] { return dir.path(); };
    services.convertLogo = [this](const std::string& picture, int kind, Prompts&) {
      // Recorded before the outcome is decided, so a refused picture counts as a conversion
      // attempt too.
      conversions.emplace_back(picture, kind);
      // Stands in for the encoder: the picture's contents are not read. ImageFile adds 28 bytes to
      // its argument, so logo.bin has 1028 bytes. A refusal writes nothing and leaves an existing
      // logo.bin in place.
      if (conversionSucceeds) WriteFile(dir.file("logo.bin"), ImageFile(1000));
      return conversionSucceeds;
    };
    // The callbacks go into the fake engine, from where tests call them as the transfer's worker
    // would.
    services.makeEngine = [this](rxlink::SessionCallbacks callbacks) {
      return std::make_unique<FakeEngine>(engine, std::move(callbacks));
    };
    // Counts the request and handles nothing. Queued updates stay queued until the test calls
    // ProcessPending, which lets a test look at the state in between.
    services.wake = [this] { ++wakes; };
    services.transferEnded = [this](rxlink::TransferEnd end) { ends.push_back(end); };
    c = std::make_unique<UpgradeController>(view, prompts, std::move(services));
    if (initialise) c->Initialise();
    // The controller reads the port from the view's controls at Start, so the box needs a text
    // even in tests that do not care about the port.
    view.controls.portText = "/dev/ttyS0";
  }

  std::string Put(const std::string& name, const std::vector<uint8_t>& bytes) {
    WriteFile(dir.file(name), bytes);
    return dir.file(name);
  }
  void Open(const std::string& path) {
    // The answer has to be queued first, because the fake file dialog is answered while Open is
    // still running.
    prompts.pathAnswers.push_back(path);
    c->Open();
  }
  // 600 bytes of content make a file of 628 bytes, the length later tests expect at the engine.
  void OpenGoodFirmware() { Open(Put("good.bin", ImageFile(600))); }
  void OpenBadFirmware() { Open(Put("bad.bin", ImageFile(600, false))); }
  // A 64-byte header and 513 data bytes, 577 in total; 513 is one more than two blocks of 256.
  void OpenGoodSdx() { Open(Put("chan.sdx", SdxFile(513))); }
  // Differs from a good file by its signature, which is what the check refuses. It has its own
  // file name, so a good chan.sdx on disk stays untouched.
  void OpenBadSdx() { Open(Put("wrong.sdx", SdxFile(100, "CHAN.DAT"))); }
  void OpenPicture() { Open(Put("picture.bmp", BmpFile(8, 8))); }
  void Mode(UpgradeMode mode) { c->ChangeMode(mode); }
  std::vector<std::string> Messages() const { return prompts.messages(); }
};

TEST(UpgradeControllerTest, InitialisationShowsUnconnectListsPortsAndEnablesEverything) {
  Rig r;
  // The status has to be the very first thing the view is told, before the port list is filled.
  EXPECT_EQ(r.log.front(), "status:Unconnect!");
  EXPECT_EQ(r.view.shown.baudText, "38400");
  EXPECT_FALSE(r.view.shown.usbAdapter);
  EXPECT_EQ(r.view.shown.filePath, "");
  EXPECT_EQ(r.view.modeIndex, 0);
  EXPECT_EQ(r.view.ports, r.ports);
  EXPECT_EQ(r.view.enables, kAll);
  EXPECT_EQ(r.c->state().startDirectory, r.dir.path());
  EXPECT_EQ(r.c->state().portText, "/dev/ttyS0");
  // The engine knows the mode before any Start, from initialisation alone.
  EXPECT_EQ(r.engine->mode, UpgradeMode::DownloadSoftware);
  EXPECT_TRUE(r.prompts.seen.empty());
}

TEST(UpgradeControllerTest, NoPortsIsReportedOnce) {
  // The rig is built without Initialise, since the port list is asked for there and has to be
  // empty by then.
  Rig r(false);
  r.ports.clear();
  r.c->Initialise();
  ASSERT_EQ(r.prompts.seen.size(), 1u);
  EXPECT_EQ(r.prompts.seen[0],
            (RecordedPrompt{"message", "cannot find comm in HKEY_LOCAL_MACHINE:Hardware\\DeviceMap\\SerialComm!", "",
                            PromptIcon::None}));
  EXPECT_TRUE(r.view.ports.empty());
}

// The enabling rules: each case is a history of events and the controls it leaves enabled.
TEST(UpgradeControllerTest, EnablingRulesFollowModesAndEvents) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; whatever they need
    // comes through the Rig.
    void (*events)(Rig&);
    ControlEnables expected;
  };
  // After the first stop or file check, Start follows the file remembered for the current mode,
  // and Upload Data needs none. A refused file acts differently by mode: a bad SDX after a good
  // one keeps Start on, while bad firmware after good firmware turns it off. A mode change at
  // launch touches Open and Start but leaves Stop enabled.
  const Case cases[] = {
      {"launch", [](Rig&) {}, kAll},
      {"Stop while idle, Download Software", [](Rig& r) { r.c->Stop(); }, Idle(true, false)},
      {"Stop while idle, Download Data", [](Rig& r) { r.Mode(UpgradeMode::DownloadData); r.c->Stop(); }, Idle(true, false)},
      {"Stop while idle, Upload Data", [](Rig& r) { r.Mode(UpgradeMode::UploadData); r.c->Stop(); }, Idle(false, true)},
      {"Stop while idle, radio logo", [](Rig& r) { r.Mode(UpgradeMode::DownloadRadioLogo); r.c->Stop(); }, Idle(true, false)},
      {"mode change at launch keeps lists and Stop", [](Rig& r) { r.Mode(UpgradeMode::UploadData); },
       {true, true, false, true, true}},
      {"mode change to a logo at launch", [](Rig& r) { r.Mode(UpgradeMode::DownloadStartLogo); },
       {true, true, true, false, true}},
      {"good firmware", [](Rig& r) { r.OpenGoodFirmware(); }, Idle(true, true)},
      {"good firmware, then start logo", [](Rig& r) { r.OpenGoodFirmware(); r.Mode(UpgradeMode::DownloadStartLogo); },
       Idle(true, false)},
      {"good firmware, then radio logo", [](Rig& r) { r.OpenGoodFirmware(); r.Mode(UpgradeMode::DownloadRadioLogo); },
       Idle(true, false)},
      {"good firmware, to a logo and back",
       [](Rig& r) { r.OpenGoodFirmware(); r.Mode(UpgradeMode::DownloadStartLogo); r.Mode(UpgradeMode::DownloadSoftware); },
       Idle(true, true)},
      {"good firmware, then Download Data", [](Rig& r) { r.OpenGoodFirmware(); r.Mode(UpgradeMode::DownloadData); },
       Idle(true, false)},
      {"good SDX, then Download Software",
       [](Rig& r) { r.Mode(UpgradeMode::DownloadData); r.OpenGoodSdx(); r.Mode(UpgradeMode::DownloadSoftware); },
       Idle(true, false)},
      {"good SDX, then Upload Data", [](Rig& r) { r.Mode(UpgradeMode::DownloadData); r.OpenGoodSdx(); r.Mode(UpgradeMode::UploadData); },
       Idle(false, true)},
      {"good SDX, then bad SDX", [](Rig& r) { r.Mode(UpgradeMode::DownloadData); r.OpenGoodSdx(); r.OpenBadSdx(); },
       Idle(true, true)},
      {"good firmware, then bad firmware", [](Rig& r) { r.OpenGoodFirmware(); r.OpenBadFirmware(); }, Idle(true, false)},
      {"picture converted", [](Rig& r) { r.Mode(UpgradeMode::DownloadStartLogo); r.OpenPicture(); }, Idle(true, true)},
      {"picture converted, then Download Software",
       [](Rig& r) { r.Mode(UpgradeMode::DownloadStartLogo); r.OpenPicture(); r.Mode(UpgradeMode::DownloadSoftware); },
       Idle(true, false)},
      {"start logo converted, then radio logo",
       [](Rig& r) { r.Mode(UpgradeMode::DownloadStartLogo); r.OpenPicture(); r.Mode(UpgradeMode::DownloadRadioLogo); },
       Idle(true, false)},
      {"picture refused after good firmware",
       [](Rig& r) {
         // The firmware is remembered for Download Software, so it must not bring Start back when
         // the picture is refused in a logo mode.
         r.OpenGoodFirmware();
         r.Mode(UpgradeMode::DownloadRadioLogo);
         r.conversionSucceeds = false;
         r.OpenPicture();
       },
       Idle(true, false)},
      {"running", [](Rig& r) { r.OpenGoodFirmware(); r.c->Start(); }, kRunning},
      {"running, Stop answered No",
       [](Rig& r) { r.OpenGoodFirmware(); r.c->Start(); r.prompts.yesNoAnswers.push_back(false); r.c->Stop(); }, kRunning},
      {"running, Stop answered Yes",
       [](Rig& r) { r.OpenGoodFirmware(); r.c->Start(); r.prompts.yesNoAnswers.push_back(true); r.c->Stop(); },
       Idle(true, true)},
      {"upload running", [](Rig& r) { r.Mode(UpgradeMode::UploadData); r.c->Start(); }, kRunning},
      {"port refused at Start", [](Rig& r) { r.engine->portOpens = false; r.OpenGoodFirmware(); r.c->Start(); },
       Idle(true, true)},
      {"transfer ended by itself",
       [](Rig& r) {
         r.OpenGoodFirmware();
         r.c->Start();
         // The session has ended before it reports so; otherwise the controller would meet a
         // transfer that still runs while it winds up.
         r.engine->running = false;
         r.engine->callbacks.ended(rxlink::TransferEnd::Completed);
         // The end was merely queued by the callback; the controls change here.
         r.c->ProcessPending();
       },
       Idle(true, true)},
      {"upload saved, then Download Data",
       [](Rig& r) {
         r.Mode(UpgradeMode::UploadData);
         r.c->Start();
         // No such file exists on disk. That is enough here, because the controller takes the path
         // from the result and the case stops short of a Start that would read it.
         r.engine->callbacks.uploadSaved(Saved(true, r.dir.file("CHAN.SDX")));
         r.engine->running = false;
         r.engine->callbacks.ended(rxlink::TransferEnd::Completed);
         r.c->ProcessPending();
         // An upload is remembered as a file for Download Data, so Start is on straight after the
         // switch, without an Open.
         r.Mode(UpgradeMode::DownloadData);
       },
       Idle(true, true)},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    // A fresh rig for each case, since remembered files and the launch state would otherwise leak
    // into the next one.
    Rig r;
    testCase.events(r);
    EXPECT_EQ(r.view.enables, testCase.expected);
    // The controller's own record and what the view was told must agree.
    EXPECT_EQ(r.c->state().enables, testCase.expected);
  }
}

TEST(UpgradeControllerTest, StartRightAfterLaunchAsksForAFile) {
  Rig r;
  // Start is enabled at launch with no file behind it, so the refusal has to come from Start
  // itself and not from a disabled button.
  EXPECT_FALSE(r.c->Start());
  ASSERT_EQ(r.prompts.seen.size(), 1u);
  EXPECT_EQ(r.prompts.seen[0], (RecordedPrompt{"message", "Please Select a file first!", "Upgrade", PromptIcon::None}));
  EXPECT_TRUE(r.engine->starts.empty());
  EXPECT_EQ(r.view.enables, Idle(true, false));  // the stop sequence ran first
}

TEST(UpgradeControllerTest, UploadDataNeedsNoFileAndHasNoOpen) {
  Rig r;
  r.Mode(UpgradeMode::UploadData);
  r.c->Open();  // a file dialog here would fail the test
  // Changed after the mode was chosen, so the value can reach the engine only if Start reads the
  // controls afresh.
  r.view.controls.usbAdapter = true;
  // Marks where Start's progress operations begin; those from launch are left out of the
  // comparison.
  const std::size_t before = r.view.progress.size();
  ASSERT_TRUE(r.c->Start());
  ASSERT_EQ(r.engine->starts.size(), 1u);
  const auto& config = r.engine->starts[0];
  EXPECT_EQ(config.mode, UpgradeMode::UploadData);
  EXPECT_EQ(config.portPath, "/dev/ttyS0");
  EXPECT_TRUE(config.usbAdapter);
  EXPECT_EQ(config.uploadDirectory, r.dir.path());
  EXPECT_EQ(config.stallTimeoutMs, 0);  // the dialog waits for the receiver as long as it takes
  // Length 0 shows that the engine was started without a file.
  EXPECT_EQ(r.engine->startFileLengths[0], 0u);
  // With no file there is no length to scale the bar by, so Start sets a fixed range of 500.
  const std::vector<ProgressOp> expected{ProgressOp::Position(0), ProgressOp::Range32(500), ProgressOp::Position(0)};
  // The cast is there because iterator offsets are signed while the saved size is not.
  EXPECT_EQ(std::vector<ProgressOp>(r.view.progress.begin() + static_cast<long>(before), r.view.progress.end()),
            expected);
  EXPECT_TRUE(r.prompts.seen.empty());
}

TEST(UpgradeControllerTest, GoodFirmwareIsCheckedBehindTheCheckingWindow) {
  Rig r;
  const std::string path = r.Put("good.bin", ImageFile(600));
  // Drops what launch logged, so the list below holds the steps of Open alone.
  r.log.clear();
  r.Open(path);
  // For a file question the recorder keeps the title as its text and the filter string as its
  // caption.
  EXPECT_EQ(r.prompts.seen.at(0), (RecordedPrompt{"open", "Select File",
                                                  "Bin Files (*.bin)|*.bin|SDX Files (*.sdx)|*.sdx|All Files (*.*)|*.*||",
                                                  PromptIcon::None}));
  // The checking window closes and the busy state ends before the file line and the status change.
  // The file question itself does not appear in this log; it is kept in prompts.seen.
  const std::vector<std::string> expected{"busy", "checking:Checking file,please waiting...", "checking closed",
                                          "unbusy", "file:" + path, "status:You have opened a correct file!"};
  EXPECT_EQ(r.log, expected);
  EXPECT_EQ(r.view.fileLine, path);
  // Asserted because the next lines dereference it.
  ASSERT_TRUE(r.c->state().checkedFile);
  EXPECT_EQ(r.c->state().checkedFile->mode, UpgradeMode::DownloadSoftware);
  EXPECT_EQ(r.c->state().checkedFile->path, path);
}

TEST(UpgradeControllerTest, RefusedFilesShowTheirMessageAfterTheCheckingWindowCloses) {
  struct Case {
    UpgradeMode mode;
    std::vector<uint8_t> bytes;
    const char* message;
  };
  // Firmware fails when it is spoiled, when one byte follows the image, or when it has 27 bytes,
  // one fewer than the 28 ImageFile adds to its content. An SDX file fails on a signature one
  // letter short or on data one byte short.
  const Case cases[] = {
      {UpgradeMode::DownloadSoftware, ImageFile(600, false), "This file is not a software file,please select another!"},
      {UpgradeMode::DownloadSoftware, [] { auto b = ImageFile(10); b.push_back(0); return b; }(),
       "This file is not a software file,please select another!"},
      {UpgradeMode::DownloadSoftware, std::vector<uint8_t>(27, 0), "This file is not a software file,please select another!"},
      {UpgradeMode::DownloadData, SdxFile(100, "CHAN.SD"), "This is wrong file,please select another!"},
      {UpgradeMode::DownloadData, [] { auto b = SdxFile(100); b.pop_back(); return b; }(),
       "This is wrong file,please select another!"},
  };
  for (const Case& testCase : cases) {
    Rig r;
    r.Mode(testCase.mode);
    // The same name without an extension serves every case, so the cases differ by mode and bytes
    // alone.
    const std::string path = r.Put("refused", testCase.bytes);
    // Cleared after the mode change, so only the steps of Open are compared.
    r.log.clear();
    r.Open(path);
    const std::vector<std::string> expected{"busy", "checking:Checking file,please waiting...", "checking closed",
                                            "unbusy", std::string("message:") + testCase.message, "status:Wrong file!"};
    EXPECT_EQ(r.log, expected);
    EXPECT_EQ(r.prompts.seen.back(), (RecordedPrompt{"message", testCase.message, "Upgrade", PromptIcon::Stop}));
    EXPECT_EQ(r.view.fileLine, "");  // a refused file never becomes filePath
    EXPECT_FALSE(r.c->state().checkedFile);
  }
}

TEST(UpgradeControllerTest, FailedSdxCheckAfterAGoodOneKeepsTheGoodFileForStart) {
  Rig r;
  r.Mode(UpgradeMode::DownloadData);
  const std::string good = r.Put("chan.sdx", SdxFile(513));
  r.Open(good);
  r.OpenBadSdx();
  EXPECT_EQ(r.view.shown.statusText, "Wrong file!");
  EXPECT_EQ(r.view.fileLine, good);
  // The refused file replaced the status text but not the remembered file, which is what Start
  // goes by.
  EXPECT_TRUE(upgrade::StartHasFile(r.c->state()));
  ASSERT_TRUE(r.c->Start());
  EXPECT_EQ(r.engine->startFileLengths.at(0), 64u + 513u);
  // Start ends with the range and then position 0, so the range is the last operation but one. For
  // data it is the plain file length, 577, without the 4/3 factor that image files get.
  EXPECT_EQ(r.view.progress.at(r.view.progress.size() - 2), ProgressOp::Range32(64 + 513));
  EXPECT_EQ(r.view.progress.back(), ProgressOp::Position(0));
}

TEST(UpgradeControllerTest, UnreadableOrCancelledChoicesChangeNothing) {
  {
    Rig r;
    r.Open(r.dir.file("missing.bin"));
    // The last field is the detail under the message; it names the file and gives the system's
    // reason.
    EXPECT_EQ(r.prompts.seen.back(),
              (RecordedPrompt{"message", "abort!", "Upgrade", PromptIcon::Stop,
                              "Cannot read " + r.dir.file("missing.bin") + ": No such file or directory."}));
    EXPECT_EQ(r.view.shown.statusText, "Unconnect!");
    // Even Stop is still enabled as at launch: a file that cannot be read does not count as a
    // failed check, which would have set the idle state.
    EXPECT_EQ(r.view.enables, kAll);
  }
  {
    Rig r;
    // The logo modes report the same failure under the caption "Firmware..." instead of "Upgrade".
    r.Mode(UpgradeMode::DownloadStartLogo);
    r.Open(r.dir.file("missing.jpg"));
    EXPECT_EQ(r.prompts.seen.back(),
              (RecordedPrompt{"message", "abort!", "Firmware...", PromptIcon::Stop,
                              "Cannot read " + r.dir.file("missing.jpg") + ": No such file or directory."}));
    // An unreadable picture is refused before the converter is called.
    EXPECT_TRUE(r.conversions.empty());
    // A folder chosen as the picture is refused before anything reads it.
    std::filesystem::create_directory(r.dir.file("folder.jpg"));
    r.Open(r.dir.file("folder.jpg"));
    EXPECT_EQ(r.prompts.seen.back(), (RecordedPrompt{"message", "abort!", "Firmware...", PromptIcon::Stop,
                                                     r.dir.file("folder.jpg") + " is a folder, not a file."}));
    EXPECT_TRUE(r.conversions.empty());
  }
  {
    Rig r;
    // An empty optional is the answer of a cancelled file dialog.
    r.prompts.pathAnswers.push_back(std::nullopt);
    r.log.clear();
    r.c->Open();
    // Not even the busy state or the checking window appears, since there is nothing to check.
    EXPECT_TRUE(r.log.empty());
    // The single entry is the file question itself.
    EXPECT_EQ(r.prompts.seen.size(), 1u);
  }
}

TEST(UpgradeControllerTest, PictureIsConvertedForTheChosenLogoAndShownByName) {
  for (UpgradeMode mode : {UpgradeMode::DownloadStartLogo, UpgradeMode::DownloadRadioLogo}) {
    Rig r;
    r.Mode(mode);
    const std::string picture = r.Put("my picture.bmp", BmpFile(8, 8));
    r.log.clear();
    r.Open(picture);
    EXPECT_EQ(r.prompts.seen.at(0).caption,
              "JPG Files (*.jpg,*.bmp,*.GIF,*.PNG)|*.jpg;*.bmp;*.gif;*.PNG| All Files (*.*)|*.*||");
    ASSERT_EQ(r.conversions.size(), 1u);
    EXPECT_EQ(r.conversions[0].first, picture);
    // The converter is told the logo by number: 0 for the start-up logo, 1 for the radio logo.
    EXPECT_EQ(r.conversions[0].second, mode == UpgradeMode::DownloadStartLogo ? 0 : 1);
    // Unlike firmware and SDX files, which show their full path, a picture is shown by its bare
    // name, and no success status follows.
    const std::vector<std::string> expected{"busy", "checking:Verifing file,please waiting...", "checking closed",
                                            "unbusy", "file:my picture.bmp"};
    EXPECT_EQ(r.log, expected);  // the status line is left as it was
    EXPECT_EQ(r.view.shown.statusText, "Unconnect!");
    EXPECT_EQ(r.c->state().picturePath, picture);

    // Start sends logo.bin from the current folder, and the file line says so from then on.
    ASSERT_TRUE(r.c->Start());
    EXPECT_EQ(r.engine->starts[0].mode, mode);
    EXPECT_EQ(r.engine->startFileLengths[0], 1028u);
    // Integer arithmetic: 1028 * 4 = 4112, and 4112 / 3 gives 1370.
    EXPECT_EQ(r.view.progress.at(r.view.progress.size() - 2), ProgressOp::Range16(1028 * 4 / 3));
    // Called on the test's own thread, which is the window thread here, the update takes effect at
    // once and needs no ProcessPending.
    r.engine->callbacks.status(rxlink::TransferStatus::SendingSoftware);
    EXPECT_EQ(r.view.fileLine, "logo.bin");
  }
}

TEST(UpgradeControllerTest, RefusedPictureLeavesStartOff) {
  Rig r;
  r.Mode(UpgradeMode::DownloadStartLogo);
  r.conversionSucceeds = false;
  r.OpenPicture();
  EXPECT_EQ(r.prompts.seen.back(),
            (RecordedPrompt{"message", "Not surpported,please select another!", "Firmware...", PromptIcon::Stop}));
  // The refusal path has to close the checking window and undo the busy state as well; a busy
  // count other than 0 would leave the window marked as working.
  EXPECT_FALSE(r.view.checkingShown);
  EXPECT_EQ(r.view.busy, 0);
  EXPECT_FALSE(r.c->state().checkedFile);
  EXPECT_FALSE(r.view.enables.start);
}

// A file is sent only in the mode it was checked, converted or uploaded for: changing the mode
// leaves Start nothing to send until the mode is chosen again, in every order of modes.
TEST(UpgradeControllerTest, CheckedFileIsSentOnlyInItsOwnMode) {
  const UpgradeMode modes[] = {UpgradeMode::DownloadSoftware, UpgradeMode::DownloadData, UpgradeMode::UploadData,
                               UpgradeMode::DownloadStartLogo, UpgradeMode::DownloadRadioLogo};
  // Of the 20 pairs of different modes, one is skipped below because the upload's file belongs to
  // Download Data, and four end early at Upload Data. The other 15 run the full round of refusal
  // and return.
  for (UpgradeMode checkedIn : modes) {
    for (UpgradeMode other : modes) {
      if (other == checkedIn) continue;
      SCOPED_TRACE(std::string(upgrade::ModeListText(checkedIn)) + " then " + std::string(upgrade::ModeListText(other)));
      Rig r;
      r.Put("logo.bin", ImageFile(3000));  // an earlier logo on disk: never sent unless converted for the mode
      r.Mode(checkedIn);
      // The mode in which the file may be sent. It differs from checkedIn after an upload, whose
      // file is meant for Download Data.
      UpgradeMode owner = checkedIn;
      // The length the engine must see on return: 600 + 28 = 628 for firmware, 513 + 64 = 577 for
      // SDX, 100 + 64 = 164 for the upload.
      uint64_t length = 0;
      switch (checkedIn) {
        case UpgradeMode::DownloadSoftware: r.OpenGoodFirmware(); length = 628; break;
        case UpgradeMode::DownloadData: r.OpenGoodSdx(); length = 577; break;
        case UpgradeMode::UploadData:
          r.c->Start();
          // Here the file is really written, because the Start at the end of the loop reads it.
          r.engine->callbacks.uploadSaved(Saved(true, r.Put("CHAN.SDX", SdxFile(100))));
          r.engine->running = false;
          r.engine->callbacks.ended(rxlink::TransferEnd::Completed);
          r.c->ProcessPending();
          owner = UpgradeMode::DownloadData;
          length = 164;
          break;
        default: r.OpenPicture(); length = 1028; break;  // the conversion writes a logo.bin of 1028 bytes
      }
      const std::string shown = r.c->state().filePath;
      // Must not be empty, or the later comparison with the restored file line would prove
      // nothing.
      ASSERT_FALSE(shown.empty());
      if (other == owner) continue;
      // The upload case has one start behind it already, so the count is compared with this value
      // and not with 0.
      const std::size_t startsBefore = r.engine->starts.size();
      if (other == UpgradeMode::UploadData) {  // needs no file, and shows none
        r.Mode(other);
        EXPECT_TRUE(r.view.enables.start);
        EXPECT_EQ(r.view.fileLine, "");
        continue;
      }

      r.Mode(other);
      EXPECT_FALSE(r.view.enables.start);
      EXPECT_EQ(r.view.fileLine, "");
      EXPECT_FALSE(r.c->Start());
      EXPECT_EQ(r.prompts.seen.back(),
                (RecordedPrompt{"message", "Please Select a file first!", "Upgrade", PromptIcon::None}));
      EXPECT_EQ(r.engine->starts.size(), startsBefore);
      // A refused Start must not leave a file held in the engine.
      EXPECT_FALSE(r.engine->fileHeld);

      r.Mode(owner);
      EXPECT_TRUE(r.view.enables.start);
      // The file was hidden by the mode change, not forgotten: the line comes back without a new
      // Open or check.
      EXPECT_EQ(r.view.fileLine, shown);
      ASSERT_TRUE(r.c->Start());
      EXPECT_EQ(r.engine->starts.back().mode, owner);
      EXPECT_EQ(r.engine->startFileLengths.back(), length);
    }
  }
}

TEST(UpgradeControllerTest, LogoStartSendsLogoBinFromTheCurrentFolder) {
  Rig r;
  r.Mode(UpgradeMode::DownloadStartLogo);
  r.OpenPicture();
  // Replaced after the conversion, so the length seen below shows that Start reads the file anew
  // and does not rely on what was converted.
  r.Put("logo.bin", ImageFile(70000));  // what the conversion left, however large
  ASSERT_TRUE(r.c->Start());
  // The length itself arrives whole; the bar's range below wraps to 93370 - 65536 = 27834.
  EXPECT_EQ(r.engine->startFileLengths.back(), 70028u);
  // (70028 * 4 / 3) = 93370 does not fit 16 bits.
  EXPECT_EQ(r.view.progress.at(r.view.progress.size() - 2), ProgressOp::Range16(93370 & 0xFFFF));
  // After Start the remembered name is the relative logo.bin, no longer the picture's.
  EXPECT_EQ(r.c->state().filePath, "logo.bin");
  // A transfer is running, so the Stop below asks and needs an answer ready.
  r.prompts.yesNoAnswers = {true};
  ASSERT_TRUE(r.c->Stop());
  // Gone by the next Start: the logo path's caption.
  std::filesystem::remove(r.dir.file("logo.bin"));
  EXPECT_FALSE(r.c->Start());
  EXPECT_EQ(r.prompts.seen.back(), (RecordedPrompt{"message", "Open the file failed!", "Firmware...", PromptIcon::Stop}));
}

TEST(UpgradeControllerTest, StopAsksOnlyWhileATransferRuns) {
  Rig r;
  r.OpenGoodFirmware();
  EXPECT_TRUE(r.c->Stop());  // idle: no question
  // The one entry is the file question from opening the firmware.
  EXPECT_EQ(r.prompts.seen.size(), 1u);
  ASSERT_TRUE(r.c->Start());
  // Answers are used in order: the first Stop gets No, the second Yes.
  r.prompts.yesNoAnswers = {false, true};
  EXPECT_FALSE(r.c->Stop());
  EXPECT_EQ(r.prompts.seen.back(), (RecordedPrompt{"yesno", "Do you really want to stop?", "Upgrade", PromptIcon::Stop}));
  EXPECT_TRUE(r.engine->running);
  EXPECT_TRUE(r.c->Stop());
  EXPECT_FALSE(r.engine->running);
  EXPECT_EQ(r.view.progress.back(), ProgressOp::Position(0));
}

// Exit, Enter and the close box: while idle Exit and Enter close at once and the close box
// runs the stop sequence first; while a transfer runs each asks, No keeps the transfer and the
// window, Yes stops and closes.
TEST(UpgradeControllerTest, ClosingAsksOnlyWhileATransferRuns) {
  enum class Way { Exit, Enter, CloseBox };
  struct Case {
    const char* name;
    Way way;
    bool running;
    std::optional<bool> answer;  // nullopt: no question
  };
  const Case cases[] = {
      {"Exit idle", Way::Exit, false, std::nullopt},
      {"Enter idle", Way::Enter, false, std::nullopt},
      {"close box idle", Way::CloseBox, false, std::nullopt},
      {"Exit running, No", Way::Exit, true, false},
      {"Exit running, Yes", Way::Exit, true, true},
      {"Enter running, No", Way::Enter, true, false},
      {"Enter running, Yes", Way::Enter, true, true},
      {"close box running, No", Way::CloseBox, true, false},
      {"close box running, Yes", Way::CloseBox, true, true},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    Rig r;
    r.OpenGoodFirmware();
    if (testCase.running) {
      ASSERT_TRUE(r.c->Start());
    }
    if (testCase.answer) r.prompts.yesNoAnswers = {*testCase.answer};
    // Set after any Start, which has already read the controls, so the state can show the new
    // value only if the way of closing reads them again.
    r.view.controls.usbAdapter = true;
    const std::size_t promptsBefore = r.prompts.seen.size();
    // Start runs the stop sequence too, so the count is not 0 in the running cases and has to be
    // compared with this value.
    const int stopsBefore = r.engine->stops;
    bool closes = false;
    switch (testCase.way) {
      case Way::Exit: closes = r.c->Exit(); break;
      case Way::Enter: closes = r.c->ConfirmAndClose(); break;
      case Way::CloseBox: closes = r.c->CloseBox(); break;
    }
    // An empty optional does not equal false, so this holds for an answered No and not for the
    // idle cases.
    const bool keepsRunning = testCase.answer == false;
    EXPECT_EQ(closes, !keepsRunning);
    EXPECT_EQ(r.view.closed, !keepsRunning);
    // In the idle cases nothing ran to begin with, so false is right there as well.
    EXPECT_EQ(r.engine->running, keepsRunning);
    if (testCase.answer) {
      ASSERT_EQ(r.prompts.seen.size(), promptsBefore + 1);
      EXPECT_EQ(r.prompts.seen.back(),
                (RecordedPrompt{"yesno", "Do you really want to stop?", "Upgrade", PromptIcon::Stop}));
    } else {
      EXPECT_EQ(r.prompts.seen.size(), promptsBefore);
    }
    // Exit and Enter close an idle dialog without the stop sequence; stopping a transfer runs it.
    const bool sequenceRan = testCase.answer == true || (!testCase.running && testCase.way == Way::CloseBox);
    // One more stop is expected after a Yes, or for the close box while idle; Exit and Enter while
    // idle add none.
    EXPECT_EQ(r.engine->stops, stopsBefore + (sequenceRan ? 1 : 0));
    // For Exit and Enter while idle the expected value is the view's own, so those two cases set
    // no demand on the controls.
    EXPECT_EQ(r.view.enables, keepsRunning ? kRunning : sequenceRan ? Idle(true, true) : r.view.enables);
    if (testCase.way == Way::Enter) {
      EXPECT_TRUE(r.c->state().usbAdapter);  // Enter reads the controls
    }
  }
}

TEST(UpgradeControllerTest, StartOpensTheChosenOrTypedPort) {
  struct Case {
    const char* typed;
    const char* device;
  };
  const Case cases[] = {{"/dev/ttyUSB0", "/dev/ttyUSB0"}, {"ttyACM3", "/dev/ttyACM3"}, {"  /tmp/rxemu-pty ", "/tmp/rxemu-pty"},
                        {"pts/7", "/dev/pts/7"}, {"COM1", "/dev/COM1"}, {"", ""}};
  // Blanks around the text are dropped, a path that begins with a slash is kept, other names get
  // /dev/ in front, and an empty text stays empty. "pts/7" contains a slash but does not begin
  // with one, so it becomes "/dev/pts/7".
  for (const Case& testCase : cases) {
    EXPECT_EQ(rxlink::PortDevicePath(testCase.typed), testCase.device) << testCase.typed;
  }
  Rig r;
  r.Mode(UpgradeMode::UploadData);
  r.c->SelectPort(1);
  // The rig left the first port's name in the box, so the text is changed along with the index;
  // the device opened is the one named here.
  r.view.controls.portText = "/dev/ttyUSB0";
  ASSERT_TRUE(r.c->Start());
  EXPECT_EQ(r.engine->starts.back().portPath, "/dev/ttyUSB0");
  EXPECT_EQ(r.c->state().portIndex, 1);
}

TEST(UpgradeControllerTest, UploadedDatabaseBecomesTheFileOnlyWhenWritten) {
  Rig r;
  r.Mode(UpgradeMode::UploadData);
  ASSERT_TRUE(r.c->Start());
  r.engine->callbacks.uploadSaved(Saved(false, r.dir.file("CHAN.SDX")));
  // A failed write must not offer a path to a file that is not there.
  EXPECT_EQ(r.c->state().filePath, "");
  EXPECT_FALSE(r.c->state().checkedFile);
  r.engine->callbacks.uploadSaved(Saved(true, r.dir.file("CHAN.SDX")));
  EXPECT_EQ(r.c->state().filePath, r.dir.file("CHAN.SDX"));
  EXPECT_EQ(r.view.fileLine, r.dir.file("CHAN.SDX"));
  ASSERT_TRUE(r.c->state().checkedFile);
  // The upload ran in Upload Data, yet its file is remembered for the mode that can send it.
  EXPECT_EQ(r.c->state().checkedFile->mode, UpgradeMode::DownloadData);
  // A later upload that could not be written leaves the remembered file as it was.
  r.engine->callbacks.uploadSaved(Saved(false, r.dir.file("OTHER.SDX")));
  EXPECT_EQ(r.c->state().filePath, r.dir.file("CHAN.SDX"));
  EXPECT_EQ(r.c->state().checkedFile->path, r.dir.file("CHAN.SDX"));
}

TEST(UpgradeControllerTest, WorkerUpdatesWaitForTheWindowThread) {
  Rig r;
  r.OpenGoodFirmware();
  ASSERT_TRUE(r.c->Start());
  // Becomes true once both callbacks have returned, so as long as it is false the worker is still
  // waiting.
  std::atomic<bool> returned{false};
  std::thread worker([&] {
    r.engine->callbacks.status(rxlink::TransferStatus::SendingSoftware);
    r.engine->callbacks.progress(ProgressOp::Position(256));
    returned = true;
  });
  while (r.wakes.load() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Gives a callback that wrongly returns early the time to show it. A slow machine cannot make
  // the next check fail, since the worker is meant to wait in any case.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(returned.load());
  EXPECT_NE(r.view.shown.statusText, text::kSendingSoftware);
  // One pass may not be enough: the progress update is handed over only after the status callback
  // has returned, so the queue is worked off until the worker is through.
  while (!returned.load()) {
    r.c->ProcessPending();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  worker.join();
  EXPECT_EQ(r.view.shown.statusText, text::kSendingSoftware);
  EXPECT_EQ(r.view.progress.back(), ProgressOp::Position(256));
}

// The transfer runs on while "Do you really want to stop?" is open. When it ends meanwhile,
// Yes stops nothing: the status line shows the transfer's own end, which is reported as such.
TEST(UpgradeControllerTest, YesAfterTheTransferEndedShowsItsOwnEnd) {
  struct Case {
    const char* name;
    // How the session says its transfer ended and which status belongs to it; the two are given to
    // the fake engine as the session's own account.
    rxlink::OwnEnd own;
  };
  const Case cases[] = {
      {"done", {rxlink::TransferEnd::Completed, rxlink::TransferStatus::UpgradeDone}},
      {"failed", {rxlink::TransferEnd::DeviceLost, rxlink::TransferStatus::DeviceLost}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig r;
    r.OpenGoodFirmware();
    ASSERT_TRUE(r.c->Start());
    // Puts an outdated status on the line, so the check below can tell whether Stop replaced it
    // with the transfer's own end.
    r.c->SetStatus(text::kErasingFlash);
    // The worker's last status did not reach the window before the stop took hold; the
    // session knows how the transfer ended.
    r.engine->ownEnd = c.own;
    r.prompts.yesNoAnswers = {true};
    EXPECT_TRUE(r.c->Stop());
    EXPECT_EQ(r.view.shown.statusText, upgrade::StatusText(*c.own.status));
    EXPECT_EQ(r.c->state().transferEnd, c.own.end);
    // The end is reported once, and as what it was, not as a stop by the user.
    EXPECT_EQ(r.ends, std::vector<rxlink::TransferEnd>{c.own.end});
    EXPECT_EQ(r.view.enables, Idle(true, true));
  }
  // A transfer that was still running is stopped, and that is all.
  Rig r;
  // This engine has no end of its own to tell, so the stop is the user's.
  r.OpenGoodFirmware();
  ASSERT_TRUE(r.c->Start());
  r.c->SetStatus(text::kSendingSoftware);
  r.prompts.yesNoAnswers = {true};
  EXPECT_TRUE(r.c->Stop());
  // The last status stays on the line; a stop by the user brings no text of its own.
  EXPECT_EQ(r.view.shown.statusText, text::kSendingSoftware);
  EXPECT_EQ(r.c->state().transferEnd, rxlink::TransferEnd::Stopped);
  // The transferEnded service is not called for a stop the user asked for.
  EXPECT_TRUE(r.ends.empty());
}

TEST(UpgradeControllerTest, StopReleasesAWorkerWaitingOnAnUpdate) {
  Rig r;
  r.OpenGoodFirmware();
  ASSERT_TRUE(r.c->Start());
  std::thread worker([&] {
    r.engine->callbacks.status(rxlink::TransferStatus::ErasingFlash);
  });
  while (r.wakes.load() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  r.prompts.yesNoAnswers = {true};
  // No ProcessPending is called in this test, so Stop itself has to take over the waiting update
  // and let the worker go.
  EXPECT_TRUE(r.c->Stop());
  worker.join();  // would hang if the worker still waited for the window
  EXPECT_EQ(r.view.shown.statusText, text::kErasingFlash);  // handed over before the stop: shown
  EXPECT_EQ(r.view.enables, Idle(true, true));
}

TEST(UpgradeControllerTest, TransferEndIsWoundUpOnTheWindowThreadOnce) {
  Rig r;
  r.OpenGoodFirmware();
  ASSERT_TRUE(r.c->Start());
  r.engine->running = false;
  // Unlike status updates, the end does not wait for the window. If it did, this join would hang,
  // because nobody handles the queue meanwhile.
  std::thread([&] { r.engine->callbacks.ended(rxlink::TransferEnd::Completed); }).join();
  EXPECT_EQ(r.view.enables, kRunning);  // not before the window thread handles it
  r.c->ProcessPending();
  EXPECT_EQ(r.view.enables, Idle(true, true));
  // Exactly one entry: the end is passed on once, with its own reason.
  EXPECT_EQ(r.ends, std::vector<rxlink::TransferEnd>{rxlink::TransferEnd::Completed});
  EXPECT_EQ(r.view.progress.back(), ProgressOp::Position(0));
}

TEST(UpgradeControllerTest, StaleTransferEndDoesNotStopTheNextTransfer) {
  Rig r;
  r.OpenGoodFirmware();
  ASSERT_TRUE(r.c->Start());
  r.engine->running = false;
  // Left in the queue on purpose, so that it is still there when the second transfer begins.
  r.engine->callbacks.ended(rxlink::TransferEnd::DeviceLost);  // queued, not yet handled
  ASSERT_TRUE(r.c->Start());  // its stop sequence winds up the first transfer
  EXPECT_EQ(r.ends, std::vector<rxlink::TransferEnd>{rxlink::TransferEnd::DeviceLost});
  // The queued end of the first transfer comes up only now and must be dropped; taken for the
  // second one's, it would stop a transfer that has just begun.
  r.c->ProcessPending();
  EXPECT_EQ(r.view.enables, kRunning);
  EXPECT_TRUE(r.engine->running);
  EXPECT_EQ(r.ends.size(), 1u);
}

TEST(UpgradeControllerTest, UploadWriteFailureIsShownFromTheWorkerThroughTheWindow) {
  Rig r;
  // The controller noted this path at initialisation and still uses it, so the write is bound to
  // fail.
  std::filesystem::remove_all(r.dir.path());  // the start directory is gone
  r.Mode(UpgradeMode::UploadData);
  ASSERT_TRUE(r.c->Start());
  chdb::SdxHeader header{};
  // Exactly eight characters are copied; the signature field gets no terminating zero.
  std::memcpy(header.signature, "CHAN.SDX", 8);
  const uint8_t data[4] = {1, 2, 3, 4};
  rxlink::UploadSaveResult result;
  // The result is written by the worker and read after the join, so it needs no lock.
  std::thread worker([&] { result = r.engine->callbacks.saveUpload(header, data, sizeof data); });
  while (r.prompts.seen.empty()) {
    // The message has to be shown on the window thread, so the worker waits inside saveUpload
    // until this loop handles its request.
    r.c->ProcessPending();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  worker.join();
  // The failure also goes back to the worker, which learns that there is no file.
  EXPECT_FALSE(result.written);
  EXPECT_EQ(r.prompts.seen.back(), (RecordedPrompt{"message", "Can't write the file!", "Upgrade", PromptIcon::Stop}));
}

}  // namespace
}  // namespace upgrade_test
