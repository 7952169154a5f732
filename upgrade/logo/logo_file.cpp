/*
 * Builds the logo image in memory and writes it out as header plus stream. WriteLogoFile has the
 * header derived from the stream's length and byte sum, then laid out byte by byte. The file is
 * committed after both parts are written in full; a short write ends the call before that.
 */
#include "upgrade/logo/logo_file.h"

#include <cstring>

#include "files/atomic_file.h"

namespace logo {
namespace {

void PutU16(uint8_t* at, uint16_t v) {
  at[0] = static_cast<uint8_t>(v);
  at[1] = static_cast<uint8_t>(v >> 8);
}
void PutU32(uint8_t* at, uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

upgrade::ImageHeader MakeLogoHeader(const std::vector<uint8_t>& stream, uint8_t logoKind) {
  upgrade::ImageHeader header;
  // Clears the reserved fields too, which SerializeImageHeader copies into the file as they are.
  std::memset(&header, 0, sizeof header);
  header.imageLength = static_cast<uint32_t>(stream.size());
  // Bitwise complement of the byte sum: a sum of 0x00000102 is stored as 0xFFFFFEFD.
  header.imageSumInverted = ~upgrade::ImageByteSum(stream.data(), stream.size());
  header.codeA = kLogoCodeA;
  header.codeB = kLogoCodeB;
  header.logoKind = logoKind;
  return header;
}

// The offsets are fixed here so that neither struct padding nor the machine's byte order reaches
// the file.
std::array<uint8_t, upgrade::kImageHeaderSize> SerializeImageHeader(const upgrade::ImageHeader& h) {
  std::array<uint8_t, upgrade::kImageHeaderSize> bytes{};
  std::memcpy(bytes.data() + 0, h.reserved0, sizeof h.reserved0);
  PutU32(bytes.data() + 4, h.imageLength);
  PutU32(bytes.data() + 8, h.imageSumInverted);
  std::memcpy(bytes.data() + 12, h.reserved12, sizeof h.reserved12);
  PutU16(bytes.data() + 14, h.codeA);
  PutU16(bytes.data() + 16, h.codeB);
  bytes[18] = h.reserved18;
  bytes[19] = h.logoKind;
  std::memcpy(bytes.data() + 20, h.reserved20, sizeof h.reserved20);
  return bytes;
}

bool WriteLogoFile(const std::string& path, const std::vector<uint8_t>& stream, uint8_t logoKind) {
  files::AtomicFile file(path);
  if (!file.Open()) return false;
  const auto header = SerializeImageHeader(MakeLogoHeader(stream, logoKind));
  return file.Write(header.data(), header.size()) == header.size() &&
         file.Write(stream.data(), stream.size()) == stream.size() && file.Commit();
}

}  // namespace logo
