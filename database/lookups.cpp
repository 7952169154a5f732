#include <cstdlib>
#include <cstring>
#include <new>

#include "records.h"

namespace chdb {

// The records, counts, settings, groups and header are zero from operator new; only the extra
// block starts as an erased flash page.
ChannelDatabase::ChannelDatabase() { std::memset(extraBlock, 0xFF, sizeof extraBlock); }

void* ChannelDatabase::operator new(std::size_t size) {
  if (void* memory = std::calloc(1, size)) return memory;
  throw std::bad_alloc();
}

void ChannelDatabase::operator delete(void* memory) noexcept { std::free(memory); }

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
