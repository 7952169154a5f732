/*
 * Writes databases to .sdx files, takes the files apart and reads them back, comparing payload,
 * header and records. BuildSdxPayload makes the uncompressed body, WriteSdxFile packs it behind a
 * header, and ReadSdxBytes turns the bytes back into a database. Favourite groups do not come back
 * from a file, so the round trip rebuilds them after reading. Further tests cover stored sizes and
 * the cases where the writer refuses.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "database/fav_groups.h"
#include "database/sdx_file.h"
#include "database_fixtures.h"
#include "sdx_test_util.h"

namespace {

using testdb::ReadBytes;
using testdb::SplitSdx;

std::unique_ptr<chdb::ChannelDatabase> ReadBack(const std::string& path) {
  auto db = std::make_unique<chdb::ChannelDatabase>();
  std::vector<uint8_t> bytes = ReadBytes(path);
  // A failed read is only recorded, so the caller still gets a database, whatever it holds by
  // then.
  EXPECT_TRUE(chdb::ReadSdxBytes(bytes.data(), bytes.size(), *db)) << path;
  return db;
}

// The parameter is the seed for EdgeDatabase, so the test runs once per seed.
class SdxRoundTrip : public ::testing::TestWithParam<uint32_t> {};

TEST_P(SdxRoundTrip, ResavingReproducesThePayloadAndHeader) {
  testdb::TempDir dir;
  auto original = testdb::EdgeDatabase(GetParam());
  // Reading leaves the groups empty, so both databases derive them from their channels before
  // saving. Without that the two would differ in their groups.
  chdb::RebuildFavGroups(*original);
  ASSERT_EQ(chdb::WriteSdxFile(dir.file("first.sdx"), *original), chdb::WriteOutcome::Written);

  auto reread = ReadBack(dir.file("first.sdx"));
  chdb::RebuildFavGroups(*reread);
  ASSERT_EQ(chdb::WriteSdxFile(dir.file("second.sdx"), *reread), chdb::WriteOutcome::Written);

  const auto first = ReadBytes(dir.file("first.sdx"));
  const auto second = ReadBytes(dir.file("second.sdx"));
  EXPECT_EQ(first, second);

  // The two files are equal at this point, so what is checked on the first holds for the second as
  // well.
  testdb::SdxParts parts = SplitSdx(first);
  EXPECT_EQ(parts.payload, chdb::BuildSdxPayload(*original));
  EXPECT_EQ(std::string(parts.header.magic, 3), "QVD");
  EXPECT_EQ(parts.header.spare3, 0x5A);
  EXPECT_EQ(parts.header.spare54[0], 0x12);
  EXPECT_STREQ(parts.header.signature, "edge.sdx");
  EXPECT_EQ(parts.header.tvCount, 40);
  EXPECT_EQ(parts.header.radioCount, 17);
  EXPECT_EQ(parts.header.transponderCount, 30);
  EXPECT_EQ(parts.header.satelliteCount, 7);
  EXPECT_EQ(parts.header.compressedLength, parts.block.size());
  EXPECT_EQ(parts.header.checksum, chdb::SdxChecksum(parts.block.data(), parts.block.size()));

  // The block is zlib's own one-shot output at the default level.
  std::vector<uint8_t> expected(compressBound(parts.payload.size()));
  uLongf size = expected.size();
  ASSERT_EQ(compress(expected.data(), &size, parts.payload.data(), parts.payload.size()), Z_OK);
  expected.resize(size);
  EXPECT_EQ(parts.block, expected);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SdxRoundTrip, ::testing::Values(1u, 2u, 3u, 77u));

TEST(SdxRead, RecordsComeBackAsWritten) {
  testdb::TempDir dir;
  auto original = testdb::EdgeDatabase(5);
  ASSERT_EQ(chdb::WriteSdxFile(dir.file("a.sdx"), *original), chdb::WriteOutcome::Written);
  auto db = ReadBack(dir.file("a.sdx"));

  ASSERT_EQ(db->tvCount, original->tvCount);
  for (int i = 0; i < db->tvCount; ++i) {
    const chdb::ChannelRecord& a = original->tvChannels[i];
    const chdb::ChannelRecord& b = db->tvChannels[i];
    // The first 24 bytes are the fixed part of a channel record, stored whatever the name length
    // is.
    EXPECT_EQ(std::memcmp(&a, &b, 24), 0) << i;
    EXPECT_EQ(a.Name(), b.Name()) << i;
    // A count above the 32 places is kept as a number but brings no entries with it, so it is
    // compared as 0. The extras follow the same rule with a limit of 10.
    const int audio = a.audioCount <= 32 ? a.audioCount : 0;
    EXPECT_EQ(std::memcmp(a.audio, b.audio, audio * 4u), 0) << i;
    for (int k = audio; k < 32; ++k) EXPECT_EQ(b.audio[k], 0u) << i;  // records start zeroed
    const int extras = a.extraCount <= 10 ? a.extraCount : 0;
    EXPECT_EQ(std::memcmp(a.extras, b.extras, extras * 12u), 0) << i;
  }
  // nameLength 28 and 200 are carried, with no name part.
  EXPECT_EQ(db->tvChannels[5].nameLength, 28);
  EXPECT_EQ(db->tvChannels[5].Name(), "");
  EXPECT_EQ(db->tvChannels[6].nameLength, 200);
  EXPECT_EQ(std::memcmp(&db->settings, &original->settings, sizeof db->settings), 0);
  EXPECT_EQ(std::memcmp(db->extraBlock, original->extraBlock, 4), 0);
  EXPECT_EQ(std::memcmp(db->satellites.data(), original->satellites.data(), 7 * 28), 0);
  // Unused satellite records are filled with 0xFF.
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(&db->satellites[7])[0], 0xFF);
  // Texts: a transponder with textCount 6 keeps four texts.
  EXPECT_EQ(db->transponders[3].TextCount(), 6u);
  for (int t = 0; t < 4; ++t) EXPECT_STREQ(db->transponders[3].texts[t], original->transponders[3].texts[t]);
  // Groups are not read from the file.
  for (const chdb::FavGroup& g : db->favGroups) EXPECT_EQ(g.tvCount + g.radioCount, 0);
}

TEST(SdxRead, TextByteAtItsLengthComesBackAsNul) {
  testdb::TempDir dir;
  auto db = testdb::NewDatabase();
  db->transponderCount = 1;
  chdb::TransponderRecord& tp = db->transponders[0];
  tp.SetTextCount(1);
  // The eight bytes written below fill that stored size exactly, three of them past the text's
  // length.
  tp.textLengths = 5;  // stored size 8
  std::memcpy(tp.texts[0], "ASTRAxyz", 8);
  ASSERT_EQ(chdb::WriteSdxFile(dir.file("t.sdx"), *db), chdb::WriteOutcome::Written);
  auto back = ReadBack(dir.file("t.sdx"));
  // Only the byte right after the text, index 5, is replaced: the x becomes NUL, while y and z
  // come back because the whole stored size is kept.
  EXPECT_EQ(std::memcmp(back->transponders[0].texts[0], "ASTRA\0yz", 8), 0);
}

TEST(SdxWrite, StoredSizesOfNamesAndTexts) {
  struct Case {
    uint8_t nameLength;
    std::size_t nameBytes;
  } cases[] = {{0, 0}, {1, 4}, {4, 4}, {5, 8}, {27, 28}, {28, 0}};
  for (const Case& c : cases) {
    auto db = testdb::NewDatabase();
    // Taking off the size of a database without channels leaves just what the one channel adds.
    const std::size_t empty = chdb::BuildSdxPayload(*db).size();
    db->tvCount = 1;
    db->tvChannels[0].nameLength = c.nameLength;
    // 24 fixed bytes plus the name rounded up to a multiple of four: length 5 stores 8, so 32 in
    // total. Length 28 is over the limit of 27 and stores no name at all.
    EXPECT_EQ(chdb::BuildSdxPayload(*db).size() - empty, 24 + c.nameBytes) << int(c.nameLength);
  }
  static_assert(chdb::StoredSize(0) == 0 && chdb::StoredSize(1) == 4 && chdb::StoredSize(28) == 28);
}

TEST(SdxWrite, EmptyDatabaseIsNotWritten) {
  testdb::TempDir dir;
  auto db = std::make_unique<chdb::ChannelDatabase>();  // all-zero header: no blocks at all
  std::memcpy(db->header.signature, "E.SDX", 6);
  // The target already exists with known content, which shows that a refused save does not
  // truncate or replace it.
  testdb::WriteBytes(dir.file("keep.sdx"), {1, 2, 3});
  EXPECT_EQ(chdb::WriteSdxFile(dir.file("keep.sdx"), *db), chdb::WriteOutcome::CompressionRefused);
  EXPECT_EQ(db->header.payloadLength, 0u);
  EXPECT_EQ(ReadBytes(dir.file("keep.sdx")), (std::vector<uint8_t>{1, 2, 3}));
}

TEST(SdxWrite, PayloadOverTheBufferIsADistinctOutcome) {
  testdb::TempDir dir;
  auto db = testdb::NewDatabase();
  db->tvCount = 6100;
  // Each record takes 24 fixed bytes, 28 for the name and 32 * 4 for the audio entries. That makes
  // 180, or 1,098,000 bytes for the 6100 channels.
  for (int i = 0; i < 6100; ++i) {
    db->tvChannels[i].nameLength = 27;
    db->tvChannels[i].audioCount = 32;
  }
  EXPECT_EQ(chdb::WriteSdxFile(dir.file("big.sdx"), *db), chdb::WriteOutcome::PayloadTooLarge);
  // The size is refused before the target file appears, so no partial file is left.
  EXPECT_FALSE(std::filesystem::exists(dir.file("big.sdx")));
}

TEST(SdxRead, ChecksumIsRecomputedNotCompared) {
  testdb::TempDir dir;
  auto db = testdb::EdgeDatabase(9);
  ASSERT_EQ(chdb::WriteSdxFile(dir.file("c.sdx"), *db), chdb::WriteOutcome::Written);
  auto bytes = ReadBytes(dir.file("c.sdx"));
  // Taken before the byte is flipped, to have the right value for the comparison at the end.
  const uint32_t good = SplitSdx(bytes).header.checksum;
  bytes[60] ^= 0xFF;  // a wrong checksum in the file does not refuse it
  auto back = std::make_unique<chdb::ChannelDatabase>();
  ASSERT_TRUE(chdb::ReadSdxBytes(bytes.data(), bytes.size(), *back));
  // The reader works the checksum out from the block it has read, so the database holds the right
  // value and not the damaged one from the file.
  EXPECT_EQ(back->header.checksum, good);
}

}  // namespace
