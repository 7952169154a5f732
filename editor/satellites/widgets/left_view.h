// CLeftView: the tree pane on the left of the editor's window, a view of SatelliteTreeModel.
// Six top-level nodes; the satellites with their transponders under "Antenna" and the eight
// favourite groups under "FAV List". Selecting a node emits NodeSelected, which the window
// turns into the channels the list shows; context menus, double clicks, Enter and Delete
// start the satellite, transponder and settings commands, after which the view tells the
// model what changed. Neither keeps a copy of the database: only, per satellite, the table
// positions of the transponders its nodes show.
#pragma once

#include <functional>
#include <QTreeView>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "editor/channels/widgets/channel_drag.h"
#include "editor/document/chanvel_doc.h"
#include "editor/document/widgets/print_runner.h"
#include "editor/satellites/satellite_commands.h"
#include "editor/satellites/widgets/satellite_tree_model.h"

class QMenu;
class QPrinter;

namespace veltrin {

class CChanvelView;

class CLeftView : public QTreeView, public DocumentObserver {
  Q_OBJECT
 public:
  using RootNode = SatelliteTreeModel::RootNode;
  using enum SatelliteTreeModel::RootNode;
  using NodeKind = SatelliteTreeModel::NodeKind;
  using Node = SatelliteTreeModel::Node;

  CLeftView(CChanvelDoc& doc, CChanvelView& list, QWidget* parent = nullptr);
  ~CLeftView() override;

  // The six top-level nodes only, and an empty channel list.
  void RebuildRoots();
  // After New or Open: satellites, "Antenna" expanded, transponders, favourite groups.
  void PopulateTree();
  // Makes a satellite's transponder nodes and list anew from the transponder table.
  void InsertTransponderNodes(int satellite);
  // Every satellite's node and transponder nodes again.
  void RebuildSatelliteNodes();
  // The texts of the nodes that show names again, after the names' character set changed.
  void RefreshNameTexts();
  // Selects the satellite node at that position, or the first one when there is none there.
  void SelectSatelliteNode(int index);

  QModelIndex RootIndex(RootNode node) const { return model_->RootIndex(node); }
  QModelIndex SatelliteIndex(int satellite) const { return model_->SatelliteIndex(satellite); }
  QModelIndex TransponderIndex(int satellite, int position) const {
    return model_->TransponderIndex(satellite, position);
  }
  QModelIndex FavGroupIndex(int group) const { return model_->FavGroupIndex(group); }
  // TransponderNodeList: the table positions of a satellite's transponder nodes, in node order.
  const std::vector<int>& TransponderNodeList(int satellite) const { return model_->TransponderNodeList(satellite); }
  Node NodeOf(const QModelIndex& index) const { return model_->NodeOf(index); }

  // The commands of the context menus, keys and double clicks; each acts on the selected
  // node and does nothing without an open database or a fitting node.
  void OnAddAntenna();
  void OnEditAntenna();
  void OnMoveAntenna();
  void OnSwapAntenna();
  void OnDeleteAntenna();
  void OnAddTransponder();
  void OnEditTransponder();
  void OnDeleteTransponder();
  void OnModifyTransponders();
  void OnImportListingPage();
  void OnImportScanTable();
  void OnImportChannels();
  void OnRenameFavGroup();
  void OnParentalControl();
  void OnOtherSetting();

  // Channels dragged from the list onto a favourite group node join that group, as one
  // undoable step; false when nothing changed.
  bool DropChannelsOnFavGroup(const ChannelDrag& drag, int group);

  // Fills menu with the items of the selected node; false when that node has none.
  bool FillContextMenu(QMenu& menu);

  // Printing the tree as shown: with the printer dialog, or straight to the printer.
  void SetPrinter(QPrinter* printer) { printRunner_.SetPrinter(printer); }
  void SetPrinter(PrintRunner::PrinterSource source) { printRunner_.SetPrinter(std::move(source)); }
  void OnPrint(bool withDialog = true);
  void OnPrintPreview();
  // Left edge of a node's text on the screen, and the node's image.
  int LabelLeft(const QModelIndex& index) const;
  QPixmap NodeImage(const QModelIndex& index) const;

  void DatabaseOpened() override;
  void DatabaseClosed() override;
  void DatabaseRestored() override;

 signals:
  // The node the channel list follows: the newly selected one, or the selected one again
  // after a change of the database. Only while a database is open.
  void NodeSelected(const veltrin::SatelliteTreeModel::Node& node);

 protected:
  // A change of the windows' language shows the nodes' texts anew.
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  bool DatabaseOpen() const;
  Node SelectedNode() const;
  // Makes index the current, selected node without telling the channel list.
  void SetCurrentQuietly(const QModelIndex& index);
  // The favourite group a drop at pos would go to, with the channels it carries.
  std::optional<std::pair<ChannelDrag, int>> FavGroupDropAt(const QDropEvent* event) const;
  // The channel list lists again for the selected node; the document's state is left alone.
  void Relist();
  void ShowContextMenu(const QPoint& globalPos);
  // After an import of a scan table or a channel list: the nodes and the list follow.
  void ListImported(bool changed);

  CChanvelDoc& doc_;
  CChanvelView& list_;
  SatelliteTreeModel* model_;
  // While true, a change of the current node is the tree's own doing and the list is left alone.
  bool quiet_ = false;
  SatelliteMoveTarget moveTarget_;
  SatelliteDialogs dialogs_;
  PrintRunner printRunner_;
};

// What the channel list shows for a selected node, and the document's selected satellite and
// transponder that go with it; top-level nodes other than "Channel List" change nothing.
void ListChannelsOfNode(chdb::ChannelDatabase& db, CChanvelView& list, const CLeftView::Node& node);

}  // namespace veltrin
