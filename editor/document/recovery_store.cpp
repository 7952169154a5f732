/*
 * Keeps recovery copies of a database in a folder, each as two files sharing an id: the database
 * image and a key=value description. The description makes a copy visible, since List searches for
 * descriptions and ReadImage then loads the image that belongs to one. Write therefore creates the
 * description last and Remove deletes it first. Copies that another running instance wrote are
 * left out of the list, recognised by process id and program name.
 */
#include "editor/document/recovery_store.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/atomic_file.h"
#include "database/sdx_file.h"

namespace veltrin {

namespace {

namespace fs = std::filesystem;

constexpr const char* kDescriptionSuffix = ".info";
// Far beyond any SDX file: the reader refuses a larger copy before allocating.
constexpr std::size_t kImageLimit = std::size_t{16} << 20;

// Linux keeps this name cut to 15 characters. The result is empty when the process is gone.
std::string ProgramNameOf(long pid) {
  std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
  std::string name;
  std::getline(comm, name);
  return name;
}

// Whether another run of this program, still going, wrote the copy: its copy is live.
bool WrittenByRunningEditor(const RecoveryCopy& copy) {
  // Zero and negative ids must not reach kill, which would address process groups. A copy with
  // this process's own id is not treated as another run's, so List shows it.
  if (copy.pid <= 0 || copy.pid == static_cast<long>(::getpid())) return false;
  // Signal 0 delivers nothing and only tests for existence. An error other than ESRCH, such as
  // EPERM, still means that the process exists.
  if (::kill(static_cast<pid_t>(copy.pid), 0) != 0 && errno == ESRCH) return false;
  // Process ids are reused, so a living process counts only if it has this program's name.
  return ProgramNameOf(copy.pid) == ProgramNameOf(static_cast<long>(::getpid()));
}

// The 64-bit FNV-1a hash, with multiplication wrapping at 2^64. Its result is fixed by the
// algorithm, unlike that of std::hash, so a path gets the same id in every run.
uint64_t Fnv1a(const std::string& text) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace

std::vector<uint8_t> PackRecoveryImage(chdb::ChannelDatabase& db) {
  // The builder receives a mutable database; the header is put back whatever the outcome, so that
  // making a copy leaves it as it was.
  const chdb::SdxHeader header = db.header;
  chdb::WriteOutcome outcome = chdb::WriteOutcome::Written;
  std::vector<uint8_t> image = chdb::BuildSdxImage(db, outcome);
  db.header = header;
  return outcome == chdb::WriteOutcome::Written ? image : std::vector<uint8_t>{};
}

std::string RecoveryFolder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  std::string base;
  // An empty or relative XDG_STATE_HOME is passed over in favour of HOME.
  if (state && state[0] == '/') {
    base = state;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home ? home : "") + "/.local/state";
  }
  return base + "/veltrin/recovery";
}

std::string RecoveryIdForFile(const std::string& path) {
  char hex[17];
  // Zero padding gives each id the same length, 21 characters with the prefix. The path is hashed
  // as given, so two spellings of one file get different ids.
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Fnv1a(path)));
  return std::string("file-") + hex;
}

