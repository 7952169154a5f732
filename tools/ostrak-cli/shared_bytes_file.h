// A transfer file over bytes read once and shared by every port's transfer. Each port reads
// through its own SharedBytesFile, whose position another thread may look at for progress.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

#include "link/transfer_file.h"

namespace ostrak_cli {

using SharedBytes = std::shared_ptr<const std::vector<uint8_t>>;

class SharedBytesFile : public rxlink::TransferFile {
 public:
  // position is where the reads have got to; it must outlive the file.
  SharedBytesFile(SharedBytes bytes, std::atomic<uint64_t>& position) : bytes_(std::move(bytes)), position_(position) {
    position_ = 0;
  }

  uint64_t Length() override { return bytes_->size(); }
  uint64_t Position() override { return position_; }
  bool Seek(uint64_t position) override {
    if (position > bytes_->size()) return false;
    position_ = position;
    return true;
  }
  std::size_t Read(uint8_t* out, std::size_t count) override {
    const uint64_t at = position_;
    const std::size_t n = static_cast<std::size_t>(std::min<uint64_t>(count, bytes_->size() - at));
    if (n > 0) std::memcpy(out, bytes_->data() + at, n);
    position_ = at + n;
    return n;
  }

 private:
  SharedBytes bytes_;
  std::atomic<uint64_t>& position_;
};

}  // namespace ostrak_cli
