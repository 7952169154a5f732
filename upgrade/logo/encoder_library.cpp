#include "upgrade/logo/encoder_library.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace logo {
namespace {

// The folder of the running program, from /proc/self/exe; empty when unknown.
std::string ProgramFolder() {
  char buffer[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return {};
  std::string path(buffer, static_cast<size_t>(length));
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

void* OpenLibrary(const std::string& path) { return ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); }

}  // namespace

EncoderLibrary::~EncoderLibrary() {
  if (handle_) ::dlclose(handle_);
}

EncoderLibrary::Status EncoderLibrary::Load(const std::string& path) {
  if (!path.empty()) {
    handle_ = OpenLibrary(path);
  } else {
    const std::string folder = ProgramFolder();
    if (!folder.empty()) handle_ = OpenLibrary(folder + "/" + kEncoderLibraryName);
    // A bare name makes the loader search the system's library path only.
    if (!handle_) handle_ = OpenLibrary(kEncoderLibraryName);
  }
  if (!handle_) return Status::NoLibrary;
  function_ = reinterpret_cast<Mpeg2EncFunction>(::dlsym(handle_, kEncoderFunctionName));
  return function_ ? Status::Loaded : Status::NoFunction;
}

}  // namespace logo
