/*
 * Presents the satellites, transponders and favourite groups of the database as a tree for Qt
 * views. An index holds only a row and an internal id; index() and parent() build these by
 * arithmetic, and NodeOf() decodes them for data(), flags() and rowCount(). Row counts come from
 * satelliteRows_, favGroupRows_ and transponderNodeLists_, not from the database counts, so the
 * shape that views see changes only between begin and end calls. The change functions expect the
 * tables to be changed already. They bring the shape or texts up to date, and those that follow a
 * change of records then renew the fingerprint that ShowsDatabaseAsIs() compares.
 */
#include "editor/satellites/widgets/satellite_tree_model.h"

#include <algorithm>
#include <cstring>

#include "common/qt/ui_language.h"
#include "editor/satellites/satellite_texts.h"
#include "editor/satellites/widgets/tree_icons.h"

namespace veltrin {

namespace {

// TransponderNodeList() returns a reference, so it needs a lasting empty list for a satellite that
// is not shown.
const std::vector<int> kNoTransponders;

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

// The database is held by reference and must outlive the model. Both row counts start at 0, so
// only the top-level nodes exist until ShowDatabase().
SatelliteTreeModel::SatelliteTreeModel(const chdb::ChannelDatabase& db, QObject* parent)
    : QAbstractItemModel(parent),
      db_(db),
      satelliteIcon_(TreeNodeIcon(kImageSatellite, kImageSatelliteSelected)),
      transponderIcon_(TreeNodeIcon(kImageTransponder, kImageTransponderSelected)) {
  // The root images are numbered in the order of RootNode, and a root shows the same image
  // selected or not.
  for (int root = 0; root < kRootCount; ++root)
    rootIcons_[root] = TreeNodeIcon(kImageAllServices + root, kImageAllServices + root);
}

// ---- Structure

QModelIndex SatelliteTreeModel::index(int row, int column, const QModelIndex& parent) const {
  // The check against rowCount() means that an index exists only for a node now shown. The helpers
  // below rely on it: for a satellite or group out of range they return an invalid index.
  if (column != 0 || row < 0 || row >= rowCount(parent)) return {};
  if (!parent.isValid()) return createIndex(row, 0, quintptr(0));
  const Node node = NodeOf(parent);
  // The id names the parent, the row the node itself. Satellites lie under kAntenna (1) and get id
  // 2, groups lie under kFavList (3) and get id 4, and the transponders of satellite 5 get 16 + 5
  // = 21. Ids of the form 1 + root reach at most 6, so they stay below kTransponderIdBase.
  if (node.kind == NodeKind::Root) return createIndex(row, 0, quintptr(1 + node.root));
  if (node.kind == NodeKind::Satellite) return createIndex(row, 0, kTransponderIdBase + node.satellite);
  return {};
}

QModelIndex SatelliteTreeModel::parent(const QModelIndex& child) const {
  if (!child.isValid()) return {};
  const quintptr id = child.internalId();
  if (id == 0) return {};
  // Reverses the ids given by index(): id 2 leads to root row 1, and id 21 to satellite row 5,
  // whose own id is 2. No list is consulted, so this also works while rows are being inserted or
  // removed.
  if (id < kTransponderIdBase) return createIndex(static_cast<int>(id - 1), 0, quintptr(0));
  return createIndex(static_cast<int>(id - kTransponderIdBase), 0, quintptr(1 + kAntenna));
}

int SatelliteTreeModel::rowCount(const QModelIndex& parent) const {
  if (!parent.isValid()) return kRootCount;
  // By Qt's convention only column 0 has children.
  if (parent.column() != 0) return 0;
  const Node node = NodeOf(parent);
  switch (node.kind) {
    case NodeKind::Root:
      if (node.root == kAntenna) return satelliteRows_;
      if (node.root == kFavList) return favGroupRows_;
      return 0;
    case NodeKind::Satellite: return static_cast<int>(TransponderNodeList(node.satellite).size());
    default: return 0;
  }
}

int SatelliteTreeModel::columnCount(const QModelIndex&) const { return 1; }

Qt::ItemFlags SatelliteTreeModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // Channels dragged from the list may be dropped on a favourite group's node.
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (NodeOf(index).kind == NodeKind::FavGroup) flags |= Qt::ItemIsDropEnabled;
  return flags;
}

QModelIndex SatelliteTreeModel::RootIndex(int root) const { return index(root, 0); }

QModelIndex SatelliteTreeModel::SatelliteIndex(int satellite) const {
  return index(satellite, 0, RootIndex(kAntenna));
}

QModelIndex SatelliteTreeModel::TransponderIndex(int satellite, int position) const {
  const QModelIndex parent = SatelliteIndex(satellite);
  // Without this check an invalid parent would mean the top level, and position 0 of an unknown
  // satellite would yield the kAllServices node.
  return parent.isValid() ? index(position, 0, parent) : QModelIndex();
}

QModelIndex SatelliteTreeModel::FavGroupIndex(int group) const { return index(group, 0, RootIndex(kFavList)); }

SatelliteTreeModel::Node SatelliteTreeModel::NodeOf(const QModelIndex& index) const {
  Node node;
  // An invalid index, or one that belongs to another model, decodes to NodeKind::None with all
  // numbers at -1.
  if (!index.isValid() || index.model() != this) return node;
  const quintptr id = index.internalId();
  const int row = index.row();
  if (id == 0) {
    node.kind = NodeKind::Root;
    node.root = row;
  } else if (id == 1 + kAntenna) {
    node.kind = NodeKind::Satellite;
    node.satellite = row;
  } else if (id == 1 + kFavList) {
    node.kind = NodeKind::FavGroup;
    node.favGroup = row;
  } else if (id >= kTransponderIdBase) {
    node.kind = NodeKind::Transponder;
    node.satellite = static_cast<int>(id - kTransponderIdBase);
    node.position = row;
    const std::vector<int>& nodes = TransponderNodeList(node.satellite);
    // The table position stays -1 when the list has no such row. TransponderDeleted() also puts a
    // -1 into the list for a moment, and data() shows nothing for either.
    if (row < static_cast<int>(nodes.size())) node.transponder = nodes[row];
  }
  return node;
}

const std::vector<int>& SatelliteTreeModel::TransponderNodeList(int satellite) const {
  if (satellite < 0 || satellite >= satelliteRows_) return kNoTransponders;
  return transponderNodeLists_[satellite];
}

// ---- Contents

int SatelliteTreeModel::NodeImageIndex(const QModelIndex& index) const {
  const Node node = NodeOf(index);
  switch (node.kind) {
    case NodeKind::Root: return kImageAllServices + node.root;
    case NodeKind::Satellite:
    case NodeKind::FavGroup: return kImageSatellite;
    case NodeKind::Transponder: return kImageTransponder;
    case NodeKind::None: break;
  }
  return kImageNone;
}

QVariant SatelliteTreeModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole && role != Qt::DecorationRole) return {};
  const Node node = NodeOf(index);
  const bool display = role == Qt::DisplayRole;
  switch (node.kind) {
    case NodeKind::Root:
      if (display) return common::UiText(kTreeRootTexts[node.root]);
      return rootIcons_[node.root];
    case NodeKind::Satellite:
      // The text functions are given numbers that count from 1. For a transponder it is the
      // position within its satellite, not the one in the table.
      if (display) return Text(SatelliteNodeText(db_.satellites[node.satellite], node.satellite + 1));
      return satelliteIcon_;
    case NodeKind::Transponder:
      // A node whose transponder has just gone shows nothing until it goes too.
      if (node.transponder < 0) return {};
      if (display) return Text(TransponderNodeText(db_.transponders[node.transponder], node.position + 1));
      return transponderIcon_;
    case NodeKind::FavGroup:
      if (display) return Text(FavGroupNodeText(db_, node.favGroup));
      return satelliteIcon_;
    case NodeKind::None: break;
  }
  return {};
}

