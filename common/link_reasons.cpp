/*
 * Turns the failure values of the receiver link into translated text for the programs to show.
 * Port failures enter through PortFailureReason, which sorts them by errno: refused access goes to
 * PermissionReason, which looks at the device's group and mode, and a busy device to
 * BusyPortReason, which lists the processes holding it. Backup failures and list differences have
 * a switch of their own. Each pattern is translated first and filled with paths, names and errors
 * afterwards. Nothing is kept between calls, so users and groups are looked up afresh for each
 * reason.
 */
#include "common/link_reasons.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/ui_text.h"

namespace common {
namespace {

// The entry's strings lie in buffer, so the name is copied into the result before buffer goes. A
// group without an entry, or a failed lookup, gives the number: 1005 becomes "1005".
std::string GroupName(gid_t gid) {
  std::vector<char> buffer(16384);
  struct group entry {};
  struct group* found = nullptr;
  if (::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == 0 && found) return found->gr_name;
  return std::to_string(gid);
}

std::string UserName(uid_t uid) {
  std::vector<char> buffer(16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found) return found->pw_name;
  return std::to_string(uid);
}

// Whether this process already has the group's rights.
bool ProcessHasGroup(gid_t gid) {
  // Tested on its own because POSIX leaves open whether getgroups lists the effective group.
  if (::getegid() == gid) return true;
  // With size 0 getgroups only returns the count and writes nothing.
  const int count = ::getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  const int got = ::getgroups(count, groups.data());
  return got > 0 && std::find(groups.begin(), groups.begin() + got, gid) != groups.begin() + got;
}

// Whether the user's account lists the group, which a running session may not have yet.
bool AccountHasGroup(gid_t gid) {
  std::vector<char> buffer(16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  // This reads the account database and not the process's credentials. A group found here but not
  // by ProcessHasGroup was added after the session began.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return false;
  int count = 64;
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  // When the array is too small, getgrouplist returns -1 and sets count to the number needed. With
  // 70 groups the first call fails at 64, and the second has room for 70. On success count is the
  // number filled in, which bounds the search below.
  if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) {
    groups.resize(static_cast<std::size_t>(count));
    if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) return false;
  }
  return std::find(groups.begin(), groups.begin() + count, gid) != groups.begin() + count;
}

// The mask keeps the permission, set-ID and sticky bits and drops the file type: a character
// device with st_mode 020660 gives "0660".
std::string ModeText(mode_t mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

std::string PermissionReason(const std::string& path) {
  struct stat st {};
  // Without search permission on a folder of the path stat fails too, and only the path can be
  // told.
  if (::stat(path.c_str(), &st) != 0) return uitext::Arg(uitext::Tr("Texts", "Permission denied: %1"), path);
  const std::string group = GroupName(st.st_gid);
  // The group needs both reading and writing: mode 0660 qualifies, 0640 does not. Group 0 is left
  // out, so that nobody is advised to join root's group.
  const bool groupMayUse = (st.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP) && st.st_gid != 0;
  // Advice about the group helps only when the group opens the device and this process lacks it.
  // Otherwise the owner, group and mode are shown as they are.
  if (!groupMayUse || ProcessHasGroup(st.st_gid)) {
    const std::string pattern = uitext::Tr("Texts", "Permission denied: %1 (owner %2, group %3, mode %4)");
    return uitext::Args(pattern, {path, UserName(st.st_uid), group, ModeText(st.st_mode)});
  }
  const std::string pattern =
      AccountHasGroup(st.st_gid)
          ? uitext::Tr("Texts",
                       "Permission denied: %1 may be used by the members of the group \"%2\".\nYou are a member, but "
                       "this session began before you were added: log out and log in again.")
          : uitext::Tr("Texts",
                       "Permission denied: %1 may be used by the members of the group \"%2\".\nAdd yourself to it "
                       "with \"sudo usermod -aG %2 $USER\", then log out and log in again.");
  return uitext::Args(pattern, {path, group});
}

constexpr char kModemManagerHint[] = UI_TEXT_NOOP(
    "Texts",
    "ModemManager opens USB serial adapters to look for modems. Stop it with "
    "\"sudo systemctl stop ModemManager\", or remove it if you have no modem.");
constexpr char kBrlttyHint[] = UI_TEXT_NOOP(
    "Texts",
    "brltty takes USB serial adapters for Braille displays. Remove it with "
    "\"sudo apt remove brltty\" if you do not use a Braille display.");

// A backup failure's pattern with the place (%1) and the system's reason (%2).
std::string Filled(const std::string& pattern, const rxlink::BackupWrite& backup, const std::string& error) {
  return uitext::Args(pattern, {backup.where, error});
}

}  // namespace

std::string BusyPortReason(const std::vector<rxlink::PortHolder>& holders, bool holderHidden) {
  // The holder cannot be named here, so both hints are given.
  if (holders.empty() && holderHidden)
    return uitext::Tr("Texts",
                      "The device is in use by a process of another user, which this program may not look at.") +
           "\n" + uitext::Tr("Texts", kModemManagerHint) + "\n" + uitext::Tr("Texts", kBrlttyHint);
  if (holders.empty()) return uitext::Tr("Texts", "The device is in use by another program.");
  std::string list;
  for (std::size_t i = 0; i < holders.size(); ++i) {
    // The last separator differs: three holders read "812 (a), 813 (b) and 814 (c)".
    if (i > 0) list += i + 1 == holders.size() ? uitext::Tr("Texts", " and ") : std::string(", ");
    list += std::to_string(holders[i].pid) + " (" + holders[i].command + ")";
  }
  std::string text = uitext::Arg(holders.size() == 1 ? uitext::Tr("Texts", "The device is in use by process %1.")
                                                     : uitext::Tr("Texts", "The device is in use by processes %1."),
                                 list);
  // The break gives the hint once even when several holders have this name. Separate loops keep
  // the ModemManager hint ahead of the brltty one, whatever the order of the holders.
  for (const rxlink::PortHolder& holder : holders) {
    if (holder.command == "ModemManager") {
      text += "\n" + uitext::Tr("Texts", kModemManagerHint);
      break;
    }
  }
  for (const rxlink::PortHolder& holder : holders) {
    if (holder.command == "brltty") {
      text += "\n" + uitext::Tr("Texts", kBrlttyHint);
      break;
    }
  }
  return text;
}

std::string PortFailureReason(const rxlink::PortOpenProblem& problem) {
  const std::string& path = problem.path;
  const int error = problem.error;
  switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO: return uitext::Arg(uitext::Tr("Texts", "No such device: %1"), path);
    case EACCES:
    case EPERM: return PermissionReason(path);
    // EWOULDBLOCK is what a non-blocking lock request reports when another process holds the lock.
    case EBUSY:
    case EWOULDBLOCK: return BusyPortReason(problem.holders, problem.holdersHidden);
    case ENOTTY:
      return uitext::Args(uitext::Tr("Texts", "Not a serial device: %1 (%2)"), {path, std::strerror(error)});
    default: return path + ": " + std::strerror(error);
  }
}

