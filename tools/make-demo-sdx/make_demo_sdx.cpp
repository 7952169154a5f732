// Builds the sample database examples/demo.sdx from public tuning tables (DVBv5 scan files)
// and VDR channel lists:
//   make-demo-sdx DATA_DIR OUT.sdx
// DATA_DIR holds dvb-s/ and services/ as collected from dtv-scan-tables and VDR.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <memory>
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

// UTF-8 to the receiver's single-byte text; characters outside Latin-1 become '?'.
std::string ToLatin1(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    unsigned char c = utf8[i];
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
      unsigned cp = ((c & 0x1F) << 6) | (utf8[++i] & 0x3F);
      out += cp < 0x100 ? static_cast<char>(cp) : '?';
    } else {
      while (i + 1 < utf8.size() && (utf8[i + 1] & 0xC0) == 0x80) ++i;
      out += '?';
    }
  }
  return out;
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
  void AddService(const std::string& line, const std::map<std::string, int>& satBySource) {
    auto f = Split(line, ':');
    if (f.size() < 13 || line[0] == ':') return;
    auto sat = satBySource.find(f[3]);
    if (sat == satBySource.end()) return;
    const std::string name = ToLatin1(Split(Split(f[0], ';')[0], ',')[0]);
    const uint16_t sid = static_cast<uint16_t>(std::stoul(f[9]));
    if (!seen_.insert({name, sid}).second) return;

    const std::string& params = f[2];
    const uint32_t pol = params.find('V') != std::string::npos ? 1 : 0;
    uint32_t fec = 0;
    if (auto c = params.find('C'); c != std::string::npos) fec = FecCode(params.substr(c + 1, 2));
    const int tp = Transponder(sat->second, static_cast<uint32_t>(std::stoul(f[1])), pol,
                               static_cast<uint32_t>(std::stoul(f[4])), fec);
    if (tp < 0 || db_.tvCount + db_.radioCount >= chdb::kMaxChannels) return;

    chdb::ChannelRecord ch{};
    const std::string vpid = Split(f[5], '=')[0];
    const auto plus = vpid.find('+');
    ch.videoPid = static_cast<uint16_t>(std::stoul(vpid.substr(0, plus)));
    ch.pcrPid = plus == std::string::npos ? ch.videoPid : static_cast<uint16_t>(std::stoul(vpid.substr(plus + 1)));
    const bool radio = ch.videoPid == 0 || ch.videoPid == 1;
    if (radio) {
      ch.videoPid = chdb::kNoVideoPid;
      ch.SetNoVideo(true);
    }
    // A service without teletext or its own PCR carries the null PID 8191 there, and a radio
    // service its first audio PID as PCR, as receivers store them.
    const std::string tpid = Split(f[7], ';')[0];
    ch.teletextPid = static_cast<uint16_t>(tpid.empty() || tpid == "0" ? kNullPid : std::stoul(tpid));
    ch.serviceNumber = sid;
    ch.tpId = static_cast<uint16_t>(db_.transponders[tp].TpId());
    if (f[8] != "0") ch.SetCaField(0x8000);
    ch.nameLength = static_cast<uint8_t>(std::min<std::size_t>(name.size(), 27));
    std::memcpy(ch.name, name.data(), ch.nameLength);
    for (const std::string& group : Split(f[6], ';')) {
      for (const std::string& audio : Split(group, ',')) {
        if (audio.empty() || ch.audioCount >= chdb::kMaxAudio) continue;
        const auto eq = audio.find('=');
        uint32_t entry = chdb::SetAudioPid(0, static_cast<uint32_t>(std::stoul(audio.substr(0, eq))));
        if (eq != std::string::npos) entry = chdb::SetAudioLanguage(entry, Language(audio.substr(eq + 1, 3)));
        ch.audio[ch.audioCount++] = entry;
      }
    }
    const int n = db_.tvCount + db_.radioCount;
    if (n % 7 == 0) ch.favBits |= 0x01;
    if (name.find("News") != std::string::npos || name.find("NEWS") != std::string::npos) ch.favBits |= 0x04;
    if (name.find("KiKA") != std::string::npos || name.find("Kids") != std::string::npos) ch.favBits |= 0x08;
    if (name.find("Sport") != std::string::npos || name.find("SPORT") != std::string::npos) ch.favBits |= 0x10;
    if (radio && n % 3 == 0) ch.favBits |= 0x02;
    if (n % 37 == 5) ch.SetLocked(true);
    if (radio) ch.pcrPid = ch.audioCount ? static_cast<uint16_t>(chdb::AudioPid(ch.audio[0])) : kNullPid;
    if (ch.pcrPid == 0) ch.pcrPid = kNullPid;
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

  void SetSources(const std::map<std::string, int>& satBySource) {
    satBySource_ = satBySource;
    for (const auto& [source, sat] : satBySource) sourceOf_[sat] = source;
  }

 private:
  std::map<std::string, int> satBySource_;
  std::map<int, std::string> sourceOf_;
  std::map<int, int> szapTv_, szapRadio_;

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
  return 0;
}
