// What the satellite and transponder dialogs show and what OK stores: each dialog opens on
// a form built from a record and, on OK, the form is checked and written back into a copy
// of that record. List selections are positions, -1 for none. Number fields hold the text
// as typed, so that the checks give the dialog's own messages.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/ui_text.h"
#include "database/records.h"

namespace veltrin {

// One entry of the "LNB Type" list.
struct LnbTypeEntry {
  const char* text;
  bool universal;
  uint16_t lnbLow;
  uint16_t lnbHigh;
};
inline constexpr std::array<LnbTypeEntry, 10> kLnbTypes = {{
    {UI_TEXT_NOOP("Texts", "Universal"), true, 9750, 10600},
    {"9750/10750", true, 9750, 10750},
    {"05150", false, 5150, 5150},
    {"05750", false, 5750, 5750},
    {"09750", false, 9750, 9750},
    {"10600", false, 10600, 10600},
    {"10750", false, 10750, 10750},
    {"11250", false, 11250, 11250},
    {"11300", false, 11300, 11300},
    {"11475", false, 11475, 11475},
}};

// The entry a stored satellite opens on; -1 when its frequencies match none.
int LnbTypeSelection(const chdb::SatelliteRecord& sat);

// "Satellite Parameters".
struct SatelliteForm {
  std::string name;
  // The name as stored when the dialog opened. The stored name may be one byte longer than a
  // typed one may be (an imported name fills the field); kept unchanged, it is not refused.
  std::string openedName;
  std::vector<std::string> transponderEntries;  // the "Transponder" list
  int transponderSelection = -1;
  int lnbSelection = -1;
  int tone22kSelection = -1;
  int switch12vSelection = -1;
  int motorSelection = 0;
  int diseqcSelection = 0;
  std::string angleText;  // degrees, e.g. "19.2"
  int directionSelection = 0;

  bool operator==(const SatelliteForm&) const = default;
};

// The form for a satellite record that is (or will be) at satelliteIndex; the "Transponder"
// list shows the transponders that name that index.
SatelliteForm OpenSatelliteForm(const chdb::ChannelDatabase& db, int satelliteIndex,
                                const chdb::SatelliteRecord& sat);
// The first message that keeps the dialog open, or nothing when OK may close it.
std::optional<std::string> CheckSatelliteForm(const SatelliteForm& form);
// The record OK stores: the opening record with the form's values; a form that fails the
// check leaves the record as it was.
chdb::SatelliteRecord ApplySatelliteForm(const chdb::SatelliteRecord& opened, const SatelliteForm& form);

// "Transponder Parameters".
struct TransponderForm {
  std::string frequencyText;
  int polarisationSelection = -1;
  std::string symbolRateText;
  int fecSelection = -1;

  bool operator==(const TransponderForm&) const = default;
};

TransponderForm OpenTransponderForm(const chdb::TransponderRecord& tp);
std::optional<std::string> CheckTransponderForm(const TransponderForm& form);
// Changes only frequency, symbol rate, polarisation and FEC; a list left without a
// selection keeps the stored code.
chdb::TransponderRecord ApplyTransponderForm(const chdb::TransponderRecord& opened, const TransponderForm& form);

// Angle typed in degrees to tenths, truncated ("19.29" gives 192); tenths to the text shown.
uint32_t AngleTenthsOfText(const std::string& text);
std::string AngleText(uint32_t tenths);

}  // namespace veltrin
