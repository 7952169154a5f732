/*
 * Turns the stored receiver settings into dialog forms and forms back into settings. Each editing
 * command opens a form from the current settings, hands it to the dialog callback and, if a result
 * comes back, applies it to a copy that then replaces the settings. The open functions turn stored
 * codes into list positions and the apply functions reverse this, with rules of their own for
 * values that fit no entry.
 */
#include "editor/satellites/settings_forms.h"

#include <cstdio>
#include <cstring>

#include "database/name_charset.h"

namespace veltrin {

using chdb::ReceiverSettings;

namespace {

// Lies beyond the short text lists, so PositionOf turns it back into -1 when the form is next
// opened.
constexpr uint8_t kNoSelection = 255;
constexpr int kEnglishLanguage = 18;
// Lies in both channel ranges, 14-83 and 21-69, so it suits whichever RF system is chosen.
constexpr int kRfFallbackChannel = 21;

// The printable bytes, 192 to 254 and the degree sign, and every letter of the names' set
// wherever it lies (Cyrillic capitals sit at 0xB0 to 0xCF in ISO-8859-5).
bool KeptInFavName(uint8_t b) {
  return (b >= 31 && b <= 127) || (b >= 192 && b <= 254) || b == 176 || chdb::IsLetterOfSet(b);
}

bool IsFourDigits(const std::string& text) {
  if (text.size() != 4) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// A stored code as a list position; -1 when the list has no entry for it.
int PositionOf(uint32_t code, std::size_t entries) {
  return code < entries ? static_cast<int>(code) : -1;
}
// A list position as the stored code; 255 for no selection.
uint8_t CodeOf(int position, std::size_t entries) {
  return position >= 0 && static_cast<std::size_t>(position) < entries ? static_cast<uint8_t>(position)
                                                                       : kNoSelection;
}

}  // namespace

std::string FilterFavGroupName(const std::string& typed) {
  std::string kept;
  // The cut to 15 bytes comes before the filter, so later bytes do not replace dropped ones: 16
  // typed bytes with one unwanted among the first 15 leave 14.
  for (char c : typed.substr(0, kFavNameMax))
    if (KeptInFavName(static_cast<uint8_t>(c))) kept.push_back(c);
  return kept;
}

ReceiverSettings ApplyFavGroupName(const ReceiverSettings& stored, int group, const std::string& typed) {
  ReceiverSettings settings = stored;
  if (group < 0 || group >= chdb::kFavGroupCount) return settings;
  chdb::SetFieldText(settings.favNames[group], sizeof settings.favNames[group], FilterFavGroupName(typed));
  return settings;
}

bool RenameFavGroup(chdb::ChannelDatabase& db, const RenameFavGroupDialog& dialog, int group) {
  // An empty callback is refused here because calling an empty std::function throws.
  if (group < 0 || group >= chdb::kFavGroupCount || !dialog) return false;
  auto typed = dialog(db.settings.FavName(group));
  if (!typed) return false;
  db.settings = ApplyFavGroupName(db.settings, group, *typed);
  return true;
}

// Each lock has its own bit, so flags of 0x05 tick the password and installation locks. The
// password fields start empty and the stored PIN is not put into the form.
ParentalControlForm OpenParentalControlForm(const ReceiverSettings& stored) {
  ParentalControlForm form;
  form.passwordLock = stored.lockFlags & 0x01;
  form.channelLock = stored.lockFlags & 0x02;
  form.installationLock = stored.lockFlags & 0x04;
  form.systemLock = stored.lockFlags & 0x08;
  return form;
}

// The password fields need both boxes, so a ticked "Change Password" has no effect on them while
// the password lock is off.
ParentalControlVisibility VisibilityOf(const ParentalControlForm& form) {
  return {form.passwordLock, form.passwordLock && form.changePassword};
}

// Compares the entries only with each other: two empty ones agree, and so do two of the wrong
// length, which are then not stored as a PIN.
std::optional<std::string> CheckConfirmPassword(const ParentalControlForm& form) {
  if (form.newPassword == form.confirmPassword) return std::nullopt;
  return std::string(kConfirmPasswordWrongText);
}

ReceiverSettings ApplyParentalControlForm(const ReceiverSettings& stored, const ParentalControlForm& form) {
  ReceiverSettings settings = stored;
  settings.lockFlags = static_cast<uint8_t>((form.passwordLock ? 0x01 : 0) | (form.channelLock ? 0x02 : 0) |
                                            (form.installationLock ? 0x04 : 0) | (form.systemLock ? 0x08 : 0));
  // Any other entry, including two empty fields, keeps the stored PIN. The copy length is the size
  // of the PIN field while the test guarantees four bytes, so the two must stay in step.
  if (form.newPassword == form.confirmPassword && IsFourDigits(form.newPassword))
    std::memcpy(settings.pin, form.newPassword.data(), sizeof settings.pin);
  return settings;
}

bool EditParentalControl(chdb::ChannelDatabase& db, const ParentalControlDialog& dialog) {
  if (!dialog) return false;
  auto form = dialog(OpenParentalControlForm(db.settings));
  if (!form) return false;
  db.settings = ApplyParentalControlForm(db.settings, *form);
  return true;
}

// Positions 0 to 12 are the plus entries and the minus entries start at 13, so 15 reads "GMT-02".
std::string TimeOffsetText(int position) {
  if (position < 0 || position >= kTimeOffsetEntries) return {};
  char text[16];
  if (position <= 12)
    std::snprintf(text, sizeof text, "GMT+%02d", position);
  else
    std::snprintf(text, sizeof text, "GMT-%02d", position - 13);
  return text;
}

int TimeOffsetPosition(int8_t stored) {
  if (stored >= 12 || stored <= -12) return 0;
  // Negative offsets count on from position 13: -3 gives 16, which reads "GMT-03".
  return stored >= 0 ? stored : 13 - stored;
}

// Position 16 gives -3. Positions 0 and 13 both give 0, so a chosen "GMT-00" opens as "GMT+00" the
// next time.
int8_t TimeOffsetOfPosition(int position) {
  if (position >= 0 && position <= 12) return static_cast<int8_t>(position);
  if (position >= 13 && position < kTimeOffsetEntries) return static_cast<int8_t>(13 - position);
  return 0;
}

RfChannelRange RfChannelRangeOf(int rfSystemSelection) {
  return rfSystemSelection == 0 ? RfChannelRange{14, 83} : RfChannelRange{21, 69};
}

OtherSettingForm OpenOtherSettingForm(const ReceiverSettings& stored) {
  OtherSettingForm form;
  form.menuLanguage = PositionOf(stored.menuLanguage, kMenuLanguageTexts.size());
  // A stored language outside the table opens on a default entry instead of an empty selection, as
  // does the menu colour below.
  form.audioLanguage = stored.audioLanguage < chdb::kLanguageCount ? stored.audioLanguage : kEnglishLanguage;
  form.rfChannel = stored.rfChannel;
  form.rfSystem = PositionOf(stored.rfSystem, kRfSystemTexts.size());
  form.tvSystem = PositionOf(stored.TvSystem(), kTvSystemTexts.size());
  form.screenFormat = PositionOf(stored.ScreenFormat(), kScreenFormatTexts.size());
  form.menuColour = stored.menuColour < kMenuColourTexts.size() ? stored.menuColour : 0;
  form.transparency = PositionOf(stored.transparency, kTransparencyTexts.size());
  form.timeOffset = TimeOffsetPosition(stored.timeOffset);
  form.needHelp = stored.NeedHelp() ? 1 : 0;
  return form;
}

// With no selection, the fields written through CodeOf become 255, while TV system, screen format
// and time offset keep their stored values.
ReceiverSettings ApplyOtherSettingForm(const ReceiverSettings& stored, const OtherSettingForm& form) {
  ReceiverSettings settings = stored;
  settings.menuLanguage = CodeOf(form.menuLanguage, kMenuLanguageTexts.size());
  settings.audioLanguage = CodeOf(form.audioLanguage, chdb::kLanguageCount);
  settings.rfSystem = CodeOf(form.rfSystem, kRfSystemTexts.size());
  // Uses the system chosen in the form, not the stored one, so a change of system and channel is
  // checked together.
  const RfChannelRange range = RfChannelRangeOf(form.rfSystem);
  // Only the low byte of the typed number counts: 277 becomes 21, and -1 becomes 255, which is out
  // of range and falls back to 21.
  const int channel = static_cast<int>(static_cast<unsigned long>(form.rfChannel) & 0xFFu);
  settings.rfChannel = static_cast<uint8_t>(channel >= range.low && channel <= range.high ? channel
                                                                                          : kRfFallbackChannel);
  // The bit fields take the position as it is: "Auto" (4) leaves "4:3" (0) in two bits.
  if (form.tvSystem >= 0) settings.SetTvSystem(static_cast<uint32_t>(form.tvSystem));
  if (form.screenFormat >= 0) settings.SetScreenFormat(static_cast<uint32_t>(form.screenFormat));
  if (form.needHelp >= 0) settings.SetNeedHelp(form.needHelp == 1);
  settings.menuColour = CodeOf(form.menuColour, kMenuColourTexts.size());
  settings.transparency = CodeOf(form.transparency, kTransparencyTexts.size());
  if (form.timeOffset >= 0) settings.timeOffset = TimeOffsetOfPosition(form.timeOffset);
  return settings;
}

bool EditOtherSettings(chdb::ChannelDatabase& db, const OtherSettingDialog& dialog) {
  if (!dialog) return false;
  auto form = dialog(OpenOtherSettingForm(db.settings));
  // No result from the dialog leaves the settings untouched, and the false return tells the caller
  // that nothing was stored.
  if (!form) return false;
  db.settings = ApplyOtherSettingForm(db.settings, *form);
  return true;
}

}  // namespace veltrin
