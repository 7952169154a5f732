// The texts under which the satellite tree, the satellite and transponder dialogs and the
// transponder list show satellites, transponders and their codes.
#pragma once

#include <array>
#include <string>

#include "common/ui_text.h"
#include "database/records.h"

namespace veltrin {

inline constexpr std::array<const char*, 2> kPolarisationTexts = {"HOR", "VER"};
inline constexpr std::array<const char*, 6> kFecTexts = {UI_TEXT_NOOP("Texts", "Auto"), "1/2", "2/3", "3/4", "5/6",
                                                         "7/8"};
inline constexpr std::array<const char*, 3> kTone22kTexts = {UI_TEXT_NOOP("Texts", "Off"), UI_TEXT_NOOP("Texts", "On"),
                                                             UI_TEXT_NOOP("Texts", "Auto")};
inline constexpr std::array<const char*, 2> kSwitch12vTexts = {UI_TEXT_NOOP("Texts", "Off"),
                                                               UI_TEXT_NOOP("Texts", "On")};
inline constexpr std::array<const char*, 3> kMotorTexts = {UI_TEXT_NOOP("Texts", "None"),
                                                           UI_TEXT_NOOP("Texts", "Motor"), "UASAL"};
inline constexpr std::array<const char*, 8> kDiseqcTexts = {
    UI_TEXT_NOOP("Texts", "None"),    "LNB1", "LNB2", "LNB3", "LNB4", UI_TEXT_NOOP("Texts", "Burst A"),
    UI_TEXT_NOOP("Texts", "Burst B"), UI_TEXT_NOOP("Texts", "Auto")};
inline constexpr std::array<const char*, 2> kDirectionTexts = {UI_TEXT_NOOP("Texts", "East"),
                                                               UI_TEXT_NOOP("Texts", "Weast")};

// The six top-level nodes of the tree, in their order.
inline constexpr std::array<const char*, 6> kTreeRootTexts = {
    UI_TEXT_NOOP("Texts", "All Services"), UI_TEXT_NOOP("Texts", "Antenna"),
    UI_TEXT_NOOP("Texts", "Channel List"), UI_TEXT_NOOP("Texts", "FAV List"),
    UI_TEXT_NOOP("Texts", "Parental Control"), UI_TEXT_NOOP("Texts", "Other Setting")};

// The list entries are English as stored and compared; the windows show them translated.

// A code's text, or "?" for a code that has no text (polarisation 2-3, FEC 6-7).
std::string PolarisationText(uint32_t code);
std::string FecText(uint32_t code);
std::string DiseqcText(uint32_t code);

// "Universal" / "9750/10750" for a two-oscillator LNB, lnbLow as "%05d" otherwise.
std::string LnbTypeText(const chdb::SatelliteRecord& sat);

// Tree node of a satellite: "| 1 | New SAT | Universal | None |" (number 1-based). The words
// in the node texts are in the windows' language (English without a translator).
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
