#include "editor/satellites/widgets/left_view.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QStyleOptionViewItem>
#include <algorithm>

#include "editor/channels/bulk_edits.h"
#include "editor/channels/channel_listing.h"
#include "editor/channels/widgets/chanvel_view.h"
#include "editor/channels/widgets/move_dialog.h"
#include "editor/channels/widgets/order_like_list.h"
#include "editor/exchange/import_commands.h"
#include "editor/exchange/widgets/exchange_dialogs.h"
#include "editor/exchange/html_import.h"
#include "editor/satellites/satellite_texts.h"
#include "editor/satellites/settings_forms.h"
#include "editor/satellites/widgets/dialog_controls.h"
#include "editor/satellites/widgets/satellite_dialogs.h"
#include "editor/satellites/widgets/settings_dialogs.h"
#include "editor/satellites/widgets/tree_icons.h"
#include "editor/satellites/widgets/tree_printer.h"

namespace veltrin {

namespace {

const std::vector<int> kNoTransponders;

QTreeWidgetItem* NewNode(const std::string& text, int image, int selectedImage) {
  auto* item = new QTreeWidgetItem(QStringList(Text(text)));
  item->setIcon(0, TreeNodeIcon(image, selectedImage));
  return item;
}

}  // namespace

CLeftView::CLeftView(CChanvelDoc& doc, CChanvelView& list, QWidget* parent)
    : QTreeWidget(parent), doc_(doc), list_(list), printRunner_(doc, this) {
  setObjectName(QStringLiteral("satelliteTree"));
  setHeaderHidden(true);
  setColumnCount(1);
  setRootIsDecorated(true);
  setItemsExpandable(true);
  setIconSize(QSize(kTreeImageSize, kTreeImageSize));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Nodes are not dragged; channels dragged from the list can be dropped on a favourite group.
  setDragDropMode(QAbstractItemView::DropOnly);
  viewport()->setAcceptDrops(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformRowHeights(true);
  // Long node texts scroll sideways instead of being cut short.
  setTextElideMode(Qt::ElideNone);
  header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  header()->setStretchLastSection(false);
  connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current, QTreeWidgetItem*) {
    if (current && DatabaseOpen()) SelectionChanged(current);
  });

  dialogs_.satelliteParameters = [this](const SatelliteForm& form) {
    return RunSatelliteParamsDialog(form, doc_.prompts(), this);
  };
  dialogs_.transponderParameters = [this](const TransponderForm& form) {
    return RunTransponderParamsDialog(form, doc_.prompts(), this);
  };
  dialogs_.move = [this](int from, int to) { return RunMoveDialog(from, to, doc_.prompts(), this); };
  dialogs_.transponderList = [this](TransponderListEditor& editor) { RunTransponderListDialog(editor, this); };
  RebuildRoots();
}

CLeftView::~CLeftView() = default;

bool CLeftView::DatabaseOpen() const { return doc_.db().databaseOpen; }

// ---- Nodes

void CLeftView::RebuildRoots() {
  list_.ClearRows();
  ResetRootNodes();
}

void CLeftView::ResetRootNodes() {
  const QSignalBlocker quiet(this);
  clear();
  for (auto& nodes : transponderNodeLists_) nodes.clear();
  for (int node = 0; node < kRootCount; ++node) {
    const int image = kImageAllServices + node;
    roots_[node] = NewNode(kTreeRootTexts[node], image, image);
    addTopLevelItem(roots_[node]);
  }
}

void CLeftView::PopulateTree() {
  const chdb::ChannelDatabase& db = doc_.db();
  setUpdatesEnabled(false);
  for (int s = 0; s < db.satelliteCount; ++s) InsertSatelliteNode(s);
  roots_[kAntenna]->setExpanded(true);
  for (int s = 0; s < db.satelliteCount; ++s) InsertTransponderNodes(s);
  for (int g = 0; g < chdb::kFavGroupCount; ++g)
    roots_[kFavList]->addChild(NewNode(FavGroupNodeText(db, g), kImageSatellite, kImageSatelliteSelected));
  setUpdatesEnabled(true);
}

