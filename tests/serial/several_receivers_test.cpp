// ostrak-cli with several ports, end to end against one rxemu per port: every port runs its
// own transfer, fails alone, and has its line in the summary.
#include <gtest/gtest.h>
#include <signal.h>

#include <map>
#include <memory>
#include <sstream>

#include "link/receiver_backups.h"
#include "tests/serial/child_process.h"
#include "tests/serial/emulator_fixtures.h"
#include "upgrade/shell/dialog_texts.h"
#include "upgrade/texts/status_texts.h"

namespace {

using namespace e2e;

// The last part of the path, which is how ostrak-cli labels a port: "/dev/pts/5" gives "5".
std::string NameOf(const std::string& port) { return fs::path(port).filename().string(); }

// The lines come without their newline, and an unfinished last line still counts as one.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The summary: the last line of stdout for each port, in the order the ports were given.
std::vector<std::string> SummaryLines(ChildProcess& cli, std::size_t ports) {
  const std::vector<std::string> lines = LinesOf(cli.allStdout());
  if (lines.size() < ports) return lines;
  return std::vector<std::string>(lines.end() - static_cast<long>(ports), lines.end());
}

// rfind with position 0 tries only the start of the text and does not search further.
bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// Several emulators, each in the test folder, storing what it receives in rx<N>.bin / rx<N>.sdx.
struct Bench {
  // Starts one emulator for each entry of extraArgs, so {{}, {}} means two with the common options
  // only. Index i links an emulator, its port and its output files throughout the tests.
  Bench(const Folder& dir, const std::vector<std::vector<std::string>>& extraArgs) {
    for (std::size_t i = 0; i < extraArgs.size(); ++i) {
      std::vector<std::string> args{"--image-out", dir / ImageOut(i), "--sdx-out", dir / SdxOut(i), "--erase-ms", "30"};
      args.insert(args.end(), extraArgs[i].begin(), extraArgs[i].end());
      // Held by pointer, so a Receiver stays where it is while the vector grows.
      receivers.push_back(std::make_unique<Receiver>(dir, args));
    }
  }
  static std::string ImageOut(std::size_t i) { return "rx" + std::to_string(i) + ".bin"; }
  static std::string SdxOut(std::size_t i) { return "rx" + std::to_string(i) + ".sdx"; }
  // An empty pty means that the emulator gave no terminal path. Tests assert this before they use
  // Port or Name, which would otherwise be empty.
  bool ready() const {
    for (const auto& rx : receivers)
      if (rx->pty.empty()) return false;
    return true;
  }
  std::string Port(std::size_t i) const { return receivers[i]->pty; }
  std::string Name(std::size_t i) const { return NameOf(receivers[i]->pty); }

  std::vector<std::unique_ptr<Receiver>> receivers;
};

TEST(SeveralReceivers, SameFirmwareIntoThreeReceivers) {
  Folder dir;
  const Bytes image = ImageFile(20000);
  WriteFile(dir / "fw.bin", image);
  // The third emulator is started with --nak-frame and must still end with the same image and the
  // same byte count as the other two.
  Bench bench(dir, {{}, {}, {"--nak-frame", "4"}});
  ASSERT_TRUE(bench.ready());
  // Both ways of naming several ports: the option repeated and a comma-separated list.
  ChildProcess cli(kCli,
                   {"--port", bench.Port(0), "--port", bench.Port(1) + "," + bench.Port(2), "--mode", "software",
                    "--file", dir / "fw.bin"},
                   dir.path);
  ASSERT_EQ(cli.Wait(), 0) << cli.allStdout() << cli.allStderr();

  const auto summary = SummaryLines(cli, 3);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(ReadFile(dir / Bench::ImageOut(i)), image) << i;
    // The count is 28 bytes above the 20000 asked of ImageFile. The time varies from run to run,
    // so the comparison ends before it.
    EXPECT_TRUE(StartsWith(summary[i], bench.Name(i) + ": done; 20028 bytes in ")) << summary[i];
  }
  // Without a terminal: whole lines, each about one port, and at most one per port per 10 %.
  const auto lines = LinesOf(cli.allStdout());
  std::map<std::string, int> percentLines;
  // Leaves out the three summary lines at the end. The sum is used because size() - 3 would wrap
  // around to a huge number if there were fewer than three lines.
  for (std::size_t l = 0; l + 3 < lines.size(); ++l) {
    const std::string& line = lines[l];
    // Printed for the file and not for a port, so it carries no device name.
    if (line == "You have opened a correct file!") continue;
    // A line without ": " is taken whole as the name and then fails the check below.
    const std::string name = line.substr(0, line.find(": "));
    EXPECT_TRUE(name == bench.Name(0) || name == bench.Name(1) || name == bench.Name(2)) << line;
    if (line.size() > 2 && line.compare(line.size() - 2, 2, " %") == 0) ++percentLines[name];
  }
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NE(cli.allStdout().find(bench.Name(i) + ": 100 %\n"), std::string::npos) << cli.allStdout();
    EXPECT_GE(percentLines[bench.Name(i)], 1);
    // One line for each tenth of the way gives ten at most, however many updates there were.
    EXPECT_LE(percentLines[bench.Name(i)], 10);
  }
}

