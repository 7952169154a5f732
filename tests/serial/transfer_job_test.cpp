// Byte-exact runs of the three transfer state machines.
#include "link/transfer_job.h"

#include <gtest/gtest.h>

#include "tests/serial/recording_sink.h"
#include "upgrade/texts/status_texts.h"

namespace {

using namespace upgrade;
using namespace rxlink;
using Reports = std::vector<std::string>;

const Bytes kAckChunk{0x80};
const Bytes kNakChunk{0xFF};

// Hands the whole chunk over in one Receive call, so a test decides where the chunk boundaries
// fall by how it splits its Feed calls.
void Feed(TransferJob& job, const Bytes& chunk) { job.Receive(chunk.data(), chunk.size()); }

// The end is clamped to the size of b but the start is not, so from must be at most b.size(). A
// count of 0 gives an empty slice, which the empty-block case of the database download relies on.
Bytes Slice(const Bytes& b, std::size_t from, std::size_t count) {
  Bytes out(b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(std::min(from + count, b.size())));
  return out;
}

// ---------------------------------------------------------------- image download

struct CommandCase {
  UpgradeMode mode;
  bool usb;
  uint8_t command;
};

class ImageCommand : public ::testing::TestWithParam<CommandCase> {};

// The command byte goes out alone. The job then waits for an ACK before it sends any data.
TEST_P(ImageCommand, FirstStepSendsTheModesCommandByte) {
  RecordingSink sink;
  MemoryTransferFile file(Pattern(300));
  auto job = MakeTransferJob(GetParam().mode, GetParam().usb, &file, sink);
  ASSERT_TRUE(job);
  EXPECT_EQ(job->state(), kImageInitial);
  job->FirstStep();
  EXPECT_EQ(sink.TakeSent(), std::vector<Bytes>{{GetParam().command}});
  EXPECT_EQ(sink.TakeReports(), Reports{"status:Sending main software ..."});
  EXPECT_EQ(job->state(), kImageWaitAck);
}

// Both logo modes share one command byte, and the USB adapter raises each command by 2: 0x31
// becomes 0x33, 0xF2 becomes 0xF4.
INSTANTIATE_TEST_SUITE_P(Table, ImageCommand,
                         ::testing::Values(CommandCase{UpgradeMode::DownloadSoftware, false, 0x31},
                                           CommandCase{UpgradeMode::DownloadSoftware, true, 0x33},
                                           CommandCase{UpgradeMode::DownloadStartLogo, false, 0xF2},
                                           CommandCase{UpgradeMode::DownloadRadioLogo, false, 0xF2},
                                           CommandCase{UpgradeMode::DownloadStartLogo, true, 0xF4},
                                           CommandCase{UpgradeMode::DownloadRadioLogo, true, 0xF4}));

TEST(ImageDownload, SixHundredBytesGoAsThreeFramesThenEraseAndSuccess) {
  // 600 bytes split into 256 + 256 + 88, so the run covers two full blocks and a padded one.
  const Bytes image = Pattern(600);
  RecordingSink sink;
  MemoryTransferFile file(image);
  ImageDownloadJob job(sink, file, kCmdSoftware);
  job.FirstStep();
  // Taking the command byte and the status text here empties the sink, so the checks below see
  // just what each ACK causes.
  sink.TakeSent();
  sink.TakeReports();

  Feed(job, kAckChunk);
  EXPECT_EQ(sink.TakeSent(), std::vector<Bytes>{Frame(Slice(image, 0, 256))});
  // The reported position is the file offset at which the block starts, not the number of bytes
  // sent so far: 0, 256, then 512.
  EXPECT_EQ(sink.TakeReports(), Reports{"pos:0"});
  Feed(job, kAckChunk);
  EXPECT_EQ(sink.TakeSent(), std::vector<Bytes>{Frame(Slice(image, 256, 256))});
  EXPECT_EQ(sink.TakeReports(), Reports{"pos:256"});
  EXPECT_EQ(job.state(), kImageWaitAck);

  Feed(job, kAckChunk);
  Bytes last = Slice(image, 512, 88);
  // The 88 remaining bytes are padded with 168 zeros. An image frame keeps its full size of 256
  // data bytes plus one check byte even at the end of the file.
  last.resize(256, 0x00);
  auto sent = sink.TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), 257u);
  EXPECT_EQ(sent[0], Frame(last));  // zeros count 0 in the sum
  EXPECT_EQ(sink.TakeReports(), Reports{"pos:512"});
  // The state changes as soon as the last block is sent, before its ACK, because the next ACK must
  // start the erase wait instead of another read.
  EXPECT_EQ(job.state(), kImageFinalSent);

  Feed(job, kAckChunk);
  EXPECT_TRUE(sink.TakeSent().empty());
  // The progress bar runs past the file length to leave room for the erase phase: 600 * 6 / 5 =
  // 720 here, and 600 * 4 / 3 = 800 at the end.
  EXPECT_EQ(sink.TakeReports(), (Reports{"pos:720", "status:Erasing flash and writing data,please wait ..."}));
  EXPECT_EQ(job.state(), kImageErasing);
  EXPECT_FALSE(sink.end);

  // The erase phase needs an ACK of its own: one confirms the last block, a second one reports
  // that the erase is over.
  Feed(job, kAckChunk);
  EXPECT_TRUE(sink.TakeSent().empty());
  EXPECT_EQ(sink.TakeReports(), (Reports{"status:Upgrade successfully!", "pos:800"}));
  EXPECT_EQ(sink.end, TransferEnd::Completed);
  EXPECT_TRUE(job.finished());

  Feed(job, kAckChunk);  // nothing happens after the end
  EXPECT_TRUE(sink.TakeSent().empty());
  EXPECT_TRUE(sink.TakeReports().empty());
}