std::string BackupWriteReason(const rxlink::BackupWrite& backup) {
  using Failure = rxlink::BackupWrite::Failure;
  // strerror may reuse its buffer, so the text is copied at once. Error 0 gives an empty text
  // instead of the system's word for success.
  const std::string error = backup.error != 0 ? std::strerror(backup.error) : "";
  switch (backup.failure) {
    case Failure::None: return {};
    case Failure::FolderNotMade: return Filled(uitext::Tr("Texts", "The folder %1 cannot be made: %2."), backup, error);
    case Failure::NoFile: return Filled(uitext::Tr("Texts", "No file can be written in %1: %2."), backup, error);
    case Failure::NotWritten:
      return Filled(uitext::Tr("Texts", "The copy could not be written in %1: %2."), backup, error);
    case Failure::NotNamed: return Filled(uitext::Tr("Texts", "The copy could not be named %1: %2."), backup, error);
    // This limit is no system error, so the pattern has only the place.
    case Failure::TooMany:
      return uitext::Arg(uitext::Tr("Texts", "Too many copies of the same second in %1."), backup.where);
  }
  return {};
}

std::string SdxDifferenceText(const rxlink::SdxDifference& difference) {
  using Part = rxlink::SdxDifference::Part;
  switch (difference.part) {
    case Part::None: return {};
    case Part::File: return difference.bytes;
    case Part::DataBlock: return uitext::Arg(uitext::Tr("Texts", "data block %1"), difference.bytes);
    case Part::Header: return uitext::Arg(uitext::Tr("Texts", "header %1"), difference.bytes);
  }
  return {};
}

}  // namespace common
