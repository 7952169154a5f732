// The receiver settings dialogs "Rename FAV group name", "Parental Control" and "Other
// Setting" as functions: the form a dialog opens with, and the settings OK stores. Each
// command works on a copy and stores it only on OK; it returns whether it stored.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "common/prompts.h"
#include "common/ui_text.h"
#include "database/records.h"

namespace veltrin {

// ---- Rename FAV group name
inline constexpr std::size_t kFavNameMax = 15;
// Keeps the bytes 31-127, 176 (degree sign) and 192-254, at most 15 of them.
std::string FilterFavGroupName(const std::string& typed);
chdb::ReceiverSettings ApplyFavGroupName(const chdb::ReceiverSettings& stored, int group, const std::string& typed);

using RenameFavGroupDialog = std::function<std::optional<std::string>(const std::string& currentName)>;
bool RenameFavGroup(chdb::ChannelDatabase& db, const RenameFavGroupDialog& dialog, int group);

// ---- Parental Control
inline constexpr const char* kConfirmPasswordWrongText = UI_TEXT_NOOP("Texts", "The confirm password is wrong !");

struct ParentalControlForm {
  bool passwordLock = false;
  bool channelLock = false;
  bool installationLock = false;
  bool systemLock = false;
  bool changePassword = false;
  std::string newPassword;
  std::string confirmPassword;

  bool operator==(const ParentalControlForm&) const = default;
};
struct ParentalControlVisibility {
  bool otherLocksAndChangePassword;  // "Channel Lock", "Installation Lock", "System Lock", "Change Password"
  bool passwordFields;               // both password fields and their labels
};

ParentalControlForm OpenParentalControlForm(const chdb::ReceiverSettings& stored);
ParentalControlVisibility VisibilityOf(const ParentalControlForm& form);
// The message shown when "Confirm Password" loses the focus, or nothing when both agree.
std::optional<std::string> CheckConfirmPassword(const ParentalControlForm& form);
// lockFlags from the four boxes (upper bits cleared); the PIN only from two equal
// four-digit entries.
chdb::ReceiverSettings ApplyParentalControlForm(const chdb::ReceiverSettings& stored, const ParentalControlForm& form);

using ParentalControlDialog = std::function<std::optional<ParentalControlForm>(const ParentalControlForm&)>;
bool EditParentalControl(chdb::ChannelDatabase& db, const ParentalControlDialog& dialog);

// ---- Other Setting
// The list entries are English as stored and compared; the window shows them translated.
inline constexpr std::array<const char*, 9> kMenuLanguageTexts = {
    UI_TEXT_NOOP("Texts", "English"), UI_TEXT_NOOP("Texts", "Turkish"), UI_TEXT_NOOP("Texts", "Italian"),
    UI_TEXT_NOOP("Texts", "German"),  UI_TEXT_NOOP("Texts", "French"),  UI_TEXT_NOOP("Texts", "Spanish"),
    UI_TEXT_NOOP("Texts", "Russian"), UI_TEXT_NOOP("Texts", "Arabic"),  UI_TEXT_NOOP("Texts", "Farsi")};
inline constexpr std::array<const char*, 4> kRfSystemTexts = {"NTSC M", "PAL B/G", "PAL I", "PAL D/K"};
inline constexpr std::array<const char*, 4> kTvSystemTexts = {"PAL", "NTSC", "SECAM", "PAL/NTSC"};
inline constexpr std::array<const char*, 5> kScreenFormatTexts = {
    "4:3", "16:9", UI_TEXT_NOOP("Texts", "4:3 Letter Box"), UI_TEXT_NOOP("Texts", "4:3 Pan & Scan"),
    UI_TEXT_NOOP("Texts", "Auto")};
inline constexpr std::array<const char*, 3> kMenuColourTexts = {
    UI_TEXT_NOOP("Texts", "Color1"), UI_TEXT_NOOP("Texts", "Color2"), UI_TEXT_NOOP("Texts", "Color3")};
inline constexpr std::array<const char*, 9> kTransparencyTexts = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
inline constexpr std::array<const char*, 2> kNeedHelpTexts = {UI_TEXT_NOOP("Texts", "Yes"),
                                                              UI_TEXT_NOOP("Texts", "No")};
inline constexpr int kTimeOffsetEntries = 25;
// "GMT+00".."GMT+12", then "GMT-00".."GMT-11".
std::string TimeOffsetText(int position);
int TimeOffsetPosition(int8_t stored);
int8_t TimeOffsetOfPosition(int position);

struct RfChannelRange {
  int low;
  int high;
};
// 14-83 for "NTSC M", 21-69 otherwise.
RfChannelRange RfChannelRangeOf(int rfSystemSelection);

// Selections are list positions, -1 for none.
struct OtherSettingForm {
  int menuLanguage = -1;
  int audioLanguage = -1;
  long rfChannel = 0;  // as typed
  int rfSystem = -1;
  int tvSystem = -1;
  int screenFormat = -1;
  int menuColour = -1;
  int transparency = -1;
  int timeOffset = -1;
  int needHelp = -1;

  bool operator==(const OtherSettingForm&) const = default;
};

OtherSettingForm OpenOtherSettingForm(const chdb::ReceiverSettings& stored);
chdb::ReceiverSettings ApplyOtherSettingForm(const chdb::ReceiverSettings& stored, const OtherSettingForm& form);

using OtherSettingDialog = std::function<std::optional<OtherSettingForm>(const OtherSettingForm&)>;
bool EditOtherSettings(chdb::ChannelDatabase& db, const OtherSettingDialog& dialog);

}  // namespace veltrin
