// What every import fuzz target checks after an import: the counts within the capacities and
// every record the import added within the ranges the receiver accepts.
#pragma once

#include <cstdlib>

#include "database/records.h"

inline void CheckImportedDatabase(const chdb::ChannelDatabase& db) {
  if (db.transponderCount > chdb::kMaxTransponders || db.tvCount + db.radioCount > chdb::kMaxChannels) std::abort();
  for (int i = 0; i < db.transponderCount; ++i) {
    const chdb::TransponderRecord& tp = db.transponders[i];
    if (tp.frequency < 1 || tp.frequency > 20000 || tp.symbolRate < 2000 || tp.symbolRate > 45000 || tp.Fec() > 5 ||
        tp.Polarisation() > 1 || static_cast<int>(tp.Satellite()) >= db.satelliteCount || tp.TpId() >= 4000)
      std::abort();
  }
  for (chdb::ServiceKind kind : {chdb::ServiceKind::Tv, chdb::ServiceKind::Radio})
    for (int i = 0; i < db.Count(kind); ++i) {
      const chdb::ChannelRecord& ch = db.Channels(kind)[i];
      if (ch.nameLength > 27 || ch.audioCount > chdb::kMaxAudio || chdb::FindTransponderById(db, ch.tpId) < 0)
        std::abort();
      if ((kind == chdb::ServiceKind::Radio) != (ch.videoPid == chdb::kNoVideoPid)) std::abort();
      for (int a = 0; a < ch.audioCount; ++a)
        if (chdb::AudioLanguage(ch.audio[a]) >= chdb::kLanguageCount) std::abort();
    }
}

// A database with two satellites, at 19.2E and 13.0E, and nothing else.
inline void ResetFuzzDatabase(chdb::ChannelDatabase& db) {
  db.satelliteCount = 2;
  db.transponderCount = 0;
  db.tvCount = 0;
  db.radioCount = 0;
  db.databaseOpen = true;
  db.satellites[0] = {};
  db.satellites[0].SetAngle(192);
  db.satellites[1] = {};
  db.satellites[1].SetAngle(130);
}