std::string RecoveryIdForUntitled() {
  static int counter = 0;
  // The process id separates concurrent runs and the counter separates databases within a run:
  // process 1200 yields "untitled-1200-1", then "untitled-1200-2".
  return "untitled-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

std::string RecoveryTimeText(int64_t writtenAt) {
  const std::time_t time = static_cast<std::time_t>(writtenAt);
  std::tm local{};
  // The stored time is in seconds since the epoch and is shown in the user's time zone.
  localtime_r(&time, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

// The keys must match those ParseDescription looks for; a key it does not know would be dropped
// silently on reading.
std::string DescriptionText(const RecoveryCopy& copy) {
  std::ostringstream out;
  out << "name=" << copy.name << "\n"
      << "original=" << copy.original << "\n"
      << "written=" << copy.writtenAt << "\n"
      << "satellites=" << copy.satellites << "\n"
      << "transponders=" << copy.transponders << "\n"
      << "channels=" << copy.channels << "\n"
      << "original-exists=" << (copy.originalStamp.exists ? 1 : 0) << "\n"
      << "original-size=" << copy.originalStamp.size << "\n"
      << "original-time=" << copy.originalStamp.modifiedNs << "\n"
      << "original-crc32=" << copy.originalStamp.checksum << "\n"
      << "pid=" << copy.pid << "\n";
  return out.str();
}

// Only a non-empty name and a time are required. Unknown keys are skipped and absent ones leave
// their field as it was. Fields are filled line by line, so copy may be partly changed when this
// returns false.
bool ParseDescription(const std::string& text, RecoveryCopy& copy) {
  std::istringstream in(text);
  std::string line;
  bool named = false, timed = false;
  try {
    while (std::getline(in, line)) {
      const auto equals = line.find('=');
      if (equals == std::string::npos) return false;
      const std::string key = line.substr(0, equals);
      // Splitting at the first "=" lets a value contain more of them: "original=/a=b" gives
      // "/a=b".
      const std::string value = line.substr(equals + 1);
      if (key == "name") {
        copy.name = value;
        named = !value.empty();
      } else if (key == "original") {
        copy.original = value;
      } else if (key == "written") {
        copy.writtenAt = std::stoll(value);
        timed = true;
      } else if (key == "satellites") {
        copy.satellites = std::stoi(value);
      } else if (key == "transponders") {
        copy.transponders = std::stoi(value);
      } else if (key == "channels") {
        copy.channels = std::stoi(value);
      } else if (key == "original-exists") {
        copy.originalStamp.exists = value == "1";
      } else if (key == "original-size") {
        copy.originalStamp.size = std::stoull(value);
      } else if (key == "original-time") {
        copy.originalStamp.modifiedNs = std::stoll(value);
      } else if (key == "original-crc32") {
        copy.originalStamp.checksum = static_cast<uint32_t>(std::stoul(value));
      } else if (key == "pid") {
        copy.pid = std::stol(value);
      }
    }
  } catch (const std::exception&) {
    // The number conversions throw on text that does not start with a number and on values out of
    // range.
    return false;
  }
  return named && timed;
}

std::vector<RecoveryCopy> RecoveryStore::List() const {
  std::vector<RecoveryCopy> copies;
  std::error_code error;
  // With an error code passed, a missing folder gives an empty list instead of an exception.
  for (const auto& entry : fs::directory_iterator(folder_, error)) {
    const fs::path& path = entry.path();
    if (path.extension() != kDescriptionSuffix) continue;
    RecoveryCopy copy;
    copy.id = path.stem().string();
    const files::InputFile description = files::ReadInputFile(path.string(), files::kTextFileLimit);
    copy.described =
        description && ParseDescription(std::string(description.bytes.begin(), description.bytes.end()), copy);
    // An unreadable description is still listed, with its path as the name, so that the copy does
    // not vanish unnoticed.
    if (!copy.described) copy.name = path.string();
    if (copy.described && WrittenByRunningEditor(copy)) continue;
    copies.push_back(std::move(copy));
  }
  // Oldest first; the id breaks ties, so the order does not depend on how the directory is read.
  std::sort(copies.begin(), copies.end(), [](const RecoveryCopy& a, const RecoveryCopy& b) {
    return a.writtenAt != b.writtenAt ? a.writtenAt < b.writtenAt : a.id < b.id;
  });
  return copies;
}

bool RecoveryStore::Write(const RecoveryCopy& copy, const std::vector<uint8_t>& image) const {
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) return false;
  // Applied at every write, so a folder that existed with wider permissions is narrowed to its
  // owner too. A failure here does not stop the copy.
  fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::replace, error);
  // The database first: a description always names a complete copy.
  if (!files::WriteFileAtomically(ImagePath(copy.id), {{image.data(), image.size()}})) return false;
  const std::string text = DescriptionText(copy);
  // If this fails for a new id, the image stays behind but List does not offer it.
  return files::WriteFileAtomically(DescriptionPath(copy.id),
                                   {{reinterpret_cast<const uint8_t*>(text.data()), text.size()}});
}

files::InputFile RecoveryStore::ReadImage(const RecoveryCopy& copy) const {
  return files::ReadInputFile(ImagePath(copy.id), kImageLimit);
}

// Files that do not exist are no error here, so an id without a copy can be passed.
void RecoveryStore::Remove(const std::string& id) const {
  std::error_code error;
  // The description goes first, so that a copy half removed is never offered.
  fs::remove(DescriptionPath(id), error);
  fs::remove(ImagePath(id), error);
}

}  // namespace veltrin
