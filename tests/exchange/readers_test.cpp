// The scan table, dvbv5-scan and VDR readers on the real lists in the shared data and on small
// hand-made lines for each rule of the formats.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "editor/exchange/dvbv5_channels_reader.h"
#include "editor/exchange/scan_table_reader.h"
#include "editor/exchange/tuning_import.h"
#include "editor/exchange/vdr_channels_reader.h"

namespace veltrin {
namespace {

namespace fs = std::filesystem;

// Binary mode passes carriage returns on to the readers, which the CRLF test needs. A file that
// cannot be opened gives empty text instead of an error, so a wrong path surfaces as a refused
// list.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

const fs::path kData = PROJECT_DATA_DIR;

TEST(ScanTableReader, ReadsEveryTableOfTheSharedDataCompletely) {
  // Totals over the whole folder, so adding, removing or editing a table there can change the
  // numbers expected below.
  int files = 0, entries = 0, unreadable = 0, s2 = 0, circular = 0;
  for (const auto& file : fs::directory_iterator(kData / "dvb-s")) {
    const auto table = ReadScanTable(ReadFile(file.path()));
    ASSERT_TRUE(table) << file.path();
    unreadable += table->unreadable;
    ++files;
    entries += static_cast<int>(table->entries.size());
    for (const TuningEntry& e : table->entries) {
      s2 += e.delivery == DeliverySystem::DvbS2;
      circular += e.polarisation == 'L' || e.polarisation == 'R';
    }
  }
  EXPECT_EQ(files, 116);
  // 2563 sections (SOURCES.md), one of them with the symbol rate "663-000".
  EXPECT_EQ(entries, 2562);
  EXPECT_EQ(unreadable, 1);
  EXPECT_EQ(s2, 310 + 33 + 14);
  EXPECT_EQ(circular, 96);
}

TEST(ScanTableReader, ReadsCrlfFilesAndNamedSections) {
  // CRLF line ends must not reach the values: "3/4\r" would be a FEC without a code.
  const auto eutelsat = ReadScanTable(ReadFile(kData / "dvb-s/Eutelsat25B-25.5E"));
  ASSERT_TRUE(eutelsat);
  for (const TuningEntry& e : eutelsat->entries) EXPECT_NE(e.fec, kFecWithoutCode);
  // Sections named "[channel 10954000]" (and in UTF-8) instead of "[CHANNEL]".
  const auto turksat = ReadScanTable(ReadFile(kData / "dvb-s/Turksat-42.0E"));
  ASSERT_TRUE(turksat);
  ASSERT_FALSE(turksat->entries.empty());
  const TuningEntry& first = turksat->entries.front();
  EXPECT_EQ(first.frequencyKHz, 10954000u);
  EXPECT_EQ(first.polarisation, 'V');
  EXPECT_EQ(first.symbolRate, 2222000u);
  EXPECT_EQ(first.fec, 0);
  EXPECT_EQ(first.delivery, DeliverySystem::DvbS);
}

TEST(ScanTableReader, ReadsTheCurrentForm) {
  // The third section has non-ASCII bytes in its frequency; it is counted as unreadable and the
  // two sections before it survive. Polarisation words shrink to one letter, RIGHT to 'R'.
  const auto table = ReadScanTable(
      "# comment\n[CHANNEL]\n\tDELIVERY_SYSTEM = DVB-S2\n\tFREQUENCY = 11362000\n\tPOLARIZATION = HORIZONTAL\n"
      "\tSYMBOL_RATE = 22000000\n\tINNER_FEC = 2/3\n\tMODULATION = PSK/8\n\tROLLOFF = 35\n\tSTREAM_ID = 0\n"
      "[CHANNEL]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 12551500\n\tPOLARIZATION = RIGHT\n"
      "\tSYMBOL_RATE = 27500000\n\tINNER_FEC = 9/10\n"
      "[CHANNEL]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 12\xC3\xA9\n\tPOLARIZATION = H\n\tSYMBOL_RATE = 1\n");
  ASSERT_TRUE(table);
  ASSERT_EQ(table->entries.size(), 2u);
  EXPECT_EQ(table->unreadable, 1);
  EXPECT_EQ(table->entries[0].delivery, DeliverySystem::DvbS2);
  // FEC values are codes, not fractions: across these tests 2/3 gives 2, 3/4 gives 3, 5/6 gives 4
  // and Auto gives 0.
  EXPECT_EQ(table->entries[0].fec, 2);
  EXPECT_EQ(table->entries[1].frequencyKHz, 12551500u);
  EXPECT_EQ(table->entries[1].polarisation, 'R');
  // 9/10 can be read but has no code, so the entry is kept with a marker of its own. A 0 would
  // turn it into Auto and hide it from the count of skipped FECs.
  EXPECT_EQ(table->entries[1].fec, kFecWithoutCode);
}

TEST(ScanTableReader, ReadsTheLegacyOneLineForm) {
  const auto table = ReadScanTable(
      "# freq pol sr fec\nS 10714000 H 22000000 5/6\nS1 10729000 v 22000000 AUTO 35 QPSK\n"
      "S2 11229000 V 22000000 2/3 35 8PSK\nS 12015000 L 27500000\nT 506000000 8MHz 2/3 NONE QAM64\nS 1x V 1 1/2\n");
  ASSERT_TRUE(table);
  // Of the six tuning lines four become entries, 1x is no number and counts as unreadable, and the
  // terrestrial T line appears in neither count.
  ASSERT_EQ(table->entries.size(), 4u);
  EXPECT_EQ(table->unreadable, 1);
  const TuningEntry& first = table->entries[0];
  EXPECT_EQ(first.delivery, DeliverySystem::DvbS);
  EXPECT_EQ(first.frequencyKHz, 10714000u);
  EXPECT_EQ(first.polarisation, 'H');
  EXPECT_EQ(first.symbolRate, 22000000u);
  EXPECT_EQ(first.fec, 4);
  EXPECT_EQ(table->entries[1].polarisation, 'V');
  EXPECT_EQ(table->entries[1].fec, 0);
  EXPECT_EQ(table->entries[2].delivery, DeliverySystem::DvbS2);
  EXPECT_EQ(table->entries[3].polarisation, 'L');
  EXPECT_EQ(table->entries[3].fec, 0);  // no FEC given: Auto
}

TEST(ScanTableReader, RefusesTextThatIsNoScanTable) {
  // Foreign sections, plain words and even a valid VDR line must give no result at all rather than
  // an empty table, so that a file of another kind can be reported as such.
  for (const char* text : {"", "# only a comment\n", "[section]\nNAME = x\n", "hello world\n",
                           "RTL;CBC:12187:HC34M2S0:S19.2E:27500:163=2:104=deu@3:105:0:12003:1:1089:0\n"})
    EXPECT_FALSE(ReadScanTable(text)) << text;
  EXPECT_FALSE(ReadScanTable(ReadFile(kData / "services/vdr-channels.conf")));
}

TEST(Dvbv5ChannelsReader, ReadsTheSharedChannelFile) {
  const auto list = ReadDvbv5Channels(ReadFile(kData / "services/dvbv5-channels.conf"));
  ASSERT_TRUE(list);
  EXPECT_EQ(list->entries.size(), 147u);
  EXPECT_EQ(list->unreadable, 0);
  const ServiceEntry& rtl = list->entries.front();
  EXPECT_EQ(rtl.name, "RTL Television");
  EXPECT_EQ(rtl.serviceId, 12003);
  EXPECT_EQ(rtl.videoPid, 163);
  ASSERT_EQ(rtl.audio.size(), 2u);
  EXPECT_EQ(rtl.audio[0].pid, 104);
  EXPECT_EQ(rtl.audio[1].pid, 106);
  EXPECT_EQ(rtl.teletextPid, 105);
  EXPECT_EQ(rtl.tuning.frequencyKHz, 12187000u);
  EXPECT_EQ(rtl.tuning.polarisation, 'H');
  EXPECT_EQ(rtl.tuning.symbolRate, 27500000u);
  EXPECT_EQ(rtl.tuning.fec, 3);
  EXPECT_FALSE(rtl.position);
  EXPECT_FALSE(rtl.scrambled);
}

TEST(Dvbv5ChannelsReader, ReadsCaIdsAndRefusesScanTables) {
  // CA_ID is a list: the 0 in front must not hide 1702, which makes the service scrambled. The
  // [Broken] section, with x for a PID and no tuning, is counted as unreadable without losing the
  // first.
  const auto list = ReadDvbv5Channels(
      "[Pay TV]\n\tSERVICE_ID = 7\n\tCA_ID = 0 1702\n\tVIDEO_PID = 0\n\tAUDIO_PID = 300\n\tFREQUENCY = 11000000\n"
      "\tPOLARIZATION = VERTICAL\n\tSYMBOL_RATE = 27500000\n\tDELIVERY_SYSTEM = DVBS\n"
      "[Broken]\n\tSERVICE_ID = 8\n\tVIDEO_PID = x\n");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->entries.size(), 1u);
  EXPECT_EQ(list->unreadable, 1);
  EXPECT_TRUE(list->entries[0].scrambled);
  EXPECT_EQ(list->entries[0].videoPid, 0);
  // Scan tables use the same [section] and KEY = value syntax, so the reader has to tell them
  // apart by their content.
  EXPECT_FALSE(ReadDvbv5Channels(ReadFile(kData / "dvb-s/Astra-28.2E")));
}

TEST(VdrChannelsReader, ReadsBothSharedLists) {
  const auto list = ReadVdrChannels(ReadFile(kData / "services/vdr-channels.conf"));
  ASSERT_TRUE(list);
  EXPECT_EQ(list->entries.size(), 147u);
  EXPECT_EQ(list->unreadable, 0);
  const auto old = ReadVdrChannels(ReadFile(kData / "services/vdr-channels.conf.2007"));
  ASSERT_TRUE(old);
  EXPECT_EQ(old->entries.size(), 135u);
  EXPECT_EQ(old->unreadable, 0);
  int explicitPcr = 0;
  // A PCR PID of 0 means that the line names none beside the video PID.
  for (const ServiceEntry& s : old->entries) explicitPcr += s.pcrPid != 0;
  EXPECT_EQ(explicitPcr, 33);  // SOURCES.md
}

TEST(VdrChannelsReader, ReadsEachField) {
  // The second and third literals form one line. Of the six lines the :Group heading is neither an
  // entry nor unreadable, four become entries and the last is unreadable.
  const auto list = ReadVdrChannels(
      ":Group\n"
      "Das Erste|Extra,Erste;ARD:11836:hC34:S19.2E:27500:101+102=2:103=deu@3,104=eng+spa;106=deu@106:"
      "105;110=deu:1702,0:28106:1:1101:0\n"
      "HD;ARD:11493:HC23M5O35P0S1:S30.0W:22000:5101=27:5102=deu@3:5104:0:10301:1:1019:0\n"
      "Radio;X:12000:VC0:S13E:27500:0:300=@4:0:0:7:1:2:0\n"
      "ORF1;ORF:562:C34D34M16B8T8G4Y0:T:27500:3210:3211=deu:3215:0:10101:13130:320:0\n"
      "bad line:with:colons\n");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->entries.size(), 4u);
  EXPECT_EQ(list->unreadable, 1);
  const ServiceEntry& erste = list->entries[0];
  // A colon separates fields, so a name writes it as '|' and the reader turns it back. The text
  // after the comma and after the semicolon is not part of the name.
  EXPECT_EQ(erste.name, "Das Erste:Extra");
  // The file gives MHz and thousands of symbols: 11836 becomes 11836000 kHz, and 27500 becomes
  // 27500000.
  EXPECT_EQ(erste.tuning.frequencyKHz, 11836000u);
  EXPECT_EQ(erste.tuning.polarisation, 'H');
  EXPECT_EQ(erste.tuning.fec, 3);
  EXPECT_EQ(erste.tuning.delivery, DeliverySystem::DvbS);
  EXPECT_EQ(erste.tuning.symbolRate, 27500000u);
  EXPECT_EQ(erste.position, (OrbitalPosition{192, false}));
  // In 101+102=2 the video PID comes first and the PCR PID follows '+'; the number after '=' must
  // not leak into either.
  EXPECT_EQ(erste.videoPid, 101);
  EXPECT_EQ(erste.pcrPid, 102);
  ASSERT_EQ(erste.audio.size(), 3u);  // the Dolby PID after ';' last
  EXPECT_EQ(erste.audio[0].pid, 103);
  EXPECT_EQ(erste.audio[0].language, "deu");
  // 104=eng+spa names two languages for one PID; the first is kept.
  EXPECT_EQ(erste.audio[1].language, "eng");
  EXPECT_EQ(erste.audio[2].pid, 106);
  EXPECT_EQ(erste.teletextPid, 105);
  EXPECT_TRUE(erste.scrambled);
  EXPECT_EQ(erste.serviceId, 28106);

