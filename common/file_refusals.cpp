/*
 * Turns the refusal recorded in an InputFile into a translated phrase without a subject; the SDX
 * variant words only the size refusal itself and leaves the rest to the general one.
 */
#include "common/file_refusals.h"

#include "common/ui_text.h"
#include "database/sdx_input.h"

namespace common {

std::string InputRefusalText(const files::InputFile& file) {
  switch (file.refusal) {
    case files::InputRefusal::Folder: return uitext::Tr("Texts", "is a folder");
    case files::InputRefusal::NotRegularFile: return uitext::Tr("Texts", "is not a regular file");
    case files::InputRefusal::TooLarge:
      return uitext::Arg(uitext::Tr("Texts", "is larger than %1"), files::SizeText(file.limit));
    // A refusal with no wording above keeps the file's own reason.
    default: return file.Reason();
  }
}

// The sizes come from the SDX constants, not from file.limit, so this suits only files read under
// the SDX limit.
std::string SdxRefusalText(const files::InputFile& file) {
  if (file.refusal != files::InputRefusal::TooLarge) return InputRefusalText(file);
  return uitext::Args(uitext::Tr("Texts", "is larger than the largest SDX file (%1 bytes: the %2-byte header and at "
                                          "most %3 of compressed data)"),
                      {std::to_string(chdb::kSdxFileLimit), std::to_string(chdb::kSdxHeaderSize),
                       files::SizeText(chdb::kPayloadCapacity)});
}

}  // namespace common
