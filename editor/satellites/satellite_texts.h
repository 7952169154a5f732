// The texts under which the satellite tree, the satellite and transponder dialogs and the
// transponder list show satellites, transponders and their codes.
#pragma once

#include <array>
#include <string>

#include "database/records.h"

namespace veltrin {

inline constexpr std::array<const char*, 2> kPolarisationTexts = {"HOR", "VER"};
inline constexpr std::array<const char*, 6> kFecTexts = {"Auto", "1/2", "2/3", "3/4", "5/6", "7/8"};
inline constexpr std::array<const char*, 3> kTone22kTexts = {"Off", "On", "Auto"};
inline constexpr std::array<const char*, 2> kSwitch12vTexts = {"Off", "On"};
inline constexpr std::array<const char*, 3> kMotorTexts = {"None", "Motor", "UASAL"};
inline constexpr std::array<const char*, 8> kDiseqcTexts = {"None", "LNB1", "LNB2", "LNB3",
                                                            "LNB4", "Burst A", "Burst B", "Auto"};
inline constexpr std::array<const char*, 2> kDirectionTexts = {"East", "Weast"};

// The six top-level nodes of the tree, in their order.
inline constexpr std::array<const char*, 6> kTreeRootTexts = {"All Services",     "Antenna",
                                                              "Channel List",     "FAV List",
                                                              "Parental Control", "Other Setting"};

// A code's text, or "?" for a code that has no text (polarisation 2-3, FEC 6-7).
std::string PolarisationText(uint32_t code);
std::string FecText(uint32_t code);
std::string DiseqcText(uint32_t code);

// "Universal" / "9750/10750" for a two-oscillator LNB, lnbLow as "%05d" otherwise.
std::string LnbTypeText(const chdb::SatelliteRecord& sat);

// Tree node of a satellite: "| 1 | New SAT | Universal | None |" (number 1-based).
std::string SatelliteNodeText(const chdb::SatelliteRecord& sat, int number);
// Tree node of a transponder, numbered from 1 among its satellite's transponders.
std::string TransponderNodeText(const chdb::TransponderRecord& tp, int number);
// Tree node of a favourite group: its name.
std::string FavGroupNodeText(const chdb::ChannelDatabase& db, int group);

// Entry of the satellite dialog's "Transponder" list (count from 0).
std::string SatelliteDialogTransponderEntry(const chdb::TransponderRecord& tp, int count);
// Line of the transponder list dialog (number from 1) and its title.
std::string TransponderListLine(const chdb::TransponderRecord& tp, int number);
std::string TransponderListTitle(const chdb::SatelliteRecord& sat);

}  // namespace veltrin
