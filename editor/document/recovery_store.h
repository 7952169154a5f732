// Recovery copies of unsaved edits: while a document has changes not saved, the editor keeps
// its database, packed as an SDX file, in a folder of the user's state, with a small
// description beside it. A crash or power cut leaves the copy; the next start offers it.
// A copy is never written over the user's file by itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/input_file.h"
#include "database/records.h"
#include "editor/document/file_stamp.h"

namespace veltrin {

// The database packed as the SDX file a copy holds; empty when it could not be packed. The
// database is left exactly as it was (a save would update its retained header).
std::vector<uint8_t> PackRecoveryImage(chdb::ChannelDatabase& db);

// $XDG_STATE_HOME/veltrin/recovery, or ~/.local/state/veltrin/recovery without it.
std::string RecoveryFolder();

struct RecoveryCopy {
  std::string id;        // the file names' stem: <id>.sdx and <id>.info
  std::string original;  // the path of the document's file; empty for an untitled database
  std::string name;      // what the document is called: the path, or an untitled one's name
  int64_t writtenAt = 0;  // seconds since the epoch
  int satellites = 0;
  int transponders = 0;
  int channels = 0;  // TV and radio
  FileStamp originalStamp;  // the file as the document opened or last saved it
  long pid = 0;             // the program that wrote the copy
  bool described = true;    // false when the description could not be read
};

// The id of the copy of a document whose file is path.
std::string RecoveryIdForFile(const std::string& path);
// The id of the copy of an untitled document of this program run.
std::string RecoveryIdForUntitled();

// "2026-12-16 04:52": the local time a copy was written, as the offer names it.
std::string RecoveryTimeText(int64_t writtenAt);

class RecoveryStore {
 public:
  explicit RecoveryStore(std::string folder) : folder_(std::move(folder)) {}
  const std::string& Folder() const { return folder_; }

  // The copies in the folder, oldest first, except those of other editor runs still going.
  // A description that cannot be read is listed with described false.
  std::vector<RecoveryCopy> List() const;
  // Replaces the copy copy.id with image (an SDX file) and its description, each atomically.
  bool Write(const RecoveryCopy& copy, const std::vector<uint8_t>& image) const;
  // Reads a copy's database file.
  files::InputFile ReadImage(const RecoveryCopy& copy) const;
  void Remove(const std::string& id) const;

  std::string ImagePath(const std::string& id) const { return folder_ + "/" + id + ".sdx"; }
  std::string DescriptionPath(const std::string& id) const { return folder_ + "/" + id + ".info"; }

 private:
  std::string folder_;
};

// The description file's text, and back; false when text is not a description.
std::string DescriptionText(const RecoveryCopy& copy);
bool ParseDescription(const std::string& text, RecoveryCopy& copy);

}  // namespace veltrin
