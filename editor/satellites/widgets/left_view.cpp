/*
 * Turns clicks, keys, menu items and drops on the tree into edits of the database, then brings the
 * nodes and the channel list in line with the result. An edit runs as a lambda inside doc_.Apply
 * and reports through its return value whether anything changed; where the tree is affected, the
 * view then updates the model and ends with Relist. Selecting a node reaches the list through the
 * NodeSelected signal. While nodes are remade, quiet_ holds that signal back, so the code that
 * remakes them has to see to the listing afterwards. When the document is opened, closed or
 * restored, the whole tree is filled, reduced to its roots or remade in place.
 */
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
#include <QScopedValueRollback>
#include <QStyleOptionViewItem>
#include <algorithm>

#include "common/qt/ui_language.h"
#include "common/ui_text.h"
#include "editor/channels/bulk_edits.h"
#include "editor/channels/channel_listing.h"
#include "editor/channels/widgets/chanvel_view.h"
#include "editor/channels/widgets/move_dialog.h"
#include "editor/channels/widgets/order_like_list.h"
#include "editor/exchange/import_commands.h"
#include "editor/exchange/widgets/exchange_dialogs.h"
#include "editor/exchange/html_import.h"
#include "editor/satellites/settings_forms.h"
#include "editor/satellites/widgets/satellite_dialogs.h"
#include "editor/satellites/widgets/settings_dialogs.h"
#include "editor/satellites/widgets/tree_icons.h"
#include "editor/satellites/widgets/tree_printer.h"

namespace veltrin {

// The model is a child of the view, so Qt deletes it along with the view. The channel list must
// already exist, because RebuildRoots at the end of the constructor clears its rows.
CLeftView::CLeftView(CChanvelDoc& doc, CChanvelView& list, QWidget* parent)
    : QTreeView(parent), doc_(doc), list_(list), model_(new SatelliteTreeModel(doc.db(), this)), printRunner_(doc, this) {
  setObjectName(QStringLiteral("satelliteTree"));
  setModel(model_);
  setHeaderHidden(true);
  setRootIsDecorated(true);
  setItemsExpandable(true);
  setIconSize(QSize(kTreeImageSize, kTreeImageSize));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Nodes are not dragged; channels dragged from the list can be dropped on a favourite group.
  setDragDropMode(QAbstractItemView::DropOnly);
  // Drag events of a scrolling view arrive at its viewport, so that widget has to accept drops.
  viewport()->setAcceptDrops(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // One row is measured and its height used for all, which holds only while every node is equally
  // tall.
  setUniformRowHeights(true);
  // Long node texts scroll sideways instead of being cut short.
  setTextElideMode(Qt::ElideNone);
  // The single column grows to its widest node. If the last section were stretched to the pane
  // instead, there would be nothing to scroll sideways to.
  header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  header()->setStretchLastSection(false);
  // setModel creates the selection model, so this connection has to come after it; another
  // setModel would bring a new selection model without the connection. The signal also fires for
  // setCurrentIndex calls in code, which is why quiet_ is tested. An invalid current index, as
  // after the nodes were removed, is not passed on.
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
    if (current.isValid() && !quiet_ && DatabaseOpen()) emit NodeSelected(NodeOf(current));
  });

  // The command functions reach the user only through these callbacks, so they need not know the
  // widgets. doc_.prompts() is asked for when a dialog runs, not here.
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
  // Removing nodes can move the current node, which must not start a new listing. The rollback
  // puts back the former value of quiet_ at the end of the scope, not simply false, so quiet
  // scopes can be nested.
  const QScopedValueRollback quiet(quiet_, true);
  model_->ShowRootsOnly();
}

void CLeftView::PopulateTree() {
  // The model gets its nodes first, then "Antenna" is expanded. There is no quiet scope here, so a
  // change of the current node would be passed on to the list.
  model_->ShowDatabase();
  expand(RootIndex(kAntenna));
}

void CLeftView::InsertTransponderNodes(int satellite) {
  // The current node may be among those replaced; the caller lists again once its own work is
  // done.
  const QScopedValueRollback quiet(quiet_, true);
  model_->SetTransponderNodes(satellite);
}

void CLeftView::RebuildSatelliteNodes() {
  // The satellite nodes are replaced here and no selection is restored. Callers that started from
  // a satellite node select one again with SelectSatelliteNode.
  const QScopedValueRollback quiet(quiet_, true);
  model_->ResetSatellites();
}