// ---- Changes

void SatelliteTreeModel::FillTransponderNodes(int satellites) {
  // One pass over the table leaves each list in ascending table order: records of satellites 0, 1,
  // 0 give the lists {0, 2} and {1}. A record naming a satellite outside the range gets no node.
  // Callers run this between their begin and end calls, as it changes row counts.
  for (auto& nodes : transponderNodeLists_) nodes.clear();
  for (int t = 0; t < db_.transponderCount; ++t) {
    const int satellite = static_cast<int>(db_.transponders[t].Satellite());
    if (satellite >= 0 && satellite < satellites) transponderNodeLists_[satellite].push_back(t);
  }
}

void SatelliteTreeModel::ShowRootsOnly() {
  beginResetModel();
  // The fingerprint is not renewed here; with no group rows ShowsDatabaseAsIs() already answers
  // false on the counts.
  satelliteRows_ = favGroupRows_ = 0;
  for (auto& nodes : transponderNodeLists_) nodes.clear();
  endResetModel();
}

void SatelliteTreeModel::ShowDatabase() {
  // The clamp keeps satellite numbers within transponderNodeLists_, which has kMaxSatellites
  // entries.
  const int satellites = std::clamp<int>(db_.satelliteCount, 0, chdb::kMaxSatellites);
  if (satelliteRows_ > 0 || favGroupRows_ > 0) {
    // Every node made anew.
    beginResetModel();
    satelliteRows_ = satellites;
    FillTransponderNodes(satellites);
    favGroupRows_ = chdb::kFavGroupCount;
    endResetModel();
    RememberContent();
    return;
  }
  // From the top-level nodes alone: they stay, with what is selected among them.
  if (satellites > 0) {
    beginInsertRows(RootIndex(kAntenna), 0, satellites - 1);
    satelliteRows_ = satellites;
    FillTransponderNodes(satellites);
    endInsertRows();
  }
  beginInsertRows(RootIndex(kFavList), 0, chdb::kFavGroupCount - 1);
  favGroupRows_ = chdb::kFavGroupCount;
  endInsertRows();
  RememberContent();
}

