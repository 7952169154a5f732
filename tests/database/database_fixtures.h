// Databases with every edge the file format has, for reader and writer tests.
#pragma once

#include <cstring>
#include <memory>
#include <random>

#include "database/default_database.h"
#include "database/records.h"

namespace testdb {

inline std::unique_ptr<chdb::ChannelDatabase> NewDatabase() {
  auto db = std::make_unique<chdb::ChannelDatabase>();
  chdb::ResetToNewDatabase(*db);
  return db;
}

// Uses one generator step per byte, so changing the size or order of any fill changes everything
// filled after it for the same seed.
inline void FillRandom(std::mt19937& rng, void* data, std::size_t n) {
  auto* bytes = static_cast<uint8_t*>(data);
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(rng());
}

// A database whose carried fields and bits hold random bytes, with channels that cover the
// name, audio and extra lengths at and around the limits and transponders with 0..6 texts.
inline std::unique_ptr<chdb::ChannelDatabase> EdgeDatabase(uint32_t seed) {
  std::mt19937 rng(seed);
  auto db = NewDatabase();
  FillRandom(rng, &db->settings, sizeof db->settings);
  FillRandom(rng, db->extraBlock, sizeof db->extraBlock);
  // Nine bytes: the eight characters of the name and the NUL that ends it.
  std::memcpy(db->header.signature, "edge.sdx\0", 9);
  db->header.spare3 = 0x5A;
  db->header.spare54[0] = 0x12;

  db->satelliteCount = 7;
  for (int i = 0; i < db->satelliteCount; ++i) {
    FillRandom(rng, &db->satellites[i], sizeof(chdb::SatelliteRecord));
  }
  const uint8_t textCounts[] = {0, 1, 4, 6, 31, 3};
  const uint8_t textLengths[] = {0, 1, 4, 5, 15, 8};
  db->transponderCount = 30;
  for (int i = 0; i < db->transponderCount; ++i) {
    chdb::TransponderRecord& tp = db->transponders[i];
    // Random bytes go in first, so that the setters below have the last word on the fields they
    // write.
    FillRandom(rng, &tp, 12);
    tp.SetTextCount(textCounts[i % 6]);
    tp.SetTpId(static_cast<uint32_t>(i));
    tp.SetSatellite(static_cast<uint32_t>(i % db->satelliteCount));
    tp.textLengths = 0;
    std::memset(tp.texts, 0, sizeof tp.texts);
    // All four texts are filled, whatever the text count says. Each length takes 4 bits, so 15 is
    // the largest that fits: transponder 1 gets lengths 1, 4, 5 and 15, packed as 0xF541.
    for (int t = 0; t < 4; ++t) {
      uint32_t n = textLengths[(i + t) % 6];
      tp.textLengths = static_cast<uint16_t>(chdb::SetBits(tp.textLengths, 4 * t, 4, n));
      for (uint32_t k = 0; k < n; ++k) tp.texts[t][k] = static_cast<char>('A' + rng() % 26);
    }
  }
  // The three tables have 7, 5 and 4 entries, which share no factor. Any two of them run through
  // all their pairs within 35 channels, so the 40 TV channels cover each pair; the 17 radio
  // channels cover each single value.
  const uint8_t nameLengths[] = {0, 1, 4, 5, 27, 28, 200};
  const uint8_t audioCounts[] = {0, 1, 32, 33, 2};
  const uint8_t extraCounts[] = {0, 10, 11, 3};
  auto fillChannels = [&](chdb::ServiceKind kind, int count) {
    db->Count(kind) = static_cast<int16_t>(count);
    for (int i = 0; i < count; ++i) {
      chdb::ChannelRecord& ch = db->Channels(kind)[i];
      std::memset(&ch, 0, sizeof ch);
      FillRandom(rng, &ch, 24);
      ch.nameLength = nameLengths[i % 7];
      ch.audioCount = audioCounts[i % 5];
      ch.extraCount = extraCounts[i % 4];
      // Transponder ids are their indexes, so each channel refers to an existing one: channel 31
      // gets id 1. This needs transponderCount to be set already, as it is the divisor.
      ch.tpId = static_cast<uint16_t>(i % db->transponderCount);
      ch.serviceNumber = static_cast<uint16_t>(100 + i);
      // Lengths 28 and 200 are stored without writing letters, since 200 would run past the name
      // field.
      if (ch.nameLength <= 27)
        for (int k = 0; k < ch.nameLength; ++k) ch.name[k] = static_cast<char>('a' + rng() % 26);
      // Filled whole regardless of the counts, so entries beyond a channel's count hold random
      // bytes too.
      FillRandom(rng, ch.audio, sizeof ch.audio);
      FillRandom(rng, ch.extras, sizeof ch.extras);
    }
  };
  fillChannels(chdb::ServiceKind::Tv, 40);
  fillChannels(chdb::ServiceKind::Radio, 17);
  return db;
}

}  // namespace testdb
