// "Import Scan Table...", "Import Channels..." and "Export..." as the tree and the File menu run
// them: the questions asked, in order, the satellite chosen or added, and the report.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "editor/exchange/channel_export.h"
#include "editor/exchange/import_commands.h"
#include "tests/editor_channels/db_builder.h"
#include "tests/support/fake_prompts.h"

namespace veltrin {
namespace {

namespace fs = std::filesystem;

// Runs each command against a private folder, a database with one satellite and scripted prompts.
// A test queues its answers in prompts before the call, because the command asks and finishes
// within it, then checks the outcome, prompts.seen, offered and db. GoogleTest builds a new
// fixture object for each test, so the records start empty.
class ImportCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folders. Tests
    // in one process share the path, so TearDown must remove it or files would leak into the next
    // test.
    dir = fs::temp_directory_path() / ("exchange_commands_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    db = testdb::OpenDatabase();
    testdb::AddSatellite(*db, "Astra");
    // Angles are in tenths of a degree: 192 is 19.2, the position that the S19.2E lines of the
    // channel test refer to.
    db->satellites[0].SetAngle(192);
  }
  void TearDown() override { fs::remove_all(dir); }

  // The temporary stream closes at the end of its statement, so the bytes are written out before
  // the path is returned. The name matters too: a scan table's file name supplies the name and
  // angle of a new satellite.
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = (dir / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // A chooser that records what it offered and answers with answer.
  SatelliteChooser Chooser(std::optional<int> answer) {
    // Captures this, so the chooser must not outlive the fixture. The request is copied for checks
    // after the command returns; nullopt as the answer plays a cancelled dialog.
    return [this, answer](const SatelliteChoiceRequest& request) {
      offered = request;
      ++chooserRuns;
      return answer;
    };
  }

  fs::path dir;
  std::unique_ptr<chdb::ChannelDatabase> db;
  FakePrompts prompts;
  SatelliteChoiceRequest offered;
  int chooserRuns = 0;
};

// One DVB-S section with circular polarisation and one DVB-S2 section, so a single import covers
// an addition, a skip and the L -> HOR note.
const char* kTable =
    "[CHANNEL]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 10714000\n\tPOLARIZATION = LEFT\n\tSYMBOL_RATE = 22000000\n"
    "\tINNER_FEC = 5/6\n[CHANNEL]\n\tDELIVERY_SYSTEM = DVBS2\n\tFREQUENCY = 11000000\n\tPOLARIZATION = V\n"
    "\tSYMBOL_RATE = 22000000\n\tINNER_FEC = 2/3\n";

TEST_F(ImportCommands, ScanTableOntoANewSatellite) {
  prompts.pathAnswers.push_back(Write("Hispasat-30.0W", kTable));
  const auto outcome = ImportScanTableCommand(*db, prompts, Chooser(kChooseNewSatellite));
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(outcome->satelliteAdded);
  EXPECT_EQ(outcome->satellite, 1);
  EXPECT_EQ(offered.satellites, std::vector<std::string>{"Astra"});
  EXPECT_TRUE(offered.offerNew);
  ASSERT_EQ(db->satelliteCount, 2);
  EXPECT_EQ(db->satellites[1].Name(), "Hispasat-30.0W");
  EXPECT_EQ(db->satellites[1].Angle(), 300u);
  EXPECT_EQ(db->satellites[1].Westward(), 1u);
  ASSERT_EQ(db->transponderCount, 1);
  EXPECT_EQ(db->transponders[0].Satellite(), 1u);

  ASSERT_EQ(prompts.seen.size(), 2u);
  EXPECT_EQ(prompts.seen[0].kind, "open");
  EXPECT_EQ(prompts.seen[0].text, "Import Scan Table");
  ASSERT_EQ(prompts.openFolders.size(), 1u);
  // Depends on the machine: the dialog starts in kScanTableFolder only where that folder exists,
  // so the expected value is worked out at run time.
  EXPECT_EQ(prompts.openFolders[0], fs::is_directory(kScanTableFolder) ? kScanTableFolder : "");
  // The two sections split into one added and one skipped as DVB-S2. The LEFT transponder shows up
  // twice, as added and in the polarisation line.
  EXPECT_EQ(prompts.seen[1], RecordedPrompt("message",
                                            "Transponders added: 1\n"
                                            "Transponders already present: 0\n"
                                            "Transponders skipped as DVB-S2: 1\n"
                                            "Transponders skipped for a FEC the receiver has no code for "
                                            "(3/5, 4/5, 8/9, 9/10): 0\n"
                                            "Transponders skipped for lack of room (the receiver holds 4000): 0\n"
                                            "1 transponder(s) with circular polarisation were stored as L -> HOR "
                                            "and R -> VER.\n",
                                            "Import Scan Table", PromptIcon::Information));
}

TEST_F(ImportCommands, ScanTableStopsOnAFileOfAnotherKindOrACancel) {
  const std::string notATable = Write("notes.txt", "nothing here\n");
  prompts.pathAnswers.push_back(notATable);
  EXPECT_FALSE(ImportScanTableCommand(*db, prompts, Chooser(0)));
  prompts.pathAnswers.push_back(Write("Astra-19.2E", kTable));
  EXPECT_FALSE(ImportScanTableCommand(*db, prompts, Chooser(std::nullopt)));  // chooser cancelled
  prompts.pathAnswers.push_back(std::nullopt);                              // file dialog cancelled
  EXPECT_FALSE(ImportScanTableCommand(*db, prompts, Chooser(0)));
  // Of the three runs only the second reached the chooser: the file is read and recognised before
  // the satellite is asked for, and a cancelled file dialog ends the command.
  EXPECT_EQ(chooserRuns, 1);
  EXPECT_EQ(db->transponderCount, 0);
  EXPECT_EQ(db->satelliteCount, 1);
  EXPECT_EQ(prompts.messages(), std::vector<std::string>{notATable + " is not a DVB-S scan table."});
}

// A device, a FIFO without a writer, a folder or a file beyond any real list: refused before
// reading, with the cause under the message, for both commands.
TEST_F(ImportCommands, FilesThatAreNoListsAreRefusedWithTheCause) {
  // Opening a FIFO for reading blocks until a writer appears, so a command that opened the file
  // before checking its kind would hang here instead of failing.
  const std::string fifo = (dir / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string large = Write("large", "");
  // One byte over the limit, 16777216 + 1; resizing gets there without writing the content.
  fs::resize_file(large, (std::uintmax_t{16} << 20) + 1);
  struct Case {
    std::string path, detail;
  };
  const Case cases[] = {
      {"/dev/zero", "It is not a regular file: choose a file."},
      {fifo, "It is not a regular file: choose a file."},
      {dir.string(), "It is a folder: choose a file."},
      {large, "It is larger than 16 MiB, far more than any scan table or channel list."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    for (bool scanTable : {true, false}) {
      // All runs share one prompts object; without clearing, the indexes below would point at
      // entries of an earlier run.
      prompts.seen.clear();
      prompts.pathAnswers.push_back(c.path);
      const auto outcome = scanTable ? ImportScanTableCommand(*db, prompts, Chooser(0))
                                     : ImportChannelsCommand(*db, prompts, Chooser(0));
      EXPECT_FALSE(outcome);
      ASSERT_EQ(prompts.seen.size(), 2u);
      EXPECT_EQ(prompts.seen[1].text, "The file " + c.path + " could not be read.");
      EXPECT_EQ(prompts.seen[1].detail, c.detail);
    }
  }
  EXPECT_EQ(chooserRuns, 0);
}

TEST_F(ImportCommands, ChannelsOntoTheChosenSatellite) {
  // A has video PID 101 and counts as TV, B has 0 and counts as radio, C names 28.2E, which the
  // database lacks. A and B share frequency, polarisation and symbol rate, hence a single
  // transponder.
  prompts.pathAnswers.push_back(Write("channels.conf",
                                      "A;X:11836:hC34:S19.2E:27500:101:102:0:0:1:1:1:0\n"
                                      "B;X:11836:hC34:S19.2E:27500:0:102:0:0:2:1:1:0\n"
                                      "C;X:11836:hC34:S28.2E:27500:0:102:0:0:2:1:1:0\n"));
  db->selectedSatellite = 0;
  const auto outcome = ImportChannelsCommand(*db, prompts, Chooser(0));
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(offered.offerNew);
  EXPECT_EQ(offered.proposed, 0);
  EXPECT_EQ(db->tvCount, 1);
  EXPECT_EQ(db->radioCount, 1);
  EXPECT_EQ(prompts.messages().back(),
            "Channels added: 1 TV, 1 radio\n"
            "Channels already present: 0\n"
            "Channels skipped as not DVB-S (DVB-S2, cable, terrestrial): 0\n"
            "Channels skipped for another satellite that the database does not have: 1\n"
            "Channels skipped for lack of room (the receiver holds 6100): 0\n"
            "Transponders added: 1\n");
}

TEST_F(ImportCommands, ChannelsNeedASatellite) {
  db->satelliteCount = 0;
  EXPECT_FALSE(ImportChannelsCommand(*db, prompts, Chooser(0)));
  EXPECT_EQ(chooserRuns, 0);
  // The single prompt is the message: the command gives up before it opens the file dialog.
  ASSERT_EQ(prompts.seen.size(), 1u);
  EXPECT_EQ(prompts.seen[0].text, "There is no satellite to receive the channels.");
}

TEST_F(ImportCommands, ExportAddsTheExtensionAndAsksBeforeReplacing) {
  db->tvChannels[db->tvCount++] = testdb::Channel("One");
  const ExportOptionsDialog csvOfAll = [](const ExportChoice&) {
    return ExportChoice{ExportTables::Both, ExportFormat::Csv};
  };
  const std::string base = (dir / "list").string();
  prompts.pathAnswers.push_back(base);
  ASSERT_TRUE(ExportChannelsCommand(*db, prompts, csvOfAll));
  ASSERT_TRUE(fs::exists(base + ".csv"));
  EXPECT_EQ(prompts.seen[0], RecordedPrompt("save", "Export", "CSV Files (*.csv)|*.csv|All Files (*.*)|*.*||"));

  // The file exists: "No" asks for another name, Cancel then writes nothing.
  fs::resize_file(base + ".csv", 0);
  prompts.pathAnswers.push_back(base + ".csv");
  prompts.yesNoAnswers.push_back(false);
  prompts.pathAnswers.push_back(std::nullopt);
  EXPECT_FALSE(ExportChannelsCommand(*db, prompts, csvOfAll));
  // The file was emptied beforehand, so a size of 0 shows that the cancelled export wrote nothing.
  EXPECT_EQ(fs::file_size(base + ".csv"), 0u);
  // Entry 0 is the first export's save dialog and entry 1 the second's, so the question is entry
  // 2.
  EXPECT_EQ(prompts.seen[2].text, base + ".csv already exists.\nDo you want to replace it?");
}

}  // namespace
}  // namespace veltrin