// With 3 satellites, index 7 selects node 0. The selection is not quiet, so NodeSelected goes out
// if the current node changes; if that node is current already, Qt sends nothing, and callers
// therefore use Relist as well.
void CLeftView::SelectSatelliteNode(int index) {
  const int satellites = model_->rowCount(RootIndex(kAntenna));
  if (satellites == 0) return;
  if (index < 0 || index >= satellites) index = 0;
  setCurrentIndex(SatelliteIndex(index));
}

// Only the signal to the list is held back; the tree itself shows the new selection. The list
// still belongs to the former node until Relist is called.
void CLeftView::SetCurrentQuietly(const QModelIndex& index) {
  const QScopedValueRollback quiet(quiet_, true);
  setCurrentIndex(index);
}

CLeftView::Node CLeftView::SelectedNode() const { return NodeOf(currentIndex()); }

void CLeftView::RefreshNameTexts() {
  if (DatabaseOpen()) model_->NamesChanged();
}

// ---- Selection and the channel list

void ListChannelsOfNode(chdb::ChannelDatabase& db, CChanvelView& list, const CLeftView::Node& node) {
  using NodeKind = CLeftView::NodeKind;
  // The satellite and transponder filters are made without a number, so the selected fields of db
  // are written before ListChannels is called. Cases without a satellite or transponder set both
  // to -1, so that no earlier selection remains.
  switch (node.kind) {
    case NodeKind::Root:
      if (node.root != CLeftView::kChannelList) return;  // the other top-level nodes leave the list as it is
      db.selectedSatellite = -1;
      db.selectedTransponderId = -1;
      list.ListChannels(ListFilter::All());
      return;
    case NodeKind::Satellite:
      db.selectedSatellite = node.satellite;
      db.selectedTransponderId = -1;
      list.ListChannels(ListFilter::Satellite());
      return;
    case NodeKind::Transponder:
      // This test comes before any assignment: a position outside the table leaves both the
      // selection and the list as they were.
      if (node.transponder < 0 || node.transponder >= db.transponderCount) return;
      db.selectedSatellite = node.satellite;
      // node.transponder is a position in the transponder table, while the database keeps the
      // selected transponder by its id.
      db.selectedTransponderId = static_cast<int32_t>(db.transponders[node.transponder].TpId());
      list.ListChannels(ListFilter::Transponder());
      return;
    case NodeKind::FavGroup:
      db.selectedSatellite = -1;
      db.selectedTransponderId = -1;
      list.ListChannels(ListFilter::Fav(node.favGroup));
      return;
    case NodeKind::None:
      return;
  }
}

bool CLeftView::DropChannelsOnFavGroup(const ChannelDrag& drag, int group) {
  if (!DatabaseOpen()) return false;
  if (!doc_.Apply(FavStepName(true, group), [&](chdb::ChannelDatabase& db) -> std::optional<StepFocus> {
        FavEditResult result = AddToFavourites(db, drag.kind, drag.positions, group);
        // A full group and a change are judged separately: when the group fills up part way, the
        // message appears and the channels that did get in still make a step. With nothing
        // changed, the empty result makes no step.
        if (result.groupFull) doc_.prompts().message(kFavFullMessage, "", PromptIcon::Exclamation);
        if (result.changed == 0) return std::nullopt;
        return StepFocus{drag.kind, drag.positions, drag.positions};
      }))
    return false;
  // The listing is renewed before rows are selected, because RowsOfPositions turns table positions
  // into rows of the current listing; rows worked out earlier would belong to the old one.
  Relist();
  // The dropped channels stay selected in the list, where it still shows them.
  if (drag.kind == list_.Kind()) list_.SelectRows(RowsOfPositions(list_.Listing(), drag.positions));
  return true;
}

// Used both while dragging and at the drop, so the pointer shows a drop as possible exactly where
// it will be carried out. The event's position is in viewport coordinates, as indexAt expects.
std::optional<std::pair<ChannelDrag, int>> CLeftView::FavGroupDropAt(const QDropEvent* event) const {
  if (!DatabaseOpen()) return std::nullopt;
  auto drag = ReadChannelDrag(event->mimeData());
  const Node node = NodeOf(indexAt(event->position().toPoint()));
  if (!drag || node.kind != NodeKind::FavGroup) return std::nullopt;
  return std::make_pair(std::move(*drag), node.favGroup);
}

