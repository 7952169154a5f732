// The three transfers end to end over a pseudo-terminal against the receiver emulator, through
// TransferSession and through ostrak-cli.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "link/receiver_backups.h"
#include "link/transfer_session.h"
#include "tests/serial/child_process.h"
#include "tests/serial/emulator_fixtures.h"
#include "tests/serial/recording_sink.h"
#include "tests/support/fake_prompts.h"
#include "upgrade/files/file_checks.h"
#include "upgrade/texts/link_texts.h"
#include "upgrade/texts/status_texts.h"

namespace {

using namespace upgrade;
using namespace rxlink;
using namespace e2e;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A session whose reports are collected; waits are bounded.
class SessionRun {
  // Guards what the callbacks write. Both members stand before the session, so they outlive it and
  // a late callback still finds them.
  std::mutex mutex_;
  std::condition_variable cv_;

 public:
  std::vector<std::string> statuses;
  std::vector<ProgressOp> progress;
  std::optional<UploadSaveResult> saved;
  std::optional<TransferEnd> end;
  FakePrompts prompts;             // the upgrade tool's words for what opening the link found
  LinkOpening opening;             // what the last Start found
  TransferSession session{Callbacks()};  // last: stopped before the rest goes

  // Runs while the session member is being constructed, when the members declared above it already
  // exist. The lambdas keep a pointer to this object, so it must stay where it is; the mutex
  // member already rules out copying and moving.
  SessionCallbacks Callbacks() {
    SessionCallbacks c;
    // Stored as the upgrade tool's text rather than as a value, so the tests compare the words a
    // user would read, in the order they were reported.
    c.status = [this](TransferStatus status) {
      std::lock_guard lock(mutex_);
      statuses.push_back(upgrade::StatusText(status));
    };
    c.progress = [this](ProgressOp op) {
      std::lock_guard lock(mutex_);
      progress.push_back(op);
    };
    c.uploadSaved = [this](const UploadSaveResult& r) {
      std::lock_guard lock(mutex_);
      saved = r;
    };
    // Sets the end under the lock that WaitEnd's predicate is checked under, so the wake-up cannot
    // slip between that check and the wait.
    c.ended = [this](TransferEnd e) {
      std::lock_guard lock(mutex_);
      end = e;
      cv_.notify_all();
    };
    return c;
  }

  // Opens the port, passes the result to the prompts and runs the transfer if the port opened. An
  // empty file name hands the session no file, as the upload tests do. The result is false when
  // either step fails; the details stay in opening and prompts.
  bool Start(const std::string& pty, UpgradeMode mode, const std::string& file, const std::string& uploadDir = ".",
             bool usb = false, int stallMs = 0) {
    SessionConfig config;
    config.portPath = pty;
    config.mode = mode;
    config.usbAdapter = usb;
    config.uploadDirectory = uploadDir;
    config.stallTimeoutMs = stallMs;
    opening = session.Open(config, file.empty() ? nullptr : OpenTransferFile(file, TransferFileLimit(mode)));
    // Called after a successful opening as well, which is why tests can require that a normal
    // transfer leaves prompts.seen empty.
    upgrade::TellLinkOpening(prompts, opening);
    return opening.opened && session.Run();
  }

  // The predicate also covers an end that was reported before the wait began. On timeout the
  // result is nullopt, which fails the comparison with a TransferEnd. Start does not clear end, so
  // a run reused after a reported end would get the old value back at once.
  std::optional<TransferEnd> WaitEnd(std::chrono::milliseconds timeout = 20s) {
    std::unique_lock lock(mutex_);
    cv_.wait_for(lock, timeout, [this] { return end.has_value(); });
    return end;
  }

