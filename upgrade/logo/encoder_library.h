// Run-time loading of the MPEG-2 encoder library and its function "mpeg2enc".
#pragma once

#include <string>

namespace logo {

// int mpeg2enc(char** params, const char* outputPath), C calling convention.
using Mpeg2EncFunction = int (*)(char** params, const char* outputPath);

inline constexpr char kEncoderLibraryName[] = "libm2venc.so";
inline constexpr char kEncoderFunctionName[] = "mpeg2enc";

class EncoderLibrary {
 public:
  enum class Status { Loaded, NoLibrary, NoFunction };

  EncoderLibrary() = default;
  EncoderLibrary(const EncoderLibrary&) = delete;
  EncoderLibrary& operator=(const EncoderLibrary&) = delete;
  ~EncoderLibrary();  // releases the library

  // Loads `path` when it is given; otherwise the library next to the running program, then
  // the one in the installation's private folder (../lib/<triplet>/ostrak from the program).
  Status Load(const std::string& path = {});

  Mpeg2EncFunction function() const { return function_; }

 private:
  void* handle_ = nullptr;
  Mpeg2EncFunction function_ = nullptr;
};

}  // namespace logo