void CLeftView::InsertSatelliteNode(int satellite) {
  const chdb::ChannelDatabase& db = doc_.db();
  if (satellite < 0 || satellite >= db.satelliteCount) return;
  transponderNodeLists_[satellite].clear();
  roots_[kAntenna]->addChild(NewNode(SatelliteNodeText(db.satellites[satellite], satellite + 1), kImageSatellite,
                                     kImageSatelliteSelected));
}

QTreeWidgetItem* CLeftView::AppendTransponderNode(int satellite, int transponder) {
  std::vector<int>& nodes = transponderNodeLists_[satellite];
  nodes.push_back(transponder);
  QTreeWidgetItem* item = NewNode(TransponderNodeText(doc_.db().transponders[transponder], static_cast<int>(nodes.size())),
                                  kImageTransponder, kImageTransponderSelected);
  SatelliteItem(satellite)->addChild(item);
  return item;
}

void CLeftView::InsertTransponderNodes(int satellite) {
  QTreeWidgetItem* parent = SatelliteItem(satellite);
  if (!parent) return;
  const QSignalBlocker quiet(this);
  qDeleteAll(parent->takeChildren());
  transponderNodeLists_[satellite].clear();
  const chdb::ChannelDatabase& db = doc_.db();
  for (int t = 0; t < db.transponderCount; ++t)
    if (static_cast<int>(db.transponders[t].Satellite()) == satellite) AppendTransponderNode(satellite, t);
}

void CLeftView::RebuildSatelliteNodes() {
  const QSignalBlocker quiet(this);
  setUpdatesEnabled(false);
  qDeleteAll(roots_[kAntenna]->takeChildren());
  for (int s = 0; s < doc_.db().satelliteCount; ++s) {
    InsertSatelliteNode(s);
    InsertTransponderNodes(s);
  }
  setUpdatesEnabled(true);
}

void CLeftView::SelectSatelliteNode(int index) {
  QTreeWidgetItem* antenna = roots_[kAntenna];
  if (antenna->childCount() == 0) return;
  if (index < 0 || index >= antenna->childCount()) index = 0;
  setCurrentItem(antenna->child(index));
}

QTreeWidgetItem* CLeftView::SatelliteItem(int satellite) const {
  QTreeWidgetItem* antenna = roots_[kAntenna];
  return satellite >= 0 && satellite < antenna->childCount() ? antenna->child(satellite) : nullptr;
}

QTreeWidgetItem* CLeftView::TransponderItem(int satellite, int position) const {
  QTreeWidgetItem* parent = SatelliteItem(satellite);
  return parent && position >= 0 && position < parent->childCount() ? parent->child(position) : nullptr;
}

QTreeWidgetItem* CLeftView::FavGroupItem(int group) const {
  QTreeWidgetItem* fav = roots_[kFavList];
  return group >= 0 && group < fav->childCount() ? fav->child(group) : nullptr;
}

const std::vector<int>& CLeftView::TransponderNodeList(int satellite) const {
  if (satellite < 0 || satellite >= chdb::kMaxSatellites) return kNoTransponders;
  return transponderNodeLists_[satellite];
}

CLeftView::Node CLeftView::NodeOf(const QTreeWidgetItem* item) const {
  Node node;
  if (!item) return node;
  QTreeWidgetItem* parent = item->parent();
  auto* self = const_cast<QTreeWidgetItem*>(item);
  if (!parent) {
    node.kind = NodeKind::Root;
    node.root = indexOfTopLevelItem(self);
  } else if (parent == roots_[kAntenna]) {
    node.kind = NodeKind::Satellite;
    node.satellite = parent->indexOfChild(self);
  } else if (parent == roots_[kFavList]) {
    node.kind = NodeKind::FavGroup;
    node.favGroup = parent->indexOfChild(self);
  } else if (parent->parent() == roots_[kAntenna]) {
    node.kind = NodeKind::Transponder;
    node.satellite = roots_[kAntenna]->indexOfChild(parent);
    node.position = parent->indexOfChild(self);
    const std::vector<int>& nodes = TransponderNodeList(node.satellite);
    if (node.position >= 0 && node.position < static_cast<int>(nodes.size())) node.transponder = nodes[node.position];
  }
  return node;
}

CLeftView::Node CLeftView::SelectedNode() const { return NodeOf(currentItem()); }