TEST(ImageDownload, OnlyTheFirstByteOfAChunkCounts) {
  // 700 bytes need three frames, so after the first one the job is still in kImageWaitAck and not
  // yet in the final-block state.
  const Bytes image = Pattern(700);
  RecordingSink sink;
  MemoryTransferFile file(image);
  ImageDownloadJob job(sink, file, kCmdSoftware);
  job.FirstStep();
  sink.TakeSent();
  // If the job also acted on the second byte, the 0xFF would resend the block and two frames would
  // show up here.
  Feed(job, Bytes{0x80, 0xFF, 0x12});  // an ACK with trailing bytes
  EXPECT_EQ(sink.TakeSent(), std::vector<Bytes>{Frame(Slice(image, 0, 256))});
  Feed(job, Bytes{0x12, 0x80});  // neither ACK nor NAK first: ignored
  Feed(job, Bytes{0x00});
  EXPECT_TRUE(sink.TakeSent().empty());
  EXPECT_EQ(job.state(), kImageWaitAck);
  Feed(job, Bytes{0xFF, 0x80});  // a NAK with trailing bytes
  // Getting block 0 again also proves that the ignored chunks did not move the job on to the next
  // block.
  EXPECT_EQ(sink.TakeSent(), std::vector<Bytes>{Frame(Slice(image, 0, 256))});
}

