#include "editor/channels/widgets/channel_table_model.h"

namespace veltrin {

namespace {

QString Text(const std::string& bytes) { return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())); }

}  // namespace

ChannelTableModel::ChannelTableModel(const chdb::ChannelDatabase& db, const ChannelListing& listing, QObject* parent)
    : QAbstractTableModel(parent), db_(db), listing_(listing), shown_(ShownColumns(AllColumns())) {}

void ChannelTableModel::SetShownColumns(std::vector<int> columns) { shown_ = std::move(columns); }

void ChannelTableModel::Rebuild() {
  beginResetModel();
  endResetModel();
}

int ChannelTableModel::ColumnAt(int viewColumn) const {
  return viewColumn >= 0 && viewColumn < static_cast<int>(shown_.size()) ? shown_[viewColumn] : -1;
}

int ChannelTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : listing_.RowCount();
}

int ChannelTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant ChannelTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
  if (role != Qt::DisplayRole) return {};
  return Text(ChannelCellText(db_, listing_, index.row(), ColumnAt(index.column())));
}

QVariant ChannelTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
  if (role != Qt::DisplayRole) return {};
  return Text(ColumnHeader(db_, ColumnAt(section)));
}

}  // namespace veltrin
