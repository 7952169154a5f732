/*
 * Prints one database file to standard output, field by field, as JSON or as lines. RunDump reads
 * the arguments, loads the file and then passes a single FieldWriter through the Dump functions in
 * a fixed order: header, satellites, transponders, TV and radio channels, settings, extra block,
 * favourite groups. The writer carries the nesting, so each Begin call needs its matching End
 * before the function returns, and Finish comes last. Members of an object are written with a key,
 * elements of an array without one.
 */
#include <cstdio>

#include "commands.h"
#include "database/name_charset.h"
#include "database/records.h"
#include "field_writer.h"

namespace cli {
namespace {

// These counts and sizes are reported as the header states them. The loops in RunDump use the
// database's own counts instead, so the two can be compared in the output.
void DumpHeader(FieldWriter& w, const chdb::SdxHeader& h) {
  w.BeginObject("header");
  w.String("magic", chdb::FieldText(h.magic, 3));
  w.Number("spare3", h.spare3);
  // h is a reference to the record, so sizeof gives the full size of the field.
  w.String("signature", chdb::FieldText(h.signature, sizeof h.signature));
  w.Number("payloadLength", h.payloadLength);
  w.Number("satelliteCount", h.satelliteCount);
  w.Number("transponderCount", h.transponderCount);
  w.Number("tvCount", h.tvCount);
  w.Number("radioCount", h.radioCount);
  w.Number("satelliteRecordSize", h.satelliteRecordSize);
  w.Number("transponderRecordSize", h.transponderRecordSize);
  w.Number("channelRecordSize", h.channelRecordSize);
  w.Number("settingsLength", h.settingsLength);
  w.Number("extraLength", h.extraLength);
  w.Number("favFactorA", h.favFactorA);
  w.Number("favFactorB", h.favFactorB);
  w.Bytes("spare54", h.spare54, 2);
  w.Number("compressedLength", h.compressedLength);
  w.Number("checksum", h.checksum);
  w.EndObject();
}

// Stored fields are written under their own names, next to values the record's methods work out,
// such as angle or diseqc. A reader of the dump gets both the raw number and its meaning.
void DumpSatellite(FieldWriter& w, const chdb::SatelliteRecord& s) {
  w.BeginObject();
  w.String("name", chdb::NameToUtf8(s.Name()));
  w.Number("lnbLow", s.lnbLow);
  w.Number("lnbHigh", s.lnbHigh);
  w.Number("position", s.position);
  w.Number("angle", s.Angle());
  w.Number("lnbFlags", s.lnbFlags);
  w.Bool("universal", s.Universal());
  w.Number("tone22k", s.Tone22k());
  w.Number("switch12v", s.Switch12v());
  w.Number("diseqc", s.Diseqc());
  w.Number("motor", s.Motor());
  w.Number("westward", s.Westward());
  w.Number("selectedTpIndex", s.SelectedTpIndex());
  w.EndObject();
}

void DumpTransponder(FieldWriter& w, const chdb::TransponderRecord& t) {
  w.BeginObject();
  w.Number("opaque16", t.opaque16);
  w.Number("textLengths", t.textLengths);
  w.Number("frequency", t.frequency);
  w.Number("symbolRate", t.symbolRate);
  w.Number("tpFlags", t.tpFlags);
  w.Number("polarisation", t.Polarisation());
  w.Number("fec", t.Fec());
  w.Number("satellite", t.Satellite());
  w.Number("textCount", t.TextCount());
  w.Number("tpId", t.TpId());
  w.BeginArray("texts");
  // textCount above is printed as the record gives it, but the loop also stops at kMaxTexts so
  // that a larger count cannot index past the texts. Lengths are limited in the same way: a text
  // length of 20 is read as 16.
  for (uint32_t i = 0; i < t.TextCount() && i < chdb::kMaxTexts; ++i)
    w.String({}, chdb::FieldText(t.texts[i], std::min<uint32_t>(t.TextLength(int(i)), 16)));
  w.EndArray();
  w.EndObject();
}

// Serves both the TV and the radio table, so their entries have the same keys in the same order.
void DumpChannel(FieldWriter& w, const chdb::ChannelRecord& c) {
  w.BeginObject();
  w.Number("opaque0", c.opaque0);
  w.Number("nameLength", c.nameLength);
  w.Number("audioCount", c.audioCount);
  w.Number("extraCount", c.extraCount);
  w.Number("favBits", c.favBits);
  w.Number("videoPid", c.videoPid);
  w.Number("pcrPid", c.pcrPid);
  w.Number("opaque12", c.opaque12);
  w.Number("teletextPid", c.teletextPid);
  w.Number("serviceNumber", c.serviceNumber);
  w.Number("tpId", c.tpId);
  w.Number("chFlags", c.chFlags);
  w.Number("defaultAudio", c.DefaultAudio());
  w.Bool("locked", c.Locked());
  w.Bool("noVideo", c.NoVideo());
  w.Number("caField", c.CaField());
  w.String("name", chdb::NameToUtf8(c.Name()));
  w.BeginArray("audio");
  // A count above kMaxAudio still shows in audioCount, while the list ends at the last slot the
  // record has.
  for (int i = 0; i < c.audioCount && i < chdb::kMaxAudio; ++i) {
    // One packed word holds the PID, mode and language; the word itself is kept as "raw" beside
    // the parts taken from it.
    const uint32_t a = c.audio[i];
    w.BeginObject();
    w.Number("raw", a);
    w.Number("pid", chdb::AudioPid(a));
    w.Number("audioMode", chdb::AudioMode(a));
    w.Number("language", chdb::AudioLanguage(a));
    // The language number is checked against the table before it is used as an index. A number
    // outside it gives an empty name, and "language" still shows the value.
    w.String("languageName", chdb::AudioLanguage(a) < chdb::kLanguageCount
                                 ? chdb::kLanguageNames[chdb::AudioLanguage(a)]
                                 : "");
    w.EndObject();
  }
  w.EndArray();
  w.BeginArray("extras");
  // Each extra is written as its 12 raw bytes, with the same double limit as the audio list.
  for (int i = 0; i < c.extraCount && i < chdb::kMaxExtras; ++i) w.Bytes({}, c.extras[i].bytes, 12);
  w.EndArray();
  w.EndObject();
}

void DumpSettings(FieldWriter& w, const chdb::ReceiverSettings& s) {
  w.BeginObject("settings");
  w.Number("menuColour", s.menuColour);
  w.Number("transparency", s.transparency);
  w.Number("opaque2", s.opaque2);
  w.Number("opaque3", s.opaque3);
  w.Number("rfChannel", s.rfChannel);
  w.Number("rfSystem", s.rfSystem);
  w.Number("opaque6", s.opaque6);
  w.Number("menuLanguage", s.menuLanguage);
  // The explicit length takes exactly four characters: no terminator is needed, and a zero byte
  // among them does not shorten the text.
  w.String("pin", std::string(s.pin, 4));
  w.Number("lockFlags", s.lockFlags);
  w.Number("opaque13", s.opaque13);
  w.Number("timeOffset", s.timeOffset);
  w.Number("opaque15", s.opaque15);
  w.Number("audioLanguage", s.audioLanguage);
  w.Bytes("opaque17", s.opaque17, sizeof s.opaque17);
  w.Number("displayFlags", s.displayFlags);
  w.Number("screenFormat", s.ScreenFormat());
  w.Number("tvSystem", s.TvSystem());
  w.Bool("needHelp", s.NeedHelp());
  w.Bytes("opaque28", s.opaque28, sizeof s.opaque28);
  w.BeginArray("favNames");
  // Every group gets an entry, even if its name is empty, so a name's place in this array is its
  // group number.
  for (int g = 0; g < chdb::kFavGroupCount; ++g) w.String({}, chdb::NameToUtf8(s.FavName(g)));
  w.EndArray();
  w.Bytes("opaque160", s.opaque160, sizeof s.opaque160);
  w.EndObject();
}

// TV and radio share one entries array, filled from opposite ends.
void DumpFavGroup(FieldWriter& w, const chdb::FavGroup& g) {
  w.BeginObject();
  w.Number("tvCount", g.tvCount);
  w.Number("radioCount", g.radioCount);
  w.Number("changed", g.changed);
  w.BeginArray("tv");
  for (int p = 0; p < g.tvCount; ++p) w.Number({}, g.entries[p]);
  w.EndArray();
  w.BeginArray("radio");
  // Radio position 0 is the last slot and later positions step towards the front: position 2 is at
  // kFavSlots - 3. The output is therefore in list order, not in storage order.
  for (int p = 0; p < g.radioCount; ++p) w.Number({}, g.entries[chdb::kFavSlots - 1 - p]);
  w.EndArray();
  w.EndObject();
}

}  // namespace

int RunDump(const Args& args) {
  Args files;
  FieldWriter::Style style = FieldWriter::Style::Json;
  // Options may stand before or after the file name, and if both styles are given the last one
  // wins.
  for (const std::string& a : args) {
    if (a == "--json") {
      style = FieldWriter::Style::Json;
    } else if (a == "--lines") {
      style = FieldWriter::Style::Lines;
    } else if (a.size() > 1 && a[0] == '-') {
      // A lone "-" does not get here; it has only one character and is taken as a file name.
      return Fail("dump: unknown option '" + a + "'; expected --json or --lines");
    } else {
      files.push_back(a);
    }
  }
  // Checked after the loop, so an unknown option is reported ahead of a missing or extra file
  // name.
  if (files.size() != 1) return Fail("dump: expected one FILE; usage: veltrin-cli dump [--json|--lines] FILE");
  auto db = LoadDatabase(files[0]);
  if (!db) return 1;

  // Created only once the file has loaded, so a failed load does not leave a half-written document
  // on standard output.
  FieldWriter w(stdout, style);
  w.BeginObject();
  DumpHeader(w, db->header);
  w.BeginArray("satellites");
  for (int i = 0; i < db->satelliteCount; ++i) DumpSatellite(w, db->satellites[i]);
  w.EndArray();
  w.BeginArray("transponders");
  for (int i = 0; i < db->transponderCount; ++i) DumpTransponder(w, db->transponders[i]);
  w.EndArray();
  w.BeginArray("tvChannels");
  for (int i = 0; i < db->tvCount; ++i) DumpChannel(w, db->tvChannels[i]);
  w.EndArray();
  w.BeginArray("radioChannels");
  for (int i = 0; i < db->radioCount; ++i) DumpChannel(w, db->radioChannels[i]);
  w.EndArray();
  DumpSettings(w, db->settings);
  w.Bytes("extraBlock", db->extraBlock, sizeof db->extraBlock);
  w.BeginArray("favGroups");
  for (const chdb::FavGroup& g : db->favGroups) DumpFavGroup(w, g);
  w.EndArray();
  w.EndObject();
  w.Finish();
  return 0;
}

}  // namespace cli
