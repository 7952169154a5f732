#include "upgrade/logo/encoder_library.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace logo {
namespace {

// Where an installation keeps the plugin, relative to the programs' folder; set by the build
// from the install folders.
#ifndef ENCODER_FOLDER_FROM_PROGRAMS
#define ENCODER_FOLDER_FROM_PROGRAMS "../lib/ostrak"
#endif
constexpr char kEncoderFolderFromPrograms[] = ENCODER_FOLDER_FROM_PROGRAMS;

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
    // Beside the program in a build folder, else in the installed private folder. Never by a
    // bare name: the loader's search path can name the current folder.
    const std::string folder = ProgramFolder();
    if (!folder.empty()) {
      handle_ = OpenLibrary(folder + "/" + kEncoderLibraryName);
      if (!handle_) handle_ = OpenLibrary(folder + "/" + kEncoderFolderFromPrograms + "/" + kEncoderLibraryName);
    }
  }
  if (!handle_) return Status::NoLibrary;
  function_ = reinterpret_cast<Mpeg2EncFunction>(::dlsym(handle_, kEncoderFunctionName));
  return function_ ? Status::Loaded : Status::NoFunction;
}

}  // namespace logo
