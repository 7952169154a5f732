/*
 * Merges parsed transponders and services into a channel database in place and tallies what became
 * of each. Both imports send their tuning data through one TransponderPlacer, which finds a
 * matching transponder, adds one, or says why it cannot. A channel import then builds a channel
 * record for each service whose transponder was placed, drops those whose key is already taken,
 * and appends the rest. The tallies go back in an ImportReport, which the text functions at the
 * end turn into lines for the user. The lookup tables are built once per call and updated with
 * each addition, so the database must not be changed by other code meanwhile.
 */
#include "editor/exchange/tuning_import.h"

#include <vector>

#include "common/ui_text.h"
#include "database/language_codes.h"
#include "database/name_charset.h"
#include "editor/channels/channel_table_ops.h"
#include "editor/exchange/dvbv5_channels_reader.h"
#include "editor/exchange/vdr_channels_reader.h"
#include "editor/satellites/satellite_ops.h"

namespace veltrin {

using chdb::ChannelDatabase;

namespace {

// The ranges of the transponder dialog: what the receiver can be set to.
constexpr uint32_t kMinFrequencyMHz = 1, kMaxFrequencyMHz = 20000;
constexpr uint32_t kMinSymbolRateK = 2000, kMaxSymbolRateK = 45000;

constexpr uint16_t kNullPid = chdb::kNoVideoPid;
// What the editor stores in caField for a service marked scrambled.
constexpr uint32_t kScrambledCaField = 0x8000;

// Rounds halves up: 10714500 kHz becomes 10715 MHz. It serves both kHz to MHz and symbols/s to
// kS/s.
uint32_t RoundedThousands(uint32_t value) { return (value + 500) / 1000; }

// Satellite from bit 32 up, frequency from bit 2, polarisation in the two lowest bits: 10714 MHz
// with code 1 gives 42857 in the low half. Symbol rate and FEC are not part of the key, so entries
// that differ only in those count as the same transponder.
uint64_t TransponderKey(uint32_t satellite, uint32_t frequencyMHz, uint32_t polarisation) {
  return (static_cast<uint64_t>(satellite) << 32) | (frequencyMHz << 2) | polarisation;
}

// The receiver's polarisation code: 0 HOR (H, and L stored as HOR), 1 VER (V, and R as VER).
uint32_t PolarisationCode(char letter) { return letter == 'V' || letter == 'R' ? 1 : 0; }

// What Place made of an entry. S2 covers every delivery system other than DVB-S, and Full means
// there was no room for another transponder.
enum class Placement { Added, Present, S2, Fec, Range, Full };

// A map from 64-bit keys (never all ones) to ints, open addressing in one block: an import
// builds one per call over the whole transponder or channel table, so building must be cheap.
class FlatMap {
 public:
  // The capacity is a power of two, which the index masks rely on, and at least twice the expected
  // count: 100 expected keys give 256 slots.
  explicit FlatMap(std::size_t expected) {
    std::size_t capacity = 16;
    while (capacity < expected * 2) capacity *= 2;
    slots_.assign(capacity, {kEmpty, 0});
  }
  // The value stored under key, or nullptr.
  int* Find(uint64_t key) {
    // Linear probing from the hashed slot, wrapping at the end. The first empty slot proves the
    // key absent; Insert keeps at least half the slots empty, so the loop ends. The pointer
    // returned is good only until an Insert that grows the table.
    for (std::size_t i = Hash(key);; i = (i + 1) & (slots_.size() - 1)) {
      if (slots_[i].first == key) return &slots_[i].second;
      if (slots_[i].first == kEmpty) return nullptr;
    }
  }
  // Stores value under key unless the key is there already.
  void Insert(uint64_t key, int value) {
    // Grows before the table would be more than half full; without free slots a search for an
    // absent key would not end.
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    for (std::size_t i = Hash(key);; i = (i + 1) & (slots_.size() - 1)) {
      if (slots_[i].first == key) return;
      if (slots_[i].first == kEmpty) {
        slots_[i] = {key, value};
        ++count_;
        return;
      }
    }
  }

