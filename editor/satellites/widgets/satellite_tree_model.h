// SatelliteTreeModel: the satellite tree as a Qt item model over the document's database.
// What it holds: nothing of the database but, per satellite, the table positions of the
// transponders its nodes show in node order, and how many satellite and favourite-group
// nodes it shows (none while no database is open). Texts and icons are read from the
// database when asked for, so a node shows the records as they are. Its indexes come from
// the tree's own structure: a root's internal id is 0, a satellite's or a group's names its
// top-level node, a transponder's its satellite. What it may use: the database records, the
// satellite texts and the tree images (Qt Core and Gui); no widget. Its owner tells it of
// every change of the tables it shows, after the change, through the functions below, which
// send the fitting model signals. Besides the positions it keeps a fingerprint of the records
// it showed last, so that an Undo that leaves them as they were changes nothing.
#pragma once

#include <QAbstractItemModel>
#include <QIcon>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "database/records.h"

namespace veltrin {

class SatelliteTreeModel : public QAbstractItemModel {
  Q_OBJECT
 public:
  // The six top-level nodes, in their order.
  enum RootNode { kAllServices = 0, kAntenna, kChannelList, kFavList, kParentalControl, kOtherSetting, kRootCount };
  enum class NodeKind { None, Root, Satellite, Transponder, FavGroup };
  // What a node stands for: the top-level node, the satellite index (satellite and
  // transponder nodes), the node's position among its satellite's transponder nodes, the
  // transponder's table position, or the favourite group.
  struct Node {
    NodeKind kind = NodeKind::None;
    int root = -1;
    int satellite = -1;
    int position = -1;
    int transponder = -1;
    int favGroup = -1;
  };

  explicit SatelliteTreeModel(const chdb::ChannelDatabase& db, QObject* parent = nullptr);

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  QModelIndex RootIndex(int root) const;
  QModelIndex SatelliteIndex(int satellite) const;
  QModelIndex TransponderIndex(int satellite, int position) const;
  QModelIndex FavGroupIndex(int group) const;
  Node NodeOf(const QModelIndex& index) const;
  // The table positions of a satellite's transponder nodes, in node order.
  const std::vector<int>& TransponderNodeList(int satellite) const;
  // The tree image of a node (tree_icons.h), without its selected state.
  int NodeImageIndex(const QModelIndex& index) const;

  // Wholesale: the six top-level nodes only (a reset), or every node of the open database
  // (inserted under the top-level nodes when they were alone, else a reset).
  void ShowRootsOnly();
  void ShowDatabase();
  // A satellite appended to the table: its node appended, with no transponder nodes yet.
  void SatelliteAppended(int satellite);
  // A satellite's transponder nodes made anew from the transponder table.
  void SetTransponderNodes(int satellite);
  // Every satellite node and transponder node made anew; the top-level nodes stay.
  void ResetSatellites();
  // A transponder appended to the table: a node for it after the satellite's last one.
  void TransponderAppended(int satellite, int transponder);
  // The transponder of that node was deleted from the table: the nodes from there on show the
  // transponders now at their positions and the last node goes.
  void TransponderDeleted(int satellite, int position, int transponder);
  // Texts changed: one satellite's, one transponder node's, one group's, or every name's.
  void SatelliteChanged(int satellite);
  void TransponderChanged(int satellite, int position);
  void FavGroupChanged(int group);
  void NamesChanged();
  // The windows' language changed: every node whose text has words (the top-level nodes, the
  // satellites' LNB and DiSEqC words, the transponders' FEC "Auto") shows it anew.
  void LanguageChanged();
  // After Undo or Redo: whether the restored tables give the nodes as they are, with the same
  // texts, so that the tree needs no change.
  bool ShowsDatabaseAsIs() const;

 private:
  // Internal ids: 0 for a top-level node, 1 + root for a node under that top-level node,
  // kTransponderIdBase + satellite for a transponder node.
  static constexpr quintptr kTransponderIdBase = 16;
  // Every satellite's transponder nodes from the table, for the first satellites ones.
  void FillTransponderNodes(int satellites);
  // A fingerprint of what the nodes show: the satellite and transponder records in use and
  // the group names; taken after every change the model is told of.
  uint64_t ContentFingerprint() const;
  void RememberContent() { shownContent_ = ContentFingerprint(); }

  const chdb::ChannelDatabase& db_;
  int satelliteRows_ = 0;
  int favGroupRows_ = 0;
  std::array<std::vector<int>, chdb::kMaxSatellites> transponderNodeLists_;
  uint64_t shownContent_ = 0;
  QIcon satelliteIcon_;  // satellite and favourite-group nodes
  QIcon transponderIcon_;
  std::array<QIcon, kRootCount> rootIcons_;
};

}  // namespace veltrin
