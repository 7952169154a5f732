// The file a download reads from: opened for reading, read front to back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "files/input_file.h"

namespace rxlink {

class TransferFile {
 public:
  virtual ~TransferFile() = default;
  virtual uint64_t Length() = 0;    // the current length of the file
  virtual uint64_t Position() = 0;  // bytes read so far
  virtual bool Seek(uint64_t position) = 0;
  // Reads up to count bytes; fewer at the end of the file or on a read error.
  virtual std::size_t Read(uint8_t* out, std::size_t count) = 0;
};

// A regular file on disk of at most limit bytes; nullptr, with why in refusal when given, when
// it is missing, unreadable, a folder, a device or a FIFO (refused before it is opened for
// reading, so it never blocks), or larger than limit.
std::unique_ptr<TransferFile> OpenTransferFile(const std::string& path, std::size_t limit,
                                               files::InputFile* refusal = nullptr);

// Bytes held in memory, for tests and tools that already hold the content.
class MemoryTransferFile : public TransferFile {
 public:
  explicit MemoryTransferFile(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  uint64_t Length() override { return bytes_.size(); }
  uint64_t Position() override { return position_; }
  bool Seek(uint64_t position) override;
  std::size_t Read(uint8_t* out, std::size_t count) override;

 private:
  std::vector<uint8_t> bytes_;
  uint64_t position_ = 0;
};

}  // namespace rxlink
