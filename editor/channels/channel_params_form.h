// The logic of the Channel Parameters dialog without its widgets: the values the controls
// open with, the satellite and transponder boxes, the audio track commands, and OK's
// validation and record building. The dialog's window binds its controls to these fields.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/prompts.h"
#include "database/records.h"
#include "editor/channels/channel_dialogs.h"

namespace veltrin {

struct AudioTrack {
  int pid = 0;
  int language = 0;
};

inline constexpr int kNoAudioMode = 3;  // none of Stereo, Left, Right set

class ChannelParamsForm {
 public:
  ChannelParamsForm(const chdb::ChannelDatabase& db, const ChannelDialogRequest& request);

  // Control values, as shown and as typed.
  std::string number;  // "No.", read-only
  std::string name;
  std::string videoPid;
  std::string pcrPid;
  std::string txtPid;
  std::array<bool, chdb::kFavGroupCount> fav{};
  bool scramble = false;
  bool lock = false;
  int audioMode = kNoAudioMode;  // 0 Stereo, 1 Left, 2 Right

  bool VideoPidEnabled() const { return !radio_; }
  bool TransponderBoxesEnabled() const { return mayChangeTransponder_; }

  // Satellite Name box: "%d-%s" per satellite; -1 when nothing is selected.
  const std::vector<std::string>& SatelliteEntries() const { return satelliteEntries_; }
  int SelectedSatellite() const { return selectedSatellite_; }
  // Choosing a satellite refills the Transponder box and selects the channel's transponder
  // there, or the first entry.
  void SelectSatellite(int entry);

  // Transponder box: "%d/%s/%d/%s" per transponder of the chosen satellite.
  const std::vector<std::string>& TransponderEntries() const { return transponderEntries_; }
  int SelectedTransponder() const { return selectedTransponder_; }
  void SelectTransponder(int entry);

  // Audio track list.
  const std::vector<AudioTrack>& Tracks() const { return tracks_; }
  int DefaultTrack() const { return defaultTrack_; }
  std::vector<std::string> AudioLines() const;
  // Add, Edit and Del under the list; line is the selected line, -1 for none.
  void AddTrack(Prompts& prompts, const AudioParametersDialog& dialog);
  void EditTrack(int line, Prompts& prompts, const AudioParametersDialog& dialog);
  void DeleteTrack(int line, Prompts& prompts);

  enum class Outcome {
    Accepted,  // record holds the result
    Invalid,   // a field was refused; the dialog stays open
    Cancelled  // no transponder chosen; the dialog closes as if cancelled
  };
  struct Result {
    Outcome outcome;
    chdb::ChannelRecord record;
  };
  Result Accept(Prompts& prompts) const;

 private:
  const chdb::ChannelDatabase& db_;
  chdb::ChannelRecord record_;
  bool radio_;
  bool mayChangeTransponder_;
  std::vector<std::string> satelliteEntries_;
  int selectedSatellite_ = -1;
  std::vector<std::string> transponderEntries_;
  std::vector<uint16_t> transponderIds_;
  int selectedTransponder_ = -1;
  std::vector<AudioTrack> tracks_;
  int defaultTrack_ = 0;
};

// Entry texts of the Satellite Name and Transponder boxes.
std::string SatelliteEntryText(const chdb::ChannelDatabase& db, int satellite);
std::string TransponderEntryText(const chdb::TransponderRecord& tp);
// The language table's text, or an empty text for an index outside the table.
std::string LanguageText(int language);

}  // namespace veltrin