TEST(ImageDownload, NakResendsTheFrameBufferUnchanged) {
  const Bytes image = Pattern(520);  // three frames, the last holding 8 bytes
  RecordingSink sink;
  MemoryTransferFile file(image);
  ImageDownloadJob job(sink, file, kCmdSoftware);
  job.FirstStep();
  sink.TakeSent();

  // Before the first block the buffer holds no block of this transfer: 257 zeros.
  Feed(job, kNakChunk);
  EXPECT_EQ(sink.TakeSent(), std::vector<Bytes>{Bytes(257, 0)});
  EXPECT_EQ(job.state(), kImageWaitAck);

  // ACK, NAK, NAK, ACK must give the first frame three times and then the second. A NAK that read
  // from the file would skip a block.
  Feed(job, kAckChunk);
  Feed(job, kNakChunk);
  Feed(job, kNakChunk);
  Feed(job, kAckChunk);
  Bytes first = Frame(Slice(image, 0, 256));
  EXPECT_EQ(sink.TakeSent(), (std::vector<Bytes>{first, first, first, Frame(Slice(image, 256, 256))}));

  Feed(job, kAckChunk);
  Bytes last = Slice(image, 512, 8);
  last.resize(256, 0);
  EXPECT_EQ(job.state(), kImageFinalSent);
  // A NAK of the final block resends it; the next ACK starts the erase wait, with no extra
  // frame of zeros read past the end of the file.
  Feed(job, kNakChunk);
  EXPECT_EQ(job.state(), kImageFinalSent);
  Feed(job, kAckChunk);
  // One copy comes from the ACK that sent the final block and one from the NAK. The ACK after them
  // adds no frame.
  EXPECT_EQ(sink.TakeSent(), (std::vector<Bytes>{Frame(last), Frame(last)}));
  EXPECT_EQ(job.state(), kImageErasing);
  // A NAK during the erase wait also resends the final block and waits for its ACK again in
  // the final-block state, not in the state that would send a further frame.
  Feed(job, kNakChunk);
  EXPECT_EQ(sink.TakeSent(), std::vector<Bytes>{Frame(last)});
  EXPECT_EQ(job.state(), kImageFinalSent);
  Feed(job, kAckChunk);
  EXPECT_TRUE(sink.TakeSent().empty());
  EXPECT_EQ(job.state(), kImageErasing);
  sink.TakeReports();
  // The resend did not count as progress through the erase wait, so two ACKs are needed after it:
  // one to re-enter the wait and this one to complete.
  Feed(job, kAckChunk);
  EXPECT_EQ(sink.end, TransferEnd::Completed);
  EXPECT_TRUE(sink.TakeSent().empty());
}

TEST(ImageDownload, ProgressProductsUse32BitArithmetic) {
  // 0x40000001 bytes: length * 6 and * 4 overflow 32 bits and wrap, as the tool always did.
  class HugeFile : public TransferFile {
   public:
    // Reports a length of over 1 GiB without holding any data, since the test needs the length
    // only for the progress products.
    uint64_t Length() override { return 0x40000001u; }
    uint64_t Position() override { return position; }
    bool Seek(uint64_t p) override { return (position = p), true; }
    std::size_t Read(uint8_t* out, std::size_t count) override {
      std::fill(out, out + count, 1);
      // Jumping to the end makes the first block the last one, so three ACKs are enough to reach
      // the end of the transfer.
      position = Length();  // pretend this was the last block
      return count;
    }
    uint64_t position = 0;
  } file;
  RecordingSink sink;
  ImageDownloadJob job(sink, file, kCmdSoftware);
  job.FirstStep();
  Feed(job, kAckChunk);
  Feed(job, kAckChunk);
  Feed(job, kAckChunk);
  const uint32_t len = 0x40000001u;
  // The order is the sending status, the position of the one block, then the 6/5 position at index
  // 2. The 4/3 position comes last.
  Reports r = sink.TakeReports();
  ASSERT_GE(r.size(), 4u);
  // len * 6 is 6442450950, which wraps to 2147483654 and gives 429496730. Without the wrap it
  // would be 1288490190.
  EXPECT_EQ(r[2], "pos:" + std::to_string(static_cast<uint32_t>(len * 6u) / 5u));
  // len * 4 is 4294967300, which wraps to 4, so the last position is 1.
  EXPECT_EQ(r.back(), "pos:" + std::to_string(static_cast<uint32_t>(len * 4u) / 3u));
}

// ---------------------------------------------------------------- database download