void CLeftView::UpdateSatelliteText(int satellite) {
  if (QTreeWidgetItem* item = SatelliteItem(satellite))
    item->setText(0, Text(SatelliteNodeText(doc_.db().satellites[satellite], satellite + 1)));
}

void CLeftView::RefreshNameTexts() {
  if (!DatabaseOpen()) return;
  for (int satellite = 0; satellite < doc_.db().satelliteCount; ++satellite) UpdateSatelliteText(satellite);
  for (int group = 0; group < chdb::kFavGroupCount; ++group)
    if (QTreeWidgetItem* item = FavGroupItem(group)) item->setText(0, Text(FavGroupNodeText(doc_.db(), group)));
}

void CLeftView::UpdateTransponderText(int satellite, int position) {
  QTreeWidgetItem* item = TransponderItem(satellite, position);
  const std::vector<int>& nodes = TransponderNodeList(satellite);
  if (!item || position >= static_cast<int>(nodes.size())) return;
  item->setText(0, Text(TransponderNodeText(doc_.db().transponders[nodes[position]], position + 1)));
}

// ---- Selection and the channel list

void CLeftView::SelectionChanged(QTreeWidgetItem* item) {
  chdb::ChannelDatabase& db = doc_.db();
  const Node node = NodeOf(item);
  switch (node.kind) {
    case NodeKind::Root:
      if (node.root != kChannelList) return;  // the other top-level nodes leave the list as it is
      db.selectedSatellite = -1;
      db.selectedTransponderId = -1;
      list_.ListChannels(ListFilter::All());
      return;
    case NodeKind::Satellite:
      db.selectedSatellite = node.satellite;
      db.selectedTransponderId = -1;
      list_.ListChannels(ListFilter::Satellite());
      return;
    case NodeKind::Transponder:
      if (node.transponder < 0 || node.transponder >= db.transponderCount) return;
      db.selectedSatellite = node.satellite;
      db.selectedTransponderId = static_cast<int32_t>(db.transponders[node.transponder].TpId());
      list_.ListChannels(ListFilter::Transponder());
      return;
    case NodeKind::FavGroup:
      db.selectedSatellite = -1;
      db.selectedTransponderId = -1;
      list_.ListChannels(ListFilter::Fav(node.favGroup));
      return;
    case NodeKind::None:
      return;
  }
}

bool CLeftView::DropChannelsOnFavGroup(const ChannelDrag& drag, int group) {
  if (!DatabaseOpen()) return false;
  if (!doc_.Apply(FavStepName(true, group), [&](chdb::ChannelDatabase& db) -> std::optional<StepFocus> {
        FavEditResult result = AddToFavourites(db, drag.kind, drag.positions, group);
        if (result.groupFull) doc_.prompts().message(kFavFullMessage, "", PromptIcon::Exclamation);
        if (result.changed == 0) return std::nullopt;
        return StepFocus{drag.kind, drag.positions, drag.positions};
      }))
    return false;
  Relist();
  // The dropped channels stay selected in the list, where it still shows them.
  if (drag.kind == list_.Kind()) list_.SelectRows(RowsOfPositions(list_.Listing(), drag.positions));
  return true;
}

std::optional<std::pair<ChannelDrag, int>> CLeftView::FavGroupDropAt(const QDropEvent* event) const {
  if (!DatabaseOpen()) return std::nullopt;
  auto drag = ReadChannelDrag(event->mimeData());
  const Node node = NodeOf(itemAt(event->position().toPoint()));
  if (!drag || node.kind != NodeKind::FavGroup) return std::nullopt;
  return std::make_pair(std::move(*drag), node.favGroup);
}

void CLeftView::dragEnterEvent(QDragEnterEvent* event) {
  if (ReadChannelDrag(event->mimeData()))
    event->acceptProposedAction();
  else
    event->ignore();
}

