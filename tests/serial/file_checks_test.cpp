// Firmware and SDX file checks, the transfer file and its progress range, and the saving of
// an uploaded database.
#include "upgrade/files/file_checks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "link/upload_save.h"
#include "tests/serial/recording_sink.h"
#include "tests/support/fake_prompts.h"
#include "upgrade/texts/link_texts.h"

namespace {

using namespace upgrade;
using namespace rxlink;

// An upload saved as the upgrade tool saves it: the link writes the file and reports what failed,
// the tool tells the user.
UploadSaveResult SaveAndTell(const std::string& directory, const chdb::SdxHeader& header, const uint8_t* data,
                             std::size_t count, Prompts& prompts) {
  // The result is handed back unchanged after the user has been told, so a test can check both
  // what the save reported and what the prompts recorded. The telling step also runs after a
  // successful save, and the tests below expect it to stay silent then.
  UploadSaveResult result = SaveUploadedDatabase(directory, header, data, count);
  TellUploadSaveProblem(prompts, result);
  return result;
}
namespace fs = std::filesystem;

// Builds an image as a 28-byte header plus payload: bytes 4 to 7 hold the payload length and bytes
// 8 to 11 the inverted sum of the payload bytes, both little-endian, and the other header bytes
// stay zero. The last two arguments spoil one field each. For {1, 2, 3} with sumXor 1 the sum is
// 6, its inversion 0xFFFFFFF9, and the stored value 0xFFFFFFF8.
Bytes ImageFile(const Bytes& payload, int32_t lengthDelta = 0, uint32_t sumXor = 0) {
  uint32_t sum = 0;
  for (uint8_t b : payload) sum += b;
  Bytes out(28, 0);
  // The unsigned sum wraps and is cut to 32 bits, so a negative lengthDelta would work as well as
  // a positive one.
  uint32_t length = static_cast<uint32_t>(payload.size() + lengthDelta), inverted = ~sum ^ sumXor;
  for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<uint8_t>(length >> (8 * i));
  for (int i = 0; i < 4; ++i) out[8 + i] = static_cast<uint8_t>(inverted >> (8 * i));
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

// Owns a fresh folder for one test and deletes it with its contents when the test's scope ends,
// also after a failed ASSERT. Keep it as a plain local: a copy would share the path, and the first
// one destroyed would remove the folder for both.
class TempDir {
 public:
  TempDir() {
    // mkdtemp overwrites the six X characters in place, so it needs a writable buffer rather than
    // a literal.
    std::string pattern = (fs::path(::testing::TempDir()) / "serial-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
  }
  ~TempDir() { fs::remove_all(path); }
  std::string Write(const std::string& name, const Bytes& bytes) const {
    std::string p = (fs::path(path) / name).string();
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete when its path is returned.
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    return p;
  }
  // A file that can't be opened reads as empty Bytes, so comparing with a non-empty expectation
  // also proves that the file exists.
  static Bytes Read(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // Has no trailing slash; the tests append "/name" to it and compare the result with the paths
  // the code reports.
  std::string path;
};

struct ImageCase {
  std::string name;
  Bytes file;
  bool passes;
};

class ImageCheck : public ::testing::TestWithParam<ImageCase> {};

TEST_P(ImageCheck, Table) {
  MemoryTransferFile file(GetParam().file);
  EXPECT_EQ(CheckImageFile(file), GetParam().passes);
}

// Works on its own copy of the bytes. Appending 0 leaves the byte sum as it was, so an image
// extended this way can be refused for its length alone.
Bytes Appended(Bytes b, uint8_t extra) {
  b.push_back(extra);
  return b;
}

// The accepted cases cover no payload, a sum that needs more than one byte (0x102) and a length
// that needs more than 16 bits (70000). The refused ones each miss by little: 27 bytes is one
// short of the header, LengthTooBig declares 4 for 3 payload bytes, and WrongSum differs in one
// bit. The lambda turns the case name into the test name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, ImageCheck,
    ::testing::Values(ImageCase{"EmptyPayload", ImageFile({}), true},
                      ImageCase{"ThreeBytes", ImageFile({0x01, 0x02, 0xFF}), true},
                      ImageCase{"Larger", ImageFile(Pattern(70000)), true},
                      ImageCase{"ShorterThanHeader", Bytes(27, 0), false},
                      ImageCase{"Empty", Bytes{}, false},
                      ImageCase{"OneByteTooLong", Appended(ImageFile({1, 2, 3}), 0), false},
                      ImageCase{"LengthTooBig", ImageFile({1, 2, 3}, 1), false},
                      ImageCase{"WrongSum", ImageFile({1, 2, 3}, 0, 1), false}),
    [](const auto& info) { return info.param.name; });

// Pins the bytes that ImageFile writes to numbers worked out by hand, so the table above doesn't
// rest on the helper alone. The table's tests run under the suite name Table/ImageCheck, which
// keeps this plain TEST apart from their fixture.
TEST(ImageCheck, ThreeByteSumNeedsItsExactInversion) {
  Bytes file = ImageFile({0x01, 0x02, 0xFF});
  EXPECT_EQ(file[8], 0xFD);  // ~0x102 = 0xFFFFFEFD, little-endian
  EXPECT_EQ(file[9], 0xFE);
  EXPECT_EQ(file[10], 0xFF);
  EXPECT_EQ(file[11], 0xFF);
  // The smallest valid image, built without the helper: length 0, byte sum 0, and therefore four
  // 0xFF bytes as the inverted sum.
  Bytes minimal(28, 0);
  for (int i = 8; i < 12; ++i) minimal[i] = 0xFF;
  MemoryTransferFile f(minimal);
  EXPECT_TRUE(CheckImageFile(f));
}

// declared is the block size written into the header and actual the number of bytes that really
// follow it; the two differ in the cases that test a size mismatch.
struct DatabaseCase {
  std::string signature;
  uint32_t declared;
  std::size_t actual;
  bool passes;
};

class DatabaseCheck : public ::testing::TestWithParam<DatabaseCase> {};

TEST_P(DatabaseCheck, Table) {
  const auto& c = GetParam();
  Bytes file = SdxHeaderBytes(c.signature, c.declared);
  Bytes block = Pattern(c.actual);
  file.insert(file.end(), block.begin(), block.end());
  MemoryTransferFile f(file);
  std::vector<uint8_t> buffer;
  EXPECT_EQ(CheckDatabaseFile(f, buffer), c.passes);
  // The buffer must hold the block without the header, but just for an accepted file; what a
  // refused file leaves in it is not tested.
  if (c.passes) {
    EXPECT_EQ(buffer, block);
  }
}

// The signature has to contain "sdx", in lower or upper case and at the start, middle or end, so
// "chan.sd" fails by one letter. The declared size must match the block exactly, one byte more or
// less is refused. The limit is inclusive: 1048576 bytes pass, while 1048577 fail although
// declared and actual agree.
INSTANTIATE_TEST_SUITE_P(Table, DatabaseCheck,
                         ::testing::Values(DatabaseCase{"chan.sdx", 100, 100, true},  // checksum not compared
                                           DatabaseCase{"SDXLIST", 0, 0, true},
                                           DatabaseCase{"a.sdx.bak", 5, 5, true},
                                           DatabaseCase{"chan.sd", 5, 5, false},
                                           DatabaseCase{"", 5, 5, false},
                                           DatabaseCase{"chan.sdx", 5, 6, false},
                                           DatabaseCase{"chan.sdx", 6, 5, false},
                                           DatabaseCase{"chan.sdx", 1048576, 1048576, true},
                                           DatabaseCase{"chan.sdx", 1048577, 1048577, false}));

TEST(DatabaseCheck, SignatureWithoutNulAndShortFiles) {
  Bytes file = SdxHeaderBytes("", 0);
  // The signature fills bytes 4 to 27 of the header. With no NUL among them, the search must stop
  // after 24 characters and yet still reach the last three.
  std::fill(file.begin() + 4, file.begin() + 28, 'x');
  file[25] = 'S', file[26] = 'D', file[27] = 'X';  // the last three of the 24 characters
  MemoryTransferFile f(file);
  std::vector<uint8_t> buffer;
  EXPECT_TRUE(CheckDatabaseFile(f, buffer));
  // One byte less than the 64-byte header.
  MemoryTransferFile shortFile(Bytes(63, 0));
  EXPECT_FALSE(CheckDatabaseFile(shortFile, buffer));
}

// bad.bin has 10 bytes, fewer than either header, so the same file fails in both modes and shows
// the different wording of each. Each block uses new FakePrompts, so seen holds the prompts of
// that one call.
TEST(CheckChosenFile, MessagesAndStatus) {
  TempDir dir;
  const std::string good = dir.Write("fw.bin", ImageFile({1, 2, 3}));
  const std::string bad = dir.Write("bad.bin", Bytes(10, 0));
  {
    FakePrompts prompts;
    auto outcome = CheckChosenFile(UpgradeMode::DownloadSoftware, good, prompts);
    EXPECT_TRUE(outcome.passed);
    EXPECT_EQ(outcome.statusText, "You have opened a correct file!");
    EXPECT_TRUE(prompts.seen.empty());
  }
  {
    FakePrompts prompts;
    auto outcome = CheckChosenFile(UpgradeMode::DownloadSoftware, bad, prompts);
    EXPECT_FALSE(outcome.passed);
    EXPECT_EQ(outcome.statusText, "Wrong file!");
    EXPECT_EQ(prompts.seen, (std::vector<RecordedPrompt>{{"message",
                                                          "This file is not a software file,please select another!",
                                                          "Upgrade", PromptIcon::Stop}}));
  }
  {
    FakePrompts prompts;
    auto outcome = CheckChosenFile(UpgradeMode::DownloadData, bad, prompts);
    EXPECT_FALSE(outcome.passed);
    EXPECT_EQ(prompts.seen, (std::vector<RecordedPrompt>{
                                {"message", "This is wrong file,please select another!", "Upgrade", PromptIcon::Stop}}));
  }
  {
    // A file that can't be read gets no verdict: statusText stays unset instead of "Wrong file!",
    // and the prompt is "abort!" with the path and the system's reason as its detail.
    FakePrompts prompts;
    auto outcome = CheckChosenFile(UpgradeMode::DownloadData, dir.path + "/missing.sdx", prompts);
    EXPECT_FALSE(outcome.passed);
    EXPECT_FALSE(outcome.statusText);
    EXPECT_EQ(prompts.seen, (std::vector<RecordedPrompt>{
                                {"message", "abort!", "Upgrade", PromptIcon::Stop,
                                 "Cannot read " + dir.path + "/missing.sdx: No such file or directory."}}));
  }
}

struct RangeCase {
  UpgradeMode mode;
  uint64_t length;
  ProgressOp expected;
};

class ProgressRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ProgressRange, Table) {
  EXPECT_EQ(TransferProgressRange(GetParam().mode, GetParam().length), GetParam().expected);
}

// Software and logo ranges are length * 4 / 3, so 600 gives 800. The product wraps at 32 bits
// before the division: 0x50000000 * 4 becomes 0x40000000, which is then divided by 3. Logos use a
// 16-bit range, so 60000 gives 80000, and 80000 - 65536 leaves 14464. A data download uses the
// length itself, and an upload, which has no file length to go by, uses a fixed 500.
INSTANTIATE_TEST_SUITE_P(
    Table, ProgressRange,
    ::testing::Values(RangeCase{UpgradeMode::DownloadSoftware, 600, ProgressOp::Range32(800)},
                      RangeCase{UpgradeMode::DownloadSoftware, 0x50000000, ProgressOp::Range32(0x40000000u / 3u)},
                      RangeCase{UpgradeMode::DownloadData, 577, ProgressOp::Range32(577)},
                      RangeCase{UpgradeMode::UploadData, 0, ProgressOp::Range32(500)},
                      RangeCase{UpgradeMode::DownloadStartLogo, 3000, ProgressOp::Range16(4000)},
                      RangeCase{UpgradeMode::DownloadRadioLogo, 60000, ProgressOp{ProgressOp::Kind::Range16, 14464}}));

TEST(OpenForTransfer, LogoModesSendLogoBinFromTheCurrentFolder) {
  TempDir dir;
  const std::string chosen = dir.Write("fw.bin", ImageFile({1}));
  FakePrompts prompts;
  // The chosen file exists, yet the call fails because the folder has no logo.bin yet: logo modes
  // ignore the chosen path. Their prompt is titled "Firmware...", unlike the "Upgrade" of a
  // software download.
  EXPECT_FALSE(OpenForTransfer(UpgradeMode::DownloadStartLogo, chosen, dir.path, prompts));
  EXPECT_EQ(prompts.seen, (std::vector<RecordedPrompt>{{"message", "Open the file failed!", "Firmware...", PromptIcon::Stop}}));

  dir.Write("logo.bin", Bytes(3000, 7));
  auto opened = OpenForTransfer(UpgradeMode::DownloadRadioLogo, chosen, dir.path, prompts);
  // ASSERT rather than EXPECT, so the test ends here instead of dereferencing an empty result
  // below.
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->path, dir.path + "/logo.bin");
  EXPECT_EQ(opened->file->Length(), 3000u);
  EXPECT_EQ(opened->range, ProgressOp::Range16(4000));
}

TEST(OpenForTransfer, DownloadsOpenTheCheckedFileAndUploadNone) {
  TempDir dir;
  FakePrompts prompts;
  EXPECT_FALSE(OpenForTransfer(UpgradeMode::DownloadSoftware, dir.path + "/gone.bin", dir.path, prompts));
  EXPECT_EQ(prompts.seen, (std::vector<RecordedPrompt>{{"message", "Open the file failed!", "Upgrade", PromptIcon::Stop}}));
  // An upload succeeds with an empty path and without a file, so callers must expect file to be
  // null in this mode.
  auto upload = OpenForTransfer(UpgradeMode::UploadData, "", dir.path, prompts);
  ASSERT_TRUE(upload);
  EXPECT_FALSE(upload->file);
  EXPECT_EQ(upload->range, ProgressOp::Range32(500));
  // These 100 bytes carry no "sdx" signature and would fail CheckDatabaseFile, but opening
  // succeeds: this step doesn't look at the content, so the check has to come before it.
  auto data = OpenForTransfer(UpgradeMode::DownloadData, dir.Write("a.sdx", Bytes(100, 1)), dir.path, prompts);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->range, ProgressOp::Range32(100));
}