// The picture is converted once, into logo.bin in the current folder, and that file goes to
// every receiver.
TEST(SeveralReceivers, StartLogoConvertedOnceIntoTwoReceivers) {
  Folder dir;
  WriteFile(dir / "pic.bmp", BmpPicture(64, 48));
  Bench bench(dir, {{}, {}});
  ASSERT_TRUE(bench.ready());
  // The picture is named without a folder: the program runs in dir.path, finds it there and leaves
  // logo.bin beside it.
  ChildProcess cli(kCli, {"--port", bench.Port(0) + "," + bench.Port(1), "--mode", "start-logo", "--file", "pic.bmp"},
                   dir.path);
  ASSERT_EQ(cli.Wait(), 0) << cli.allStdout() << cli.allStderr();
  const Bytes logo = ReadFile(dir / "logo.bin");
  // Also makes sure that byte 19 exists before it is read below.
  ASSERT_GT(logo.size(), 28u);
  EXPECT_EQ(logo[19], 0);  // the start-up logo
  const auto summary = SummaryLines(cli, 2);
  for (std::size_t i = 0; i < 2; ++i) {
    // Equal to the one logo.bin in the folder, so both receivers got the same conversion.
    EXPECT_EQ(ReadFile(dir / Bench::ImageOut(i)), logo) << i;
    EXPECT_TRUE(StartsWith(summary[i], bench.Name(i) + ": done; " + std::to_string(logo.size()) + " bytes in "))
        << summary[i];
  }
}

// The receivers keep what they were sent and serve it back, so the list sent first is the one
// --backup keeps; the third receiver flips a byte of everything it stores.
TEST(SeveralReceivers, DataWithBackupAndVerifyWhereOneReceiverKeepsItWrong) {
  Folder dir;
  // The two lists differ in length, so a backup of the wrong one cannot pass for the right one.
  const Bytes first = SdxFile("CHAN.SDX", 700);
  const Bytes second = SdxFile("CHAN.SDX", 1300);
  WriteFile(dir / "first.sdx", first);
  WriteFile(dir / "second.sdx", second);
  Bench bench(dir, {{}, {}, {"--mangle-stored", "300"}});
  ASSERT_TRUE(bench.ready());
  const std::string ports = bench.Port(0) + "," + bench.Port(1) + "," + bench.Port(2);

  // Gives the receivers something to back up. This run has no --verify, so it ends with 0 although
  // the third receiver stores a wrong byte.
  ChildProcess plain(kCli, {"--port", ports, "--mode", "data", "--file", dir / "first.sdx"}, dir.path);
  ASSERT_EQ(plain.Wait(), 0) << plain.allStdout() << plain.allStderr();
  ChildProcess cli(kCli,
                   {"--port", ports, "--mode", "data", "--file", dir / "second.sdx", "--backup", dir / "bk", "--verify"},
                   dir.path);
  // The program ends with 7 when some ports fail and others succeed; the failed port's own status,
  // 6, is in its summary line.
  EXPECT_EQ(cli.Wait(), 7) << cli.allStdout() << cli.allStderr();

  const auto summary = SummaryLines(cli, 3);
  for (std::size_t i = 0; i < 2; ++i) {
    // 1364 is the 1300 bytes asked of SdxFile plus the 64-byte SDX header.
    EXPECT_TRUE(StartsWith(summary[i], bench.Name(i) + ": verified; 1364 bytes in ")) << summary[i];
    EXPECT_EQ(ReadFile(dir / Bench::SdxOut(i)), second) << i;
  }
  // Stops before the two byte values, but fixes the place: byte 300, the one given to
  // --mangle-stored.
  EXPECT_TRUE(StartsWith(summary[2], bench.Name(2) +
                                         ": failed with status 6: the receiver does not hold the list that was sent: "
                                         "data block byte 300 is "))
      << summary[2];
  for (std::size_t i = 0; i < 3; ++i) {
    // Each port has its own folder under bk, named after its device, with the single copy made
    // before the second list was sent.
    const auto backups = rxlink::ListReceiverBackups(dir / ("bk/" + bench.Name(i)));
    ASSERT_EQ(backups.size(), 1u) << i;
    // The third receiver's copy is not compared with the first list, since that receiver changed a
    // byte when it stored it.
    if (i < 2) {
      EXPECT_EQ(ReadFile(backups[0].path), first) << i;
    }
    EXPECT_NE(cli.allStdout().find(bench.Name(i) + ": Backup: " + backups[0].path + "\n"), std::string::npos);
  }
}

