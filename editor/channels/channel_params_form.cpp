/*
 * Turns a channel record into editable control values and builds a new record from them. The
 * constructor copies the requested record, fills the fields, the satellite entries and the track
 * list, then selects the channel's satellite, which in turn fills the transponder entries. The
 * select and track methods change only the form's own lists and indexes; the copied record stays
 * as opened. Accept reads everything back, reports problems through Prompts and returns an outcome
 * with a record; storing it is the caller's task. The database is held by reference and must
 * outlive the form.
 */
#include "editor/channels/channel_params_form.h"

#include <algorithm>

#include "common/ui_text.h"
#include "database/name_charset.h"
#include "editor/channels/channel_table_ops.h"
#include "editor/document/dialog_fields.h"
#include "editor/satellites/satellite_texts.h"

namespace veltrin {

namespace {

constexpr uint32_t kAudioBit14 = 1u << 14;
constexpr uint32_t kScrambledCaField = 0x8000;

}  // namespace

std::string SatelliteEntryText(const chdb::ChannelDatabase& db, int satellite) {
  return std::to_string(satellite + 1) + "-" + chdb::NameToUtf8(db.satellites[satellite].Name());
}

std::string TransponderEntryText(const chdb::TransponderRecord& tp) {
  return std::to_string(tp.frequency) + "/" + PolarisationText(tp.Polarisation()) + "/" +
         std::to_string(tp.symbolRate) + "/" + FecText(tp.Fec());
}

std::string LanguageText(int language) {
  return language >= 0 && language < chdb::kLanguageCount ? chdb::kLanguageNames[language] : "";
}

ChannelParamsForm::ChannelParamsForm(const chdb::ChannelDatabase& db, const ChannelDialogRequest& request)
    : db_(db),
      record_(request.record),
      radio_(request.radio),
      mayChangeTransponder_(request.mayChangeTransponder) {
  const chdb::ChannelRecord& r = record_;
  number = std::to_string(request.number);
  name = chdb::FieldText(r.name, sizeof r.name);
  videoPid = std::to_string(r.videoPid);
  pcrPid = std::to_string(r.pcrPid);
  txtPid = std::to_string(r.teletextPid);
  // Bit g of favBits is group g: a value of 5 (binary 101) ticks groups 0 and 2. Accept packs the
  // bits back the same way.
  for (int g = 0; g < chdb::kFavGroupCount; ++g) fav[g] = (r.favBits >> g & 1) != 0;
  lock = r.Locked();
  scramble = r.Scrambled();

  defaultTrack_ = static_cast<int>(r.DefaultAudio());
  // defaultAudio has room for 64 values but a record only 32 entries.
  audioMode = defaultTrack_ < chdb::kMaxAudio ? static_cast<int>(chdb::AudioMode(r.audio[defaultTrack_]))
                                              : kNoAudioMode;
  // A count above 32 means the record carries no audio entries (as in the file).
  int trackCount = r.audioCount <= chdb::kMaxAudio ? r.audioCount : 0;
  for (int i = 0; i < trackCount; ++i)
    tracks_.push_back({static_cast<int>(chdb::AudioPid(r.audio[i])), static_cast<int>(chdb::AudioLanguage(r.audio[i]))});

  int satellites = std::clamp<int>(db.satelliteCount, 0, chdb::kMaxSatellites);
  for (int s = 0; s < satellites; ++s) satelliteEntries_.push_back(SatelliteEntryText(db, s));
  // SelectSatellite checks its argument against satelliteEntries_, so the entries have to be
  // filled before this call. A channel without a listed satellite leaves both selections at -1.
  int satellite = chdb::SatelliteOfChannel(db, r);
  if (satellite >= 0 && satellite < satellites) SelectSatellite(satellite);
}

void ChannelParamsForm::SelectSatellite(int entry) {
  transponderEntries_.clear();
  transponderIds_.clear();
  selectedTransponder_ = -1;
  if (entry < 0 || entry >= static_cast<int>(satelliteEntries_.size())) {
    selectedSatellite_ = -1;
    return;
  }
  selectedSatellite_ = entry;
  int transponders = std::clamp<int>(db_.transponderCount, 0, chdb::kMaxTransponders);
  for (int t = 0; t < transponders; ++t) {
    const chdb::TransponderRecord& tp = db_.transponders[t];
    if (static_cast<int>(tp.Satellite()) != entry) continue;
    transponderEntries_.push_back(TransponderEntryText(tp));
    transponderIds_.push_back(static_cast<uint16_t>(tp.TpId()));
  }
  // The search uses the tpId the form was opened with, so returning to the channel's own satellite
  // selects its transponder again. With ids {7, 9, 12} and tpId 9 the selection is 1; with tpId 20
  // it falls back to 0, and with no ids it stays -1.
  auto own = std::find(transponderIds_.begin(), transponderIds_.end(), record_.tpId);
  if (own != transponderIds_.end())
    selectedTransponder_ = static_cast<int>(own - transponderIds_.begin());
  else if (!transponderIds_.empty())
    selectedTransponder_ = 0;
}

void ChannelParamsForm::SelectTransponder(int entry) {
  selectedTransponder_ = entry >= 0 && entry < static_cast<int>(transponderIds_.size()) ? entry : -1;
}

std::vector<std::string> ChannelParamsForm::AudioLines() const {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    std::string line = std::to_string(i + 1) + "  " + std::to_string(tracks_[i].pid) + "  " +
                       LanguageText(tracks_[i].language);
    if (static_cast<int>(i) == defaultTrack_) line += " " + uitext::Tr("Texts", "Default");
    lines.push_back(line);
  }
  return lines;
}

