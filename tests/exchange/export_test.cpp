// The CSV and channels.conf writers, and the round trip: the sample database's channels
// exported as a channels.conf and imported again come back as they were.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "database/fav_groups.h"
#include "database/sdx_file.h"
#include "editor/exchange/channel_export.h"
#include "editor/exchange/tuning_import.h"
#include "editor/exchange/vdr_channels_reader.h"
#include "tests/editor_channels/db_builder.h"

namespace veltrin {
namespace {

// Builds one TV and one radio channel on the same transponder, with values chosen to reach the
// special cases of both writers: quotes, a comma and a colon in the names, two audio entries, and
// PIDs that are absent.
std::unique_ptr<chdb::ChannelDatabase> SmallDatabase() {
  auto db = testdb::OpenDatabase();
  const int sat = testdb::AddSatellite(*db, "Thor");
  // The angle is in tenths of a degree and the direction is a separate flag: 10 and westward come
  // out as S1.0W.
  db->satellites[sat].SetAngle(10);
  db->satellites[sat].SetWestward(1);
  testdb::AddTransponder(*db, sat, 7, 11216, 1, 24500, 4);
  chdb::ChannelRecord tv = testdb::Channel("Say \"Hi\", TV", 7, 1001, 0x05);
  tv.videoPid = 512;
  tv.pcrPid = 8190;
  tv.teletextPid = 576;
  // An audio entry packs a PID and a language. Language 41 is written as "=nor" in channels.conf,
  // while the second entry has none and is written as the bare PID 651.
  tv.audio[0] = chdb::SetAudioLanguage(chdb::SetAudioPid(0, 650), 41);
  tv.audio[1] = chdb::SetAudioPid(0, 651);
  tv.audioCount = 2;
  tv.SetCaField(0x8000);
  tv.SetLocked(true);
  db->tvChannels[db->tvCount++] = tv;
  chdb::ChannelRecord radio = testdb::Channel("P1: Radio", 7, 1002);
  radio.videoPid = chdb::kNoVideoPid;
  radio.pcrPid = 700;
  radio.teletextPid = chdb::kNoVideoPid;
  radio.audio[0] = chdb::SetAudioPid(0, 700);
  radio.audioCount = 1;
  db->radioChannels[db->radioCount++] = radio;
  // The TV channel's 0x05 has bits 0 and 2 set, so groups 0 and 2 get names and the CSV shows
  // News;Kids.
  chdb::SetFieldText(db->settings.favNames[0], 16, "News");
  chdb::SetFieldText(db->settings.favNames[2], 16, "Kids");
  return db;
}

TEST(CsvExport, WritesOneQuotedRowPerChannelUnderTheHeader) {
  auto db = SmallDatabase();
  // A field with a quote or comma is quoted and its quotes are doubled. The number starts again at
  // 1 for the radio table, and the radio channel, in no group, ends in an empty field.
  EXPECT_EQ(ChannelsAsCsv(*db, ExportTables::Both),
            "Number,Name,Kind,Satellite,Frequency (MHz),Polarisation,Symbol rate (kS/s),FEC,Service number,"
            "Video PID,Audio PIDs,PCR PID,Teletext PID,CAS,Lock,Favourite groups\r\n"
            "1,\"Say \"\"Hi\"\", TV\",TV,Thor,11216,VER,24500,5/6,1001,512,650 651,8190,576,CAS,yes,News;Kids\r\n"
            "1,P1: Radio,Radio,Thor,11216,VER,24500,5/6,1002,8191,700,700,8191,FTA,no,\r\n");
  const std::string radioOnly = ChannelsAsCsv(*db, ExportTables::Radio);
  EXPECT_EQ(radioOnly.find("Say"), std::string::npos);
  EXPECT_NE(radioOnly.find("P1: Radio"), std::string::npos);
}

TEST(VdrExport, WritesLinesVdrReads) {
  auto db = SmallDatabase();
  // Colons separate the fields, so the colon in "P1: Radio" becomes a bar, and the comma in the TV
  // name becomes a full stop. Absent video and teletext PIDs are written as 0. The radio's PCR PID
  // 700 equals its audio PID and is not written separately.
  EXPECT_EQ(ChannelsAsVdr(*db, ExportTables::Both),
            "Say \"Hi\". TV:11216:VC56M2S0:S1.0W:24500:512+8190=2:650=nor,651:576:8000:1001:0:0:0\n"
            "P1| Radio:11216:VC56M2S0:S1.0W:24500:0:700:0:0:1002:0:0:0\n");
  EXPECT_EQ(ChannelsAsVdr(*db, ExportTables::Tv).find("Radio"), std::string::npos);
}

TEST(ExportFormat, FollowsTheExtension) {
  EXPECT_EQ(ExportFormatOfPath("/tmp/list.csv"), ExportFormat::Csv);
  EXPECT_EQ(ExportFormatOfPath("LIST.CSV"), ExportFormat::Csv);
  EXPECT_EQ(ExportFormatOfPath("channels.conf"), ExportFormat::VdrChannels);
  EXPECT_FALSE(ExportFormatOfPath("channels.txt"));
  // The extension needs its dot: a file called just csv has no format.
  EXPECT_FALSE(ExportFormatOfPath("csv"));
}

// The part of a channel that the round trip compares. The lock and the favourite groups are not in
// it.
struct ChannelFacts {
  std::string name;
  uint16_t tpId, serviceNumber, videoPid, pcrPid, teletextPid;
  bool scrambled;
  std::vector<uint32_t> audio;  // PID and language of each entry
  bool operator==(const ChannelFacts&) const = default;
};

// googletest finds this by argument lookup and uses it in failure messages. Audio is printed as a
// count only, so two channels that differ just in an audio PID print alike.
void PrintTo(const ChannelFacts& f, std::ostream* os) {
  *os << f.name << " tp " << f.tpId << " sid " << f.serviceNumber << " v " << f.videoPid << " pcr " << f.pcrPid
      << " ttx " << f.teletextPid << " cas " << f.scrambled << " audio " << f.audio.size();
}

std::vector<ChannelFacts> Facts(const chdb::ChannelDatabase& db, chdb::ServiceKind kind) {
  std::vector<ChannelFacts> out;
  for (int i = 0; i < db.Count(kind); ++i) {
    const chdb::ChannelRecord& ch = db.Channels(kind)[i];
    ChannelFacts f{ch.Name(), ch.tpId, ch.serviceNumber, ch.videoPid, ch.pcrPid, ch.teletextPid, ch.Scrambled(), {}};
    // The PID goes in the low 16 bits and the language above it: PID 650 with language 41 gives 41
    // * 65536 + 650 = 2687626.
    for (int a = 0; a < ch.audioCount; ++a)
      f.audio.push_back(chdb::AudioPid(ch.audio[a]) | chdb::AudioLanguage(ch.audio[a]) << 16);
    out.push_back(f);
  }
  return out;
}

TEST(ExportRoundTrip, TheSampleDatabaseComesBackFromItsChannelsConf) {
  auto db = std::make_unique<chdb::ChannelDatabase>();
  ASSERT_TRUE(chdb::ReadSdxFile(PROJECT_SOURCE_DIR "/examples/demo.sdx", *db));
  // These minimums keep the comparison from passing on nearly empty lists.
  ASSERT_GT(db->tvCount, 100);
  ASSERT_GT(db->radioCount, 10);
  // Both lists are copies taken before the tables are emptied, so they can serve as the expected
  // values afterwards.
  const auto tv = Facts(*db, chdb::ServiceKind::Tv);
  const auto radio = Facts(*db, chdb::ServiceKind::Radio);

  const auto list = ReadVdrChannels(ChannelsAsVdr(*db, ExportTables::Both));
  ASSERT_TRUE(list);
  EXPECT_EQ(list->unreadable, 0);
  // Only the channels go. The satellites and transponders stay, so the import must recognise every
  // transponder in the list, and the report must show none added.
  db->tvCount = db->radioCount = 0;
  const ImportReport report = ImportChannelList(*db, 0, *list);
  EXPECT_EQ(report.transponders.added, 0);
  EXPECT_EQ(Facts(*db, chdb::ServiceKind::Tv), tv);
  EXPECT_EQ(Facts(*db, chdb::ServiceKind::Radio), radio);
}

}  // namespace
}  // namespace veltrin