void CLeftView::dragMoveEvent(QDragMoveEvent* event) {
  if (FavGroupDropAt(event)) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void CLeftView::dropEvent(QDropEvent* event) {
  auto drop = FavGroupDropAt(event);
  if (!drop) {
    event->ignore();
    return;
  }
  event->setDropAction(Qt::CopyAction);
  event->accept();
  DropChannelsOnFavGroup(drop->first, drop->second);
}

void CLeftView::Relist() {
  const Node node = NodeOf(currentItem());
  const bool drivesList = node.kind == NodeKind::Satellite || node.kind == NodeKind::Transponder ||
                          node.kind == NodeKind::FavGroup ||
                          (node.kind == NodeKind::Root && node.root == kChannelList);
  if (drivesList)
    SelectionChanged(currentItem());
  else
    list_.RefreshListing(list_.Kind());
}

// ---- Commands

void CLeftView::OnAddAntenna() {
  if (!DatabaseOpen()) return;
  const Node node = SelectedNode();
  if (node.kind != NodeKind::Satellite && !(node.kind == NodeKind::Root && node.root == kAntenna)) return;
  std::optional<int> index;
  if (!doc_.Apply("Add Antenna", [&](chdb::ChannelDatabase& db) {
        index = AddAntennaCommand(db, doc_.prompts(), dialogs_);
        return ChangedIf(index.has_value());
      }))
    return;
  InsertSatelliteNode(*index);
  Relist();
}

void CLeftView::OnEditAntenna() {
  const Node node = SelectedNode();
  if (!DatabaseOpen() || node.kind != NodeKind::Satellite) return;
  if (!doc_.Apply("Edit Antenna", [&](chdb::ChannelDatabase& db) {
        return ChangedIf(EditAntennaCommand(db, dialogs_, node.satellite));
      }))
    return;
  UpdateSatelliteText(node.satellite);
  Relist();
}

void CLeftView::OnMoveAntenna() {
  const Node node = SelectedNode();
  if (!DatabaseOpen() || node.kind != NodeKind::Satellite) return;
  if (!doc_.Apply("Move Antenna", [&](chdb::ChannelDatabase& db) {
        return ChangedIf(MoveAntennaCommand(db, doc_.prompts(), dialogs_, moveTarget_, node.satellite));
      }))
    return;
  RebuildSatelliteNodes();
  SelectSatelliteNode(node.satellite);
  Relist();
}

void CLeftView::OnSwapAntenna() {
  const Node node = SelectedNode();
  if (!DatabaseOpen() || node.kind != NodeKind::Satellite) return;
  if (!doc_.Apply("Swap Antenna", [&](chdb::ChannelDatabase& db) {
        return ChangedIf(SwapAntennaCommand(db, doc_.prompts(), dialogs_, node.satellite));
      }))
    return;
  RebuildSatelliteNodes();
  SelectSatelliteNode(node.satellite);
  Relist();
}

void CLeftView::OnDeleteAntenna() {
  const Node node = SelectedNode();
  if (!DatabaseOpen() || node.kind != NodeKind::Satellite) return;
  if (!doc_.Apply("Delete Antenna", [&](chdb::ChannelDatabase& db) {
        return ChangedIf(DeleteAntennaCommand(db, doc_.prompts(), node.satellite));
      }))
    return;
  RebuildSatelliteNodes();
  if (doc_.db().satelliteCount == 0) {
    // No satellite is left to select; "Antenna" holds the selection and the list is emptied
    // of the channels that went with the satellite.
    const QSignalBlocker quiet(this);
    setCurrentItem(roots_[kAntenna]);
  } else {
    SelectSatelliteNode(node.satellite < doc_.db().satelliteCount ? node.satellite : 0);
  }
  Relist();
}

void CLeftView::OnAddTransponder() {
  const Node node = SelectedNode();
  if (!DatabaseOpen() || (node.kind != NodeKind::Satellite && node.kind != NodeKind::Transponder)) return;
  std::optional<int> index;
  if (!doc_.Apply("Add Transponder", [&](chdb::ChannelDatabase& db) {
        index = AddTransponderCommand(db, doc_.prompts(), dialogs_, node.satellite);
        return ChangedIf(index.has_value());
      }))
    return;
  AppendTransponderNode(node.satellite, *index);
  Relist();
}

void CLeftView::OnEditTransponder() {
  const Node node = SelectedNode();
  if (!DatabaseOpen() || node.kind != NodeKind::Transponder || node.transponder < 0) return;
  if (!doc_.Apply("Edit Transponder", [&](chdb::ChannelDatabase& db) {
        return ChangedIf(EditTransponderCommand(db, doc_.prompts(), dialogs_, node.transponder));
      }))
    return;
  UpdateTransponderText(node.satellite, node.position);
  Relist();
}

void CLeftView::OnDeleteTransponder() {
  const Node node = SelectedNode();
  if (!DatabaseOpen() || node.kind != NodeKind::Transponder || node.transponder < 0) return;
  if (!doc_.Apply("Delete Transponder", [&](chdb::ChannelDatabase& db) {
        return ChangedIf(DeleteTransponderCommand(db, doc_.prompts(), node.transponder));
      }))
    return;

  std::vector<int>& nodes = transponderNodeLists_[node.satellite];
  nodes.erase(nodes.begin() + node.position);
  for (auto& list : transponderNodeLists_)
    for (int& index : list)
      if (index > node.transponder) --index;
  // The nodes from the deleted one on show the transponders now at their positions; the
  // last node goes. The selected node keeps its position while it still exists.
  const int remaining = static_cast<int>(nodes.size());
  for (int position = node.position; position < remaining; ++position) UpdateTransponderText(node.satellite, position);
  {
    const QSignalBlocker quiet(this);
    QTreeWidgetItem* satellite = SatelliteItem(node.satellite);
    delete satellite->child(remaining);
    if (node.position >= remaining) setCurrentItem(remaining > 0 ? satellite->child(remaining - 1) : satellite);
  }
  Relist();
}

void CLeftView::OnModifyTransponders() {
  const Node node = SelectedNode();
  if (!DatabaseOpen() || node.kind != NodeKind::Satellite) return;
  TransponderListOutcome outcome;
  doc_.Apply("Modify Transponders", [&](chdb::ChannelDatabase& db) {
    outcome = ModifyTranspondersCommand(db, doc_.prompts(), dialogs_, node.satellite);
    return ChangedIf(outcome.databaseChanged);
  });
  if (outcome.changeReported) {
    RebuildSatelliteNodes();
    SelectSatelliteNode(node.satellite);
  }
  // Dialogs that were all cancelled rebuild the nodes but leave the document unmodified.
  if (outcome.databaseChanged || outcome.changeReported) Relist();
}

void CLeftView::OnImportListingPage() {
  const Node node = SelectedNode();
  if (!DatabaseOpen() || node.kind != NodeKind::Root || node.root != kAntenna) return;
  std::vector<ImportedSatellite> added;
  doc_.Apply("Import Listing Page", [&](chdb::ChannelDatabase& db) {
    added = ImportListingPageCommand(db, doc_.prompts());
    return ChangedIf(!added.empty());
  });
  for (const ImportedSatellite& satellite : added) {
    InsertSatelliteNode(satellite.index);
    InsertTransponderNodes(satellite.index);
  }
  if (!added.empty()) Relist();
}

void CLeftView::OnImportScanTable() {
  const Node node = SelectedNode();
  if (!DatabaseOpen() || node.kind != NodeKind::Root || node.root != kAntenna) return;
  ListImported(doc_.Apply(kImportScanTableCaption, [this](chdb::ChannelDatabase& db) {
    const auto outcome = ImportScanTableCommand(db, doc_.prompts(), [this](const SatelliteChoiceRequest& request) {
      return RunSatelliteChooser(request, kImportScanTableCaption, "Satellite that receives the transponders:", this);
    });
    return ChangedIf(outcome && outcome->Changed());
  }));
}

void CLeftView::OnImportChannels() {
  const Node node = SelectedNode();
  if (!DatabaseOpen() || node.kind != NodeKind::Root || node.root != kAntenna) return;
  ListImported(doc_.Apply(kImportChannelsCaption, [this](chdb::ChannelDatabase& db) {
    const auto outcome = ImportChannelsCommand(db, doc_.prompts(), [this](const SatelliteChoiceRequest& request) {
      return RunSatelliteChooser(request, kImportChannelsCaption, "Satellite that receives the channels:", this);
    });
    return ChangedIf(outcome && outcome->Changed());
  }));
}

void CLeftView::ListImported(bool changed) {
  if (!changed) return;
  RebuildSatelliteNodes();
  Relist();
}

void CLeftView::OnRenameFavGroup() {
  const Node node = SelectedNode();
  if (!DatabaseOpen() || node.kind != NodeKind::FavGroup) return;
  auto dialog = [this](const std::string& name) { return RunFavGroupNameDialog(name, this); };
  if (!doc_.Apply("Rename FAV Group", [&](chdb::ChannelDatabase& db) {
        return ChangedIf(RenameFavGroup(db, dialog, node.favGroup));
      }))
    return;
  FavGroupItem(node.favGroup)->setText(0, Text(FavGroupNodeText(doc_.db(), node.favGroup)));
  Relist();
}

void CLeftView::OnParentalControl() {
  if (!DatabaseOpen()) return;
  auto dialog = [this](const ParentalControlForm& form) { return RunParentalControlDialog(form, doc_.prompts(), this); };
  doc_.Apply("Parental Control", [&](chdb::ChannelDatabase& db) { return ChangedIf(EditParentalControl(db, dialog)); });
}

void CLeftView::OnOtherSetting() {
  if (!DatabaseOpen()) return;
  auto dialog = [this](const OtherSettingForm& form) { return RunOtherSettingDialog(form, this); };
  doc_.Apply("Other Setting", [&](chdb::ChannelDatabase& db) { return ChangedIf(EditOtherSettings(db, dialog)); });
}

// ---- Menus, mouse and keys

bool CLeftView::FillContextMenu(QMenu& menu) {
  const Node node = SelectedNode();
  auto item = [this, &menu](const char* text, void (CLeftView::*command)()) {
    QAction* action = menu.addAction(QString::fromLatin1(text));
    connect(action, &QAction::triggered, this, command);
  };
  switch (node.kind) {
    case NodeKind::Root:
      if (node.root == kChannelList) {
        connect(menu.addAction(QString::fromLatin1(kOrderLikeListText)), &QAction::triggered, this,
                [this] { RunOrderLikeAnotherList(doc_, list_, this); });
        return true;
      }
      if (node.root != kAntenna) return false;
      item("Add Antenna", &CLeftView::OnAddAntenna);
      item(kImportMenuText, &CLeftView::OnImportListingPage);
      item(kImportScanTableText, &CLeftView::OnImportScanTable);
      item(kImportChannelsText, &CLeftView::OnImportChannels);
      return true;
    case NodeKind::Satellite:
      item("Add Antenna", &CLeftView::OnAddAntenna);
      item("Edit Antenna", &CLeftView::OnEditAntenna);
      item("Move Antenna", &CLeftView::OnMoveAntenna);
      item("Swap Antenna", &CLeftView::OnSwapAntenna);
      item("Delete Antenna", &CLeftView::OnDeleteAntenna);
      menu.addSeparator();
      item("Add Transponder", &CLeftView::OnAddTransponder);
      menu.addSeparator();
      item("Modify Transponders", &CLeftView::OnModifyTransponders);
      return true;
    case NodeKind::Transponder:
      item("Add Transponder", &CLeftView::OnAddTransponder);
      item("Edit Transponder", &CLeftView::OnEditTransponder);
      item("Delete Transponder", &CLeftView::OnDeleteTransponder);
      return true;
    case NodeKind::FavGroup:
      item("Rename FAV Group Name", &CLeftView::OnRenameFavGroup);
      return true;
    case NodeKind::None:
      return false;
  }
  return false;
}

void CLeftView::ShowContextMenu(const QPoint& globalPos) {
  if (!DatabaseOpen()) return;
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("treeMenu"));
  if (FillContextMenu(menu)) menu.exec(globalPos);
}

