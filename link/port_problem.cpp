/*
 * Finds the processes that have a port open, so that a failed open can be explained by naming
 * them. FindPortHolders walks /proc and compares the open descriptors of each process it may look
 * into with the port; OtherPortHolders takes this process out of the result, and
 * DescribePortProblem searches only when the error says the port is in use. The result is a
 * snapshot, as processes come and go during the walk.
 */
#include "link/port_problem.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "link/path_names.h"

namespace rxlink {
namespace {

std::string CommandOf(int pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/comm");
  std::string command;
  std::getline(in, command);
  // The process may have ended since its descriptor was seen; it is then still listed, as
  // "unknown".
  return command.empty() ? "unknown" : command;
}

}  // namespace

std::vector<PortHolder> FindPortHolders(const std::string& path, bool* someHidden) {
  std::vector<PortHolder> holders;
  if (someHidden) *someHidden = false;
  struct stat device {};
  if (::stat(path.c_str(), &device) != 0) return holders;
  FolderListing proc(::opendir("/proc"));
  if (!proc) return holders;
  while (const dirent* process = ::readdir(proc.get())) {
    char* end = nullptr;
    const long pid = std::strtol(process->d_name, &end, 10);
    // Only folders named by a number are processes: "self" parses to 0, and a number with text
    // after it leaves end short of the terminator.
    if (pid <= 0 || *end != '\0') continue;
    const std::string fdFolder = "/proc/" + std::string(process->d_name) + "/fd";
    FolderListing fds(::opendir(fdFolder.c_str()));
    if (!fds) {
      // Another user's process (whose files are closed to us), or one that has just ended.
      if ((errno == EACCES || errno == EPERM) && someHidden) *someHidden = true;
      continue;
    }
    while (const dirent* fd = ::readdir(fds.get())) {
      if (fd->d_name[0] == '.') continue;
      struct stat open {};
      // stat follows the /proc link to the open file itself; a descriptor closed in the meantime
      // fails here and is skipped.
      if (::stat((fdFolder + "/" + fd->d_name).c_str(), &open) != 0) continue;
      // A character device is matched by its device number, so a holder that opened it through
      // another node is found too. Anything else is matched by file system and inode.
      const bool same = S_ISCHR(device.st_mode) ? S_ISCHR(open.st_mode) && open.st_rdev == device.st_rdev
                                                 : open.st_dev == device.st_dev && open.st_ino == device.st_ino;
      if (same) {
        holders.push_back({static_cast<int>(pid), CommandOf(static_cast<int>(pid))});
        // One match is enough: a process is listed once, however many descriptors it has on the
        // port.
        break;
      }
    }
  }
  std::sort(holders.begin(), holders.end(), [](const PortHolder& a, const PortHolder& b) { return a.pid < b.pid; });
  return holders;
}

std::vector<PortHolder> OtherPortHolders(const std::string& path) {
  std::vector<PortHolder> holders = FindPortHolders(path);
  std::erase_if(holders, [](const PortHolder& holder) { return holder.pid == ::getpid(); });
  return holders;
}

PortOpenProblem DescribePortProblem(PortOpenProblem::Kind kind, const std::string& path, int error) {
  PortOpenProblem problem{.kind = kind, .path = path, .error = error, .holders = {}, .holdersHidden = false};
  // For other errors, such as ENOENT, the walk is skipped and holders stays empty. The holders
  // found here can include this process.
  if (error == EBUSY || error == EWOULDBLOCK) problem.holders = FindPortHolders(path, &problem.holdersHidden);
  return problem;
}

}  // namespace rxlink