Bytes SdxFile(uint32_t blockLength, const std::string& signature = "CHAN.SDX") {
  // The header takes the first 64 bytes of the file and carries the block length. The block
  // follows directly.
  Bytes file = SdxHeaderBytes(signature, blockLength);
  Bytes block = Pattern(blockLength, 7);
  file.insert(file.end(), block.begin(), block.end());
  return file;
}

struct DownloadCase {
  uint32_t blockLength;
  // Sizes include the check byte, so 257 stands for 256 data bytes.
  std::vector<std::size_t> frameSizes;  // block frames after the header frame
  // Equals blockLength / 256 + 2 with the division rounded down: 513 gives 2 + 2 = 4, and 256
  // gives 1 + 2 = 3.
  uint32_t range;
};

class DatabaseDownloadFrames : public ::testing::TestWithParam<DownloadCase> {};

TEST_P(DatabaseDownloadFrames, HeaderThenBlocksThenEnd) {
  const auto& c = GetParam();
  const Bytes sdx = SdxFile(c.blockLength);
  RecordingSink sink;
  MemoryTransferFile file(sdx);
  DatabaseDownloadJob job(sink, file, false);
  job.FirstStep();
  EXPECT_EQ(sink.TakeSent(), (std::vector<Bytes>{{0x21}, {0x21}, {0x21}}));  // three writes
  EXPECT_EQ(job.state(), kDownloadHeader);

  Feed(job, kAckChunk);
  EXPECT_EQ(sink.TakeSent(), std::vector<Bytes>{Frame(Slice(sdx, 0, 64))});
  EXPECT_EQ(sink.TakeReports(),
            (Reports{"range16:" + std::to_string(c.range), "status:Downloading the Data ...", "pos:1"}));

  // Block data starts behind the 64 header bytes, which have already gone out in a frame of their
  // own.
  std::size_t offset = 64;
  for (std::size_t i = 0; i < c.frameSizes.size(); ++i) {
    EXPECT_EQ(job.state(), kDownloadBlocks);
    Feed(job, kAckChunk);
    auto sent = sink.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), c.frameSizes[i]);
    // Unlike an image frame, the last database frame is not padded: the third one for 513 bytes
    // holds one data byte and its check byte.
    EXPECT_EQ(sent[0], Frame(Slice(sdx, offset, c.frameSizes[i] - 1)));
    offset += c.frameSizes[i] - 1;
    // The header frame was step 1, so the first block frame (i = 0) reports 2.
    EXPECT_EQ(sink.TakeReports(), Reports{"pos:" + std::to_string(i + 2)});
  }
  EXPECT_EQ(job.state(), kDownloadFinalSent);
  // Counts block data only. The header and the check bytes are left out.
  EXPECT_EQ(job.sentCount(), c.blockLength);
  Feed(job, kAckChunk);
  EXPECT_EQ(sink.TakeReports(), Reports{"status:End !!!"});
  EXPECT_EQ(sink.end, TransferEnd::Completed);
  EXPECT_TRUE(sink.TakeSent().empty());
}

// 512 checks that an exact multiple of 256 brings no extra empty frame, while a length of 0 still
// sends one frame made of the check byte alone.
INSTANTIATE_TEST_SUITE_P(Table, DatabaseDownloadFrames,
                         ::testing::Values(DownloadCase{512, {257, 257}, 4},
                                           DownloadCase{513, {257, 257, 2}, 4},
                                           DownloadCase{1, {2}, 2},
                                           DownloadCase{256, {257}, 3},
                                           DownloadCase{0, {1}, 2}));