TEST(SeveralReceivers, HangUpAndMissingPortFailAloneWithTheirReasons) {
  Folder dir;
  const Bytes image = ImageFile(6000);
  WriteFile(dir / "fw.bin", image);
  Bench bench(dir, {{}, {"--hangup-after", "2"}, {}});
  ASSERT_TRUE(bench.ready());
  // Never created, so opening it fails. It is given third, between two working ports, to show that
  // the port after it still runs.
  const std::string missing = dir / "no-such-port";
  ChildProcess cli(kCli,
                   {"--port", bench.Port(0), "--port", bench.Port(1), "--port", missing, "--port", bench.Port(2),
                    "--mode", "software", "--file", dir / "fw.bin"},
                   dir.path);
  // Again 7, although the two failed ports have different statuses, 4 and 2.
  EXPECT_EQ(cli.Wait(), 7) << cli.allStdout() << cli.allStderr();

  // The summary follows the order on the command line: entry 2 is the missing port, and entry 3
  // belongs to emulator 2.
  const auto summary = SummaryLines(cli, 4);
  EXPECT_TRUE(StartsWith(summary[0], bench.Name(0) + ": done; 6028 bytes in ")) << summary[0];
  // The byte count is left open, as it depends on how far the transfer had got.
  EXPECT_TRUE(StartsWith(summary[1], bench.Name(1) + ": failed with status 4: the serial device has gone away; "))
      << summary[1];
  EXPECT_TRUE(StartsWith(summary[2], "no-such-port: failed with status 2: No such device: " + missing + "; 0 bytes"))
      << summary[2];
  EXPECT_TRUE(StartsWith(summary[3], bench.Name(2) + ": done; 6028 bytes in ")) << summary[3];
  EXPECT_EQ(ReadFile(dir / Bench::ImageOut(0)), image);
  EXPECT_EQ(ReadFile(dir / Bench::ImageOut(2)), image);
}

// Each database goes into a folder named after its device; an earlier file of that name in it
// is kept under the next number, as a single upload keeps it.
TEST(SeveralReceivers, UploadsGoIntoAFolderPerReceiver) {
  Folder dir;
  // Different lengths, so databases that land in each other's folder would be noticed.
  const Bytes served[] = {SdxFile("CHAN.SDX", 900), SdxFile("CHAN.SDX", 1500)};
  WriteFile(dir / "served0.sdx", served[0]);
  WriteFile(dir / "served1.sdx", served[1]);
  Bench bench(dir, {{"--serve", dir / "served0.sdx"}, {"--serve", dir / "served1.sdx"}});
  ASSERT_TRUE(bench.ready());
  const Bytes earlier(100, 7);
  // Only the first device has a folder and an older file beforehand; the program has to make the
  // folder for the second one itself.
  fs::create_directory(dir / bench.Name(0));
  WriteFile(dir / (bench.Name(0) + "/CHAN.SDX"), earlier);

  ChildProcess cli(kCli, {"--port", bench.Port(0) + "," + bench.Port(1), "--mode", "upload"}, dir.path);
  ASSERT_EQ(cli.Wait(), 0) << cli.allStdout() << cli.allStderr();
  // The new database takes the plain name and the older file moves to ".1", not the other way
  // round.
  EXPECT_EQ(ReadFile(dir / (bench.Name(0) + "/CHAN.SDX")), served[0]);
  EXPECT_EQ(ReadFile(dir / (bench.Name(0) + "/CHAN.SDX.1")), earlier);
  EXPECT_EQ(ReadFile(dir / (bench.Name(1) + "/CHAN.SDX")), served[1]);
  EXPECT_FALSE(fs::exists(dir / (bench.Name(1) + "/CHAN.SDX.1")));
  const auto summary = SummaryLines(cli, 2);
  for (std::size_t i = 0; i < 2; ++i) EXPECT_TRUE(StartsWith(summary[i], bench.Name(i) + ": done; ")) << summary[i];
}

