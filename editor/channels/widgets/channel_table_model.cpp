/*
 * Answers a table view's requests for texts, headers and counts from a listing and a database it
 * only refers to. Its one piece of state is the list of shown columns: a view column is a position
 * in that list, and ColumnAt turns it into a channel column before any text is fetched.
 */
#include "editor/channels/widgets/channel_table_model.h"

#include "common/qt/ui_language.h"
#include "editor/channels/widgets/channel_drag.h"

namespace veltrin {

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

ChannelTableModel::ChannelTableModel(const chdb::ChannelDatabase& db, const ChannelListing& listing, QObject* parent)
    : QAbstractTableModel(parent), db_(db), listing_(listing), shown_(ShownColumns(AllColumns())) {}

void ChannelTableModel::SetShownColumns(std::vector<int> columns) { shown_ = std::move(columns); }

void ChannelTableModel::Rebuild() {
  // The data lives outside the model and has already changed, so nothing stands between the two
  // calls. The view loses its selection.
  beginResetModel();
  endResetModel();
}

// Unlike Rebuild, keeps the view's selection and column widths.
void ChannelTableModel::RefreshTexts() {
  const int rows = rowCount(), columns = columnCount();
  // With no columns the last index would be -1.
  if (columns == 0) return;
  if (rows > 0) emit dataChanged(index(0, 0), index(rows - 1, columns - 1), {Qt::DisplayRole});
  emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
}

int ChannelTableModel::ColumnAt(int viewColumn) const {
  // With shown_ = {0, 3, 5}, view column 1 is channel column 3.
  return viewColumn >= 0 && viewColumn < static_cast<int>(shown_.size()) ? shown_[viewColumn] : -1;
}

int ChannelTableModel::rowCount(const QModelIndex& parent) const {
  // The table is flat: a valid parent is a cell, and cells have no children.
  return parent.isValid() ? 0 : listing_.RowCount();
}

int ChannelTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant ChannelTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
  if (role != Qt::DisplayRole) return {};
  // Lock and FAV cells are words of the program; the others names, numbers and abbreviations.
  const int column = ColumnAt(index.column());
  const std::string text = ChannelCellText(db_, listing_, index.row(), column);
  // Other cells bypass UiText, so a channel named "Lock" keeps its name in any language.
  return column == kColumnLock || column >= kColumnFav1 ? common::UiText(text) : Text(text);
}

QVariant ChannelTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
  if (role != Qt::DisplayRole) return {};
  // The FAV columns are headed by the favourite groups' names or the receiver's FAV1..FAV8.
  const int column = ColumnAt(section);
  const std::string text = ColumnHeader(db_, column);
  return column < kColumnFav1 ? common::UiText(text) : Text(text);
}

Qt::ItemFlags ChannelTableModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (index.isValid()) flags |= Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
  return flags;
}

QStringList ChannelTableModel::mimeTypes() const { return {QString::fromLatin1(kChannelDragMimeType)}; }

}  // namespace veltrin
