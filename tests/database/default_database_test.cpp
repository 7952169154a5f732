/*
 * Checks what ResetToNewDatabase leaves behind and how a channel is traced to its transponder and
 * satellite. The reset test spoils two fields first, then reads header, settings and count back.
 * The lookup test fills a few transponder records by hand and asks for indexes, where -1 means
 * nothing usable was found.
 */
#include <gtest/gtest.h>

#include "database/default_database.h"
#include "database/records.h"

namespace {

TEST(NewDatabase, DefaultsOfHeaderAndSettings) {
  auto db = std::make_unique<chdb::ChannelDatabase>();
  // Stale values go in before the reset, so the zero checks further down prove that it clears
  // them.
  db->tvCount = 3;
  db->settings.lockFlags = 0xFF;
  chdb::ResetToNewDatabase(*db);
  const chdb::SdxHeader& h = db->header;
  EXPECT_TRUE(chdb::SignatureHasSdx(h.signature));
  EXPECT_EQ(h.satelliteRecordSize, 28);
  EXPECT_EQ(h.transponderRecordSize, 76);
  EXPECT_EQ(h.channelRecordSize, 300);
  EXPECT_EQ(h.settingsLength, 204);
  EXPECT_EQ(h.extraLength, 4);
  // Only the product is pinned, not how it splits into the two factors.
  EXPECT_EQ(h.favFactorA * h.favFactorB, 6464);
  EXPECT_EQ(h.payloadLength, 0u);

  const chdb::ReceiverSettings& s = db->settings;
  EXPECT_EQ(s.transparency, 5);
  EXPECT_EQ(s.opaque2, 40);
  EXPECT_EQ(s.rfChannel, 38);
  EXPECT_EQ(s.rfSystem, 1);
  EXPECT_EQ(std::string(s.pin, 4), "8461");
  EXPECT_EQ(s.lockFlags, 0);
  const char* names[] = {"Movie", "Music", "News", "Kids", "Sport", "FAV6", "FAV7", "FAV8"};
  for (int g = 0; g < 8; ++g) EXPECT_EQ(s.FavName(g), names[g]);
  EXPECT_EQ(db->tvCount, 0);
}

TEST(Lookups, FirstMatchAndOutOfRange) {
  auto db = std::make_unique<chdb::ChannelDatabase>();
  db->satelliteCount = 2;
  db->transponderCount = 3;
  // Records 1 and 2 share tpId 3 on different satellites. The first match gives transponder 1 and
  // satellite 1, while a last match would give 2 and 0.
  db->transponders[0].SetTpId(7);
  db->transponders[1].SetTpId(3);
  db->transponders[1].SetSatellite(1);
  db->transponders[2].SetTpId(3);
  db->transponders[2].SetSatellite(0);
  chdb::ChannelRecord ch{};
  ch.tpId = 3;
  EXPECT_EQ(chdb::TransponderOfChannel(*db, ch), 1);
  EXPECT_EQ(chdb::SatelliteOfChannel(*db, ch), 1);
  ch.tpId = 9;
  EXPECT_EQ(chdb::TransponderOfChannel(*db, ch), -1);
  EXPECT_EQ(chdb::SatelliteOfChannel(*db, ch), -1);
  // satelliteCount is 2, so satellite index 5 is out of range.
  db->transponders[0].SetSatellite(5);
  EXPECT_EQ(chdb::SatelliteOfTransponder(*db, 0), -1);
  EXPECT_EQ(chdb::kLanguageNames[0], std::string("Undefined"));
  EXPECT_EQ(chdb::kLanguageNames[18], std::string("English"));
  EXPECT_EQ(chdb::kLanguageNames[61], std::string("Kongo"));
}

}  // namespace
