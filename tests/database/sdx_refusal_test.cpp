/*
 * Feeds damaged .sdx images to the reader and expects it to refuse them. GoodFile gets a sound
 * image from the real writer, the cases break copies of it through HeaderOf or by changing its
 * length, and FileWithPayload builds images around a payload of the test's choice. Reads gives
 * each attempt a fresh database. The last test reads by path instead of from memory.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>

#include "database/sdx_file.h"
#include "database_fixtures.h"
#include "sdx_test_util.h"

namespace {

std::vector<uint8_t> GoodFile() {
  testdb::TempDir dir;
  auto db = testdb::EdgeDatabase(11);
  EXPECT_EQ(chdb::WriteSdxFile(dir.file("g.sdx"), *db), chdb::WriteOutcome::Written);
  return testdb::ReadBytes(dir.file("g.sdx"));
}

// The reference points into the vector's own buffer, which must hold at least the 64 header bytes.
// Resizing the vector can leave it dangling, so the tests call this anew for each access.
chdb::SdxHeader& HeaderOf(std::vector<uint8_t>& file) { return *reinterpret_cast<chdb::SdxHeader*>(file.data()); }

// A file made of a header and a payload compressed here, for payloads the writer never makes.
std::vector<uint8_t> FileWithPayload(chdb::SdxHeader header, const std::vector<uint8_t>& payload) {
  // compressBound gives the most that zlib can need, so compress does not run out of room. size
  // goes in as the capacity and comes back as the length used.
  std::vector<uint8_t> block(compressBound(payload.size()));
  uLongf size = block.size();
  EXPECT_EQ(compress(block.data(), &size, payload.data(), payload.size()), Z_OK);
  block.resize(size);
  // Only the two lengths are set here and the rest of the header stays as the caller made it. The
  // checksum can stay unset because the reader does not compare it.
  header.compressedLength = static_cast<uint32_t>(size);
  header.payloadLength = static_cast<uint32_t>(payload.size());
  std::vector<uint8_t> file(64 + block.size());
  std::memcpy(file.data(), &header, 64);
  std::copy(block.begin(), block.end(), file.begin() + 64);
  return file;
}

bool Reads(const std::vector<uint8_t>& file) {
  auto db = std::make_unique<chdb::ChannelDatabase>();
  return chdb::ReadSdxBytes(file.data(), file.size(), *db);
}

TEST(SdxRefusal, BrokenFilesAreRefused) {
  struct Case {
    const char* what;
    // Takes the whole file, so a case can change its length as well as a header field.
    std::function<void(std::vector<uint8_t>&)> breakIt;
  } cases[] = {
      {"63 bytes", [](auto& f) { f.resize(63); }},
      {"empty file", [](auto& f) { f.clear(); }},
      {"no SDX in signature", [](auto& f) { std::memcpy(HeaderOf(f).signature, "CHAN.BIN", 9); }},
      {"blank inside SDX", [](auto& f) { std::memcpy(HeaderOf(f).signature, "chan.sd x", 10); }},
      {"SDX after the terminator", [](auto& f) { std::memcpy(HeaderOf(f).signature, "ab\0SDX", 7); }},
      {"one byte longer", [](auto& f) { f.push_back(0); }},
      {"one byte shorter", [](auto& f) { f.pop_back(); }},
      {"corrupt stream", [](auto& f) { f[64 + 2] ^= 0xFF; f[64 + 3] ^= 0xFF; }},
      {"payload length too small", [](auto& f) { HeaderOf(f).payloadLength = 100; }},
      {"101 satellites", [](auto& f) { HeaderOf(f).satelliteCount = 101; }},
      {"negative satellite count", [](auto& f) { HeaderOf(f).satelliteCount = -1; }},
      {"satellite record size 29", [](auto& f) { HeaderOf(f).satelliteRecordSize = 29; }},
      {"4001 transponders", [](auto& f) { HeaderOf(f).transponderCount = 4001; }},
      {"6101 TV channels", [](auto& f) { HeaderOf(f).tvCount = 6101; }},
      {"6101 radio channels", [](auto& f) { HeaderOf(f).radioCount = 6101; }},
      {"settings length 205", [](auto& f) { HeaderOf(f).settingsLength = 205; }},
      {"extra length 5", [](auto& f) { HeaderOf(f).extraLength = 5; }},
      {"blocks past the payload", [](auto& f) { HeaderOf(f).tvCount += 2000; }},
  };
  const std::vector<uint8_t> good = GoodFile();
  // The unbroken image must be readable, or the refusals below would prove nothing.
  ASSERT_TRUE(Reads(good));
  for (const Case& c : cases) {
    // A fresh copy each time keeps one case's damage out of the next.
    std::vector<uint8_t> file = good;
    c.breakIt(file);
    EXPECT_FALSE(Reads(file)) << c.what;
  }
}

TEST(SdxRefusal, PayloadShorterThanItsCompressedBlock) {
  chdb::SdxHeader h{};
  std::memcpy(h.signature, "X.SDX", 6);
  // Matches the payload of three bytes, so the settings length does not overrun it. zlib's header
  // and trailer alone take six bytes, which makes the block larger than what it unpacks to.
  h.settingsLength = 3;
  EXPECT_FALSE(Reads(FileWithPayload(h, {'a', 'b', 'c'})));
  // The same settings bytes in a payload long enough to outweigh zlib's framing are accepted.
  h.settingsLength = 204;
  // 204 equal bytes pack into far fewer, so here the payload is larger than its block.
  EXPECT_TRUE(Reads(FileWithPayload(h, std::vector<uint8_t>(204, 7))));
}

TEST(SdxRefusal, SignatureTestIgnoresLetterCase) {
  std::vector<uint8_t> file = GoodFile();
  // 20 characters and the terminator, which fits the signature field of 24 bytes.
  std::memcpy(HeaderOf(file).signature, "my sdx list of words", 21);
  EXPECT_TRUE(Reads(file));
}

TEST(SdxRefusal, PayloadLengthZeroUsesTheEstimate) {
  std::vector<uint8_t> file = GoodFile();
  HeaderOf(file).payloadLength = 0;
  EXPECT_TRUE(Reads(file));  // the record-size estimate is larger than the packed payload
  HeaderOf(file).channelRecordSize = 0;
  HeaderOf(file).favFactorA = 0;
  HeaderOf(file).transponderRecordSize = 0;
  EXPECT_FALSE(Reads(file));  // now the estimate is too small for the stream
}

TEST(SdxRefusal, ReadFromAPath) {
  testdb::TempDir dir;
  testdb::WriteBytes(dir.file("g.sdx"), GoodFile());
  auto db = std::make_unique<chdb::ChannelDatabase>();
  EXPECT_TRUE(chdb::ReadSdxFile(dir.file("g.sdx"), *db));
  // 40 is the number of TV channels that EdgeDatabase creates.
  EXPECT_EQ(db->tvCount, 40);
  // What is no regular file, or is larger than any correct file, is not read at all.
  EXPECT_FALSE(chdb::ReadSdxFile(dir.path().string(), *db));
  // This device never reaches an end, so a reader that simply read on until the end of the file
  // would not return.
  EXPECT_FALSE(chdb::ReadSdxFile("/dev/zero", *db));
  EXPECT_FALSE(chdb::ReadSdxFile(dir.file("missing.sdx"), *db));
}

}  // namespace
