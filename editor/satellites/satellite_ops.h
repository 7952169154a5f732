// Operations on the satellite and transponder tables that keep the three levels (satellite,
// transponder, channel) consistent while positions shift. Channels name their transponder
// by tpId and transponders their satellite by index, so satellite moves renumber the
// transponders' satellite field and nothing else.
//
// Each operation that can change the database returns whether it did; the caller then
// marks the document modified.
#pragma once

#include <optional>
#include <vector>

#include "common/prompts.h"
#include "common/ui_text.h"
#include "database/records.h"

namespace veltrin {

inline constexpr const char* kSatellitesFullText =
    UI_TEXT_NOOP("Texts", "Satellites are full,can't append the satellite");
inline constexpr const char* kTranspondersFullText = UI_TEXT_NOOP("Texts", "Transponder are full");
inline constexpr const char* kDuplicateTransponderText = UI_TEXT_NOOP("Texts", "Tp is already exist");
inline constexpr const char* kOutOfRangeText = UI_TEXT_NOOP("Texts", "Out ot range");
inline constexpr const char* kAddTransponderCaption = UI_TEXT_NOOP("Texts", "Add Transponder");
inline constexpr const char* kEditTransponderCaption = UI_TEXT_NOOP("Texts", "Edit Transponder");

// "New SAT", universal, 9750/10600, everything else zero.
chdb::SatelliteRecord NewSatelliteDefaults();
// 11747 MHz, 27500 kS/s, "VER", "3/4", on the given satellite; everything else zero.
chdb::TransponderRecord NewTransponderDefaults(int satellite);

// Positions in the transponder table of one satellite's transponders, in table order.
std::vector<int> TranspondersOfSatellite(const chdb::ChannelDatabase& db, int satellite);
// 1-based number of a transponder among its satellite's transponders; 0 for a bad index.
int TransponderNumberInSatellite(const chdb::ChannelDatabase& db, int transponderIndex);

// Appends a satellite; nothing (after the "full" message) when 100 exist.
std::optional<int> AddSatellite(chdb::ChannelDatabase& db, Prompts& prompts, const chdb::SatelliteRecord& record);
bool UpdateSatellite(chdb::ChannelDatabase& db, int index, const chdb::SatelliteRecord& record);

enum class MoveResult { Done, OutOfRange };
// Both 0-based. A target outside the table changes nothing.
MoveResult MoveSatellite(chdb::ChannelDatabase& db, int from, int to);
MoveResult SwapSatellites(chdb::ChannelDatabase& db, int a, int b);
// Removes the satellite, its transponders and their channels.
bool DeleteSatellite(chdb::ChannelDatabase& db, int index);

// True when a transponder of the same satellite has the same frequency, symbol rate and
// polarisation (and FEC when compareFec); the candidate itself counts when it is in the table.
bool FindDuplicateTransponder(const chdb::ChannelDatabase& db, const chdb::TransponderRecord& record,
                              bool compareFec);
// Smallest ID in 0..3999 that no transponder uses.
int NextTransponderId(const chdb::ChannelDatabase& db);
// Appends with a fresh tpId; nothing (after the message, caption "Add Transponder") when the
// table is full or the transponder exists.
std::optional<int> AddTransponder(chdb::ChannelDatabase& db, Prompts& prompts, chdb::TransponderRecord record);
// False (after "Tp is already exist", caption "Edit Transponder") when the edited record
// matches a transponder in the table, FEC included.
bool CheckEditedTransponder(const chdb::ChannelDatabase& db, Prompts& prompts, const chdb::TransponderRecord& record);
// Removes the transponder and its channels.
bool DeleteTransponder(chdb::ChannelDatabase& db, int index);
// Removes the TV and radio channels of a transponder, keeping the order of the others;
// returns how many were removed. Favourite-group entries are left for the purge.
int RemoveChannelsOfTransponder(chdb::ChannelDatabase& db, uint32_t tpId);

}  // namespace veltrin
