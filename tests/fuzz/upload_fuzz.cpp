// The database upload fed with arbitrary chunks, as a receiver (or line noise) might send them.
// Input: a flags byte (bit 0: answer the request with "Q" first), then records of a length
// byte L and L bytes, each handed over as one chunk (L = 0 stands for 256).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "link/transfer_job.h"

namespace {

class CheckingSink : public rxlink::TransferSink {
 public:
  void Send(const uint8_t*, std::size_t count) override {
    if (count == 0 || count > 1) std::abort();  // the upload only ever answers with one byte
  }
  void Status(rxlink::TransferStatus) override {}
  void Progress(rxlink::ProgressOp) override {}
  void SaveUpload(const chdb::SdxHeader& header, const uint8_t* data, std::size_t count) override {
    if (count != header.compressedLength || count > chdb::kPayloadCapacity) std::abort();
    volatile uint8_t touch = count ? data[count - 1] : 0;  // the whole block must be readable
    (void)touch;
  }
  void Finish(rxlink::TransferEnd) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  CheckingSink sink;
  rxlink::DatabaseUploadJob job(sink, false);
  job.FirstStep();
  if (data[0] & 1) {
    const uint8_t q = 0x51;
    job.Receive(&q, 1);
  }
  std::size_t i = 1;
  while (i < size) {
    std::size_t length = data[i++];
    if (length == 0) length = 256;
    if (length > size - i) length = size - i;
    job.Receive(data + i, length);
    i += length;
    const bool collecting = job.state() == rxlink::kUploadBlocks || job.state() == rxlink::kUploadDone;
    if (collecting && job.receivedCount() > job.header().compressedLength) std::abort();
  }
  return 0;
}
