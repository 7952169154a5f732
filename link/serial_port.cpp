#include "link/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "link/port_problem.h"

namespace rxlink {

namespace {

// Opens the device for this program alone. Returns the descriptor, or -1 with the reason in
// error: the open's own errno, ENOTTY for a file that is no terminal, EBUSY for a device that
// another program holds.
int OpenExclusive(const std::string& path, int& error) {
  error = 0;
  int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return -1;
  }
  if (!::isatty(fd)) error = ENOTTY;
  else if (::flock(fd, LOCK_EX | LOCK_NB) != 0) error = errno == EWOULDBLOCK ? EBUSY : errno;
  else if (::ioctl(fd, TIOCEXCL) != 0) error = errno;
  // Root passes another holder's TIOCEXCL, and a holder that never locked the device stops
  // nobody: two programs would then share the line and garble each other's bytes. Root can see
  // every process, so it refuses a device that any other process has open.
  else if (::geteuid() == 0 && !OtherPortHolders(path).empty()) error = EBUSY;
  if (error != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

int SerialPort::Probe(const std::string& path) {
  int error = 0;
  const int fd = OpenExclusive(path, error);
  if (fd >= 0) {
    (void)::ioctl(fd, TIOCNXCL);
    ::flock(fd, LOCK_UN);
    ::close(fd);
  }
  return error;
}

SerialPort::OpenResult SerialPort::Open(const std::string& path) {
  Close();
  OpenResult result;
  int fd = OpenExclusive(path, result.error);
  if (fd < 0) {
    result.status = OpenStatus::Occupied;
    return result;
  }
  struct termios tio {};
  if (::tcgetattr(fd, &tio) != 0) result.readSettingsFailed = true;
  ::cfmakeraw(&tio);
  tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
  tio.c_cflag |= CS8 | CLOCAL | CREAD;
  tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | INPCK);
  tio.c_cc[VMIN] = 1;  // with O_NONBLOCK: an empty queue reads as EAGAIN, end of file as 0
  tio.c_cc[VTIME] = 0;
  ::cfsetispeed(&tio, B38400);
  ::cfsetospeed(&tio, B38400);
  if (::tcsetattr(fd, TCSANOW, &tio) != 0) {
    result.error = errno;
    ::ioctl(fd, TIOCNXCL);
    ::close(fd);
    result.status = OpenStatus::SetupFailed;
    return result;
  }
  ::tcflush(fd, TCIOFLUSH);
  fd_ = fd;
  return result;
}

void SerialPort::RaiseDtr() {
  int bits = TIOCM_DTR;
  if (fd_ >= 0) (void)::ioctl(fd_, TIOCMBIS, &bits);
}

void SerialPort::Purge() {
  if (fd_ >= 0) ::tcflush(fd_, TCIOFLUSH);
}

bool SerialPort::WriteBytes(const uint8_t* data, std::size_t count, int cancelFd) {
  while (count > 0) {
    if (fd_ < 0) return false;
    ssize_t n = ::write(fd_, data, count);
    if (n > 0) {
      data += n;
      count -= static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) return false;
    struct pollfd fds[2] = {{fd_, POLLOUT, 0}, {cancelFd, POLLIN, 0}};
    int ready = ::poll(fds, cancelFd >= 0 ? 2 : 1, 100);
    if (ready < 0 && errno != EINTR) return false;
    if (cancelFd >= 0 && (fds[1].revents & POLLIN)) return false;
    if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) return false;
  }
  return true;
}

long SerialPort::ReadAvailable(uint8_t* buffer, std::size_t max) {
  if (fd_ < 0) return -1;
  for (;;) {
    ssize_t n = ::read(fd_, buffer, max);
    if (n > 0) return static_cast<long>(n);
    if (n == 0) return -1;
    if (errno == EINTR) continue;
    if (errno == EAGAIN) return 0;
    return -1;
  }
}

void SerialPort::Close() {
  if (fd_ < 0) return;
  int bits = TIOCM_DTR;
  (void)::ioctl(fd_, TIOCMBIC, &bits);
  ::tcflush(fd_, TCIOFLUSH);
  (void)::ioctl(fd_, TIOCNXCL);
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

}  // namespace rxlink
