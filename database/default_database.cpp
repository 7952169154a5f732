/*
 * Overwrites an existing database in place, so nothing from an earlier file survives in the parts
 * it covers. The header and settings are zeroed first and then given their few non-zero values, an
 * order that must stay.
 */
#include "default_database.h"

#include <cstring>

namespace chdb {

void ResetToNewDatabase(ChannelDatabase& db) {
  std::memset(&db.header, 0, sizeof db.header);
  SetFieldText(db.header.signature, sizeof db.header.signature, kNewDatabaseSignature);
  db.header.satelliteRecordSize = sizeof(SatelliteRecord);
  db.header.transponderRecordSize = sizeof(TransponderRecord);
  db.header.channelRecordSize = sizeof(ChannelRecord);
  db.header.settingsLength = sizeof(ReceiverSettings);
  db.header.extraLength = kExtraBlockSize;
  db.header.favFactorA = kFavGroupCount;
  db.header.favFactorB = sizeof(FavGroup);

  std::memset(&db.settings, 0, sizeof db.settings);
  db.settings.transparency = 5;
  db.settings.opaque2 = 40;
  db.settings.rfChannel = 38;
  db.settings.rfSystem = 1;
  // All four bytes of pin hold digits with no terminating NUL; SetFieldText would keep only three
  // of them.
  std::memcpy(db.settings.pin, kDefaultPin, 4);
  static constexpr const char* kFavNames[kFavGroupCount] = {"Movie", "Music", "News", "Kids",
                                                            "Sport", "FAV6",  "FAV7", "FAV8"};
  for (int g = 0; g < kFavGroupCount; ++g) SetFieldText(db.settings.favNames[g], 16, kFavNames[g]);

  // sizeof covers the whole fixed-capacity array, so records beyond the old counts are cleared as
  // well.
  std::memset(db.satellites.data(), 0, sizeof db.satellites);
  std::memset(db.transponders.data(), 0, sizeof db.transponders);
  std::memset(db.tvChannels.data(), 0, sizeof db.tvChannels);
  std::memset(db.radioChannels.data(), 0, sizeof db.radioChannels);
  db.satelliteCount = db.transponderCount = db.tvCount = db.radioCount = 0;
  // The extra block of a new database: four zero bytes.
  std::memset(db.extraBlock, 0, sizeof db.extraBlock);
  std::memset(db.favGroups.data(), 0, sizeof db.favGroups);
}

}  // namespace chdb
