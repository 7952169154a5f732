// Reading and writing SDX files: a 64-byte header and one zlib-compressed payload.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records.h"

namespace chdb {

// Validates an SDX image held in memory and fills the database (tables, counts, retained
// header with the checksum recomputed); favourite groups are left empty. On failure the
// database contents are undefined until the next successful read or a new database.
bool ReadSdxBytes(const uint8_t* data, std::size_t size, ChannelDatabase& db);
// The same for the file at path, read as the programs read an SDX file the user named (a
// regular file within the largest size a correct file has); false when it cannot be read.
bool ReadSdxFile(const std::string& path, ChannelDatabase& db);

enum class WriteOutcome {
  Written,
  CannotOpen,          // the target could not be created or written
  CompressionRefused,  // zlib failed or the compressed block is longer than the payload
  PayloadTooLarge,     // the payload would exceed the 1,048,576-byte payload buffer
};

// The payload exactly as the writer packs it (no header).
std::vector<uint8_t> BuildSdxPayload(const ChannelDatabase& db);

// One record as the payload stores it.
std::vector<uint8_t> PackedTransponder(const TransponderRecord& tp);
std::vector<uint8_t> PackedChannel(const ChannelRecord& ch);

// The whole file as WriteSdxFile would write it (header and compressed block), built in
// memory; updates the retained header the same way. Empty when the write would be refused
// (outcome tells why).
std::vector<uint8_t> BuildSdxImage(ChannelDatabase& db, WriteOutcome& outcome);

// Builds, compresses and writes the file. Updates the retained header (payloadLength,
// magic, counts, compressedLength, checksum) when the write goes ahead. The target is
// replaced atomically: a failed write leaves an earlier file as it was.
WriteOutcome WriteSdxFile(const std::string& path, ChannelDatabase& db);

// StoredSize(n): n rounded up to a multiple of 4.
constexpr uint32_t StoredSize(uint32_t n) { return (n + 3u) & ~3u; }

}  // namespace chdb