// ---------------------------------------------------------------- uploaded database

chdb::SdxHeader HeaderWithSignature(const Bytes& signature24) {
  // Zeroing the header ends a signature shorter than 24 bytes with a NUL. One of 24 bytes or more
  // fills the field and leaves no terminator.
  chdb::SdxHeader h{};
  // An empty vector's data() may be null, which memcpy must not be given even for zero bytes.
  if (!signature24.empty())
    std::memcpy(h.signature, signature24.data(), std::min<std::size_t>(24, signature24.size()));
  return h;
}

// Adds no terminator. A string literal passed here ends at its first NUL, so the case with a NUL
// inside is spelled out as Bytes.
Bytes Sig(const std::string& s) { return Bytes(s.begin(), s.end()); }

struct NameCase {
  Bytes signature;
  std::optional<std::string> name;
};

class UploadName : public ::testing::TestWithParam<NameCase> {};

TEST_P(UploadName, Table) {
  EXPECT_EQ(UploadFileName(HeaderWithSignature(GetParam().signature).signature), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UploadName,
    ::testing::Values(NameCase{Sig("CHAN.SDX"), "CHAN.SDX"},
                      NameCase{Sig("../../etc/cron.d/x.sdx"), "x.sdx"},
                      NameCase{Sig("/tmp/abs.sdx"), "abs.sdx"},
                      NameCase{Sig("C:\\dir\\chan.sdx"), "chan.sdx"},
                      NameCase{Sig("..\\..\\up.sdx"), "up.sdx"},
                      NameCase{Sig(""), std::nullopt},
                      NameCase{Sig("."), std::nullopt},
                      NameCase{Sig(".."), std::nullopt},
                      NameCase{Sig("sdx/.."), std::nullopt},
                      NameCase{Sig("SDX/"), std::nullopt},
                      NameCase{Sig("sdx\\"), std::nullopt},
                      NameCase{Sig("..."), std::nullopt},
                      NameCase{Sig("SDX/..."), std::nullopt},
                      NameCase{Sig("//"), std::nullopt},
                      NameCase{Sig("./.\\.."), std::nullopt},
                      NameCase{Sig("..sdx"), "..sdx"},
                      NameCase{Sig("ABCDEFGHIJKLMNOPQRSTU.SDX"), "ABCDEFGHIJKLMNOPQRSTU.SD"},  // no NUL: 24 characters
                      NameCase{Bytes{'a', '.', 's', 'd', 'x', 0, '/', 'x'}, "a.sdx"}));

TEST(SaveUploadedDatabase, WritesQvdHeaderWithFreshChecksumAndTheBlock) {
  TempDir dir;
  Bytes headerBytes = SdxHeaderBytes("chan.sdx", 3);
  // Sends first bytes other than "QVD", so the comparison below shows that saving replaces them
  // rather than passing on what arrived.
  headerBytes[0] = 'X', headerBytes[1] = 'Y', headerBytes[2] = 'Z';
  chdb::SdxHeader header;
  std::memcpy(&header, headerBytes.data(), 64);
  const Bytes block{'a', 'b', 'c'};
  FakePrompts prompts;
  auto result = SaveAndTell(dir.path, header, block.data(), block.size(), prompts);
  EXPECT_TRUE(result.written);
  EXPECT_EQ(result.path, dir.path + "/chan.sdx");
  EXPECT_EQ(result.backupPath, "");
  // With no earlier file to mention, the text shown is the bare path.
  EXPECT_EQ(UploadSavedText(result), result.path);
  EXPECT_TRUE(prompts.seen.empty());

  // Expects the received header with two changes, the three leading letters and the checksum in
  // bytes 60 to 63 (FA 4D 94 FF, low byte first), followed by the block. The other header bytes
  // must come through as sent.
  Bytes expected = headerBytes;
  expected[0] = 'Q', expected[1] = 'V', expected[2] = 'D';
  const uint32_t sum = 0xFF944DFA;  // the checksum of "abc"
  for (int i = 0; i < 4; ++i) expected[60 + i] = static_cast<uint8_t>(sum >> (8 * i));
  expected.insert(expected.end(), block.begin(), block.end());
  EXPECT_EQ(TempDir::Read(result.path), expected);
  int entries = 0;
  for (auto& e : fs::directory_iterator(dir.path)) entries += e.exists();
  EXPECT_EQ(entries, 1);  // no temporary file left behind
}

TEST(SaveUploadedDatabase, RefusedNameAndUnwritableFolderWriteNothing) {
  TempDir dir;
  FakePrompts prompts;
  const uint8_t data = 1;
  // "../" ends in a separator and so leaves no name. The result keeps the signature as received,
  // which the message to the user needs for its quote.
  auto refused = SaveAndTell(dir.path, HeaderWithSignature(Sig("../")), &data, 1, prompts);
  EXPECT_FALSE(refused.written);
  EXPECT_EQ(refused.problem, UploadSaveResult::Problem::UnusableName);
  EXPECT_EQ(refused.signature, "../");
  // Here the name is fine but the folder doesn't exist, and saving doesn't create it. Both
  // failures show the same message, so problem is what tells them apart.
  auto missing = SaveAndTell(dir.path + "/no/such/folder", HeaderWithSignature(Sig("a.sdx")), &data, 1, prompts);
  EXPECT_FALSE(missing.written);
  EXPECT_EQ(missing.problem, UploadSaveResult::Problem::WriteFailed);
  // Both calls share one FakePrompts, so their messages add up in call order.
  EXPECT_EQ(prompts.messages(), (std::vector<std::string>{"Can't write the file!", "Can't write the file!"}));
  EXPECT_TRUE(fs::is_empty(dir.path));
}

// A signature that names no file says so under "Can't write the file!", quoting what the
// receiver sent.
TEST(SaveUploadedDatabase, SignatureWithoutAFileNameSaysWhy) {
  struct Case {
    Bytes signature;
    std::string detail;
  };
  // Unprintable bytes are quoted as escapes: the single byte 0x01 shows up as the four characters
  // \x01. An empty signature has nothing to quote and gets a sentence of its own.
  const std::vector<Case> cases = {
      {Sig("SDX/.."), "The receiver names its database \"SDX/..\", which leaves no file name to save it under "
                      "(only folders, dots or slashes)."},
      {Sig("..."), "The receiver names its database \"...\", which leaves no file name to save it under (only "
                   "folders, dots or slashes)."},
      {Bytes{'S', 'D', 'X', 0x01, '/'}, "The receiver names its database \"SDX\\x01/\", which leaves no file name to "
                                        "save it under (only folders, dots or slashes)."},
      {Sig(""), "The receiver sent its database without a name, so there is no file name to save it under."},
  };
  TempDir dir;
  const uint8_t data = 1;
  for (const Case& c : cases) {
    FakePrompts prompts;
    const auto result = SaveAndTell(dir.path, HeaderWithSignature(c.signature), &data, 1, prompts);
    EXPECT_FALSE(result.written);
    // Must stop the test on a wrong count, since the next line reads seen[0].
    ASSERT_EQ(prompts.seen.size(), 1u);
    EXPECT_EQ(prompts.seen[0], (RecordedPrompt{"message", "Can't write the file!", "Upgrade", PromptIcon::Stop, c.detail}));
  }
  EXPECT_TRUE(fs::is_empty(dir.path));
}

// An earlier file of the upload's name is kept under the next number after the highest one;
// no backup is ever overwritten, and each upload of a series keeps the one before.
TEST(SaveUploadedDatabase, EarlierFileIsKeptUnderTheNextNumber) {
  TempDir dir;
  const Bytes block{'a', 'b', 'c'};
  chdb::SdxHeader header;
  // The temporary Bytes lives until the end of the statement, so copying from its data() is valid;
  // keeping that pointer for later would not be.
  std::memcpy(&header, SdxHeaderBytes("CHAN.SDX", 3).data(), 64);
  // Each file gets its own fill value, so the checks below can tell by content which file ended up
  // where. The highest number is 3, so the next backup is 4, and the gap at 2 stays empty:
  // CHAN.SDX.2.bak doesn't count as number 2.
  dir.Write("CHAN.SDX", Bytes(10, 1));
  dir.Write("CHAN.SDX.1", Bytes(10, 2));
  dir.Write("CHAN.SDX.3", Bytes(10, 3));
  dir.Write("CHAN.SDX.x", Bytes(10, 4));  // not a backup number
  dir.Write("CHAN.SDX.2.bak", Bytes(10, 5));
  FakePrompts prompts;

  auto first = SaveAndTell(dir.path, header, block.data(), block.size(), prompts);
  ASSERT_TRUE(first.written);
  EXPECT_EQ(first.backupPath, dir.path + "/CHAN.SDX.4");
  EXPECT_EQ(UploadSavedText(first), dir.path + "/CHAN.SDX (the earlier CHAN.SDX is kept as CHAN.SDX.4)");
  EXPECT_EQ(TempDir::Read(dir.path + "/CHAN.SDX.4"), Bytes(10, 1));
  const Bytes firstUpload = TempDir::Read(dir.path + "/CHAN.SDX");
  // 64 header bytes plus the 3 bytes of the block.
  EXPECT_EQ(firstUpload.size(), 67u);

  // A block of another length makes the two uploads easy to tell apart: 64 + 4 = 68 bytes against
  // 67.
  const Bytes otherBlock{'x', 'y', 'z', 'w'};
  std::memcpy(&header, SdxHeaderBytes("CHAN.SDX", 4).data(), 64);
  auto second = SaveAndTell(dir.path, header, otherBlock.data(), otherBlock.size(), prompts);
  ASSERT_TRUE(second.written);
  EXPECT_EQ(second.backupPath, dir.path + "/CHAN.SDX.5");
  EXPECT_EQ(TempDir::Read(dir.path + "/CHAN.SDX.5"), firstUpload);
  EXPECT_EQ(TempDir::Read(dir.path + "/CHAN.SDX").size(), 68u);
  // Includes CHAN.SDX.4, the backup made by the first save, to show that the second one left it
  // alone.
  const std::pair<const char*, Bytes> untouched[] = {{"CHAN.SDX.1", Bytes(10, 2)}, {"CHAN.SDX.3", Bytes(10, 3)},
                                                     {"CHAN.SDX.x", Bytes(10, 4)}, {"CHAN.SDX.4", Bytes(10, 1)}};
  for (const auto& [name, bytes] : untouched) EXPECT_EQ(TempDir::Read(dir.path + "/" + name), bytes) << name;
  int entries = 0;
  for (auto& e : fs::directory_iterator(dir.path)) entries += e.exists();
  // CHAN.SDX, the numbers 1, 3, 4 and 5, and the two files with .x and .2.bak make seven.
  EXPECT_EQ(entries, 7);  // no temporary file left behind
  EXPECT_TRUE(prompts.seen.empty());
}

// An upload of chan.sdx whose data block is the one byte 9.
UploadSaveResult SaveOneByteUpload(const std::string& directory, Prompts& prompts) {
  chdb::SdxHeader header;
  std::memcpy(&header, SdxHeaderBytes("chan.sdx", 1).data(), 64);
  const uint8_t data = 9;
  return SaveAndTell(directory, header, &data, 1, prompts);
}

// Through a link the file it points to is kept, also on another file system, where the backup
// has to be a copy.
TEST(SaveUploadedDatabase, LinkedFileIsKeptAndWrittenThroughTheLink) {
  TempDir dir;
  fs::create_directory(dir.path + "/lists");
  std::vector<std::string> targets = {dir.path + "/lists/mine.sdx"};
  std::string pattern = "/dev/shm/upload-XXXXXX";
  // /dev/shm is normally a memory file system of its own, and a rename can't cross to another one.
  // Where it is missing or not writable, the test runs with the first target alone. mkdtemp runs
  // before push_back and fills in pattern, so the target lies in the folder just made.
  if (fs::is_directory("/dev/shm") && ::mkdtemp(pattern.data())) targets.push_back(pattern + "/mine.sdx");
  for (const std::string& target : targets) {
    SCOPED_TRACE(target);
    // Clears what the previous round left, so that the backup is number 1 again. fs::remove
    // deletes the link itself, not its target, and does nothing if the name doesn't exist.
    fs::remove(dir.path + "/chan.sdx");
    fs::remove(dir.path + "/chan.sdx.1");
    std::ofstream(target, std::ios::binary) << std::string(10, '\x07');
    fs::create_symlink(target, dir.path + "/chan.sdx");
    FakePrompts prompts;
    auto result = SaveOneByteUpload(dir.path, prompts);
    ASSERT_TRUE(result.written);
    EXPECT_EQ(result.backupPath, dir.path + "/chan.sdx.1");
    // The backup holds the ten old bytes themselves, while the target now has 64 + 1 = 65 bytes
    // and chan.sdx is still a link.
    EXPECT_EQ(TempDir::Read(dir.path + "/chan.sdx.1"), Bytes(10, 7));
    EXPECT_TRUE(fs::is_symlink(dir.path + "/chan.sdx"));
    EXPECT_EQ(TempDir::Read(target).size(), 65u);
  }
  // The folder under /dev/shm lies outside the TempDir, whose destructor doesn't reach it.
  if (targets.size() > 1) fs::remove_all(fs::path(targets[1]).parent_path());
}

// A folder can't be replaced by the upload, and it isn't moved aside as an earlier file would be:
// it keeps its name, and no chan.sdx.1 appears.
TEST(SaveUploadedDatabase, NameTakenByAFolderKeepsNothingAndWritesNothing) {
  TempDir dir;
  fs::create_directory(dir.path + "/chan.sdx");
  FakePrompts prompts;
  auto result = SaveOneByteUpload(dir.path, prompts);
  EXPECT_FALSE(result.written);
  EXPECT_EQ(result.backupPath, "");
  EXPECT_EQ(prompts.messages(), std::vector<std::string>{"Can't write the file!"});
  EXPECT_FALSE(fs::exists(dir.path + "/chan.sdx.1"));
  EXPECT_TRUE(fs::is_directory(dir.path + "/chan.sdx"));
}

}  // namespace
