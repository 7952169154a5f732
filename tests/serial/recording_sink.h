// A TransferSink that records everything a transfer does, for byte-exact tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "link/transfer_sink.h"
#include "upgrade/texts/link_texts.h"

using Bytes = std::vector<uint8_t>;

class RecordingSink : public rxlink::TransferSink {
 public:
  std::vector<Bytes> sent;            // one entry per Send call
  std::vector<std::string> reports;   // status steps (in the upgrade tool's words) and progress operations, in order
  std::optional<rxlink::TransferEnd> end;
  std::optional<chdb::SdxHeader> savedHeader;
  Bytes savedData;

  void Send(const uint8_t* data, std::size_t count) override { sent.emplace_back(data, data + count); }
  void Status(rxlink::TransferStatus status) override {
    reports.push_back(std::string("status:") + upgrade::StatusText(status));
  }
  void Progress(rxlink::ProgressOp op) override {
    const char* kind = op.kind == rxlink::ProgressOp::Kind::Range32   ? "range32:"
                       : op.kind == rxlink::ProgressOp::Kind::Range16 ? "range16:"
                                                                       : "pos:";
    reports.push_back(kind + std::to_string(op.value));
  }
  void SaveUpload(const chdb::SdxHeader& header, const uint8_t* data, std::size_t count) override {
    savedHeader = header;
    savedData.assign(data, data + count);
  }
  void Finish(rxlink::TransferEnd e) override { end = e; }

  // Everything sent since the last call, and the reports likewise.
  std::vector<Bytes> TakeSent() { return std::exchange(sent, {}); }
  std::vector<std::string> TakeReports() { return std::exchange(reports, {}); }
};

inline Bytes Frame(Bytes payload) {
  uint8_t sum = 0;
  for (uint8_t b : payload) sum = static_cast<uint8_t>(sum + b);
  payload.push_back(sum);
  return payload;
}

// A deterministic byte pattern.
inline Bytes Pattern(std::size_t count, uint32_t seed = 1) {
  Bytes out(count);
  uint32_t x = seed * 2654435761u + 12345;
  for (auto& b : out) {
    x = x * 1103515245u + 12345u;
    b = static_cast<uint8_t>(x >> 16);
  }
  return out;
}

// An SDX header with the given signature and compressed length.
inline Bytes SdxHeaderBytes(const std::string& signature, uint32_t compressedLength) {
  Bytes header(64, 0);
  header[0] = 'Q', header[1] = 'V', header[2] = 'D';
  for (std::size_t i = 0; i < signature.size() && i < 24; ++i) header[4 + i] = static_cast<uint8_t>(signature[i]);
  for (int i = 0; i < 4; ++i) header[56 + i] = static_cast<uint8_t>(compressedLength >> (8 * i));
  for (int i = 0; i < 4; ++i) header[60 + i] = static_cast<uint8_t>(0xA0 + i);
  return header;
}
