/*
 * Prints one SDX file's header fields, then its satellite, transponder, TV and radio counts, as
 * "key: value" lines taken from the database that LoadDatabase returns; when that is null the
 * reason is already on stderr, so only exit status 1 is passed on.
 */
#include <cstdio>

#include "commands.h"
#include "database/records.h"

namespace cli {

int RunInfo(const Args& args) {
  if (args.size() != 1) return Fail("usage: veltrin-cli info FILE");
  auto db = LoadDatabase(args[0]);
  if (!db) return 1;
  const chdb::SdxHeader& h = db->header;
  std::printf("file: %s\n", args[0].c_str());
  std::printf("magic: %s\n", chdb::FieldText(h.magic, 3).c_str());
  std::printf("signature: %s\n", chdb::FieldText(h.signature, sizeof h.signature).c_str());
  std::printf("payloadLength: %u\n", h.payloadLength);
  std::printf("compressedLength: %u\n", h.compressedLength);
  // Padded to eight upper-case hex digits, so 0x1a2b prints as 0x00001A2B.
  std::printf("checksum: 0x%08X\n", h.checksum);
  std::printf("recordSizes: satellite %d, transponder %d, channel %d, settings %d, extra %d\n",
              h.satelliteRecordSize, h.transponderRecordSize, h.channelRecordSize, h.settingsLength,
              h.extraLength);
  std::printf("favFactors: %d x %d\n", h.favFactorA, h.favFactorB);
  std::printf("satellites: %d\n", db->satelliteCount);
  std::printf("transponders: %d\n", db->transponderCount);
  std::printf("tvChannels: %d\n", db->tvCount);
  std::printf("radioChannels: %d\n", db->radioCount);
  return 0;
}

}  // namespace cli