  // Returns a copy made under the lock, so a test can look at it while the session may still be
  // adding reports.
  std::vector<std::string> Statuses() {
    std::lock_guard lock(mutex_);
    return statuses;
  }

};

// The name is the test's suffix, which GoogleTest restricts to letters, digits and underscores,
// and it also steers the test bodies: they compare it with "Paced" and "NakAndCorrupt". Renaming a
// case without changing those comparisons would silently drop its checks or its smaller payload.
struct FaultCase {
  std::string name;
  std::vector<std::string> rxArgs;
};

std::string FaultName(const ::testing::TestParamInfo<FaultCase>& info) { return info.param.name; }

// Shared by the software, data and upload suites, so a case added here runs three times. The frame
// numbers 1 and 3 are repeated in the log lines that the NakAndCorrupt checks search for.
const auto kFaults = ::testing::Values(FaultCase{"Clean", {}},
                                       FaultCase{"NakAndCorrupt", {"--nak-frame", "1", "--corrupt-frame", "3"}},
                                       FaultCase{"SmallChunksWithExtraBytes", {"--chunk", "40", "--extra-bytes", "2"}},
                                       FaultCase{"Paced", {"--pace"}});

// Adds nothing to the base; the type gives TEST_P a suite of its own, so the same fault values can
// be instantiated separately for each direction of transfer.
class Software : public ::testing::TestWithParam<FaultCase> {};

// Sends an image through the session to the emulator under each fault and compares the file the
// emulator wrote with the one sent. Faults may cost repeated frames but must not change the
// reported texts, the final result or a single byte.
TEST_P(Software, ImageArrivesByteForByte) {
  Folder dir;
  // With the 28 header bytes the files are 1528 and 20028 bytes long; both have to arrive within
  // the 20 seconds WaitEnd allows.
  const Bytes image = ImageFile(GetParam().name == "Paced" ? 1500 : 20000);
  WriteFile(dir / "fw.bin", image);
  auto args = GetParam().rxArgs;
  args.insert(args.end(), {"--image-out", dir / "rx.bin", "--erase-ms", "100"});
  Receiver rx(dir, args);
  // The pty is empty when the emulator printed no line within its ten seconds; stopping here keeps
  // that apart from a transfer failure.
  ASSERT_FALSE(rx.pty.empty());

  SessionRun run;
  ASSERT_TRUE(run.Start(rx.pty, UpgradeMode::DownloadSoftware, dir / "fw.bin"));
  ASSERT_EQ(run.WaitEnd(), TransferEnd::Completed);
  EXPECT_EQ(run.Statuses(), (std::vector<std::string>{"Sending main software ...",
                                                      "Erasing flash and writing data,please wait ...",
                                                      "Upgrade successfully!"}));
  // Checked before Stop: a transfer that ended by itself must already count as not running once
  // its end has been reported.
  EXPECT_FALSE(run.session.running());
  run.session.Stop();
  // The last progress report must put the bar back to zero, even after a completed transfer. It is
  // read without the mutex, so this stands after Stop.
  EXPECT_EQ(run.progress.back(), ProgressOp::Position(0));
  EXPECT_EQ(ReadFile(dir / "rx.bin"), image);
  EXPECT_TRUE(run.prompts.seen.empty());
  // The emulator logs a refusal both for frame 1, which it was told to refuse, and for frame 3,
  // which was damaged. Without these lines the case could pass with no fault having happened.
  if (GetParam().name == "NakAndCorrupt") {
    EXPECT_NE(rx.process.allStdout().find("nak 1\n"), std::string::npos);
    EXPECT_NE(rx.process.allStdout().find("nak 3\n"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, Software, kFaults, FaultName);

class DataDownload : public ::testing::TestWithParam<FaultCase> {};

// Sends a database file and compares the emulator's copy with it, header included. It is also the
// session test here that sets usbAdapter, so that setting is run through all four fault cases.
TEST_P(DataDownload, DatabaseArrivesByteForByte) {
  Folder dir;
  const Bytes sdx = SdxFile("CHAN.SDX", GetParam().name == "Paced" ? 700 : 5000);
  WriteFile(dir / "chan.sdx", sdx);
  auto args = GetParam().rxArgs;
  args.insert(args.end(), {"--sdx-out", dir / "rx.sdx"});
  Receiver rx(dir, args);
  SessionRun run;
  ASSERT_TRUE(run.Start(rx.pty, UpgradeMode::DownloadData, dir / "chan.sdx", ".", /*usb=*/true));
  ASSERT_EQ(run.WaitEnd(), TransferEnd::Completed);
  EXPECT_EQ(run.Statuses(), (std::vector<std::string>{"Downloading the Data ...", "End !!!"}));
  run.session.Stop();
  EXPECT_EQ(ReadFile(dir / "rx.sdx"), sdx);
  if (GetParam().name == "NakAndCorrupt") {
    EXPECT_NE(rx.process.allStdout().find("nak 1\n"), std::string::npos);  // the header frame
    EXPECT_NE(rx.process.allStdout().find("nak 3\n"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, DataDownload, kFaults, FaultName);

class Upload : public ::testing::TestWithParam<FaultCase> {};

// The reverse direction: the emulator serves a database and the session saves it. The served file
// is called serve.sdx while its signature is chan.sdx, so finding out/chan.sdx shows that the name
// came from the received header and not from the file on the emulator's side.
TEST_P(Upload, DatabaseIsSavedUnderItsSignature) {
  // Two folders, so the file the session saves cannot be confused with the one being served.
  Folder dir, out;
  const Bytes sdx = SdxFile("chan.sdx", GetParam().name == "Paced" ? 600 : 4000);
  WriteFile(dir / "serve.sdx", sdx);
  auto args = GetParam().rxArgs;
  args.insert(args.end(), {"--serve", dir / "serve.sdx"});
  Receiver rx(dir, args);
  SessionRun run;
  ASSERT_TRUE(run.Start(rx.pty, UpgradeMode::UploadData, "", out.path));
  ASSERT_EQ(run.WaitEnd(), TransferEnd::Completed);
  EXPECT_EQ(run.Statuses(), (std::vector<std::string>{"Uploading the database header ...", "Uploading Data ... ",
                                                      "Uploading End ... ", "End !!! "}));
  run.session.Stop();
  // Asserted rather than expected, because the next lines dereference the optional; it stays empty
  // if no save was reported.
  ASSERT_TRUE(run.saved);
  EXPECT_TRUE(run.saved->written);
  EXPECT_EQ(run.saved->path, out / "chan.sdx");
  EXPECT_EQ(ReadFile(out / "chan.sdx"), sdx);
  if (GetParam().name == "NakAndCorrupt") {  // the tool refused the corrupted frame once
    EXPECT_NE(rx.process.allStdout().find("resend 3\n"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, Upload, kFaults, FaultName);

// Stops a transfer that waits for an answer, checks that the session is back in its initial state,
// then sends the same file with the same session and the same emulator. The second transfer
// completes, so both the port and the state machine must have been released by the first Stop.
TEST(Session, StopInTheMiddleClosesEverythingAndASecondTransferWorks) {
  Folder dir;
  const Bytes image = ImageFile(8000);
  WriteFile(dir / "fw.bin", image);
  Receiver rx(dir, {"--stall-after", "3", "--image-out", dir / "rx.bin"});
  SessionRun run;
  ASSERT_TRUE(run.Start(rx.pty, UpgradeMode::DownloadSoftware, dir / "fw.bin"));
  // The emulator prints this once it has gone silent. Waiting for it fixes the moment of the stop,
  // so the state checked next does not depend on timing.
  ASSERT_TRUE(rx.process.WaitForLine("stalled"));
  EXPECT_EQ(run.session.transferState(), kImageWaitAck);

  // The session asks nothing: whoever owns it asks the user first (the fake fails on a question).
  run.session.Stop();
  EXPECT_TRUE(run.prompts.seen.empty());
  EXPECT_FALSE(run.session.running());
  EXPECT_FALSE(run.end);  // a stop by the user is not an end by itself
  EXPECT_EQ(run.session.transferState(), kImageInitial);
  EXPECT_EQ(run.progress.back(), ProgressOp::Position(0));
  ASSERT_TRUE(rx.process.WaitForLine("closed"));  // the port really was closed

  run.session.Stop();  // while idle: nothing to do
  EXPECT_TRUE(run.prompts.seen.empty());

  // Drops the reports of the stopped transfer while no session is running. The end needs no reset:
  // it was checked above to be still empty, so WaitEnd waits for the second transfer.
  run.statuses.clear();
  ASSERT_TRUE(run.Start(rx.pty, UpgradeMode::DownloadSoftware, dir / "fw.bin"));
  ASSERT_EQ(run.WaitEnd(), TransferEnd::Completed);
  run.session.Stop();
  EXPECT_EQ(ReadFile(dir / "rx.bin"), image);
}

// The emulator hangs up after two frames, in the middle of an image of 8028 bytes. The session
// must notice this by itself, end with DeviceLost and report it as a status; no prompt may be
// raised.
TEST(Session, VanishedDeviceEndsTheTransfer) {
  Folder dir;
  WriteFile(dir / "fw.bin", ImageFile(8000));
  Receiver rx(dir, {"--hangup-after", "2"});
  SessionRun run;
  ASSERT_TRUE(run.Start(rx.pty, UpgradeMode::DownloadSoftware, dir / "fw.bin"));
  ASSERT_EQ(run.WaitEnd(), TransferEnd::DeviceLost);
  EXPECT_EQ(run.Statuses().back(), text::kDeviceLost);
  run.session.Stop();
  EXPECT_TRUE(run.prompts.seen.empty());
}

// The emulator goes silent after two frames of an upload, and a limit of 300 ms turns that silence
// into an end. The part received so far must be neither reported as saved nor left on disk.
TEST(Session, OptionalStallLimitEndsASilentTransfer) {
  Folder dir;
  const Bytes sdx = SdxFile("chan.sdx", 3000);
  WriteFile(dir / "serve.sdx", sdx);
  Receiver rx(dir, {"--serve", dir / "serve.sdx", "--stall-after", "2"});
  SessionRun run;
  ASSERT_TRUE(run.Start(rx.pty, UpgradeMode::UploadData, "", dir.path, false, /*stallMs=*/300));
  ASSERT_EQ(run.WaitEnd(), TransferEnd::Stalled);
  EXPECT_EQ(run.Statuses().back(), text::kStalled);
  run.session.Stop();
  EXPECT_FALSE(run.saved);
  // Means something because the served file in the same folder has another name, serve.sdx.
  EXPECT_FALSE(fs::exists(dir / "chan.sdx"));
}

// Three openings fail for different reasons, and each must produce the same message with its own
// explanation: a port held by another session, a path that does not exist, and an ordinary file.
TEST(Session, PortInUseOrMissingIsOccupied) {
  Folder dir;
  // Falling silent after one frame leaves the first session waiting, so it still holds the port
  // while the second one tries.
  Receiver rx(dir, {"--stall-after", "1"});
  WriteFile(dir / "fw.bin", ImageFile(3000));
  SessionRun first;
  ASSERT_TRUE(first.Start(rx.pty, UpgradeMode::DownloadSoftware, dir / "fw.bin"));
  SessionRun second;
  EXPECT_FALSE(second.Start(rx.pty, UpgradeMode::DownloadSoftware, dir / "fw.bin"));
  EXPECT_FALSE(second.Start(dir / "no-such-device", UpgradeMode::UploadData, ""));
  EXPECT_FALSE(second.Start(dir / "fw.bin", UpgradeMode::UploadData, ""));  // not a terminal
  // Both sessions live in this process, so the holder to be named is the test itself. The name is
  // read from the kernel, which cuts it to 15 characters, and so may differ from the name of the
  // executable.
  std::ifstream comm("/proc/self/comm");
  std::string self;
  std::getline(comm, self);
  auto occupied = [](const std::string& reason) {
    return RecordedPrompt{"message", "The COM is occupied by other application or other reasons", "",
                          PromptIcon::Stop, reason};
  };
  // Compares the whole list, so each failed opening must add exactly one prompt, in the order of
  // the calls above.
  EXPECT_EQ(second.prompts.seen,
            (std::vector<RecordedPrompt>{
                occupied("The device is in use by process " + std::to_string(::getpid()) + " (" + self + ")."),
                occupied("No such device: " + (dir / "no-such-device")),
                occupied("Not a serial device: " + (dir / "fw.bin") + " (Inappropriate ioctl for device)")}));
  // The failed openings must leave nothing running, and Stop on such a session must be harmless;
  // the first session is stopped last because it held the port throughout.
  EXPECT_FALSE(second.session.running());
  second.session.Stop();  // nothing runs
  first.session.Stop();
}

// Opening reports why the port cannot be used as values, for each program to word: the kind,
// the system error, the device and, for a device in use, who holds it.
TEST(Session, OpeningTellsWhyThePortCannotBeUsedAsValues) {
  Folder dir;
  Receiver rx(dir, {"--stall-after", "1"});
  WriteFile(dir / "fw.bin", ImageFile(3000));
  // Created with empty callbacks, so this transfer runs without anyone listening. Start opens the
  // port and sets the transfer going in one call, while the second session below uses Open and Run
  // separately.
  TransferSession first{SessionCallbacks{}};
  const UpgradeMode software = UpgradeMode::DownloadSoftware;
  const LinkOpening opened = first.Start({.portPath = rx.pty, .mode = software, .usbAdapter = false,
                                          .uploadDirectory = ".", .stallTimeoutMs = 0},
                                         OpenTransferFile(dir / "fw.bin", TransferFileLimit(software)));
  ASSERT_TRUE(opened.opened);
  EXPECT_FALSE(opened.problem);
  std::ifstream comm("/proc/self/comm");
  std::string self;
  std::getline(comm, self);
  // The three rows pair a path with the errno it must give. Only the port in use has a holder,
  // this process; the other two must report an empty list.
  struct Case {
    std::string path;
    int error;
    std::vector<PortHolder> holders;
  } cases[] = {
      {rx.pty, EBUSY, {{::getpid(), self}}},
      {dir / "no-such-device", ENOENT, {}},
      {dir / "fw.bin", ENOTTY, {}},
  };
  // One session serves all rows, so a failed opening must leave it fit for the next attempt.
  TransferSession second{SessionCallbacks{}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const LinkOpening opening = second.Open({.portPath = c.path, .mode = UpgradeMode::UploadData,
                                             .usbAdapter = false, .uploadDirectory = ".", .stallTimeoutMs = 0},
                                            nullptr);
    EXPECT_FALSE(opening.opened);
    // Must hold before the problem is dereferenced below.
    ASSERT_TRUE(opening.problem);
    EXPECT_EQ(opening.problem->kind, PortOpenProblem::Kind::Occupied);
    EXPECT_EQ(opening.problem->path, c.path);
    EXPECT_EQ(opening.problem->error, c.error);
    EXPECT_EQ(opening.problem->holders, c.holders);
    EXPECT_FALSE(second.Run());  // nothing was opened
    EXPECT_FALSE(second.running());
  }
  // While a transfer runs, opening again changes nothing and has no problem to tell.
  const LinkOpening again = first.Open({.portPath = dir / "no-such-device", .mode = UpgradeMode::UploadData,
                                        .usbAdapter = false, .uploadDirectory = ".", .stallTimeoutMs = 0},
                                       nullptr);
  // Not opened and yet no problem: a caller must not take a missing problem for success. The path
  // does not exist, so an attempt to open it would have reported ENOENT.
  EXPECT_FALSE(again.opened);
  EXPECT_FALSE(again.problem);
  EXPECT_TRUE(first.running());
  first.Stop();
  EXPECT_FALSE(first.running());
}

// ---------------------------------------------------------------- ostrak-cli

TEST(Cli, SoftwareAndUploadComplete) {
  // Runs the command-line tool three times against one emulator: a software download and two
  // uploads. The texts on both output streams are compared, and the tool's working folder is
  // separate because uploads are saved there.
  Folder dir, work;
  const Bytes image = ImageFile(5000);
  WriteFile(dir / "fw.bin", image);
  const Bytes sdx = SdxFile("CHAN.SDX", 1000);
  WriteFile(dir / "serve.sdx", sdx);
  Receiver rx(dir, {"--image-out", dir / "rx.bin", "--serve", dir / "serve.sdx", "--erase-ms", "100"});

  ChildProcess software(kCli, {"--port", rx.pty, "--mode", "software", "--file", dir / "fw.bin"}, work.path);
  // Wait gives nullopt if the tool is still running after 20 seconds, which is unequal to 0, so a
  // hang fails here instead of blocking the test run.
  EXPECT_EQ(software.Wait(), 0) << software.allStderr();
  // Compared as a whole, so an extra line or a changed order fails too. The file name is expected
  // in its lexically normal form, which may differ from the argument as it was passed.
  EXPECT_EQ(software.allStdout(), "Unconnect!\n" + fs::path(dir / "fw.bin").lexically_normal().string() +
                                      "\nYou have opened a correct file!\nSending main software ...\n"
                                      "Erasing flash and writing data,please wait ...\nUpgrade successfully!\n");
  // The note about checking the file belongs on stderr, apart from the transfer's texts on stdout.
  EXPECT_EQ(software.allStderr(), "Checking file,please waiting...\n");
  EXPECT_EQ(ReadFile(dir / "rx.bin"), image);
  // The emulator has seen the port close before the next program opens it. WaitForLine consumes
  // the lines it reads, so the same wait after the upload needs a new "closed" and cannot be
  // satisfied by this one.
  ASSERT_TRUE(rx.process.WaitForLine("closed"));

  ChildProcess upload(kCli, {"--port", rx.pty, "--mode", "upload"}, work.path);
  EXPECT_EQ(upload.Wait(), 0) << upload.allStderr();
  // The tool prints the resolved path of its working folder, so symbolic links in the temporary
  // path have to be resolved here as well.
  const std::string saved = fs::canonical(work.path).string() + "/CHAN.SDX";
  EXPECT_EQ(upload.allStdout(), "Unconnect!\nUploading the database header ...\nUploading Data ... \n"
                                "Uploading End ... \n" + saved + "\nEnd !!! \n");
  EXPECT_EQ(ReadFile(saved), sdx);
  ASSERT_TRUE(rx.process.WaitForLine("closed"));

  // A second upload keeps the first one and says where.
  WriteFile(saved, Bytes(70, 3));  // edited since
  ChildProcess again(kCli, {"--port", rx.pty, "--mode", "upload"}, work.path);
  EXPECT_EQ(again.Wait(), 0) << again.allStderr();
  EXPECT_NE(again.allStdout().find("\n" + saved + " (the earlier CHAN.SDX is kept as CHAN.SDX.1)\n"), std::string::npos)
      << again.allStdout();
  // The 70 bytes written above must have moved unchanged to CHAN.SDX.1, while CHAN.SDX holds the
  // newly received database.
  EXPECT_EQ(ReadFile(saved + ".1"), Bytes(70, 3));
  EXPECT_EQ(ReadFile(saved), sdx);
}

// The transfer itself works, but the name for saving is taken by a folder. That has to give exit
// status 5, the explanation on stderr, and a folder that is still there afterwards.
TEST(Cli, UploadThatCannotBeWrittenEndsWithItsOwnStatus) {
  Folder dir, work;
  WriteFile(dir / "serve.sdx", SdxFile("CHAN.SDX", 800));
  fs::create_directory(work / "CHAN.SDX");  // the name the database is saved under is taken
  Receiver rx(dir, {"--serve", dir / "serve.sdx"});
  ChildProcess upload(kCli, {"--port", rx.pty, "--mode", "upload"}, work.path);
  EXPECT_EQ(upload.Wait(), 5) << upload.allStderr();
  EXPECT_NE(upload.allStderr().find(text::kCantWrite), std::string::npos) << upload.allStderr();
  EXPECT_TRUE(fs::is_directory(work / "CHAN.SDX"));
}

// The picture is converted to logo.bin in the working folder, and that file is what the receiver
// gets. The checks follow this path: the converted file first, then the emulator's copy, then the
// texts.
TEST(Cli, LogoModesConvertThePictureAndSendLogoBin) {
  Folder dir, work;
  WriteFile(work / "pic.bmp", BmpPicture(64, 48));
  Receiver rx(dir, {"--image-out", dir / "rx.bin", "--erase-ms", "100"});
  // The picture's name is relative and resolves because the tool runs in the work folder.
  ChildProcess cli(kCli, {"--port", rx.pty, "--mode", "radio-logo", "--usb-adapter", "--file", "pic.bmp"}, work.path);
  EXPECT_EQ(cli.Wait(), 0) << cli.allStderr();
  const Bytes logo = ReadFile(work / "logo.bin");
  // Makes sure there is something behind a 28-byte header before byte 19 is looked at; ReadFile
  // would give an empty result if no file had been written.
  ASSERT_GT(logo.size(), 28u);
  EXPECT_EQ(logo[19], 1);  // the radio logo
  EXPECT_EQ(ReadFile(dir / "rx.bin"), logo);
  EXPECT_TRUE(rx.process.WaitForLine("logo"));
  // The file line shows the picture's name after Open; the rest are the transfer's texts.
  const std::string out = cli.allStdout();
  // A search backwards that is limited to position 0 matches at the beginning or not at all, so
  // this tests how the text starts. The same form is used for other outputs whose remainder is not
  // fixed.
  EXPECT_EQ(out.rfind("Unconnect!\n", 0), 0u) << out;
  EXPECT_NE(out.find("\npic.bmp\n"), std::string::npos) << out;
  EXPECT_NE(out.find("\nSending main software ...\n"), std::string::npos) << out;
  EXPECT_NE(out.find("\nUpgrade successfully!\n"), std::string::npos) << out;
  EXPECT_EQ(cli.allStderr().rfind("Verifing file,please waiting...\n", 0), 0u) << cli.allStderr();
}

// Three ways to have no usable picture: none named, one that cannot be decoded, and one that does
// not exist. An earlier logo.bin with a valid layout lies ready in the working folder, so a tool
// that went on regardless would have something to send.
TEST(Cli, LogoModesRefuseWithoutAUsablePicture) {
  Folder dir, work;
  const Bytes earlier = ImageFile(3000);
  WriteFile(work / "logo.bin", earlier);  // from an earlier conversion: never sent in a new picture's place
  // Just the first four bytes of the PNG signature, so the name and the beginning look right but
  // there is no picture to decode.
  WriteFile(work / "bad.png", {0x89, 'P', 'N', 'G'});
  Receiver rx(dir, {"--image-out", dir / "rx.bin"});

  ChildProcess noPicture(kCli, {"--port", rx.pty, "--mode", "start-logo"}, work.path);
  EXPECT_EQ(noPicture.Wait(), 1);
  EXPECT_EQ(noPicture.allStderr(), "Upgrade: Please Select a file first!\n");

  ChildProcess badPicture(kCli, {"--port", rx.pty, "--mode", "start-logo", "--file", "bad.png"}, work.path);
  EXPECT_EQ(badPicture.Wait(), 1);
  const std::string err = badPicture.allStderr();
  EXPECT_EQ(err.rfind("Verifing file,please waiting...\n", 0), 0u) << err;
  EXPECT_NE(err.find("Firmware...: Not surpported,please select another!\n"), std::string::npos) << err;

  ChildProcess missing(kCli, {"--port", rx.pty, "--mode", "radio-logo", "--file", "none.bmp"}, work.path);
  EXPECT_EQ(missing.Wait(), 1);
  EXPECT_EQ(missing.allStderr(), "Firmware...: abort!\n  Cannot read " + (work / "none.bmp") +
                                     ": No such file or directory.\n");

  // The earlier file must be untouched and the emulator must have written nothing, which shows
  // that no refusal led to a transfer or replaced the old logo.
  EXPECT_EQ(ReadFile(work / "logo.bin"), earlier);
  EXPECT_FALSE(fs::exists(dir / "rx.bin"));
}

// Each row is a file that has to be refused with exit status 1, together with the exact text on
// each stream. "Wrong file!" appears on stdout for the two files that were read and found wrong; a
// missing file or no file at all leaves just the first line.
TEST(Cli, RefusedFilesGoThroughTheDialogsMessages) {
  Folder dir;
  Receiver rx(dir, {});
  // Forty bytes of value 1: the length field at bytes 4 to 7 reads 0x01010101, or 16843009, while
  // 12 bytes follow the 28-byte header.
  WriteFile(dir / "bad.bin", Bytes(40, 1));
  Bytes badSdx = SdxFile("CHAN.SDX", 600);
  badSdx.pop_back();  // shorter than its header says
  WriteFile(dir / "bad.sdx", badSdx);
  struct Refusal {
    std::string mode, file, stderrText, stdoutText;
  };
  const std::vector<Refusal> refusals = {
      {"software", dir / "bad.bin",
       "Checking file,please waiting...\nUpgrade: This file is not a software file,please select another!\n",
       "Unconnect!\nWrong file!\n"},
      {"data", dir / "bad.sdx", "Checking file,please waiting...\nUpgrade: This is wrong file,please select another!\n",
       "Unconnect!\nWrong file!\n"},
      {"software", dir / "none.bin",
       "Upgrade: abort!\n  Cannot read " + (dir / "none.bin") + ": No such file or directory.\n", "Unconnect!\n"},
      {"data", "", "Upgrade: Please Select a file first!\n", "Unconnect!\n"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.mode + " " + refusal.file);
    std::vector<std::string> args = {"--port", rx.pty, "--mode", refusal.mode};
    // An empty name stands for leaving the option out altogether, which is the case that asks the
    // user to select a file first.
    if (!refusal.file.empty()) args.insert(args.end(), {"--file", refusal.file});
    ChildProcess cli(kCli, args, dir.path);
    EXPECT_EQ(cli.Wait(), 1);
    EXPECT_EQ(cli.allStderr(), refusal.stderrText);
    EXPECT_EQ(cli.allStdout(), refusal.stdoutText);
  }
}

// A --file that is no file to send keeps "abort!" and says why beneath it; a FIFO without a
// writer is refused at once instead of blocking, and firmware beyond the flash before it is read.
TEST(Cli, FilesThatCannotBeSentSayWhyUnderAbort) {
  Folder dir;
  Receiver rx(dir, {});
  fs::create_directory(dir / "folder.bin");
  // Nobody opens this pipe for writing, so an ordinary blocking open for reading would hang, and
  // Wait would then return nullopt after 20 seconds.
  ASSERT_EQ(::mkfifo((dir / "pipe.bin").c_str(), 0600), 0);
  { std::ofstream(dir / "huge.bin"); }
  // One byte over the limit: 8388608 + 1. Resizing sets the length without writing the data, so
  // the test stays quick.
  fs::resize_file(dir / "huge.bin", (8u << 20) + 1);
  { std::ofstream(dir / "huge.sdx"); }
  // Again one byte too many: 64 + 1048576 + 1 = 1048641.
  fs::resize_file(dir / "huge.sdx", 64 + (1u << 20) + 1);
  struct Refusal {
    std::string mode, file, reason;
  };
  const std::vector<Refusal> refusals = {
      {"software", dir / "none.bin", "Cannot read " + (dir / "none.bin") + ": No such file or directory."},
      {"software", dir / "folder.bin", (dir / "folder.bin") + " is a folder, not a file."},
      {"data", "/dev/null", "/dev/null is not a regular file (a device or a pipe, for example)."},
      {"software", dir / "pipe.bin", (dir / "pipe.bin") + " is not a regular file (a device or a pipe, for example)."},
      {"software", dir / "huge.bin", (dir / "huge.bin") + " is larger than 8 MiB, the size of the receiver's flash."},
      {"data", dir / "huge.sdx",
       (dir / "huge.sdx") + " is larger than an SDX file can be (64 bytes of header and 1 MiB of data)."},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.mode + " " + refusal.file);
    ChildProcess cli(kCli, {"--port", rx.pty, "--mode", refusal.mode, "--file", refusal.file}, dir.path);
    EXPECT_EQ(cli.Wait(), 1);
    // The exact comparison also shows that the "Checking file" note is missing, so these files are
    // refused before their content is checked.
    EXPECT_EQ(cli.allStderr(), "Upgrade: abort!\n  " + refusal.reason + "\n");
    EXPECT_EQ(cli.allStdout(), "Unconnect!\n");
  }
}

// A port that cannot be used is reported before any file is checked, with the reason under the
// message: missing, not a serial device, held by another program, or not open to this user.
TEST(Cli, PortProblemsAreReportedFirstWithTheirReason) {
  // Exit status 2 stands for a port that cannot be used. In the software cases the file is a valid
  // image, yet stderr holds no note about checking it, which shows that the port comes first.
  Folder dir;
  WriteFile(dir / "fw.bin", ImageFile(100));
  const std::string occupied = "Upgrade: The COM is occupied by other application or other reasons\n";
  ChildProcess missing(kCli, {"--port", dir / "none", "--mode", "software", "--file", dir / "fw.bin"}, dir.path);
  EXPECT_EQ(missing.Wait(), 2);
  EXPECT_EQ(missing.allStderr(), occupied + "  No such device: " + (dir / "none") + "\n");
  EXPECT_EQ(missing.allStdout(), "Unconnect!\n");

  ChildProcess notATerminal(kCli, {"--port", dir / "fw.bin", "--mode", "upload"}, dir.path);
  EXPECT_EQ(notATerminal.Wait(), 2);
  EXPECT_EQ(notATerminal.allStderr(),
            occupied + "  Not a serial device: " + (dir / "fw.bin") + " (Inappropriate ioctl for device)\n");

  // A transfer that holds the port, and a second one that cannot have it.
  WriteFile(dir / "big.bin", ImageFile(3000));
  Receiver rx(dir, {"--stall-after", "1"});
  ChildProcess holder(kCli, {"--port", rx.pty, "--mode", "software", "--file", dir / "big.bin"}, dir.path);
  // Without this wait the second program could reach the port before the first one has it. Once
  // the emulator is silent, the holder keeps the port until it is interrupted.
  ASSERT_TRUE(rx.process.WaitForLine("stalled"));
  ChildProcess busy(kCli, {"--port", rx.pty, "--mode", "software", "--file", dir / "fw.bin"}, dir.path);
  EXPECT_EQ(busy.Wait(), 2);
  // The holder is now another process, so its own pid and program name have to appear, not those
  // of the test.
  EXPECT_EQ(busy.allStderr(),
            occupied + "  The device is in use by process " + std::to_string(holder.pid()) + " (ostrak-cli).\n");
  // An interrupted transfer exits with 3, which also confirms that the holder was still running
  // while the second program was refused.
  holder.Signal(SIGINT);
  EXPECT_EQ(holder.Wait(), 3);
}

// Checks the explanation for a port the user has no rights to. Permission bits do not stop root,
// so the test makes the refusal in two ways: as root it changes the device's group and runs the
// tool as another user; otherwise it uses a file without any rights.
TEST(Cli, PortThatTheUserMayNotOpenNamesTheGroupToJoin) {
  Folder dir;
  Receiver rx(dir, {});
  ASSERT_FALSE(rx.pty.empty());
  std::string device = rx.pty;
  std::optional<RunAs> runAs;
  std::string reason;
  if (::geteuid() == 0) {
    // The usual set-up of a serial adapter: group dialout may read and write, others nothing;
    // the tool runs as an ordinary user outside that group.
    const struct group* dialout = ::getgrnam("dialout");
    const struct passwd* nobody = ::getpwnam("nobody");
    if (!dialout || !nobody) GTEST_SKIP() << "no group dialout or user nobody to make the case with";
    // Owner root, group dialout and mode 0660 leave no rights for others, which is where the user
    // nobody ends up once the child has dropped its supplementary groups.
    ASSERT_EQ(::chown(device.c_str(), 0, dialout->gr_gid), 0);
    ASSERT_EQ(::chmod(device.c_str(), 0660), 0);
    runAs = RunAs{nobody->pw_uid, nobody->pw_gid};
    reason = "  Permission denied: " + device + " may be used by the members of the group \"dialout\".\n"
             "  Add yourself to it with \"sudo usermod -aG dialout $USER\", then log out and log in again.\n";
  } else {
    // Without root the device cannot be given to another group: a file that only its owner
    // could open, with every right taken away, makes the same refusal.
    device = dir / "ttyLOCKED";
    WriteFile(device, {});
    // With mode 0 even the owner is refused, as long as the process is not root.
    ASSERT_EQ(::chmod(device.c_str(), 0), 0);
    reason = "  Permission denied: " + device + " (owner ";
  }
  // The working folder is "/" because the child changes folder after giving up root. Folder makes
  // its directory with mkdtemp, which gives access to the owner alone, so nobody could not enter
  // it and the child would exit with 126.
  ChildProcess cli(kCli, {"--port", device, "--mode", "upload"}, "/", runAs);
  EXPECT_EQ(cli.Wait(), 2);
  const std::string expected = "Upgrade: The COM is occupied by other application or other reasons\n" + reason;
  // The advice about the group is known word for word. In the other case the text goes on with the
  // owner's details, which depend on who runs the test, so the beginning is compared.
  if (runAs) {
    EXPECT_EQ(cli.allStderr(), expected);
  } else {
    EXPECT_EQ(cli.allStderr().rfind(expected, 0), 0u) << cli.allStderr();
  }
}

// Both spellings of help, the version and a list of wrong command lines. Help and version leave
// with status 0, errors with status 1 and nothing on stdout.
TEST(Cli, HelpVersionAndUsageErrors) {
  Folder dir;
  for (const char* help : {"--help", "-h"}) {
    ChildProcess cli(kCli, {help}, dir.path);
    EXPECT_EQ(cli.Wait(), 0);
    const std::string out = cli.allStdout();
    EXPECT_EQ(out.rfind("usage: ostrak-cli", 0), 0u) << out;
    for (const char* option : {"--port", "--mode", "--file", "--usb-adapter", "--stall-timeout", "--list-ports",
                               "--convert-logo", "--radio", "--help", "--version"})
      EXPECT_NE(out.find(" " + std::string(option) + " "), std::string::npos) << option;
    EXPECT_EQ(cli.allStderr(), "");
  }
  ChildProcess version(kCli, {"--version"}, dir.path);
  EXPECT_EQ(version.Wait(), 0);
  EXPECT_EQ(version.allStdout(), "ostrak-cli 1.0\n");

  const std::pair<std::vector<std::string>, std::string> errors[] = {
      {{"--port", "x", "--mode", "bogus"},
       "unknown mode \"bogus\"; expected software, data, upload, start-logo or radio-logo"},
      {{"--mode", "software"}, "--port is missing: which serial device to use"},
      {{"--port", "x"}, "--mode is missing; expected software, data, upload, start-logo or radio-logo"},
      {{"--port", "x", "--mode", "upload", "--stall-timeout", "nan"},
       "--stall-timeout takes seconds from 0 to 86400, not \"nan\""},
      {{"--port"}, "--port needs a value"},
      {{"--flash"}, "unknown option \"--flash\""},
  };
  // The port named "x" does not exist, but the status is 1 and not 2, so the arguments are judged
  // before a port is opened.
  for (const auto& [args, error] : errors) {
    ChildProcess usage(kCli, args, dir.path);
    EXPECT_EQ(usage.Wait(), 1);
    EXPECT_EQ(usage.allStderr(), "ostrak-cli: " + error + "\nTry \"ostrak-cli --help\" for the options.\n");
    EXPECT_EQ(usage.allStdout(), "");
  }
}

// A message of several lines puts its caption on a line alone and indents the rest by two spaces;
// a message of one line follows its caption directly. Converting a missing picture yields both
// forms in a row, so the order is checked too.
TEST(Cli, MessagesOfSeveralLinesStayTogetherUnderTheirCaption) {
  Folder dir;
  ChildProcess cli(kCli, {"--convert-logo", "none.jpg"}, dir.path);
  EXPECT_EQ(cli.Wait(), 1);
  EXPECT_EQ(cli.allStderr(),
            "Firmware...:\n  JPEG :\n  Can't open none.jpg\n"
            "Firmware...: Can not load picture file \"none.jpg\"\n"
            "Firmware...: Not surpported,please select another!\n");
}

// The emulator keeps the same conventions as the tool: help and version on stdout with status 0, a
// wrong value explained on stderr with status 1.
TEST(Rxemu, HelpVersionAndUsageErrors) {
  Folder dir;
  ChildProcess help(kRxEmu, {"--help"}, dir.path);
  EXPECT_EQ(help.Wait(), 0);
  EXPECT_EQ(help.allStdout().rfind("usage: rxemu", 0), 0u) << help.allStdout();
  EXPECT_NE(help.allStdout().find("\n  --pace"), std::string::npos);
  EXPECT_EQ(help.allStderr(), "");
  ChildProcess version(kRxEmu, {"--version"}, dir.path);
  EXPECT_EQ(version.Wait(), 0);
  EXPECT_EQ(version.allStdout(), "rxemu 1.0\n");
  ChildProcess bad(kRxEmu, {"--chunk", "many"}, dir.path);
  EXPECT_EQ(bad.Wait(), 1);
  EXPECT_EQ(bad.allStderr(), "rxemu: --chunk takes a whole number from 0 to 1000000000, not \"many\"\n"
                             "Try \"rxemu --help\" for the options.\n");
}

// Three ways a running transfer can break off, each in a block of its own so that its emulator is
// gone before the next one starts. An interrupt by the user exits with 3; a stall and a vanished
// device both exit with 4 and differ in the text on stdout.
TEST(Cli, CtrlCStopsAndAVanishedDeviceFails) {
  Folder dir;
  WriteFile(dir / "fw.bin", ImageFile(6000));
  {
    Receiver rx(dir, {"--stall-after", "2"});
    ChildProcess cli(kCli, {"--port", rx.pty, "--mode", "software", "--file", dir / "fw.bin"}, dir.path);
    // The signal has to arrive during a transfer, so the test waits until the emulator has stopped
    // answering.
    ASSERT_TRUE(rx.process.WaitForLine("stalled"));
    cli.Signal(SIGINT);
    EXPECT_EQ(cli.Wait(), 3);
    EXPECT_TRUE(rx.process.WaitForLine("closed"));
    EXPECT_NE(cli.allStdout().find("\nStopped.\n"), std::string::npos) << cli.allStdout();
  }
  {
    Receiver rx(dir, {"--stall-after", "2"});
    // The option takes seconds, so 0.3 is the same 300 ms limit that the session test sets. No
    // signal is sent here: the tool must give up by itself.
    ChildProcess cli(kCli, {"--port", rx.pty, "--mode", "software", "--file", dir / "fw.bin", "--stall-timeout", "0.3"},
                     dir.path);
    EXPECT_EQ(cli.Wait(), 4);
    EXPECT_NE(cli.allStdout().find(text::kStalled), std::string::npos);
  }
  {
    Receiver rx(dir, {"--hangup-after", "2"});
    ChildProcess cli(kCli, {"--port", rx.pty, "--mode", "software", "--file", dir / "fw.bin"}, dir.path);
    EXPECT_EQ(cli.Wait(), 4);
    EXPECT_NE(cli.allStdout().find(text::kDeviceLost), std::string::npos);
  }
}

// The receiver keeps what it was sent and serves it back when no --serve file is given; so the
// database sent first is the one --backup keeps, and --verify reads back the one sent last.
TEST(Cli, DataWithBackupAndVerify) {
  Folder dir;
  // Different lengths make the two databases easy to tell apart: 700 bytes of block in the first,
  // 1300 in the second.
  const Bytes first = SdxFile("CHAN.SDX", 700);
  const Bytes second = SdxFile("CHAN.SDX", 1300);
  WriteFile(dir / "first.sdx", first);
  WriteFile(dir / "second.sdx", second);
  Receiver rx(dir, {"--sdx-out", dir / "rx.sdx"});

  // Puts the first database into the receiver, so the next run has something to back up.
  ChildProcess plain(kCli, {"--port", rx.pty, "--mode", "data", "--file", dir / "first.sdx"}, dir.path);
  ASSERT_EQ(plain.Wait(), 0) << plain.allStderr();
  // This one run makes three transfers: it reads the first database for the backup, sends the
  // second, and reads that back to compare.
  ChildProcess cli(kCli, {"--port", rx.pty, "--mode", "data", "--file", dir / "second.sdx", "--backup", dir / "bk",
                          "--verify"},
                   dir.path);
  EXPECT_EQ(cli.Wait(), 0) << cli.allStderr();
  const auto backups = ListReceiverBackups(dir / "bk");
  // Exactly one backup, and asserted because the following lines index into the list.
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(ReadFile(backups[0].path), first);
  EXPECT_EQ(backups[0].signature, "CHAN.SDX");
  EXPECT_NE(cli.allStdout().find("Backup: " + backups[0].path + "\n"), std::string::npos) << cli.allStdout();
  EXPECT_NE(cli.allStdout().find("\nThe receiver holds exactly the list that was sent.\n"), std::string::npos);
  EXPECT_EQ(ReadFile(dir / "rx.sdx"), second);
}

// The emulator stores byte 300 of the 900-byte block wrongly after receiving the list, so the
// sending itself goes well and the difference shows up when the list is read back. That result has
// its own exit status, 6, and the message names the position.
TEST(Cli, VerifyCatchesAByteTheReceiverKeptWrong) {
  Folder dir;
  WriteFile(dir / "list.sdx", SdxFile("CHAN.SDX", 900));
  Receiver rx(dir, {"--mangle-stored", "300"});
  ChildProcess cli(kCli, {"--port", rx.pty, "--mode", "data", "--file", dir / "list.sdx", "--verify"}, dir.path);
  EXPECT_EQ(cli.Wait(), 6);
  EXPECT_NE(cli.allStderr().find("the receiver does not hold the list that was sent: data block byte 300 is "),
            std::string::npos)
      << cli.allStderr();
}

TEST(Cli, BackupOrVerifyOnlyWithData) {
  for (const char* option : {"--verify", "--backup"}) {
    std::vector<std::string> args{"--port", "/dev/null", "--mode", "upload", option};
    // This option needs a value. Without one the run would fail over the missing value and never
    // reach the message being tested.
    if (std::string(option) == "--backup") args.push_back("/tmp");
    ChildProcess cli(kCli, args, ".");
    // Status 1 is the one for usage errors, so the wrong combination is found before /dev/null is
    // tried as a port, which would give 2.
    EXPECT_EQ(cli.Wait(), 1);
    EXPECT_NE(cli.allStderr().find(std::string(option) + " works only with --mode data"), std::string::npos);
  }
}

// A hang-up in each step ends with its reason; nothing is sent without a backup, and a backup
// that was made stays.
TEST(Cli, HangUpInEachStepEndsWithItsReason) {
  struct Case {
    const char* transfer;  // 1: the plain first send; 2: backup read; 3: send; 4: read-back
    // A hang-up while the backup is read leaves no backup; in the two later steps the backup is
    // already complete and must be kept.
    std::size_t backups;
  } cases[] = {{"2", 0}, {"3", 1}, {"4", 1}};
  for (const Case& c : cases) {
    Folder dir;
    WriteFile(dir / "list.sdx", SdxFile("CHAN.SDX", 2000));
    // The emulator counts transfers over its whole life, so the plain run below is number 1 and
    // the run under test makes numbers 2, 3 and 4.
    Receiver rx(dir, {"--sdx-out", dir / "rx.sdx", "--hangup-after", "2", "--fault-transfer", c.transfer});
    ChildProcess plain(kCli, {"--port", rx.pty, "--mode", "data", "--file", dir / "list.sdx"}, dir.path);
    ASSERT_EQ(plain.Wait(), 0) << plain.allStderr();
    // The plain send has already created this file. Removing it makes its presence at the end
    // proof that the second run's send was completed.
    fs::remove(dir / "rx.sdx");
    ChildProcess cli(kCli, {"--port", rx.pty, "--mode", "data", "--file", dir / "list.sdx", "--backup",
                            dir / "bk", "--verify"},
                     dir.path);
    EXPECT_EQ(cli.Wait(), 4) << c.transfer;
    EXPECT_NE(cli.allStdout().find(text::kDeviceLost), std::string::npos) << c.transfer;
    EXPECT_EQ(ListReceiverBackups(dir / "bk").size(), c.backups) << c.transfer;
    // Expected in the last case alone: at 2 the sending has not begun, at 3 it is cut off, and at
    // 4 it is finished and the hang-up hits the reading back.
    EXPECT_EQ(fs::exists(dir / "rx.sdx"), c.backups == 1 && std::string(c.transfer) == "4") << c.transfer;
  }
}

// The backup is a condition for sending. Here it can be read from the receiver but not stored, so
// the run must stop with status 5, the status also used for an upload that cannot be written,
// before the list goes out.
TEST(Cli, BackupThatCannotBeWrittenSendsNothing) {
  Folder dir;
  WriteFile(dir / "list.sdx", SdxFile("CHAN.SDX", 500));
  WriteFile(dir / "taken", Bytes(3, 1));  // a file where the backup folder should be
  Receiver rx(dir, {"--sdx-out", dir / "rx.sdx", "--serve", dir / "list.sdx"});
  ChildProcess cli(kCli, {"--port", rx.pty, "--mode", "data", "--file", dir / "list.sdx", "--backup", dir / "taken"},
                   dir.path);
  EXPECT_EQ(cli.Wait(), 5);
  EXPECT_NE(cli.allStderr().find("the receiver's database was not kept, so nothing is sent"), std::string::npos)
      << cli.allStderr();
  // The emulator would have written this file on receiving a database, so its absence shows that
  // nothing was sent.
  EXPECT_FALSE(fs::exists(dir / "rx.sdx"));
}

}  // namespace
