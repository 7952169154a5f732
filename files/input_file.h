// Files, files/: reading the files the programs are given (a regular file within a
// limit, with the reason when it is refused) and the safe save that replaces a file only when
// its new content is complete. Used by every program, the tools and the encoder plugin; it uses
// only the C++ and POSIX libraries (no Qt).
//
// Reading a file the programs were given: only a regular file is read, it is opened without
// blocking (so a FIFO or a device named by mistake never stalls the program), and it is refused
// at once when it is larger than what its format can hold, before anything is allocated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace files {

enum class InputRefusal { None, CannotOpen, Folder, NotRegularFile, TooLarge, ReadFailed };

struct InputFile {
  std::vector<uint8_t> bytes;
  InputRefusal refusal = InputRefusal::None;
  int error = 0;          // errno of CannotOpen and ReadFailed
  std::size_t limit = 0;  // the limit a TooLarge file exceeded

  explicit operator bool() const { return refusal == InputRefusal::None; }
  // Why the file was refused, e.g. "No such file or directory", "is a folder",
  // "is larger than 16 MiB"; empty when it was read.
  std::string Reason() const;
};

// Limits of the formats read whole. Text lists far beyond any real one are refused.
constexpr std::size_t kTextFileLimit = std::size_t{16} << 20;

// Reads the whole file at path when it is a regular file of at most limit bytes.
InputFile ReadInputFile(const std::string& path, std::size_t limit);

// Opens path for reading under the same rules and returns the descriptor (close it), or -1
// with the refusal filled in (bytes stay empty). For readers that stream the file themselves.
int OpenInputFile(const std::string& path, std::size_t limit, InputFile& refusal);

// "16 MiB", "64 KiB", "1000 bytes": a limit as a message names it.
std::string SizeText(std::size_t bytes);

}  // namespace files