void CLeftView::mousePressEvent(QMouseEvent* event) {
  if (!DatabaseOpen()) {
    event->accept();
    return;
  }
  // The menu belongs to the node pressed: one not selected yet is selected first, as a left
  // click selects it, and the list follows. A press beside the nodes keeps the selection.
  if (event->button() == Qt::RightButton) {
    event->accept();
    if (QTreeWidgetItem* pressed = itemAt(event->position().toPoint()); pressed && pressed != currentItem())
      setCurrentItem(pressed);
    ShowContextMenu(event->globalPosition().toPoint());
    return;
  }
  QTreeWidget::mousePressEvent(event);
}

void CLeftView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!DatabaseOpen()) {
    event->accept();
    return;
  }
  if (event->button() != Qt::LeftButton) {
    event->accept();
    return;
  }
  QTreeWidget::mouseDoubleClickEvent(event);
  QTreeWidgetItem* item = itemAt(event->position().toPoint());
  if (item == roots_[kParentalControl])
    OnParentalControl();
  else if (item == roots_[kOtherSetting])
    OnOtherSetting();
}

void CLeftView::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (!enter && key != Qt::Key_Delete) {
    QTreeWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  if (!DatabaseOpen()) return;
  const Node node = SelectedNode();
  if (enter) {
    if (node.kind == NodeKind::Satellite)
      OnEditAntenna();
    else if (node.kind == NodeKind::Root && node.root == kParentalControl)
      OnParentalControl();
    else if (node.kind == NodeKind::Root && node.root == kOtherSetting)
      OnOtherSetting();
  } else {
    if (node.kind == NodeKind::Transponder)
      OnDeleteTransponder();
    else if (node.kind == NodeKind::Satellite)
      OnDeleteAntenna();
  }
}

