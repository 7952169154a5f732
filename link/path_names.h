// The two halves of a path, its folder and its file name, and a folder listing's owner.
#pragma once

#include <dirent.h>

#include <memory>
#include <string>

namespace rxlink {

// The path without its folder: "/a/b/CHAN.SDX" -> "CHAN.SDX".
inline std::string FileNameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The folder a path lies in: "/a/b/CHAN.SDX" -> "/a/b", "CHAN.SDX" -> ".".
inline std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Whether a file name (no folder part) names a file of its own: not empty and not made of dots
// alone ("." and ".." are folders; "..." would hide among them).
inline bool IsUsableFileName(const std::string& name) {
  return name.find_first_not_of('.') != std::string::npos;
}

// A folder opened for listing, closed when it goes.
struct FolderCloser {
  void operator()(DIR* folder) const { ::closedir(folder); }
};
using FolderListing = std::unique_ptr<DIR, FolderCloser>;

}  // namespace rxlink