void SatelliteTreeModel::SatelliteAppended(int satellite) {
  // Only the next free row is accepted: with 3 satellites shown it must be number 3, and the table
  // must already count it.
  if (satellite != satelliteRows_ || satellite >= db_.satelliteCount || satellite >= chdb::kMaxSatellites) return;
  beginInsertRows(RootIndex(kAntenna), satellite, satellite);
  // A list left from earlier use would give the new node children that no view was told of.
  transponderNodeLists_[satellite].clear();
  ++satelliteRows_;
  endInsertRows();
  RememberContent();
}

void SatelliteTreeModel::SetTransponderNodes(int satellite) {
  const QModelIndex parent = SatelliteIndex(satellite);
  if (!parent.isValid()) return;
  std::vector<int>& nodes = transponderNodeLists_[satellite];
  if (!nodes.empty()) {
    beginRemoveRows(parent, 0, static_cast<int>(nodes.size()) - 1);
    nodes.clear();
    endRemoveRows();
  }
  // The new positions are collected aside first, because beginInsertRows() needs their number
  // while the node still reports no rows.
  std::vector<int> filled;
  for (int t = 0; t < db_.transponderCount; ++t)
    if (static_cast<int>(db_.transponders[t].Satellite()) == satellite) filled.push_back(t);
  if (!filled.empty()) {
    beginInsertRows(parent, 0, static_cast<int>(filled.size()) - 1);
    nodes = std::move(filled);
    endInsertRows();
  }
  RememberContent();
}