 private:
  static constexpr uint64_t kEmpty = ~0ull;
  std::size_t Hash(uint64_t key) const {
    // The multiplication carries differences in the low key bits upwards, and the shift then picks
    // bits from that mixed part. The mask is a valid modulo only for power-of-two sizes.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & (slots_.size() - 1);
  }
  // A key's slot depends on the table size, so every entry is inserted anew into the doubled
  // table. count_ restarts at 0 because Insert counts them again.
  void Grow() {
    std::vector<std::pair<uint64_t, int>> old(slots_.size() * 2, {kEmpty, 0});
    old.swap(slots_);
    count_ = 0;
    for (const auto& [key, value] : old)
      if (key != kEmpty) Insert(key, value);
  }

  std::vector<std::pair<uint64_t, int>> slots_;
  std::size_t count_ = 0;
};

// Finds or adds transponders. Keeps what a lookup needs (the transponders by satellite,
// frequency and polarisation, the tpIds in use) so that an import stays linear in the file and
// the table, whatever their sizes.
class TransponderPlacer {
 public:
  // byKey_ has room for the existing transponders plus every entry, so it does not grow during the
  // import. If the database holds two transponders with one key, the first stays the match, as
  // Insert does not overwrite. IDs beyond usedIds_ are not recorded.
  TransponderPlacer(ChannelDatabase& db, std::size_t entries)
      : db_(db), byKey_(static_cast<std::size_t>(db.transponderCount) + entries), usedIds_(chdb::kMaxTransponders, false) {
    for (int i = 0; i < db.transponderCount; ++i) {
      const chdb::TransponderRecord& tp = db.transponders[i];
      byKey_.Insert(TransponderKey(tp.Satellite(), tp.frequency, tp.Polarisation()), i);
      if (tp.TpId() < static_cast<uint32_t>(chdb::kMaxTransponders)) usedIds_[tp.TpId()] = true;
    }
  }

  struct Result {
    Placement placement;
    int index = -1;  // the transponder's position when added or present
  };

  // The order of the checks decides which reason is reported: a DVB-S2 entry with FEC 3/5 counts
  // as S2, not Fec. Nothing is written to the database until all of them have passed.
  Result Place(int satellite, const TuningEntry& entry) {
    if (entry.delivery != DeliverySystem::DvbS) return {Placement::S2};
    if (entry.fec == kFecWithoutCode) return {Placement::Fec};
    const uint32_t frequency = RoundedThousands(entry.frequencyKHz);
    const uint32_t symbolRate = RoundedThousands(entry.symbolRate);
    if (frequency < kMinFrequencyMHz || frequency > kMaxFrequencyMHz || symbolRate < kMinSymbolRateK ||
        symbolRate > kMaxSymbolRateK)
      return {Placement::Range};
    const uint32_t polarisation = PolarisationCode(entry.polarisation);
    const uint64_t key = TransponderKey(static_cast<uint32_t>(satellite), frequency, polarisation);
    // Looked up before the capacity check, so a full table still finds the transponders it holds.
    if (const int* found = byKey_.Find(key)) return {Placement::Present, *found};
    if (db_.transponderCount >= chdb::kMaxTransponders) return {Placement::Full};

    chdb::TransponderRecord tp = NewTransponderDefaults(satellite);
    // Both values fit 16 bits because the range check above caps them at 20000 and 45000.
    tp.frequency = static_cast<uint16_t>(frequency);
    tp.symbolRate = static_cast<uint16_t>(symbolRate);
    tp.SetPolarisation(polarisation);
    tp.SetFec(static_cast<uint32_t>(entry.fec));
    tp.SetTpId(static_cast<uint32_t>(NextFreeId()));
    const int index = db_.transponderCount++;
    db_.transponders[index] = tp;
    // Makes a later entry with the same key come back as Present instead of being added twice.
    byKey_.Insert(key, index);
    return {Placement::Added, index};
  }

 private:
  // As NextTransponderId: the smallest free ID. IDs only get taken during an import, so the
  // search goes on from the last one.
  int NextFreeId() {
    while (nextId_ < chdb::kMaxTransponders && usedIds_[nextId_]) ++nextId_;
    // Place calls this only while there are fewer than kMaxTransponders transponders. Each takes
    // at most one ID, so a free one exists and the index stays inside usedIds_.
    usedIds_[nextId_] = true;
    return nextId_;
  }

