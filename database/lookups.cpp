#include <cstring>

#include "records.h"

namespace chdb {

ChannelDatabase::ChannelDatabase() {
  std::memset(satellites.data(), 0, sizeof satellites);
  std::memset(transponders.data(), 0, sizeof transponders);
  std::memset(tvChannels.data(), 0, sizeof tvChannels);
  std::memset(radioChannels.data(), 0, sizeof radioChannels);
  std::memset(&settings, 0, sizeof settings);
  std::memset(extraBlock, 0xFF, sizeof extraBlock);
  std::memset(favGroups.data(), 0, sizeof favGroups);
  std::memset(&header, 0, sizeof header);
}

int FindTransponderById(const ChannelDatabase& db, uint32_t tpId) {
  for (int i = 0; i < db.transponderCount; ++i)
    if (db.transponders[i].TpId() == tpId) return i;
  return -1;
}

int TransponderOfChannel(const ChannelDatabase& db, const ChannelRecord& ch) {
  return FindTransponderById(db, ch.tpId);
}

int SatelliteOfTransponder(const ChannelDatabase& db, int transponderIndex) {
  if (transponderIndex < 0 || transponderIndex >= db.transponderCount) return -1;
  int sat = static_cast<int>(db.transponders[transponderIndex].Satellite());
  return sat < db.satelliteCount ? sat : -1;
}

int SatelliteOfChannel(const ChannelDatabase& db, const ChannelRecord& ch) {
  return SatelliteOfTransponder(db, TransponderOfChannel(db, ch));
}

}  // namespace chdb