void SatelliteTreeModel::ResetSatellites() {
  const QModelIndex antenna = RootIndex(kAntenna);
  // Removing and inserting rows, unlike a model reset, leaves the selection and expansion of the
  // other top-level nodes alone.
  if (satelliteRows_ > 0) {
    beginRemoveRows(antenna, 0, satelliteRows_ - 1);
    for (auto& nodes : transponderNodeLists_) nodes.clear();
    satelliteRows_ = 0;
    endRemoveRows();
  }
  const int satellites = std::clamp<int>(db_.satelliteCount, 0, chdb::kMaxSatellites);
  if (satellites > 0) {
    beginInsertRows(antenna, 0, satellites - 1);
    satelliteRows_ = satellites;
    FillTransponderNodes(satellites);
    endInsertRows();
  }
  RememberContent();
}

void SatelliteTreeModel::TransponderAppended(int satellite, int transponder) {
  const QModelIndex parent = SatelliteIndex(satellite);
  if (!parent.isValid()) return;
  std::vector<int>& nodes = transponderNodeLists_[satellite];
  const int row = static_cast<int>(nodes.size());
  beginInsertRows(parent, row, row);
  // ShowsDatabaseAsIs() expects ascending table positions, which holds here because the new
  // transponder is the last in the table.
  nodes.push_back(transponder);
  endInsertRows();
  RememberContent();
}

// Takes the node's position in the satellite's list and the table position the record had before
// deletion. With the list {4, 7, 9}, position 1 and transponder 7, the list becomes {4, 9}, then
// {4, 8} as later records move down. The added -1 makes it {4, 8, -1}: row 1 is announced as
// changed and row 2 is removed. A selection on row 1 therefore stays there and shows the next
// transponder.
void SatelliteTreeModel::TransponderDeleted(int satellite, int position, int transponder) {
  const QModelIndex parent = SatelliteIndex(satellite);
  std::vector<int>& nodes = transponderNodeLists_[satellite];
  if (!parent.isValid() || position < 0 || position >= static_cast<int>(nodes.size())) return;
  // The node lists name table positions: those after the deleted transponder move down one.
  nodes.erase(nodes.begin() + position);
  for (auto& list : transponderNodeLists_)
    for (int& index : list)
      if (index > transponder) --index;
  // The last row stays for a moment without a transponder, so that every row keeps its text
  // from the change of texts to the removal.
  const int remaining = static_cast<int>(nodes.size());
  nodes.push_back(-1);
  // When the last node was the deleted one, position equals remaining, no other row changes its
  // text, and the signal is left out.
  if (position < remaining) emit dataChanged(index(position, 0, parent), index(remaining - 1, 0, parent));
  beginRemoveRows(parent, remaining, remaining);
  nodes.pop_back();
  endRemoveRows();
  RememberContent();
}

void SatelliteTreeModel::SatelliteChanged(int satellite) {
  const QModelIndex node = SatelliteIndex(satellite);
  if (node.isValid()) emit dataChanged(node, node, {Qt::DisplayRole});
  // Renewed even if the node is not shown, since the fingerprint covers the records and not the
  // nodes.
  RememberContent();
}

void SatelliteTreeModel::TransponderChanged(int satellite, int position) {
  const QModelIndex node = TransponderIndex(satellite, position);
  if (node.isValid()) emit dataChanged(node, node, {Qt::DisplayRole});
  RememberContent();
}

void SatelliteTreeModel::FavGroupChanged(int group) {
  const QModelIndex node = FavGroupIndex(group);
  if (node.isValid()) emit dataChanged(node, node, {Qt::DisplayRole});
  RememberContent();
}

void SatelliteTreeModel::NamesChanged() {
  // Both corners of a dataChanged() range must have the same parent, so satellites and groups are
  // announced separately.
  if (satelliteRows_ > 0)
    emit dataChanged(SatelliteIndex(0), SatelliteIndex(satelliteRows_ - 1), {Qt::DisplayRole});
  if (favGroupRows_ > 0)
    emit dataChanged(FavGroupIndex(0), FavGroupIndex(favGroupRows_ - 1), {Qt::DisplayRole});
  RememberContent();
}

