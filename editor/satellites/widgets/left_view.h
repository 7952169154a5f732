// CLeftView: the tree pane on the left of the editor's window. Six top-level nodes; the
// satellites with their transponders under "Antenna" and the eight favourite groups under
// "FAV List". Selecting a node tells the channel list which channels to show; context
// menus, double clicks, Enter and Delete start the satellite, transponder and settings
// commands, after which the nodes follow the database. The view keeps no copy of the
// database: only, per satellite, the table positions of the transponders its nodes show.
#pragma once

#include <functional>
#include <QTreeWidget>
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "editor/channels/widgets/channel_drag.h"
#include "editor/document/chanvel_doc.h"
#include "editor/document/widgets/print_runner.h"
#include "editor/satellites/satellite_commands.h"

class QMenu;
class QPrinter;

namespace veltrin {

class CChanvelView;

class CLeftView : public QTreeWidget, public DocumentObserver {
  Q_OBJECT
 public:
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

  CLeftView(CChanvelDoc& doc, CChanvelView& list, QWidget* parent = nullptr);
  ~CLeftView() override;

  // Deletes every node, empties the channel list and inserts the six top-level nodes.
  void RebuildRoots();
  // After New or Open: satellites, "Antenna" expanded, transponders, favourite groups.
  void PopulateTree();
  // Appends the node of a satellite under "Antenna"; its transponder list starts empty.
  void InsertSatelliteNode(int satellite);
  // Rebuilds a satellite's transponder nodes and list from the transponder table.
  void InsertTransponderNodes(int satellite);
  // Every satellite's node and transponder nodes again.
  void RebuildSatelliteNodes();
  // The texts of the nodes that show names again, after the names' character set changed.
  void RefreshNameTexts();
  // Selects the satellite node at that position, or the first one when there is none there.
  void SelectSatelliteNode(int index);

  QTreeWidgetItem* RootItem(RootNode node) const { return roots_[node]; }
  QTreeWidgetItem* SatelliteItem(int satellite) const;
  QTreeWidgetItem* TransponderItem(int satellite, int position) const;
  QTreeWidgetItem* FavGroupItem(int group) const;
  // TransponderNodeList: the table positions of a satellite's transponder nodes, in node order.
  const std::vector<int>& TransponderNodeList(int satellite) const;
  Node NodeOf(const QTreeWidgetItem* item) const;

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
  int LabelLeft(const QTreeWidgetItem* item) const;
  QPixmap NodeImage(const QTreeWidgetItem* item) const;

  void DatabaseOpened() override;
  void DatabaseClosed() override;
  void DatabaseRestored() override;

 protected:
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
  // What the channel list shows for the newly selected node.
  void SelectionChanged(QTreeWidgetItem* item);
  // The favourite group a drop at pos would go to, with the channels it carries.
  std::optional<std::pair<ChannelDrag, int>> FavGroupDropAt(const QDropEvent* event) const;
  // Deletes every node and inserts the six top-level nodes; the channel list is left alone.
  void ResetRootNodes();
  // The channel list lists again for the selected node; the document's state is left alone.
  void Relist();
  void ShowContextMenu(const QPoint& globalPos);
  void UpdateSatelliteText(int satellite);
  void UpdateTransponderText(int satellite, int position);
  QTreeWidgetItem* AppendTransponderNode(int satellite, int transponder);
  // After an import of a scan table or a channel list: the nodes and the list follow.
  void ListImported(bool changed);

  CChanvelDoc& doc_;
  CChanvelView& list_;
  std::array<QTreeWidgetItem*, kRootCount> roots_{};
  std::array<std::vector<int>, chdb::kMaxSatellites> transponderNodeLists_;
  SatelliteMoveTarget moveTarget_;
  SatelliteDialogs dialogs_;
  PrintRunner printRunner_;
};

}  // namespace veltrin
