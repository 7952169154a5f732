// One serial device opened for a transfer: raw 38400 8N1 without flow control, exclusive,
// non-blocking. Used only by the transfer's worker thread once the transfer runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace rxlink {

class SerialPort {
 public:
  SerialPort() = default;
  ~SerialPort() { Close(); }
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;

  enum class OpenStatus {
    Ok,
    Occupied,        // cannot be opened, or another program holds it
    SetupFailed,     // the line settings were refused; the port is closed again
  };
  struct OpenResult {
    OpenStatus status = OpenStatus::Ok;
    bool readSettingsFailed = false;  // the current settings could not be read (not fatal)
    int error = 0;                    // why it failed: an errno value (EBUSY: another program holds it)
  };
  OpenResult Open(const std::string& path);

  // Whether the device could be opened now, without changing its settings: 0, or the errno
  // value Open would fail with.
  static int Probe(const std::string& path);

  bool isOpen() const { return fd_ >= 0; }
  int fd() const { return fd_; }

  // Raises DTR; refused by devices without modem lines (pseudo-terminals), which is fine.
  void RaiseDtr();
  // Drops unsent output and unread input.
  void Purge();

  // Writes all bytes, waiting for room in the driver's queue. Gives up (false) when the
  // device fails or cancelFd becomes readable.
  bool WriteBytes(const uint8_t* data, std::size_t count, int cancelFd);

  // Reads what the driver already holds, at most max bytes. Returns the count, 0 when
  // nothing is waiting, -1 when the device is gone (hang-up, EIO or end of file).
  long ReadAvailable(uint8_t* buffer, std::size_t max);

  // Clears DTR, purges both queues, releases the exclusive hold and closes.
  void Close();

 private:
  int fd_ = -1;
};

}  // namespace rxlink