TEST(DatabaseDownload, NakRepeatsTheLastTransmissionInTheSameState) {
  const Bytes sdx = SdxFile(300);
  RecordingSink sink;
  MemoryTransferFile file(sdx);
  DatabaseDownloadJob job(sink, file, true);
  job.FirstStep();
  EXPECT_EQ(sink.TakeSent(), std::vector<Bytes>{{0x23}});  // one "#" with the USB adapter
  // Before the header is sent, the last transmission is the request byte, so that is what a NAK
  // repeats.
  Feed(job, kNakChunk);
  EXPECT_EQ(sink.TakeSent(), std::vector<Bytes>{{0x23}});
  EXPECT_EQ(job.state(), kDownloadHeader);

  Feed(job, kAckChunk);
  Feed(job, kNakChunk);
  const Bytes header = Frame(Slice(sdx, 0, 64));
  EXPECT_EQ(sink.TakeSent(), (std::vector<Bytes>{header, header}));
  EXPECT_EQ(job.state(), kDownloadBlocks);

  Feed(job, kAckChunk);
  Feed(job, kNakChunk);
  Feed(job, kAckChunk);
  Feed(job, kNakChunk);
  // The file has 64 + 300 = 364 bytes. The second block starts at 64 + 256 = 320 and holds the
  // remaining 44.
  const Bytes b1 = Frame(Slice(sdx, 64, 256)), b2 = Frame(Slice(sdx, 320, 44));
  EXPECT_EQ(sink.TakeSent(), (std::vector<Bytes>{b1, b1, b2, b2}));
  EXPECT_EQ(job.state(), kDownloadFinalSent);
  // The NAKs move no progress; the ACKs do.
  EXPECT_EQ(job.blockCounter(), 3u);
  Feed(job, Bytes{0x80, 0x55});
  EXPECT_EQ(sink.end, TransferEnd::Completed);
}

TEST(DatabaseDownload, BlockRangeIsHeldIn16Bits) {
  const uint32_t length = 0x01000000;  // 65536 blocks: the range (65538) wraps to 2
  // The header alone is enough, because the first ACK reports the range and sends the header frame
  // without needing the 16 MiB block.
  Bytes header = SdxHeaderBytes("X.SDX", length);
  RecordingSink sink;
  MemoryTransferFile file(header);
  DatabaseDownloadJob job(sink, file, false);
  job.FirstStep();
  Feed(job, kAckChunk);
  EXPECT_EQ(sink.TakeReports().front(), "range16:2");
}

// ---------------------------------------------------------------- database upload

class Upload : public ::testing::Test {
 protected:
  // Must stay declared before job: members are initialised in declaration order, and job is
  // constructed from sink.
  RecordingSink sink;
  DatabaseUploadJob job{sink, false};

  void StartAndAnswerQ() {
    job.FirstStep();
    EXPECT_EQ(sink.TakeSent(), std::vector<Bytes>{{0xA1}});
    // The two extra bytes must not reach the ring. Left there, they would shift the header frame
    // that follows and spoil its check.
    Feed(job, Bytes{0x51, 0x01, 0x02});
    EXPECT_EQ(sink.TakeSent(), std::vector<Bytes>{{0x71}});
    EXPECT_EQ(sink.TakeReports(), Reports{"status:Uploading the database header ..."});
    EXPECT_EQ(job.state(), kUploadHeader);
    EXPECT_EQ(job.ring().storedCount(), 0u);  // the "Q" chunk is discarded
  }
};

TEST_F(Upload, WaitsForAChunkThatBeginsWithQ) {
  job.FirstStep();
  sink.TakeSent();
  // The 0x51 in second place does not count, and neither does the lower-case 0x71 below, which is
  // the byte the job itself answers with.
  Feed(job, Bytes{0x80, 0x51});
  Feed(job, Bytes{0x71});
  EXPECT_EQ(job.state(), kUploadInitial);
  EXPECT_TRUE(sink.TakeSent().empty());
  Feed(job, Bytes{0x51});
  EXPECT_EQ(sink.TakeSent(), std::vector<Bytes>{{0x71}});
}

TEST_F(Upload, UsbAdapterChangesOnlyTheRequestByte) {
  RecordingSink usbSink;
  DatabaseUploadJob usb(usbSink, true);
  usb.FirstStep();
  EXPECT_EQ(usbSink.TakeSent(), std::vector<Bytes>{{0xA3}});
}

