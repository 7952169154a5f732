// Builds the sample database examples/demo.sdx from public tuning tables (DVBv5 scan files)
// and VDR channel lists:
//   make-demo-sdx DATA_DIR OUT.sdx
// DATA_DIR holds dvb-s/ and services/ as collected from dtv-scan-tables and VDR.
#include <iconv.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "database/default_database.h"
#include "database/fav_groups.h"
#include "database/sdx_file.h"

namespace {

constexpr uint16_t kNullPid = 8191;

struct SatelliteSource {
  const char* name;
  const char* scanFile;  // under dvb-s/
  const char* vdrSource;
  uint16_t angle;        // tenths of a degree
  bool west;
};

const SatelliteSource kSatellites[] = {
    {"ASTRA 19.2E", "Astra-19.2E", "S19.2E", 192, false},  {"HOTBIRD 13E", "Hotbird-13.0E", "S13.0E", 130, false},
    {"ASTRA 28.2E", "Astra-28.2E", "S28.2E", 282, false},  {"ASTRA 23.5E", "Astra-23.5E", "S23.5E", 235, false},
    {"THOR 1W", "Thor-1.0W", "S1.0W", 10, true},           {"HISPASAT 30W", "Hispasat-30.0W", "S30.0W", 300, true},
    {"EUTELSAT 9E", "Eutelsat9-9.0E", "S9.0E", 90, false}, {"TURKSAT 42E", "Turksat-42.0E", "S42.0E", 420, false},
};

std::string Trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t\r");
  auto e = s.find_last_not_of(" \t\r");
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::stringstream in(s);
  std::string part;
  while (std::getline(in, part, sep)) parts.push_back(part);
  if (!s.empty() && s.back() == sep) parts.emplace_back();
  return parts;
}

