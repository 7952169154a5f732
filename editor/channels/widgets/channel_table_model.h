// The channel list's rows and columns for QTableView: reads the ChannelListing's table
// positions and the database on demand, so a full table of 6100 channels costs nothing
// until rows are painted.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "database/records.h"
#include "editor/channels/channel_columns.h"
#include "editor/channels/channel_listing.h"

namespace veltrin {

class ChannelTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  ChannelTableModel(const chdb::ChannelDatabase& db, const ChannelListing& listing, QObject* parent = nullptr);

  // Shown columns in table order; call Rebuild after changing them or the listing.
  void SetShownColumns(std::vector<int> columns);
  const std::vector<int>& ShownColumnList() const { return shown_; }
  // The listing or the database changed: rows, cells and headers are read again.
  void Rebuild();
  // Every cell and header shown again, with the rows unchanged (the names' character set or the
  // language changed).
  void RefreshTexts();
  // The channel column of a view column; -1 outside.
  int ColumnAt(int viewColumn) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  // Rows are dragged and dropped as channel drags (the list view carries them out).
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QStringList mimeTypes() const override;
  Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }

 private:
  const chdb::ChannelDatabase& db_;
  const ChannelListing& listing_;
  std::vector<int> shown_;
};

}  // namespace veltrin