void CLeftView::dragEnterEvent(QDragEnterEvent* event) {
  // Only the content of the drag counts here, not the node below it. Qt sends no move events for a
  // drag whose enter event was refused, so a drag entering over another node must be let in;
  // dragMoveEvent then decides node by node.
  if (ReadChannelDrag(event->mimeData()))
    event->acceptProposedAction();
  else
    event->ignore();
}

void CLeftView::dragMoveEvent(QDragMoveEvent* event) {
  if (FavGroupDropAt(event)) {
    // The channels stay in the list and merely join the group, so the source must be told of a
    // copy, whatever action it proposed. accept keeps the action set here, where
    // acceptProposedAction would put the proposed one back.
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

// The base class is not called, so the view does not also hand the drop to the model.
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
  // For a node that decides the list's content, the signal is sent again although the selection
  // has not changed. The other nodes, such as "Antenna", make ListChannelsOfNode return without
  // listing, so the list would keep stale rows; it is therefore refreshed directly with the kind
  // it already shows.
  const Node node = SelectedNode();
  const bool drivesList = node.kind == NodeKind::Satellite || node.kind == NodeKind::Transponder ||
                          node.kind == NodeKind::FavGroup ||
                          (node.kind == NodeKind::Root && node.root == kChannelList);
  if (drivesList) {
    emit NodeSelected(node);
  } else {
    list_.RefreshListing(list_.Kind());
  }
}

// ---- Commands

void CLeftView::OnAddAntenna() {
  if (!DatabaseOpen()) return;
  const Node node = SelectedNode();
  // A satellite node will do as well as "Antenna", but the new satellite is appended at the end,
  // not next to the selected one.
  if (node.kind != NodeKind::Satellite && !(node.kind == NodeKind::Root && node.root == kAntenna)) return;
  // Carries the new position out of the lambda. Reading *index further down relies on Apply
  // returning true only when the lambda reported a change, which it does only with index set.
  std::optional<int> index;
  if (!doc_.Apply(UI_TEXT_NOOP("Texts", "Add Antenna"), [&](chdb::ChannelDatabase& db) {
        index = AddAntennaCommand(db, doc_.prompts(), dialogs_);
        return ChangedIf(index.has_value());
      }))
    return;
  model_->SatelliteAppended(*index);
  Relist();
}

void CLeftView::OnEditAntenna() {
  const Node node = SelectedNode();
  if (!DatabaseOpen() || node.kind != NodeKind::Satellite) return;
  if (!doc_.Apply(UI_TEXT_NOOP("Texts", "Edit Antenna"), [&](chdb::ChannelDatabase& db) {
        return ChangedIf(EditAntennaCommand(db, dialogs_, node.satellite));
      }))
    return;
  // An edit leaves the satellite at its position, so its one node is refreshed and the selection
  // needs no care.
  model_->SatelliteChanged(node.satellite);
  Relist();
}

void CLeftView::OnMoveAntenna() {
  const Node node = SelectedNode();
  if (!DatabaseOpen() || node.kind != NodeKind::Satellite) return;
  if (!doc_.Apply(UI_TEXT_NOOP("Texts", "Move Antenna"), [&](chdb::ChannelDatabase& db) {
        // moveTarget_ is a member, so what the command leaves in it is still there at the next
        // move.
        return ChangedIf(MoveAntennaCommand(db, doc_.prompts(), dialogs_, moveTarget_, node.satellite));
      }))
    return;
  RebuildSatelliteNodes();
  // The position is selected again, not the satellite: after satellite 2 has moved away, node 2 is
  // selected with whichever satellite is there now. Relist is still needed for the case that the
  // current node did not change and no signal was sent.
  SelectSatelliteNode(node.satellite);
  Relist();
}

void CLeftView::OnSwapAntenna() {
  const Node node = SelectedNode();
  if (!DatabaseOpen() || node.kind != NodeKind::Satellite) return;
  if (!doc_.Apply(UI_TEXT_NOOP("Texts", "Swap Antenna"), [&](chdb::ChannelDatabase& db) {
        return ChangedIf(SwapAntennaCommand(db, doc_.prompts(), dialogs_, node.satellite));
      }))
    return;
  // More than one satellite is affected, so all satellite nodes are remade instead of refreshing
  // one.
  RebuildSatelliteNodes();
  SelectSatelliteNode(node.satellite);
  Relist();
}

void CLeftView::OnDeleteAntenna() {
  const Node node = SelectedNode();
  if (!DatabaseOpen() || node.kind != NodeKind::Satellite) return;
  if (!doc_.Apply(UI_TEXT_NOOP("Texts", "Delete Antenna"), [&](chdb::ChannelDatabase& db) {
        return ChangedIf(DeleteAntennaCommand(db, doc_.prompts(), node.satellite));
      }))
    return;
  RebuildSatelliteNodes();
  if (doc_.db().satelliteCount == 0) {
    // No satellite is left to select; "Antenna" holds the selection and the list is emptied
    // of the channels that went with the satellite.
    SetCurrentQuietly(RootIndex(kAntenna));
  } else {
    // Of 5 satellites, deleting number 2 leaves 4, and 2 < 4 selects the one now at position 2.
    // Deleting number 4 also leaves 4, but 4 < 4 fails, so the first satellite is selected.
    SelectSatelliteNode(node.satellite < doc_.db().satelliteCount ? node.satellite : 0);
  }
  Relist();
}

void CLeftView::OnAddTransponder() {
  const Node node = SelectedNode();
  if (!DatabaseOpen() || (node.kind != NodeKind::Satellite && node.kind != NodeKind::Transponder)) return;
  std::optional<int> index;
  if (!doc_.Apply(UI_TEXT_NOOP("Texts", "Add Transponder"), [&](chdb::ChannelDatabase& db) {
        // For a transponder node, node.satellite is the satellite it hangs under, so the new
        // transponder joins the same satellite as its selected neighbour.
        index = AddTransponderCommand(db, doc_.prompts(), dialogs_, node.satellite);
        return ChangedIf(index.has_value());
      }))
    return;
  model_->TransponderAppended(node.satellite, *index);
  Relist();
}

void CLeftView::OnEditTransponder() {
  const Node node = SelectedNode();
  // A negative table position marks a node without an entry in the transponder table, so there is
  // nothing to edit.
  if (!DatabaseOpen() || node.kind != NodeKind::Transponder || node.transponder < 0) return;
  if (!doc_.Apply(UI_TEXT_NOOP("Texts", "Edit Transponder"), [&](chdb::ChannelDatabase& db) {
        return ChangedIf(EditTransponderCommand(db, doc_.prompts(), dialogs_, node.transponder));
      }))
    return;
  // Two numbers describe a transponder node: node.transponder is its position in the whole table,
  // which the command takes, and node.position its place among the satellite's nodes, which the
  // model takes. Mixing them up would address another transponder.
  model_->TransponderChanged(node.satellite, node.position);
  Relist();
}

void CLeftView::OnDeleteTransponder() {
  const Node node = SelectedNode();
  if (!DatabaseOpen() || node.kind != NodeKind::Transponder || node.transponder < 0) return;
  if (!doc_.Apply(UI_TEXT_NOOP("Texts", "Delete Transponder"), [&](chdb::ChannelDatabase& db) {
        return ChangedIf(DeleteTransponderCommand(db, doc_.prompts(), node.transponder));
      }))
    return;

  // The nodes from the deleted one on show the transponders now at their positions; the
  // last node goes. The selected node keeps its position while it still exists.
  {
    const QScopedValueRollback quiet(quiet_, true);
    // The model gets both numbers: the place of the node under its satellite, and the entry that
    // left the table, since it keeps table positions for its nodes.
    model_->TransponderDeleted(node.satellite, node.position, node.transponder);
  }
  // With 4 nodes, deleting position 3 leaves 3, and 3 >= 3 moves the selection to position 2.
  // Deleting position 1 leaves the selection where it is. If the only transponder goes, the
  // satellite node is selected. The move is quiet because Relist below does the listing.
  const int remaining = static_cast<int>(TransponderNodeList(node.satellite).size());
  if (node.position >= remaining)
    SetCurrentQuietly(remaining > 0 ? TransponderIndex(node.satellite, remaining - 1) : SatelliteIndex(node.satellite));
  Relist();
}

void CLeftView::OnModifyTransponders() {
  const Node node = SelectedNode();
  if (!DatabaseOpen() || node.kind != NodeKind::Satellite) return;
  // The two flags answer different questions: databaseChanged whether the document gets a step,
  // changeReported whether the nodes are remade. Apply's return value covers only the first, so it
  // is not used.
  TransponderListOutcome outcome;
  doc_.Apply(UI_TEXT_NOOP("Texts", "Modify Transponders"), [&](chdb::ChannelDatabase& db) {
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
  doc_.Apply(UI_TEXT_NOOP("Texts", "Import Listing Page"), [&](chdb::ChannelDatabase& db) {
    added = ImportListingPageCommand(db, doc_.prompts());
    return ChangedIf(!added.empty());
  });
  // A satellite's node must exist before transponder nodes can be put under it, so both calls are
  // made for one satellite before the next is appended.
  for (const ImportedSatellite& satellite : added) {
    model_->SatelliteAppended(satellite.index);
    InsertTransponderNodes(satellite.index);
  }
  if (!added.empty()) Relist();
}

void CLeftView::OnImportScanTable() {
  const Node node = SelectedNode();
  if (!DatabaseOpen() || node.kind != NodeKind::Root || node.root != kAntenna) return;
  ListImported(doc_.Apply(kImportScanTableCaption, [this](chdb::ChannelDatabase& db) {
    // The command asks for the receiving satellite through this callback, which keeps the dialog
    // out of the import code.
    const auto outcome = ImportScanTableCommand(db, doc_.prompts(), [this](const SatelliteChoiceRequest& request) {
      return RunSatelliteChooser(request, kImportScanTableCaption,
                                 UI_TEXT_NOOP("Texts", "Satellite that receives the transponders:"), this);
    });
    // No outcome at all counts as no change, as does an outcome that reports none; in both cases
    // ListImported leaves the tree alone.
    return ChangedIf(outcome && outcome->Changed());
  }));
}

void CLeftView::OnImportChannels() {
  const Node node = SelectedNode();
  if (!DatabaseOpen() || node.kind != NodeKind::Root || node.root != kAntenna) return;
  // Takes the same path as the scan table import, with its own command, caption and question.
  ListImported(doc_.Apply(kImportChannelsCaption, [this](chdb::ChannelDatabase& db) {
    const auto outcome = ImportChannelsCommand(db, doc_.prompts(), [this](const SatelliteChoiceRequest& request) {
      return RunSatelliteChooser(request, kImportChannelsCaption,
                                 UI_TEXT_NOOP("Texts", "Satellite that receives the channels:"), this);
    });
    return ChangedIf(outcome && outcome->Changed());
  }));
}

void CLeftView::ListImported(bool changed) {
  if (!changed) return;
  // Which satellites received something is not passed on, so all their nodes are remade. No
  // satellite is selected again, because both imports start only from "Antenna".
  RebuildSatelliteNodes();
  Relist();
}

void CLeftView::OnRenameFavGroup() {
  const Node node = SelectedNode();
  if (!DatabaseOpen() || node.kind != NodeKind::FavGroup) return;
  auto dialog = [this](const std::string& name) { return RunFavGroupNameDialog(name, this); };
  if (!doc_.Apply(UI_TEXT_NOOP("Texts", "Rename FAV Group"), [&](chdb::ChannelDatabase& db) {
        return ChangedIf(RenameFavGroup(db, dialog, node.favGroup));
      }))
    return;
  // Only the text of this group's node changes. Relist then sends the group's node again, so the
  // list follows the new name too.
  model_->FavGroupChanged(node.favGroup);
  Relist();
}

// The selected node plays no part here, so a caller need not select the settings node first.
// Neither nodes nor list are refreshed afterwards.
void CLeftView::OnParentalControl() {
  if (!DatabaseOpen()) return;
  auto dialog = [this](const ParentalControlForm& form) { return RunParentalControlDialog(form, doc_.prompts(), this); };
  doc_.Apply(UI_TEXT_NOOP("Texts", "Parental Control"),
             [&](chdb::ChannelDatabase& db) { return ChangedIf(EditParentalControl(db, dialog)); });
}

void CLeftView::OnOtherSetting() {
  if (!DatabaseOpen()) return;
  auto dialog = [this](const OtherSettingForm& form) { return RunOtherSettingDialog(form, this); };
  doc_.Apply(UI_TEXT_NOOP("Texts", "Other Setting"),
             [&](chdb::ChannelDatabase& db) { return ChangedIf(EditOtherSettings(db, dialog)); });
}

// ---- Menus, mouse and keys

bool CLeftView::FillContextMenu(QMenu& menu) {
  const Node node = SelectedNode();
  // The menu owns the action. The command reads the selected node again when it is triggered, so
  // the selection must stay as it was when the menu was filled, or the command could meet a node
  // of another kind and do nothing.
  auto item = [this, &menu](const QString& text, void (CLeftView::*command)()) {
    QAction* action = menu.addAction(text);
    connect(action, &QAction::triggered, this, command);
  };
  switch (node.kind) {
    case NodeKind::Root:
      if (node.root == kChannelList) {
        // This command needs the document and the list as arguments, so it is connected through a
        // lambda and not through item, which takes only member functions without arguments.
        connect(menu.addAction(common::UiText(kOrderLikeListText)), &QAction::triggered, this,
                [this] { RunOrderLikeAnotherList(doc_, list_, this); });
        return true;
      }
      if (node.root != kAntenna) return false;
      item(tr("Add Antenna"), &CLeftView::OnAddAntenna);
      item(common::UiText(kImportMenuText), &CLeftView::OnImportListingPage);
      item(common::UiText(kImportScanTableText), &CLeftView::OnImportScanTable);
      item(common::UiText(kImportChannelsText), &CLeftView::OnImportChannels);
      return true;
    case NodeKind::Satellite:
      item(tr("Add Antenna"), &CLeftView::OnAddAntenna);
      item(tr("Edit Antenna"), &CLeftView::OnEditAntenna);
      item(tr("Move Antenna"), &CLeftView::OnMoveAntenna);
      item(tr("Swap Antenna"), &CLeftView::OnSwapAntenna);
      item(tr("Delete Antenna"), &CLeftView::OnDeleteAntenna);
      menu.addSeparator();
      item(tr("Add Transponder"), &CLeftView::OnAddTransponder);
      menu.addSeparator();
      item(tr("Modify Transponders"), &CLeftView::OnModifyTransponders);
      return true;
    case NodeKind::Transponder:
      item(tr("Add Transponder"), &CLeftView::OnAddTransponder);
      item(tr("Edit Transponder"), &CLeftView::OnEditTransponder);
      item(tr("Delete Transponder"), &CLeftView::OnDeleteTransponder);
      return true;
    case NodeKind::FavGroup:
      item(tr("Rename FAV Group Name"), &CLeftView::OnRenameFavGroup);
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
  // exec returns once the menu has closed, so the menu can live on the stack. A node without items
  // shows no menu at all, not an empty one.
  if (FillContextMenu(menu)) menu.exec(globalPos);
}

void CLeftView::changeEvent(QEvent* event) {
  // The base class still gets the event below, since it handles changes of style and font as well.
  if (event->type() == QEvent::LanguageChange) model_->LanguageChanged();
  QTreeView::changeEvent(event);
}

// Without an open database a press is swallowed, so the mouse cannot select a top-level node. A
// left press goes on to the base class, which changes the current node and thereby sends
// NodeSelected.
void CLeftView::mousePressEvent(QMouseEvent* event) {
  if (!DatabaseOpen()) {
    event->accept();
    return;
  }
  // The menu belongs to the node pressed: one not selected yet is selected first, as a left
  // click selects it, and the list follows. A press beside the nodes keeps the selection.
  if (event->button() == Qt::RightButton) {
    event->accept();
    if (const QModelIndex pressed = indexAt(event->position().toPoint());
        pressed.isValid() && pressed != currentIndex())
      setCurrentIndex(pressed);
    ShowContextMenu(event->globalPosition().toPoint());
    return;
  }
  QTreeView::mousePressEvent(event);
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
  // The base class first does its own work, such as expanding a node, so its handling of the event
  // is over before a settings dialog runs.
  QTreeView::mouseDoubleClickEvent(event);
  const QModelIndex item = indexAt(event->position().toPoint());
  if (!item.isValid()) return;
  if (item == RootIndex(kParentalControl))
    OnParentalControl();
  else if (item == RootIndex(kOtherSetting))
    OnOtherSetting();
}

void CLeftView::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (!enter && key != Qt::Key_Delete) {
    QTreeView::keyPressEvent(event);
    return;
  }
  // Enter and Delete are taken even where they have no command, as Enter on a transponder or
  // Delete on a favourite group, so the base class never acts on them.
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
  const QRect rect = visualRect(currentIndex());
  // visualRect is in viewport coordinates, so the viewport does the mapping, not the tree. Without
  // a visible current node the rectangle is invalid and the menu opens at the viewport's top left
  // corner.
  ShowContextMenu(viewport()->mapToGlobal(rect.isValid() ? rect.bottomLeft() : QPoint(0, 0)));
}

// ---- Document

void CLeftView::DatabaseOpened() { PopulateTree(); }

void CLeftView::DatabaseClosed() { RebuildRoots(); }

void CLeftView::DatabaseRestored() {
  if (model_->ShowsDatabaseAsIs()) {
    // The step changed nothing the tree shows: the nodes stay; the selected one is selected
    // and in view as after making them anew.
    const QModelIndex current = currentIndex();
    SetCurrentQuietly(current.isValid() ? current : RootIndex(kAntenna));
    scrollTo(currentIndex());
    // The channels may differ even though no node does, so the list is renewed in this case as
    // well.
    Relist();
    return;
  }
  // The nodes are made anew from the restored tables, keeping what was expanded and selecting
  // the node at the same place, or the nearest one that still exists.
  const Node node = SelectedNode();
  const bool antennaExpanded = isExpanded(RootIndex(kAntenna));
  const bool favExpanded = isExpanded(RootIndex(kFavList));
  std::vector<int> expanded;
  const int satellitesBefore = model_->rowCount(RootIndex(kAntenna));
  for (int s = 0; s < satellitesBefore; ++s)
    if (isExpanded(SatelliteIndex(s))) expanded.push_back(s);
  {
    const QScopedValueRollback quiet(quiet_, true);
    model_->ShowDatabase();
    setExpanded(RootIndex(kAntenna), antennaExpanded);
    setExpanded(RootIndex(kFavList), favExpanded);
    const int satellites = model_->rowCount(RootIndex(kAntenna));
    for (int s : expanded)
      if (s < satellites) expand(SatelliteIndex(s));
    QModelIndex item;
    // With satellite 4 selected and 3 left, this gives min(4, 2) = 2, the last one. With none left
    // it gives -1; the tests for nearest >= 0 then leave item invalid, and "Antenna" is selected
    // at the end.
    const int nearest = std::min(node.satellite, satellites - 1);
    switch (node.kind) {
      case NodeKind::Root:
        item = RootIndex(RootNode(node.root));
        break;
      case NodeKind::Transponder:
        // The same place under the same satellite is tried first; if no node is there, the
        // selection moves up to the satellite, or to the nearest one left.
        item = TransponderIndex(node.satellite, node.position);
        if (!item.isValid() && nearest >= 0) item = SatelliteIndex(nearest);
        break;
      case NodeKind::Satellite:
        if (nearest >= 0) item = SatelliteIndex(nearest);
        break;
      case NodeKind::FavGroup:
        item = FavGroupIndex(node.favGroup);
        break;
      case NodeKind::None:
        break;
    }
    setCurrentIndex(item.isValid() ? item : RootIndex(kAntenna));
  }
  // Outside the quiet scope and after all nodes are in place, so the list is filled once, for the
  // final selection.
  Relist();
}

// ---- Printing

int CLeftView::LabelLeft(const QModelIndex& index) const {
  // Describes the node to the style as the view would when painting it, and asks where the text
  // begins. The result thus follows the indentation, icon size and style in use, with no widths
  // fixed here.
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.rect = visualRect(index);
  // Without these flags the style would treat the item as having no icon or text and leave no room
  // for the icon, putting the text too far left.
  option.features |= QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
  option.text = index.data(Qt::DisplayRole).toString();
  option.icon = index.data(Qt::DecorationRole).value<QIcon>();
  option.decorationSize = iconSize();
  return style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this).left();
}

QPixmap CLeftView::NodeImage(const QModelIndex& index) const {
  return TreeImagePixmap(model_->NodeImageIndex(index));
}

void CLeftView::OnPrint(bool withDialog) {
  // The job lives only for this call and refers to this view, so printRunner_ must be done with it
  // when Print returns; the same goes for the preview below.
  TreePrinter job(*this);
  printRunner_.Print(job, withDialog);
}

void CLeftView::OnPrintPreview() {
  TreePrinter job(*this);
  printRunner_.Preview(job);
}

}  // namespace veltrin