TEST_F(Upload, WholeUploadOf513Bytes) {
  StartAndAnswerQ();
  const Bytes header = SdxHeaderBytes("CHAN.SDX", 513);
  const Bytes block = Pattern(513, 3);
  Feed(job, Frame(header));
  EXPECT_EQ(sink.TakeSent(), std::vector<Bytes>{{0x80}});
  // The upload range counts bytes, not blocks as in the download: 513 + 2 = 515.
  EXPECT_EQ(sink.TakeReports(), (Reports{"range32:515", "status:Uploading Data ... "}));
  EXPECT_EQ(job.state(), kUploadBlocks);

  Feed(job, Frame(Slice(block, 0, 256)));
  Feed(job, Frame(Slice(block, 256, 256)));
  EXPECT_EQ(job.state(), kUploadBlocks);
  // The job must work out the size of the last frame from the header's length: 513 - 512 leaves
  // one data byte plus the check byte.
  Feed(job, Frame(Slice(block, 512, 1)));
  EXPECT_EQ(sink.TakeSent(), (std::vector<Bytes>{{0x80}, {0x80}, {0x80}}));
  EXPECT_EQ(sink.TakeReports(), (Reports{"pos:256", "pos:512", "pos:513", "status:Uploading End ... "}));
  EXPECT_EQ(job.state(), kUploadDone);
  // Receiving all the data does not save it yet. The save waits for one more chunk from the other
  // side.
  EXPECT_FALSE(sink.savedHeader);

  Feed(job, Bytes{0x37});  // any byte
  ASSERT_TRUE(sink.savedHeader);
  // Compares the raw 64 bytes of the saved record with those sent, so the record's memory layout
  // has to match the transmitted header exactly.
  EXPECT_EQ(Bytes(reinterpret_cast<const uint8_t*>(&*sink.savedHeader),
                  reinterpret_cast<const uint8_t*>(&*sink.savedHeader) + 64),
            header);
  EXPECT_EQ(sink.savedData, block);
  EXPECT_EQ(sink.TakeReports(), Reports{"status:End !!! "});
  EXPECT_EQ(sink.end, TransferEnd::Completed);
  EXPECT_TRUE(sink.TakeSent().empty());
}

TEST_F(Upload, CorruptedHeaderGetsExactlyOneNakAndAnEmptyRing) {
  StartAndAnswerQ();
  Bytes good = Frame(SdxHeaderBytes("CHAN.SDX", 10));
  Bytes bad = good;
  // Flipping this bit changes the byte by 64, so the sum no longer matches the check byte.
  bad[17] ^= 0x40;
  Feed(job, bad);
  EXPECT_EQ(sink.TakeSent(), std::vector<Bytes>{{0xFF}});
  EXPECT_EQ(job.ring().storedCount(), 0u);
  EXPECT_EQ(job.state(), kUploadHeader);
  // Sent without a new request: the job stays in the header state after a NAK. Any bad byte left
  // in the ring would misalign this frame.
  Feed(job, good);
  EXPECT_EQ(sink.TakeSent(), std::vector<Bytes>{{0x80}});
  EXPECT_EQ(job.state(), kUploadBlocks);
}

TEST_F(Upload, HeaderSplitInto40And25BytesIsTakenWhenComplete) {
  StartAndAnswerQ();
  Bytes frame = Frame(SdxHeaderBytes("CHAN.SDX", 10));
  // 40 of the 65 bytes (64 header bytes and the check byte) are no error yet, so the job sends
  // neither ACK nor NAK and keeps waiting.
  Feed(job, Slice(frame, 0, 40));
  EXPECT_TRUE(sink.TakeSent().empty());
  EXPECT_EQ(job.state(), kUploadHeader);
  Feed(job, Slice(frame, 40, 25));
  EXPECT_EQ(sink.TakeSent(), std::vector<Bytes>{{0x80}});
  EXPECT_EQ(job.state(), kUploadBlocks);
}