  ChannelDatabase& db_;
  FlatMap byKey_;
  std::vector<bool> usedIds_;
  int nextId_ = 0;
};

// circular is a subset of added: a circular entry that was already present or was skipped is not
// counted there.
void Count(TransponderTally& tally, Placement placement, const TuningEntry& entry) {
  switch (placement) {
    case Placement::Added:
      ++tally.added;
      if (entry.polarisation == 'L' || entry.polarisation == 'R') ++tally.circular;
      return;
    case Placement::Present: ++tally.present; return;
    case Placement::S2: ++tally.skippedS2; return;
    case Placement::Fec: ++tally.skippedFec; return;
    case Placement::Range: ++tally.skippedRange; return;
    case Placement::Full: ++tally.skippedFull; return;
  }
}

// Gives "no PID" a single form: 0 and anything from kNullPid up become kNullPid, so callers need
// only one comparison.
uint16_t StreamPid(uint32_t pid) { return pid >= 1 && pid < kNullPid ? static_cast<uint16_t>(pid) : kNullPid; }

// Builds the record from zeroed fields; the caller still has to replace a service number of 0 and
// append the result.
chdb::ChannelRecord ChannelFromService(const ServiceEntry& service, uint16_t tpId) {
  chdb::ChannelRecord ch{};
  const std::string name = chdb::NameFromOutsideText(service.name, 27);
  chdb::SetFieldText(ch.name, sizeof ch.name, name);
  // Counts the converted name, whose length can differ from that of service.name.
  ch.nameLength = static_cast<uint8_t>(name.size());
  ch.serviceNumber = service.serviceId;
  ch.tpId = tpId;
  ch.videoPid = StreamPid(service.videoPid);
  ch.teletextPid = StreamPid(service.teletextPid);
  for (const ServiceAudio& track : service.audio) {
    // Tracks without a usable PID take no slot. Once kMaxAudio are stored the rest are dropped,
    // which for VDR lists hits the Dolby tracks first, since their reader puts them last.
    if (ch.audioCount >= chdb::kMaxAudio || StreamPid(track.pid) == kNullPid) continue;
    uint32_t entry = chdb::SetAudioPid(0, track.pid);
    entry = chdb::SetAudioLanguage(entry, chdb::LanguageFromIsoCode(track.language));
    ch.audio[ch.audioCount++] = entry;
  }
  // Without a usable PCR PID the video PID stands in, then the first audio PID, then kNullPid. A
  // VDR line with video "101" and no "+pcr" thus gets PCR 101.
  if (StreamPid(service.pcrPid) != kNullPid)
    ch.pcrPid = service.pcrPid;
  else if (ch.videoPid != kNullPid)
    ch.pcrPid = ch.videoPid;
  else
    ch.pcrPid = ch.audioCount > 0 ? static_cast<uint16_t>(chdb::AudioPid(ch.audio[0])) : kNullPid;
  ch.SetNoVideo(ch.videoPid == kNullPid);
  if (service.scrambled) ch.SetCaField(kScrambledCaField);
  return ch;
}

// The satellite that receives a service: the chosen one, unless the service names a position
// the chosen one is not at; then the first satellite at that position, or -1.
int SatelliteForService(const ChannelDatabase& db, int chosen, const ServiceEntry& service) {
  if (!service.position) return chosen;
  const auto at = [&](int s) {
    const chdb::SatelliteRecord& sat = db.satellites[s];
    return sat.Angle() == service.position->tenths && (sat.Westward() != 0) == service.position->west;
  };
  // Tested first so that the user's choice wins when several satellites share a position.
  if (at(chosen)) return chosen;
  for (int s = 0; s < db.satelliteCount; ++s)
    if (at(s)) return s;
  return -1;
}

void AddLine(std::string& text, const std::string& line) { text += line + "\n"; }
// A line from a marked pattern with the count as %1.
void AddCountLine(std::string& text, const char* pattern, int count) {
  AddLine(text, uitext::Arg(uitext::Tr("Texts", pattern), std::to_string(count)));
}
void AddLineIf(std::string& text, int count, const char* pattern) {
  if (count > 0) AddCountLine(text, pattern, count);
}

// With always set, the first five counts appear even when zero; the range and circular lines
// appear only when there is something to tell.
void AddTransponderLines(std::string& text, const TransponderTally& t, bool always) {
  const auto line = [&](int count, const char* pattern) {
    if (always || count > 0) AddCountLine(text, pattern, count);
  };
  line(t.added, UI_TEXT_NOOP("Texts", "Transponders added: %1"));
  line(t.present, UI_TEXT_NOOP("Texts", "Transponders already present: %1"));
  line(t.skippedS2, UI_TEXT_NOOP("Texts", "Transponders skipped as DVB-S2: %1"));
  line(t.skippedFec,
       UI_TEXT_NOOP("Texts", "Transponders skipped for a FEC the receiver has no code for (3/5, 4/5, 8/9, 9/10): %1"));
  line(t.skippedFull, UI_TEXT_NOOP("Texts", "Transponders skipped for lack of room (the receiver holds 4000): %1"));
  AddLineIf(text, t.skippedRange,
            UI_TEXT_NOOP("Texts",
                         "Transponders skipped for a frequency or symbol rate outside the receiver's range "
                         "(1-20000 MHz, 2000-45000 kS/s): %1"));
  if (t.circular > 0)
    AddCountLine(text,
                 UI_TEXT_NOOP("Texts",
                              "%1 transponder(s) with circular polarisation were stored as L -> HOR and R -> VER."),
                 t.circular);
}

}  // namespace

chdb::SatelliteRecord SatelliteForScanTable(std::string_view fileName) {
  chdb::SatelliteRecord sat = NewSatelliteDefaults();
  chdb::SetFieldText(sat.name, sizeof sat.name, chdb::NameFromOutsideText(fileName, 15));
  // The position is the name's last part: after the last '-', '_' or blank.
  const std::size_t cut = fileName.find_last_of("-_ ");
  // "Sat_30W" leaves "30W", stored as 300 tenths west. A name with no separator is tried whole.
  // With an extension still attached the tail does not parse, and the default position stays.
  const std::string_view tail = cut == std::string_view::npos ? fileName : fileName.substr(cut + 1);
  if (auto position = ParseOrbitalPosition(tail)) {
    sat.SetAngle(position->tenths);
    sat.SetWestward(position->west ? 1 : 0);
  }
  return sat;
}

ImportReport ImportScanTable(ChannelDatabase& db, int satellite, const ScanTable& table) {
  ImportReport report;
  // Copied before the satellite check, so even a refused import reports the unreadable entries.
  report.unreadable = table.unreadable;
  if (satellite < 0 || satellite >= db.satelliteCount) return report;
  TransponderPlacer placer(db, table.entries.size());
  for (const TuningEntry& entry : table.entries) Count(report.transponders, placer.Place(satellite, entry).placement, entry);
  return report;
}

ImportReport ImportChannelList(ChannelDatabase& db, int satellite, const ChannelList& list) {
  ImportReport report;
  report.unreadable = list.unreadable;
  if (satellite < 0 || satellite >= db.satelliteCount) return report;
  TransponderPlacer placer(db, list.entries.size());
  // Each transponder is counted once, however many services name it: what placing it gave.
  std::vector<TransponderPlacer::Result> results;
  // Maps a transponder key to an index in results; an index stays right when results reallocates,
  // where a pointer would not.
  FlatMap placed(list.entries.size());
  // Used as a set, with 0 as a dummy value. It starts with the keys of both the TV and radio
  // tables, so a service is recognised in whichever one holds it.
  FlatMap keys(static_cast<std::size_t>(db.tvCount + db.radioCount) + list.entries.size());
  for (chdb::ServiceKind kind : {chdb::ServiceKind::Tv, chdb::ServiceKind::Radio})
    for (int i = 0; i < db.Count(kind); ++i) keys.Insert(static_cast<uint32_t>(chdb::KeyOf(db.Channels(kind)[i])), 0);

  ChannelTally& tally = report.channels;
  for (const ServiceEntry& service : list.entries) {
    if (!service.satellite) {
      ++tally.skippedS2;
      continue;
    }
    const int target = SatelliteForService(db, satellite, service);
    if (target < 0) {
      ++tally.skippedOtherSatellite;
      continue;
    }
    const TuningEntry& tuning = service.tuning;
    // Must round and encode just as Place does, or services of one transponder would not share a
    // result.
    const uint64_t key = TransponderKey(static_cast<uint32_t>(target), RoundedThousands(tuning.frequencyKHz),
                                        PolarisationCode(tuning.polarisation));
    const int* known = placed.Find(key);
    if (!known) {
      results.push_back(placer.Place(target, tuning));
      Count(report.transponders, results.back().placement, tuning);
      placed.Insert(key, static_cast<int>(results.size()) - 1);
    }
    // known is still valid here: placed is only inserted into when known is null, and then the
    // wanted result is the last one.
    const TransponderPlacer::Result& result = results[known ? static_cast<std::size_t>(*known) : results.size() - 1];
    // Each continue moves on to the next service; only Added and Present break out of the switch,
    // and only they carry a valid index.
    switch (result.placement) {
      case Placement::S2: ++tally.skippedS2; continue;
      case Placement::Fec: ++tally.skippedFec; continue;
      case Placement::Range: ++tally.skippedRange; continue;
      case Placement::Full: ++tally.skippedFull; continue;
      case Placement::Added: case Placement::Present: break;
    }
    const auto tpId = static_cast<uint16_t>(db.transponders[result.index].TpId());
    chdb::ChannelRecord ch = ChannelFromService(service, tpId);
    // Done before the key is formed, so the duplicate check sees the number the channel will be
    // stored with.
    if (ch.serviceNumber == 0) ch.serviceNumber = NextServiceNumber(db, tpId);
    if (keys.Find(static_cast<uint32_t>(chdb::KeyOf(ch)))) {
      ++tally.present;
      continue;
    }
    const auto kind = AppendChannel(db, ch);
    if (!kind) {
      ++tally.skippedFull;
      continue;
    }
    // Recorded only after a successful append, so a service repeated later in the file counts as
    // present.
    keys.Insert(static_cast<uint32_t>(chdb::KeyOf(ch)), 0);
    ++(*kind == chdb::ServiceKind::Tv ? tally.tvAdded : tally.radioAdded);
  }
  return report;
}

std::optional<ChannelList> ReadChannelFile(std::string_view text) {
  // The VDR reader is tried only when the text is not a DVBv5 channel file.
  if (auto list = ReadDvbv5Channels(text)) return list;
  return ReadVdrChannels(text);
}

std::string ScanTableReportText(const ImportReport& report) {
  std::string text;
  AddTransponderLines(text, report.transponders, true);
  AddLineIf(text, report.unreadable, UI_TEXT_NOOP("Texts", "Entries of the file that could not be read: %1"));
  return text;
}

// Added, present, not DVB-S, other satellite and lack of room are shown even at zero; the other
// lines appear only for counts above zero.
std::string ChannelListReportText(const ImportReport& report) {
  const ChannelTally& c = report.channels;
  std::string text;
  AddLine(text, uitext::Args(uitext::Tr("Texts", "Channels added: %1 TV, %2 radio"),
                             {std::to_string(c.tvAdded), std::to_string(c.radioAdded)}));
  AddCountLine(text, UI_TEXT_NOOP("Texts", "Channels already present: %1"), c.present);
  AddCountLine(text, UI_TEXT_NOOP("Texts", "Channels skipped as not DVB-S (DVB-S2, cable, terrestrial): %1"),
               c.skippedS2);
  AddLineIf(text, c.skippedFec, UI_TEXT_NOOP("Texts", "Channels skipped for a FEC the receiver has no code for: %1"));
  AddLineIf(text, c.skippedRange,
            UI_TEXT_NOOP("Texts", "Channels skipped for a transponder outside the receiver's range: %1"));
  AddCountLine(text,
               UI_TEXT_NOOP("Texts", "Channels skipped for another satellite that the database does not have: %1"),
               c.skippedOtherSatellite);
  AddCountLine(text, UI_TEXT_NOOP("Texts", "Channels skipped for lack of room (the receiver holds 6100): %1"),
               c.skippedFull);
  AddTransponderLines(text, report.transponders, false);
  AddLineIf(text, report.unreadable,
            UI_TEXT_NOOP("Texts", "Lines or sections of the file that could not be read: %1"));
  return text;
}

}  // namespace veltrin
