/*
 * Writes a channel drag to MIME data and reads it back. Both functions must agree on the layout: a
 * 32-bit kind (1 for radio, 0 for TV), a 32-bit count, then that many 32-bit positions.
 */
#include "editor/channels/widgets/channel_drag.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

namespace veltrin {

QMimeData* NewChannelDragData(const ChannelDrag& drag) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out << qint32(drag.kind == chdb::ServiceKind::Radio ? 1 : 0) << quint32(drag.positions.size());
  for (int position : drag.positions) out << qint32(position);
  auto* data = new QMimeData;
  data->setData(QString::fromLatin1(kChannelDragMimeType), bytes);
  return data;
}

std::optional<ChannelDrag> ReadChannelDrag(const QMimeData* data) {
  if (!data || !data->hasFormat(QString::fromLatin1(kChannelDragMimeType))) return std::nullopt;
  QDataStream in(data->data(QString::fromLatin1(kChannelDragMimeType)));
  qint32 kind = 0;
  quint32 count = 0;
  in >> kind >> count;
  // The count is checked before the loop, so a damaged one cannot make the vector grow without
  // bound.
  if (in.status() != QDataStream::Ok || (kind != 0 && kind != 1) || count > chdb::kMaxChannels) return std::nullopt;
  ChannelDrag drag;
  drag.kind = kind == 1 ? chdb::ServiceKind::Radio : chdb::ServiceKind::Tv;
  for (quint32 i = 0; i < count; ++i) {
    qint32 position = 0;
    in >> position;
    drag.positions.push_back(position);
  }
  // QDataStream keeps its first error, so one check after the loop catches data that ended early.
  if (in.status() != QDataStream::Ok) return std::nullopt;
  return drag;
}

}  // namespace veltrin