void SatelliteTreeModel::LanguageChanged() {
  emit dataChanged(RootIndex(0), RootIndex(kRootCount - 1), {Qt::DisplayRole});
  // Transponder nodes of different satellites have different parents, so each satellite with nodes
  // needs its own signal. The records are unchanged, and the fingerprint stays valid.
  for (int satellite = 0; satellite < satelliteRows_; ++satellite) {
    const int transponders = static_cast<int>(transponderNodeLists_[satellite].size());
    if (transponders > 0)
      emit dataChanged(TransponderIndex(satellite, 0), TransponderIndex(satellite, transponders - 1),
                       {Qt::DisplayRole});
  }
  if (satelliteRows_ > 0)
    emit dataChanged(SatelliteIndex(0), SatelliteIndex(satelliteRows_ - 1), {Qt::DisplayRole});
}

uint64_t SatelliteTreeModel::ContentFingerprint() const {
  uint64_t hash = 0x243F6A8885A308D3ull;
  auto mix = [&hash](const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t at = 0;
    // Full 8-byte words go first and the remaining bytes one by one: 20 bytes make two words and
    // four single bytes. memcpy reads a word without asking for alignment.
    for (; at + 8 <= size; at += 8) {
      uint64_t word;
      std::memcpy(&word, bytes + at, 8);
      hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
      // Multiplication carries bits only upwards; the shift brings the high ones back down for the
      // next round.
      hash ^= hash >> 29;
    }
    for (; at < size; ++at) hash = (hash ^ bytes[at]) * 0x100000001B3ull;
  };
  const int satellites = std::clamp<int>(db_.satelliteCount, 0, chdb::kMaxSatellites);
  const int transponders = std::clamp<int>(db_.transponderCount, 0, chdb::kMaxTransponders);
  mix(&satellites, sizeof satellites);
  mix(&transponders, sizeof transponders);
  // Whole records are hashed, so a change in a field that no text shows also counts as a
  // difference and at worst causes a needless refresh.
  mix(db_.satellites.data(), sizeof db_.satellites[0] * satellites);
  mix(db_.transponders.data(), sizeof db_.transponders[0] * transponders);
  mix(db_.settings.favNames, sizeof db_.settings.favNames);
  return hash;
}

bool SatelliteTreeModel::ShowsDatabaseAsIs() const {
  const int satellites = std::clamp<int>(db_.satelliteCount, 0, chdb::kMaxSatellites);
  // The cheap comparison of counts comes before the hashing of the tables.
  if (satellites != satelliteRows_ || favGroupRows_ != chdb::kFavGroupCount) return false;
  if (ContentFingerprint() != shownContent_) return false;
  // The records may have changed without the model being told: the nodes must still fit.
  std::array<int, chdb::kMaxSatellites> seen{};
  // Walks the table as FillTransponderNodes() does, with seen counting the records met per
  // satellite. With the list {0, 2}, a table where record 1 now belongs to that satellite fails,
  // as its second entry should be 1.
  for (int t = 0; t < db_.transponderCount; ++t) {
    const int satellite = static_cast<int>(db_.transponders[t].Satellite());
    if (satellite < 0 || satellite >= satellites) continue;
    const std::vector<int>& nodes = transponderNodeLists_[satellite];
    const int at = seen[satellite]++;
    if (at >= static_cast<int>(nodes.size()) || nodes[at] != t) return false;
  }
  // Catches lists with entries left over: {0, 2} passes the loop above if only record 0 still
  // belongs to the satellite, but 1 seen against 2 listed does not match.
  for (int s = 0; s < satellites; ++s)
    if (seen[s] != static_cast<int>(transponderNodeLists_[s].size())) return false;
  return true;
}

}  // namespace veltrin