  const ServiceEntry& hd = list->entries[1];
  EXPECT_EQ(hd.tuning.delivery, DeliverySystem::DvbS2);
  // Positions are tenths of a degree with a west flag: S30.0W gives 300 and true, and S13E further
  // down gives 130 although it has no decimals.
  EXPECT_EQ(hd.position, (OrbitalPosition{300, true}));
  EXPECT_EQ(hd.pcrPid, 0);

  const ServiceEntry& radio = list->entries[2];
  EXPECT_EQ(radio.videoPid, 0);
  EXPECT_EQ(radio.tuning.polarisation, 'V');
  EXPECT_EQ(radio.tuning.fec, 0);
  EXPECT_EQ(radio.audio[0].language, "");
  EXPECT_EQ(radio.position, (OrbitalPosition{130, false}));
  EXPECT_FALSE(radio.scrambled);

  // T is a terrestrial source. The line is still an entry and not unreadable, so an import can
  // count it as skipped.
  EXPECT_FALSE(list->entries[3].satellite);
}

TEST(VdrChannelsReader, ReadsWhatDvbFormatConvertWrites) {
  // dvb-format-convert -I DVBV5 -O VDR: the parameters in another order, a source without a
  // position (the service goes to the satellite chosen), no video mode.
  const auto list = ReadVdrChannels("RTL Television:12187:S0HC34I999:S:27500:163:104,106:0:0:12003:0:0:0\n");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->entries.size(), 1u);
  const ServiceEntry& rtl = list->entries[0];
  EXPECT_TRUE(rtl.satellite);
  EXPECT_FALSE(rtl.position);
  // S0 must not be taken for S1, which marks DVB-S2. Parameters are found by letter, so H and C34
  // still count after it and I999 is passed over.
  EXPECT_EQ(rtl.tuning.delivery, DeliverySystem::DvbS);
  EXPECT_EQ(rtl.tuning.polarisation, 'H');
  EXPECT_EQ(rtl.tuning.fec, 3);
  EXPECT_EQ(rtl.videoPid, 163);
  EXPECT_EQ(rtl.audio.size(), 2u);
  EXPECT_EQ(rtl.teletextPid, 0);
}

TEST(VdrChannelsReader, RefusesTextThatIsNoChannelList) {
  // A heading or a malformed line alone does not make a list, although both are tolerated beside
  // good channel lines.
  for (const char* text : {"", ":only a group\n", "a:b:c\n"}) EXPECT_FALSE(ReadVdrChannels(text)) << text;
  EXPECT_FALSE(ReadChannelFile(ReadFile(kData / "dvb-s/Hotbird-13.0E")));
  EXPECT_TRUE(ReadChannelFile(ReadFile(kData / "services/dvbv5-channels.conf")));
}

}  // namespace
}  // namespace veltrin