TEST(SeveralReceivers, CtrlCStopsEveryTransferWithItsStopSequence) {
  Folder dir;
  WriteFile(dir / "fw.bin", ImageFile(6000));
  // Each emulator stalls partway, so no transfer can finish before the signal is sent.
  Bench bench(dir, {{"--stall-after", "2"}, {"--stall-after", "2"}, {"--stall-after", "2"}});
  ASSERT_TRUE(bench.ready());
  ChildProcess cli(kCli,
                   {"--port", bench.Port(0) + "," + bench.Port(1) + "," + bench.Port(2), "--mode", "software",
                    "--file", dir / "fw.bin"},
                   dir.path);
  // The signal must wait until every emulator has reported the stall. Sent earlier, it could reach
  // the program before all ports are open and transferring.
  for (auto& rx : bench.receivers) ASSERT_TRUE(rx->process.WaitForLine("stalled"));
  cli.Signal(SIGINT);
  // All three ports end with status 3, and the program then returns that status itself and not the
  // 7 of a mixed result.
  EXPECT_EQ(cli.Wait(), 3) << cli.allStdout() << cli.allStderr();
  // Waits for each emulator to see its line closed, so a port left out of the stop would fail
  // here.
  for (auto& rx : bench.receivers) EXPECT_TRUE(rx->process.WaitForLine("closed"));
  const auto summary = SummaryLines(cli, 3);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_TRUE(StartsWith(summary[i], bench.Name(i) + ": failed with status 3: stopped; ")) << summary[i];
}

// A file that cannot be sent is refused once, with the single-port messages, before any port
// is opened.
TEST(SeveralReceivers, ARefusedFileTouchesNoPort) {
  Folder dir;
  Bytes brokenImage = ImageFile(600);
  // Inverts one byte inside an otherwise good image, which is enough for it to be refused as
  // software.
  brokenImage[100] ^= 0xFF;
  WriteFile(dir / "broken.bin", brokenImage);
  WriteFile(dir / "fw.bin", ImageFile(600));
  Bench bench(dir, {{}, {}});
  ASSERT_TRUE(bench.ready());
  const std::string ports = bench.Port(0) + "," + bench.Port(1);
  struct Case {
    const char* mode;
    std::string file;
    std::string error;
  } cases[] = {
      {"software", dir / "broken.bin", upgrade::text::kNotSoftwareFile},
      {"data", dir / "fw.bin", upgrade::text::kWrongDatabaseFile},
      {"software", dir / "missing.bin", "No such file or directory"},
      {"radio-logo", dir / "fw.bin", upgrade::text::kPictureNotSupported},
  };
  // fw.bin is a good software image, so its two cases are refused because of the mode. The same
  // emulators serve all the cases, and one check after the loop covers every run.
  for (const Case& c : cases) {
    ChildProcess cli(kCli, {"--port", ports, "--mode", c.mode, "--file", c.file}, dir.path);
    EXPECT_EQ(cli.Wait(), 1) << c.file;
    EXPECT_NE(cli.allStderr().find(c.error), std::string::npos) << c.file << ": " << cli.allStderr();
  }
  // The only output is the terminal's path printed at the start, so no run caused a further line.
  for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(bench.receivers[i]->process.allStdout(), bench.Port(i) + "\n");
}

TEST(SeveralReceivers, PortListsThatCannotGoTogetherAreUsageErrors) {
  Folder dir;
  WriteFile(dir / "fw.bin", ImageFile(600));
  Bench bench(dir, {{}});
  ASSERT_TRUE(bench.ready());
  const std::string port = bench.Port(0);
  // A second path to the same device. Comparing the texts of the two paths would not find it.
  fs::create_symlink(port, dir / "link");
  // Nothing is made inside this folder. Its path in the table only ends in the same name as the
  // real port, which is a conflict because output lines and folders are named after that last
  // part.
  fs::create_directory(dir / "other");
  struct Case {
    const char* name;
    std::string ports;
    std::string error;
  } cases[] = {
      {"the same path twice", port + "," + port, "names the same device as " + port},
      {"the same device through a link", port + "," + (dir / "link"), "names the same device as " + port},
      {"a regular file", port + "," + (dir / "fw.bin"), "is a regular file, not a serial device"},
      {"a folder", port + "," + dir.path, "is a folder, not a serial device"},
      {"one device name for two ports", port + "," + (dir / ("other/" + bench.Name(0))),
       "share the device name \"" + bench.Name(0) + "\""},
      {"an empty name in the list", port + ",", "names an empty device"},
  };
  // Each list is refused as a whole: the valid port in front does not start, and standard output
  // stays empty.
  for (const Case& c : cases) {
    ChildProcess cli(kCli, {"--port", c.ports, "--mode", "software", "--file", dir / "fw.bin"}, dir.path);
    EXPECT_EQ(cli.Wait(), 1) << c.name;
    EXPECT_NE(cli.allStderr().find(c.error), std::string::npos) << c.name << ": " << cli.allStderr();
    EXPECT_EQ(cli.allStdout(), "") << c.name;
  }
  // Nothing reached the receiver: its only line is the terminal's path.
  EXPECT_EQ(bench.receivers[0]->process.allStdout(), port + "\n");
}

}  // namespace