void CLeftView::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  if (event->reason() == QContextMenuEvent::Mouse) return;  // opened at the press already
  // The menu key: the menu of the selected node, below it.
  const QRect rect = visualItemRect(currentItem());
  ShowContextMenu(viewport()->mapToGlobal(rect.isValid() ? rect.bottomLeft() : QPoint(0, 0)));
}

// ---- Document

void CLeftView::DatabaseOpened() { PopulateTree(); }

void CLeftView::DatabaseClosed() { RebuildRoots(); }

void CLeftView::DatabaseRestored() {
  // The nodes are made anew from the restored tables, keeping what was expanded and selecting
  // the node at the same place, or the nearest one that still exists.
  const Node node = SelectedNode();
  const bool antennaExpanded = roots_[kAntenna]->isExpanded();
  const bool favExpanded = roots_[kFavList]->isExpanded();
  std::vector<bool> expanded;
  for (int s = 0; s < roots_[kAntenna]->childCount(); ++s) expanded.push_back(roots_[kAntenna]->child(s)->isExpanded());
  {
    const QSignalBlocker quiet(this);
    ResetRootNodes();
    PopulateTree();
    roots_[kAntenna]->setExpanded(antennaExpanded);
    roots_[kFavList]->setExpanded(favExpanded);
    const int satellites = roots_[kAntenna]->childCount();
    for (int s = 0; s < satellites && s < static_cast<int>(expanded.size()); ++s)
      roots_[kAntenna]->child(s)->setExpanded(expanded[s]);
    QTreeWidgetItem* item = nullptr;
    const int nearest = std::min(node.satellite, satellites - 1);
    switch (node.kind) {
      case NodeKind::Root:
        item = roots_[node.root];
        break;
      case NodeKind::Transponder:
        item = TransponderItem(node.satellite, node.position);
        if (!item && nearest >= 0) item = SatelliteItem(nearest);
        break;
      case NodeKind::Satellite:
        if (nearest >= 0) item = SatelliteItem(nearest);
        break;
      case NodeKind::FavGroup:
        item = FavGroupItem(node.favGroup);
        break;
      case NodeKind::None:
        break;
    }
    setCurrentItem(item ? item : roots_[kAntenna]);
  }
  Relist();
}

// ---- Printing

int CLeftView::LabelLeft(const QTreeWidgetItem* item) const {
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.rect = visualItemRect(item);
  option.features |= QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
  option.text = item->text(0);
  option.icon = item->icon(0);
  option.decorationSize = iconSize();
  return style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this).left();
}

QPixmap CLeftView::NodeImage(const QTreeWidgetItem* item) const {
  const Node node = NodeOf(item);
  switch (node.kind) {
    case NodeKind::Root: return TreeImagePixmap(kImageAllServices + node.root);
    case NodeKind::Satellite:
    case NodeKind::FavGroup: return TreeImagePixmap(kImageSatellite);
    case NodeKind::Transponder: return TreeImagePixmap(kImageTransponder);
    case NodeKind::None: break;
  }
  return TreeImagePixmap(kImageNone);
}

void CLeftView::OnPrint(bool withDialog) {
  TreePrinter job(*this);
  printRunner_.Print(job, withDialog);
}

void CLeftView::OnPrintPreview() {
  TreePrinter job(*this);
  printRunner_.Preview(job);
}

}  // namespace veltrin