// Converts text from one character set to another with iconv. Nothing when the text is not
// valid in `from` or holds a character that `to` cannot store (no transliteration).
std::optional<std::string> Recode(const std::string& text, const char* from, const char* to) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out(text.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  const std::size_t done = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
  const std::size_t flushed = iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
  iconv_close(cd);
  if (done == static_cast<std::size_t>(-1) || flushed == static_cast<std::size_t>(-1) || inLeft != 0)
    return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

// Names are stored as ISO-8859-1 bytes, the receiver's default character set.
constexpr const char* kNameCharset = "ISO-8859-1";

// A name from a source list in the stored character set. The lists are UTF-8, except lines of
// the older VDR list that were written in ISO-8859-1 (not valid UTF-8, taken as they are).
// Nothing when a character has no ISO-8859-1 form.
std::optional<std::string> StoredName(const std::string& source) {
  if (!Recode(source, "UTF-8", "UTF-8")) return source;
  return Recode(source, "UTF-8", kNameCharset);
}

bool IsLatin1Letter(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Whether a stored name reads as a name: printable, with a letter, and not the "[15a4]" a scan
// writes for a service it found no name for.
bool IsReadableName(const std::string& name) {
  if (name.empty() || name.front() == ' ' || name.back() == ' ') return false;
  bool letter = false;
  for (unsigned char c : name) {
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return false;
    letter = letter || IsLatin1Letter(c);
  }
  const bool placeholder = name.size() > 2 && name.front() == '[' && name.back() == ']' &&
                           std::all_of(name.begin() + 1, name.end() - 1, IsHexDigit);
  return letter && !placeholder;
}

// A PID that carries a stream: 0-15 are reserved for tables, 8191 is the null PID.
bool IsStreamPid(unsigned long pid) { return pid >= 16 && pid <= 8190; }

// A whole decimal number, or nothing.
std::optional<unsigned long> Number(const std::string& text) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return std::stoul(text);
}

uint32_t FecCode(const std::string& fec) {
  static const std::map<std::string, uint32_t> codes = {{"1/2", 1}, {"2/3", 2}, {"3/4", 3}, {"5/6", 4}, {"7/8", 5},
                                                        {"12", 1},  {"23", 2},  {"34", 3},  {"56", 4},  {"78", 5}};
  auto it = codes.find(fec);
  return it == codes.end() ? 0 : it->second;
}

class DemoBuilder {
 public:
  explicit DemoBuilder(chdb::ChannelDatabase& db) : db_(db) {}

  int AddSatellite(const SatelliteSource& s) {
    chdb::SatelliteRecord& sat = db_.satellites[db_.satelliteCount];
    std::memset(&sat, 0, sizeof sat);
    chdb::SetFieldText(sat.name, sizeof sat.name, s.name);
    sat.SetUniversal(true);
    sat.lnbLow = 9750;
    sat.lnbHigh = 10600;
    sat.SetAngle(s.angle);
    sat.SetWestward(s.west ? 1 : 0);
    sat.SetTone22k(2);
    sat.SetDiseqc(static_cast<uint32_t>(db_.satelliteCount % 4 + 1));
    sat.SetSelectedTpIndex(255);
    return db_.satelliteCount++;
  }

  // The transponder of a satellite with this frequency (within 2 MHz) and polarisation, added when new.
  int Transponder(int sat, uint32_t mhz, uint32_t pol, uint32_t ksyms, uint32_t fec) {
    for (int i = 0; i < db_.transponderCount; ++i) {
      const chdb::TransponderRecord& tp = db_.transponders[i];
      if (int(tp.Satellite()) == sat && tp.Polarisation() == pol &&
          std::abs(int(tp.frequency) - int(mhz)) <= 2)
        return i;
    }
    if (db_.transponderCount >= chdb::kMaxTransponders) return -1;
    const int index = db_.transponderCount++;
    chdb::TransponderRecord& tp = db_.transponders[index];
    std::memset(&tp, 0, sizeof tp);
    tp.frequency = static_cast<uint16_t>(mhz);
    tp.symbolRate = static_cast<uint16_t>(ksyms);
    tp.SetPolarisation(pol);
    tp.SetFec(fec);
    tp.SetSatellite(static_cast<uint32_t>(sat));
    tp.SetTpId(static_cast<uint32_t>(index));
    return index;
  }

  void ReadScanFile(int sat, const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::map<std::string, std::string> fields;
    auto flush = [&] {
      if (fields.count("FREQUENCY") && fields.count("SYMBOL_RATE")) {
        const uint32_t mhz = static_cast<uint32_t>(std::stoul(fields["FREQUENCY"]) / 1000);
        const std::string pol = fields["POLARIZATION"];
        if (mhz >= 10700 && mhz <= 12750)
          Transponder(sat, mhz, (pol[0] == 'V' || pol[0] == 'R') ? 1 : 0,
                      static_cast<uint32_t>(std::stoul(fields["SYMBOL_RATE"]) / 1000), FecCode(fields["INNER_FEC"]));
      }
      fields.clear();
    };
    while (std::getline(in, line)) {
      line = Trim(line);
      if (line.empty() || line[0] == '#') continue;
      if (line[0] == '[') {
        flush();
        continue;
      }
      auto eq = line.find('=');
      if (eq != std::string::npos) fields[Trim(line.substr(0, eq))] = Trim(line.substr(eq + 1));
    }
    flush();
  }

  // One VDR channels.conf line: name;provider:freq:params:source:srate:VPID:APIDs:TPID:CA:SID:NID:TID:RID
  // The service is left out, and counted under the reason, unless its name reads right in the
  // stored character set and every PID it needs carries a stream.
  void AddService(const std::string& line, const std::map<std::string, int>& satBySource) {
    auto f = Split(line, ':');
    if (f.size() < 13 || line[0] == ':') return;
    auto sat = satBySource.find(f[3]);
    if (sat == satBySource.end()) return;
    const std::optional<unsigned long> sid = Number(f[9]), mhz = Number(f[1]), ksyms = Number(f[4]);
    if (!sid || !mhz || !ksyms || *sid == 0 || *sid > 0xFFFF || *mhz > 0xFFFF || *ksyms > 0xFFFF)
      return Drop("no service number, frequency or symbol rate");

    const std::optional<std::string> stored = StoredName(Trim(Split(Split(f[0], ';')[0], ',')[0]));
    if (!stored) return Drop("name with characters outside ISO-8859-1");
    const std::string name = Trim(stored->substr(0, 27));
    if (!IsReadableName(name)) return Drop("no name: empty, punctuation, a number or a [service id]");

    chdb::ChannelRecord ch{};
    // VPID[+PCR][=mode]; 0 for radio. Without its own PCR a TV service takes it from the video.
    const std::string vpidField = Split(f[5], '=')[0];
    const auto plus = vpidField.find('+');
    const std::optional<unsigned long> vpid = Number(vpidField.substr(0, plus));
    const std::optional<unsigned long> pcr = plus == std::string::npos ? vpid : Number(vpidField.substr(plus + 1));
    const bool radio = vpid == 0ul;
    if (!radio && !(vpid && IsStreamPid(*vpid))) return Drop("no video PID");
    if (!radio && !(pcr && IsStreamPid(*pcr))) return Drop("no PCR PID");

    // Audio PIDs, then Dolby PIDs after ';'. VDR writes a 0 in the first place when a service has
    // Dolby sound only; any other PID that carries no stream leaves the service out.
    for (const std::string& group : Split(f[6], ';')) {
      for (const std::string& audio : Split(group, ',')) {
        const auto eq = audio.find('=');
        const std::optional<unsigned long> apid = Number(audio.substr(0, eq));
        if (apid == 0ul || audio.empty()) continue;
        if (!apid || !IsStreamPid(*apid)) return Drop("audio PID that carries no stream");
        if (ch.audioCount >= chdb::kMaxAudio) continue;
        uint32_t entry = chdb::SetAudioPid(0, static_cast<uint32_t>(*apid));
        if (eq != std::string::npos) entry = chdb::SetAudioLanguage(entry, Language(audio.substr(eq + 1, 3)));
        ch.audio[ch.audioCount++] = entry;
      }
    }
    if (ch.audioCount == 0) return Drop("no audio PID");

    // A service without teletext carries the null PID 8191 there, and a radio service its first
    // audio PID as PCR, as receivers store them.
    const std::string tpidField = Split(f[7], ';')[0];
    const std::optional<unsigned long> tpid = tpidField.empty() ? 0ul : Number(tpidField);
    if (!tpid || (*tpid != 0 && !IsStreamPid(*tpid))) return Drop("teletext PID that carries no stream");
    ch.teletextPid = static_cast<uint16_t>(*tpid == 0 ? kNullPid : *tpid);
    if (radio) {
      ch.videoPid = chdb::kNoVideoPid;
      ch.SetNoVideo(true);
      ch.pcrPid = static_cast<uint16_t>(chdb::AudioPid(ch.audio[0]));
    } else {
      ch.videoPid = static_cast<uint16_t>(*vpid);
      ch.pcrPid = static_cast<uint16_t>(*pcr);
    }

    // The same service listed twice (both VDR lists, or VDR and szap) is taken once.
    if (seen_.count({name, static_cast<uint16_t>(*sid)})) return;
    const std::string& params = f[2];
    const uint32_t pol = params.find_first_of("Vv") != std::string::npos ? 1 : 0;
    uint32_t fec = 0;
    if (auto c = params.find('C'); c != std::string::npos) fec = FecCode(params.substr(c + 1, 2));
    const int tp = Transponder(sat->second, static_cast<uint32_t>(*mhz), pol, static_cast<uint32_t>(*ksyms), fec);
    if (tp < 0 || db_.tvCount + db_.radioCount >= chdb::kMaxChannels) return;
    ch.serviceNumber = static_cast<uint16_t>(*sid);
    ch.tpId = static_cast<uint16_t>(db_.transponders[tp].TpId());
    // A transponder's channels are told apart by their service number.
    if (HasKey(chdb::KeyOf(ch)))
      return Drop("transponder and service number of a service taken before (the same service renamed)");
    seen_.insert({name, ch.serviceNumber});

    if (f[8] != "0") ch.SetCaField(0x8000);
    ch.nameLength = static_cast<uint8_t>(name.size());
    std::memcpy(ch.name, name.data(), ch.nameLength);
    const int n = db_.tvCount + db_.radioCount;
    if (n % 7 == 0) ch.favBits |= 0x01;
    if (name.find("News") != std::string::npos || name.find("NEWS") != std::string::npos) ch.favBits |= 0x04;
    if (name.find("KiKA") != std::string::npos || name.find("Kids") != std::string::npos) ch.favBits |= 0x08;
    if (name.find("Sport") != std::string::npos || name.find("SPORT") != std::string::npos) ch.favBits |= 0x10;
    if (radio && n % 3 == 0) ch.favBits |= 0x02;
    if (n % 37 == 5) ch.SetLocked(true);
    chdb::ServiceKind kind = radio ? chdb::ServiceKind::Radio : chdb::ServiceKind::Tv;
    db_.Channels(kind)[db_.Count(kind)++] = ch;
  }

  // One szap line: name:freqMHz:pol:satNo:srate:vpid:apid:sid. At most `limit` services of a kind.
  void AddSzapService(const std::string& line, int sat, int limit) {
    auto f = Split(line, ':');
    if (f.size() < 8) return;
    const bool radio = f[5] == "0";
    int& taken = radio ? szapRadio_[sat] : szapTv_[sat];
    if (taken >= limit) return;
    // The same service in VDR's form: name:freq:params:source:srate:VPID:APIDs:TPID:CA:SID:NID:TID:RID
    const std::string params = (f[2] == "v" || f[2] == "V") ? "V" : "H";
    const int before = db_.tvCount + db_.radioCount;
    AddService(f[0] + ":" + f[1] + ":" + params + ":" + sourceOf_[sat] + ":" + f[4] + ":" + f[5] + ":" + f[6] +
                   ":0:0:" + f[7] + ":0:0:0",
               satBySource_);
    if (db_.tvCount + db_.radioCount != before) ++taken;
  }

  // How many services of the sources were left out, by reason.
  const std::map<std::string, int>& Dropped() const { return dropped_; }

  void SetSources(const std::map<std::string, int>& satBySource) {
    satBySource_ = satBySource;
    for (const auto& [source, sat] : satBySource) sourceOf_[sat] = source;
  }

 private:
  std::map<std::string, int> satBySource_;
  std::map<std::string, int> dropped_;
  std::map<int, std::string> sourceOf_;
  std::map<int, int> szapTv_, szapRadio_;

  void Drop(const std::string& reason) { ++dropped_[reason]; }

  bool HasKey(chdb::ChannelKey key) const {
    for (chdb::ServiceKind kind : {chdb::ServiceKind::Tv, chdb::ServiceKind::Radio})
      for (int i = 0; i < db_.Count(kind); ++i)
        if (chdb::KeyOf(db_.Channels(kind)[i]) == key) return true;
    return false;
  }

  static uint32_t Language(const std::string& code) {
    static const std::map<std::string, uint32_t> codes = {
        {"deu", 23}, {"ger", 23}, {"eng", 18}, {"fra", 21}, {"fre", 21}, {"ita", 30}, {"spa", 48}, {"esl", 48},
        {"tur", 55}, {"pol", 43}, {"dut", 17}, {"nld", 17}, {"ara", 3},  {"rus", 46}, {"por", 44}, {"swe", 51},
        {"nor", 41}, {"dan", 16}, {"fin", 20}, {"gre", 24}, {"ell", 24}, {"hun", 26}, {"cze", 15}, {"ces", 15}};
    auto it = codes.find(code);
    return it == codes.end() ? 0 : it->second;
  }

  chdb::ChannelDatabase& db_;
  std::set<std::pair<std::string, uint16_t>> seen_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make-demo-sdx DATA_DIR OUT.sdx\n");
    return 2;
  }
  const std::string data = argv[1];
  auto db = std::make_unique<chdb::ChannelDatabase>();
  chdb::ResetToNewDatabase(*db);
  DemoBuilder builder(*db);
  std::map<std::string, int> satBySource;
  for (const SatelliteSource& s : kSatellites) {
    const int sat = builder.AddSatellite(s);
    satBySource[s.vdrSource] = sat;
    builder.ReadScanFile(sat, data + "/dvb-s/" + s.scanFile);
  }
  for (const char* list : {"vdr-channels.conf", "vdr-channels.conf.2007"}) {
    std::ifstream in(data + "/services/" + list);
    if (!in) {
      std::fprintf(stderr, "make-demo-sdx: cannot read %s/services/%s\n", data.c_str(), list);
      return 1;
    }
    std::string line;
    while (std::getline(in, line)) builder.AddService(Trim(line), satBySource);
  }
  builder.SetSources(satBySource);
  for (const auto& [file, sat] : {std::pair{"Astra-19.2E", 0}, std::pair{"Astra-28.2E", 2}}) {
    std::ifstream in(data + "/services/szap-dtv-scan-tables/" + file);
    std::string line;
    while (std::getline(in, line)) builder.AddSzapService(Trim(line), sat, 60);
  }
  chdb::RebuildFavGroups(*db);
  if (chdb::WriteSdxFile(argv[2], *db) != chdb::WriteOutcome::Written) {
    std::fprintf(stderr, "make-demo-sdx: cannot write %s\n", argv[2]);
    return 1;
  }
  std::printf("%s: %d satellites, %d transponders, %d TV and %d radio channels\n", argv[2], db->satelliteCount,
              db->transponderCount, db->tvCount, db->radioCount);
  for (const auto& [reason, count] : builder.Dropped()) std::printf("  left out %d: %s\n", count, reason.c_str());
  return 0;
}