namespace {

AudioTrack TrackFrom(const AudioTrackValues& values) {
  // A language outside the table becomes 0, and the PID is pulled into 1 to 8191, so 9000 is
  // stored as 8191. Accept can then write the track without checking it again.
  int language = values.language >= 0 && values.language < chdb::kLanguageCount ? values.language : 0;
  return {std::clamp(values.pid, kMinPid, kMaxPid), language};
}

}  // namespace

void ChannelParamsForm::AddTrack(Prompts& prompts, const AudioParametersDialog& dialog) {
  // Accept writes one r.audio entry per track, so the list must not outgrow that array.
  if (static_cast<int>(tracks_.size()) >= chdb::kMaxAudio) {
    prompts.message(UI_TEXT_NOOP("Texts", "Audio Languages are full"), "", PromptIcon::None);
    return;
  }
  auto values = dialog(AudioTrackValues{1, 0, false});
  if (!values) return;
  tracks_.push_back(TrackFrom(*values));
  if (values->isDefault) defaultTrack_ = static_cast<int>(tracks_.size()) - 1;
}

void ChannelParamsForm::EditTrack(int line, Prompts& prompts, const AudioParametersDialog& dialog) {
  if (line < 0 || line >= static_cast<int>(tracks_.size())) {
    prompts.message(UI_TEXT_NOOP("Texts", "Please select item first"), "", PromptIcon::None);
    return;
  }
  AudioTrack& track = tracks_[line];
  auto values = dialog(AudioTrackValues{track.pid, track.language, line == defaultTrack_});
  if (!values) return;
  track = TrackFrom(*values);
  if (values->isDefault) defaultTrack_ = line;
}

void ChannelParamsForm::DeleteTrack(int line, Prompts& prompts) {
  if (line < 0 || line >= static_cast<int>(tracks_.size())) {
    prompts.message(UI_TEXT_NOOP("Texts", "Please select item first"), "", PromptIcon::None);
    return;
  }
  tracks_.erase(tracks_.begin() + line);
  // The index would point past the shortened list, so it returns to 0, the value an empty list has
  // too.
  if (defaultTrack_ >= static_cast<int>(tracks_.size())) defaultTrack_ = 0;
}

ChannelParamsForm::Result ChannelParamsForm::Accept(Prompts& prompts) const {
  // Edits go into this copy, so a refused field hands back the record as opened. The name and all
  // three PIDs are checked before anything is written.
  Result result{Outcome::Invalid, record_};
  if (!CheckChannelNameLength(name, prompts)) return result;
  auto pcr = ReadPidField(pcrPid, prompts);
  if (!pcr) return result;
  auto txt = ReadPidField(txtPid, prompts);
  if (!txt) return result;
  auto video = ReadPidField(videoPid, prompts);
  if (!video) return result;

  chdb::ChannelRecord& r = result.record;
  chdb::SetFieldText(r.name, sizeof r.name, name);
  r.nameLength = static_cast<uint8_t>(name.size());
  r.videoPid = static_cast<uint16_t>(*video);
  r.pcrPid = static_cast<uint16_t>(*pcr);
  r.teletextPid = static_cast<uint16_t>(*txt);
  uint8_t favBits = 0;
  for (int g = 0; g < chdb::kFavGroupCount; ++g)
    if (fav[g]) favBits |= static_cast<uint8_t>(1u << g);
  r.favBits = favBits;
  r.SetLocked(lock);
  r.SetCaField(scramble ? kScrambledCaField : 0);

  if (selectedTransponder_ < 0) {
    prompts.message(UI_TEXT_NOOP("Texts", "Do not find the transponder"), UI_TEXT_NOOP("Texts", "Error"),
                    PromptIcon::Stop);
    result.outcome = Outcome::Cancelled;
    // Fields were already written to the copy above, so it is put back to the opened record.
    result.record = record_;
    return result;
  }
  r.tpId = transponderIds_[selectedTransponder_];
  // Needs the tpId set just above: the new number is one past the largest in use on the chosen
  // transponder. A number other than 0 is kept.
  if (r.serviceNumber == 0) r.serviceNumber = NextServiceNumber(db_, r.tpId);

  int trackCount = static_cast<int>(tracks_.size());
  // The opened record may name a default beyond its tracks (the field goes up to 63). Such an
  // index must not reach r.audio, so it becomes 0.
  int defaultTrack = defaultTrack_ < trackCount ? defaultTrack_ : 0;
  r.SetDefaultAudio(static_cast<uint32_t>(defaultTrack));
  r.audio[defaultTrack] = chdb::SetAudioMode(r.audio[defaultTrack], static_cast<uint32_t>(audioMode));

  r.audioCount = static_cast<uint8_t>(trackCount);
  for (int i = 0; i < trackCount; ++i) {
    // Starts from the entry already in the record, not from zero. Entries past trackCount are not
    // cleared here; audioCount alone excludes them.
    uint32_t entry = chdb::SetAudioPid(r.audio[i], static_cast<uint32_t>(tracks_[i].pid));
    entry = chdb::SetAudioLanguage(entry, static_cast<uint32_t>(tracks_[i].language));
    r.audio[i] = entry & ~kAudioBit14;
  }
  r.SetNoVideo(r.videoPid == chdb::kNoVideoPid);
  result.outcome = Outcome::Accepted;
  return result;
}

}  // namespace veltrin
