// What a drag of channel rows carries: the table they come from and their table positions.
// The list takes it to move the rows, the tree to put the channels into a favourite group.
#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

#include "database/records.h"

class QMimeData;

namespace veltrin {

inline constexpr const char* kChannelDragMimeType = "application/x-veltrin-channels";

struct ChannelDrag {
  chdb::ServiceKind kind = chdb::ServiceKind::Tv;
  std::vector<int> positions;
};

QMimeData* NewChannelDragData(const ChannelDrag& drag);
// Nothing when the data carries no channels of ours.
std::optional<ChannelDrag> ReadChannelDrag(const QMimeData* data);

}  // namespace veltrin
