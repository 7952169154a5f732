/*
 * Builds the display lines for satellites, transponders and favourite groups from their records.
 * Codes are looked up in the text tables, words pass through the translator where a line calls for
 * it, and stored names are converted to UTF-8 before they are joined in.
 */
#include "editor/satellites/satellite_texts.h"

#include <cstdio>

#include "common/ui_text.h"
#include "database/name_charset.h"

namespace veltrin {
namespace {

// The code is unsigned, so one comparison covers the whole range; polarisation 2 gives "?".
template <std::size_t N>
std::string CodeText(const std::array<const char*, N>& texts, uint32_t code) {
  return code < N ? texts[code] : "?";
}

// Cuts the result at 159 characters. Strings must be passed as C strings that match the format.
template <typename... Args>
std::string Format(const char* format, Args... args) {
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}

// A word of a node text in the windows' language; numbers and codes come back as they are.
std::string Shown(const std::string& text) { return uitext::Tr("Texts", text.c_str()); }

}  // namespace

std::string PolarisationText(uint32_t code) { return CodeText(kPolarisationTexts, code); }
std::string FecText(uint32_t code) { return CodeText(kFecTexts, code); }
std::string DiseqcText(uint32_t code) { return CodeText(kDiseqcTexts, code); }

// A universal LNB with any upper frequency but 10600 reads "9750/10750"; a single 5150 is padded
// to "05150".
std::string LnbTypeText(const chdb::SatelliteRecord& sat) {
  if (sat.Universal()) return sat.lnbHigh == 10600 ? UI_TEXT_NOOP("Texts", "Universal") : "9750/10750";
  return Format("%05d", static_cast<int>(sat.lnbLow));
}

std::string SatelliteNodeText(const chdb::SatelliteRecord& sat, int number) {
  // The name is joined outside Format, so its length is not bound by that buffer.
  std::string text = Format("| %d | ", number) + chdb::NameToUtf8(sat.Name()) + " | " + Shown(LnbTypeText(sat)) +
                     " | " + Shown(DiseqcText(sat.Diseqc())) + " |";
  // Codes other than 1 and 2 add nothing.
  if (sat.Motor() == 1) text += " " + uitext::Tr("Texts", "Motor") + " | ";
  if (sat.Motor() == 2) text += " Usal | ";
  return text;
}

std::string TransponderNodeText(const chdb::TransponderRecord& tp, int number) {
  return Format("%d | %d | %s | %d | %s", number, static_cast<int>(tp.frequency),
                PolarisationText(tp.Polarisation()).c_str(), static_cast<int>(tp.symbolRate),
                Shown(FecText(tp.Fec())).c_str());
}

std::string FavGroupNodeText(const chdb::ChannelDatabase& db, int group) {
  if (group < 0 || group >= chdb::kFavGroupCount) return {};
  return chdb::NameToUtf8(db.settings.FavName(group));
}

// Leaves out FEC, giving for example "| 0 | 11747 | VER | 27500 |".
std::string SatelliteDialogTransponderEntry(const chdb::TransponderRecord& tp, int count) {
  return Format("| %d | %d | %s | %d |", count, static_cast<int>(tp.frequency),
                PolarisationText(tp.Polarisation()).c_str(), static_cast<int>(tp.symbolRate));
}

std::string TransponderListLine(const chdb::TransponderRecord& tp, int number) {
  return Format("%02d    %05d    %s     %05d   %s", number, static_cast<int>(tp.frequency),
                PolarisationText(tp.Polarisation()).c_str(), static_cast<int>(tp.symbolRate),
                Shown(FecText(tp.Fec())).c_str());
}

// The title is translated before the name goes in, so the lookup text is the same for every
// satellite.
std::string TransponderListTitle(const chdb::SatelliteRecord& sat) {
  return uitext::Arg(uitext::Tr("Texts", "%1--Transponder List"), chdb::NameToUtf8(sat.Name()));
}

}  // namespace veltrin
