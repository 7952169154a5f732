// The reasons both programs give, under their own messages, when the receiver link fails: why a
// serial device cannot be used, why a copy of the receiver's list was not kept, and where a
// list read back differs from the one sent. The link reports these as values; the words are
// here so that the editor, the upgrade tool and the command-line tools say the same.
#pragma once

#include <string>
#include <vector>

#include "link/database_exchange.h"
#include "link/port_problem.h"
#include "link/receiver_backups.h"

namespace common {

// The reason for a device in use, naming its holders; ModemManager and brltty, which take
// USB serial adapters on their own, get a word on what to do about them. Without a holder in
// sight while other users' processes were hidden, the holder is one of those.
std::string BusyPortReason(const std::vector<rxlink::PortHolder>& holders, bool holderHidden = false);

// The reason the device could not be opened, one or more lines without a final line break.
std::string PortFailureReason(const rxlink::PortOpenProblem& problem);

// Why a copy of the receiver's list was not written, in one sentence.
std::string BackupWriteReason(const rxlink::BackupWrite& backup);

// Where the list read back differs ("data block byte 17 is 0x12 where 0x13 was sent"); empty
// when it does not.
std::string SdxDifferenceText(const rxlink::SdxDifference& difference);

}  // namespace common