TEST_F(Upload, CorruptedBlockIsNakedAndTheResendAccepted) {
  StartAndAnswerQ();
  const Bytes block = Pattern(300, 9);
  Feed(job, Frame(SdxHeaderBytes("CHAN.SDX", 300)));
  Bytes first = Frame(Slice(block, 0, 256));
  Bytes bad = first;
  // Index 256 is the check byte itself, so the data is intact and the block must still be
  // rejected.
  bad[256] ^= 1;
  Feed(job, bad);
  // A rejected block must not advance the count, or the resend would be stored behind it and the
  // remaining length would be wrong.
  EXPECT_EQ(job.receivedCount(), 0u);
  Feed(job, Slice(first, 0, 100));  // a resend in two chunks
  Feed(job, Slice(first, 100, 157));
  Feed(job, Frame(Slice(block, 256, 44)));
  Feed(job, Bytes{0x80});
  // The replies are for the header, the bad block, the resend and the 44-byte rest. The first part
  // of the split resend gets none.
  EXPECT_EQ(sink.TakeSent(), (std::vector<Bytes>{{0x80}, {0xFF}, {0x80}, {0x80}}));
  EXPECT_EQ(sink.savedData, block);
}

TEST_F(Upload, BlockLargerThanTheDataBufferIsRefusedAndNothingSaved) {
  StartAndAnswerQ();
  // One byte more than the 1048576 that the next test shows to fit.
  Feed(job, Frame(SdxHeaderBytes("CHAN.SDX", 1048577)));
  EXPECT_TRUE(sink.TakeSent().empty());  // not acknowledged
  EXPECT_EQ(sink.TakeReports(), Reports{std::string("status:") + text::kUploadTooLarge});
  EXPECT_EQ(sink.end, TransferEnd::Refused);
  // Data arriving after the refusal must be ignored, so no header is saved later either.
  Feed(job, Bytes(257, 0));
  EXPECT_FALSE(sink.savedHeader);
}

TEST_F(Upload, BlockOfExactlyOneMebibyteFits) {
  StartAndAnswerQ();
  Feed(job, Frame(SdxHeaderBytes("CHAN.SDX", 1048576)));
  EXPECT_EQ(sink.TakeSent(), std::vector<Bytes>{{0x80}});
  EXPECT_EQ(job.state(), kUploadBlocks);
}

TEST_F(Upload, EmptyBlockTravelsAsOneCheckByte) {
  StartAndAnswerQ();
  Feed(job, Frame(SdxHeaderBytes("E.SDX", 0)));
  // With no data the sum is 0, so this single zero byte is a complete and valid frame.
  Feed(job, Bytes{0x00});
  EXPECT_EQ(sink.TakeSent(), (std::vector<Bytes>{{0x80}, {0x80}}));
  EXPECT_EQ(job.state(), kUploadDone);
  Feed(job, Bytes{0x80});
  ASSERT_TRUE(sink.savedHeader);
  EXPECT_TRUE(sink.savedData.empty());
  EXPECT_EQ(sink.end, TransferEnd::Completed);
}

// Spells the states out as numbers, so renumbering them fails here even though the tests that use
// their names would still pass.
TEST(InitialState, PerMode) {
  EXPECT_EQ(InitialTransferState(UpgradeMode::DownloadSoftware), 0);
  EXPECT_EQ(InitialTransferState(UpgradeMode::DownloadStartLogo), 0);
  EXPECT_EQ(InitialTransferState(UpgradeMode::DownloadRadioLogo), 0);
  EXPECT_EQ(InitialTransferState(UpgradeMode::DownloadData), 17);
  EXPECT_EQ(InitialTransferState(UpgradeMode::UploadData), 6);
}

}  // namespace
