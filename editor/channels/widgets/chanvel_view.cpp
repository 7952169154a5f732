/*
 * Shows the channel listing as a table and turns menu, key and mouse input into commands on it. A
 * typical handler passes the selected rows to ChannelCommands and, if that reports a change,
 * rebuilds the table and selects the rows the command names. The model reads listing_ by
 * reference, so it has to be rebuilt whenever the listing changes. A rebuild discards the header's
 * sizes, so the user's widths are kept in widths_, and layingOut_ stops the view's own resizing
 * from being recorded there.
 */
#include "editor/channels/widgets/chanvel_view.h"

#include <QAction>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>

#include "common/qt/ui_language.h"
#include "database/name_charset.h"
#include "editor/channels/widgets/channel_drag.h"
#include "editor/channels/widgets/channel_list_printer.h"
#include "editor/channels/widgets/channel_params_dialog.h"
#include "editor/channels/widgets/channel_table_model.h"
#include "editor/channels/widgets/duplicates_dialog.h"
#include "editor/channels/widgets/move_dialog.h"
#include "editor/channels/widgets/show_info_dialog.h"

namespace veltrin {

namespace {

constexpr int kRowHeight = 18;
// A stored name holds at most 27 characters.
constexpr int kNameCharacters = 27;

// The columns' first widths: those of the table, the Name column wide enough for 27 digit-wide
// characters and the cell's margins.
CChanvelView::ColumnWidths FirstWidths(const QFontMetrics& metrics) {
  CChanvelView::ColumnWidths widths{};
  for (int column = 0; column < kChannelColumnCount; ++column) widths[column] = ColumnWidth(column);
  // With digits 7 pixels wide the name needs 27 * 7 + 12 = 201 pixels; a larger width from the
  // table wins.
  widths[kColumnName] = std::max(widths[kColumnName],
                                 metrics.horizontalAdvance(QString(kNameCharacters, QLatin1Char('0'))) + 12);
  return widths;
}

}  // namespace

CChanvelView::CChanvelView(CChanvelDoc& doc, QWidget* parent)
    : QTableView(parent), doc_(doc), printRunner_(doc, this) {
  setObjectName(QStringLiteral("channelList"));
  model_ = new ChannelTableModel(doc_.db(), listing_, this);
  setModel(model_);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setShowGrid(true);
  setWordWrap(false);
  setTabKeyNavigation(false);
  horizontalHeader()->setSectionsMovable(true);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  // Fixed row heights let the view place 6100 rows without measuring them.
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(kRowHeight);

  // The commands open their windows through these callbacks, with this view as the parent. Each
  // one asks doc_ for the database when it runs, not when it is set up.
  ChannelDialogs dialogs;
  dialogs.channelParameters = [this](const ChannelDialogRequest& request) {
    return RunChannelParamsDialog(doc_.db(), request, doc_.prompts(), this);
  };
  dialogs.move = [this](int from, int to) { return RunMoveDialog(from, to, doc_.prompts(), this); };
  dialogs.duplicates = [this](const DuplicatesDialogRequest& request) {
    return RunDuplicatesDialog(doc_.db(), request, this);
  };
  commands_ = std::make_unique<ChannelCommands>(doc_, listing_, std::move(dialogs));

  setDragEnabled(true);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  setDropIndicatorShown(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  setDefaultDropAction(Qt::CopyAction);

  connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { OnEditChannel(); });
  // Must be set before BuildColumns, whose layout starts from these widths.
  widths_ = FirstWidths(fontMetrics());
  // Fires for the user's resizing and for the view's own, which layingOut_ filters out. A size of
  // 0 is not kept, as that is what a hidden section reports. Widths are stored by channel column,
  // so they stay with their column when others are shown or hidden.
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
    const int column = model_->ColumnAt(section);
    if (!layingOut_ && column >= 0 && size > 0) widths_[column] = size;
  });
  BuildColumns();
}

CChanvelView::~CChanvelView() = default;

// For changes that may affect the set of shown columns; Rebuild alone is enough when only rows
// changed. The new set must reach the model before the reset, as the view then asks for the column
// count.
void CChanvelView::BuildColumns() {
  model_->SetShownColumns(ShownColumns(shown_));
  Rebuild();
}

void CChanvelView::Rebuild() {
  // Raised before the reset because the reset itself can resize sections, and those sizes would
  // overwrite the user's widths.
  layingOut_ = true;
  model_->Rebuild();
  // A reset also forgets section order and sizes: the columns are laid out anew.
  FitHeaders();
  layingOut_ = false;
}

void CChanvelView::FitHeaders() {
  // Rebuild calls this with the flag already raised, changeEvent with it down; restoring the old
  // value serves both.
  const bool wasLayingOut = layingOut_;
  layingOut_ = true;
  const auto& columns = model_->ShownColumnList();
  for (int section = 0; section < static_cast<int>(columns.size()); ++section)
    horizontalHeader()->resizeSection(section, ShownWidth(columns[section]));
  layingOut_ = wasLayingOut;
}

// The result is never written to widths_, so a column widened for a longer word returns to the
// user's width when the language changes back.
int CChanvelView::ShownWidth(int column) const {
  // The width the user left, wider where a header or word of another language does not fit it
  // (also one kept in English there, such as "Audio PID"); in English the widths stay as they are.
  int width = widths_[column];
  const bool english = common::CurrentUiLanguage() == QLatin1String("en");
  auto fit = [&](const char* source, const QString& shown, const QFontMetrics& metrics, int margin) {
    // With a width of 60, a translated word 70 pixels wide and a margin of 8, the column becomes
    // 78. In English an unchanged word leaves it at 60, even if the user made the column too
    // narrow for it.
    if (!english || shown != QLatin1String(source)) width = std::max(width, metrics.horizontalAdvance(shown) + margin);
  };
  // FAV columns are left out here: their headers are not translated, so they do not call for a
  // wider column.
  if (column < kColumnFav1) {
    const std::string header = ColumnHeader(doc_.db(), column);
    const int margin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
    fit(header.c_str(), common::UiText(header), horizontalHeader()->fontMetrics(), margin);
  }
  // The cells' words, with the margin a cell keeps around its text and the grid line.
  const std::vector<const char*> words = column == kColumnLock   ? std::vector<const char*>{"Lock", "Unlock"}
                                         : column >= kColumnFav1 ? std::vector<const char*>{"Yes"}
                                                                 : std::vector<const char*>{};
  // With a focus margin of 2 this is 2 * (2 + 1) + 2 = 8 pixels.
  const int cellMargin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
  for (const char* word : words) fit(word, common::UiText(word), fontMetrics(), cellMargin);
  return width;
}

void CChanvelView::SetWidths(const ColumnWidths& widths) {
  widths_ = widths;
  Rebuild();
}

void CChanvelView::SetFindText(const std::string& utf8) {
  FindChannels(doc_.db(), listing_, MakeFindQuery(utf8));
  Rebuild();
}

void CChanvelView::RefreshNameTexts() { model_->RefreshTexts(); }

void CChanvelView::ListChannels(ListFilter filter) {
  // The qualifier is needed: inside the class the plain name finds this method, which hides the
  // free function.
  veltrin::ListChannels(doc_.db(), listing_, filter);
  BuildColumns();
}

void CChanvelView::RefreshListing(chdb::ServiceKind kind) {
  veltrin::RefreshListing(doc_.db(), listing_, kind);
  BuildColumns();
}

void CChanvelView::ClearRows() {
  veltrin::ClearRows(listing_);
  Rebuild();
}

// The selection model gives rows in no promised order, so they are sorted: choosing row 7 and then
// row 2 yields {2, 7}. The result is empty when nothing is selected.
std::vector<int> CChanvelView::SelectedRows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row());
  std::sort(rows.begin(), rows.end());
  return rows;
}

void CChanvelView::DatabaseOpened() {
  // The favourite groups' names head the FAV columns while a database is open.
  model_->headerDataChanged(Qt::Horizontal, 0, std::max(0, model_->columnCount() - 1));
}

// Closing affects the same headers, which the view reads again after the signal.
void CChanvelView::DatabaseClosed() { DatabaseOpened(); }

void CChanvelView::DatabaseRestored() {
  DatabaseOpened();
  // The tree has listed the rows again; select the channels the undone or redone step touched.
  const History& history = doc_.UndoHistory();
  // Positions belong to one kind of list; applied to another they would select unrelated channels.
  if (history.RestoredKind() != listing_.kind) return;
  SelectRows(RowsOfPositions(listing_, history.RestoredPositions()));
}

// The rebuild drops the selection, so selecting has to follow it. A command that changed nothing
// leaves table, selection and scroll position alone.
void CChanvelView::AfterChange(bool changed) {
  if (!changed) return;
  BuildColumns();
  SelectRows(commands_->RowsToSelect());
}

// Rows outside the table are skipped. The first element of the list becomes the current row, so
// the order the caller passes matters.
void CChanvelView::SelectRows(const std::vector<int>& rows) {
  clearSelection();
  if (rows.empty()) return;
  QItemSelection selection;
  for (int row : rows) {
    if (row < 0 || row >= model_->rowCount()) continue;
    selection.select(model_->index(row, 0), model_->index(row, model_->columnCount() - 1));
  }
  const QModelIndex first = model_->index(rows.front(), 0);
  // NoUpdate moves the current row without selecting it; the next call then selects all the rows
  // at once instead of signalling a change for each.
  selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
  selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  // Right after a reset the scroll range still fits the rows before it: lay the rows out first.
  // Then as many of the rows as fit come into view, the first one always.
  executeDelayedItemsLayout();
  // With 30 visible rows and rows 10 and 200 selected, this call shows 200 and the next returns to
  // 10. With rows 10 to 15 both ends stay in view.
  scrollTo(model_->index(*std::max_element(rows.begin(), rows.end()), 0));
  scrollTo(first);
}

void CChanvelView::OnAddChannel() { AfterChange(commands_->AddChannel()); }

void CChanvelView::OnEditChannel() { AfterChange(commands_->EditChannel(SelectedRows())); }

void CChanvelView::OnDeleteChannel() { AfterChange(commands_->DeleteChannels(SelectedRows())); }

void CChanvelView::OnSwapChannel() { AfterChange(commands_->SwapChannels(SelectedRows())); }

void CChanvelView::OnMoveChannel() { AfterChange(commands_->MoveChannel(SelectedRows())); }

void CChanvelView::OnFlagEdit(FlagEdit edit) { AfterChange(commands_->ApplyToRows(SelectedRows(), edit)); }

void CChanvelView::OnAddToFavourites(int group) {
  AfterChange(commands_->AddRowsToFavourites(SelectedRows(), group));
}

void CChanvelView::OnRemoveFromFavourites(int group) {
  AfterChange(commands_->RemoveRowsFromFavourites(SelectedRows(), group));
}

// The row is one of the listing as it stands before the move; RowCount() means after the last row.
void CChanvelView::MoveSelectionBefore(int row) { AfterChange(commands_->MoveRowsBefore(SelectedRows(), row)); }

void CChanvelView::OnSortAscending() { AfterChange(commands_->SortChannelsByName(false, SelectedRows())); }

void CChanvelView::OnSortDescending() { AfterChange(commands_->SortChannelsByName(true, SelectedRows())); }

// Takes no selected rows and selects none afterwards, unlike the name sorts: the table is left
// without a selection.
void CChanvelView::OnSortTransponder() {
  if (commands_->SortChannelsByTransponder()) BuildColumns();
}

void CChanvelView::OnSortSatellite() {
  if (commands_->SortChannelsBySatellite()) BuildColumns();
}

void CChanvelView::OnFindDuplicates() {
  if (commands_->FindAndDeleteDuplicates()) BuildColumns();
}

void CChanvelView::OnShowChannelInfo() {
  auto choice = RunShowInfoDialog(shown_, this);
  if (!choice) return;
  shown_ = *choice;
  // Lists the same kind again; its BuildColumns call is what applies the new choice of columns.
  RefreshListing(listing_.kind);
}

void CChanvelView::OnPrint(bool withDialog) {
  // The job refers to the database and listing but has its own copy of the columns. They come in
  // the model's order, which dragging header sections does not change.
  ChannelListPrinter job(doc_.db(), listing_, model_->ShownColumnList());
  printRunner_.Print(job, withDialog);
}

void CChanvelView::OnPrintPreview() {
  ChannelListPrinter job(doc_.db(), listing_, model_->ShownColumnList());
  printRunner_.Preview(job);
}

// Returns what the caller must take out of the menu again: the separator, the four flag actions
// and the two submenu actions. Entries inside the submenus are not returned, as they go when their
// submenu is deleted.
std::vector<QAction*> CChanvelView::AddSelectionActions(QMenu* menu) {
  std::vector<QAction*> added;
  auto add = [&](QMenu* into, const QString& text, const char* name, auto slot) {
    QAction* action = into->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, slot);
    if (into == menu) added.push_back(action);
  };
  added.push_back(menu->addSeparator());
  add(menu, tr("Lock"), "lockSelected", [this] { OnFlagEdit(FlagEdit::Lock); });
  add(menu, tr("Unlock"), "unlockSelected", [this] { OnFlagEdit(FlagEdit::Unlock); });
  add(menu, tr("Mark Scrambled"), "markScrambled", [this] { OnFlagEdit(FlagEdit::MarkScrambled); });
  add(menu, tr("Mark Free"), "markFree", [this] { OnFlagEdit(FlagEdit::MarkFree); });
  QMenu* addTo = new QMenu(tr("Add to FAV"), menu);
  QMenu* removeFrom = new QMenu(tr("Remove from FAV"), menu);
  addTo->setObjectName(QStringLiteral("addToFavMenu"));
  removeFrom->setObjectName(QStringLiteral("removeFromFavMenu"));
  for (int g = 0; g < chdb::kFavGroupCount; ++g) {
    QString label = QStringLiteral("FAV%1").arg(g + 1);
    const QString groupName = QString::fromStdString(chdb::NameToUtf8(doc_.db().settings.FavName(g)));
    // A group named "Movies" gives "FAV1 (Movies)"; an empty name, or one equal to the label,
    // leaves plain "FAV1".
    if (doc_.db().databaseOpen && !groupName.isEmpty() && groupName != label) label += QStringLiteral(" (%1)").arg(groupName);
    const std::string n = std::to_string(g + 1);
    add(addTo, label, ("addToFav" + n).c_str(), [this, g] { OnAddToFavourites(g); });
    add(removeFrom, label, ("removeFromFav" + n).c_str(), [this, g] { OnRemoveFromFavourites(g); });
  }
  added.push_back(menu->addMenu(addTo));
  added.push_back(menu->addMenu(removeFrom));
  return added;
}

void CChanvelView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    model_->RefreshTexts();
    // Word lengths differ between languages, so the columns are fitted again. No reset is made, so
    // the selection survives the change.
    FitHeaders();
  }
  QTableView::changeEvent(event);
}

void CChanvelView::mousePressEvent(QMouseEvent* event) {
  // Without a popup menu a right click is treated like any other press.
  if (event->button() != Qt::RightButton || !popupMenu_) {
    QTableView::mousePressEvent(event);
    return;
  }
  // The popup acts on the row pressed: a row outside the selection becomes the selection first,
  // as a left click makes it; a row of the selection keeps the selection as it is.
  event->accept();
  const QModelIndex pressed = indexAt(event->position().toPoint());
  if (pressed.isValid() && !selectionModel()->isRowSelected(pressed.row(), QModelIndex()))
    selectionModel()->setCurrentIndex(pressed, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  // The edits of the selected rows join the menu while it pops up here.
  std::vector<QAction*> extra;
  if (!SelectedRows().empty()) extra = AddSelectionActions(popupMenu_);
  // Blocks until the menu closes, and the chosen action's handler has run by then, so the added
  // actions can go afterwards. popupMenu_ outlives this call; left in place, they would pile up
  // with each right click.
  popupMenu_->exec(event->globalPosition().toPoint());
  for (QAction* action : extra) {
    popupMenu_->removeAction(action);
    // A submenu owns its menu action, so deleting both would free the action twice.
    if (QMenu* sub = action->menu())
      delete sub;  // and its menu action with it
    else
      delete action;
  }
}

void CChanvelView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    OnEditChannel();
    return;
  }
  // Delete counts only without modifiers; Shift+Delete, for example, goes on to the base class.
  if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
    OnDeleteChannel();
    return;
  }
  QTableView::keyPressEvent(event);
}

// A drop moves the selected rows, not the carried ones, so the two must name the same channels.
// Both lists are sorted before comparing: carried {12, 5} matches selected {5, 12}. An empty
// selection never matches.
bool CChanvelView::IsOwnDrag(const QMimeData* data) const {
  auto drag = ReadChannelDrag(data);
  if (!drag || drag->kind != listing_.kind) return false;
  std::vector<int> selected;
  for (int row : SelectedRows())
    if (listing_.ValidRow(row)) selected.push_back(listing_.rows[row]);
  std::sort(selected.begin(), selected.end());
  std::vector<int> carried = drag->positions;
  std::sort(carried.begin(), carried.end());
  return !selected.empty() && carried == selected;
}

void CChanvelView::startDrag(Qt::DropActions) {
  ChannelDrag carried{listing_.kind, {}};
  for (int row : SelectedRows())
    if (listing_.ValidRow(row)) carried.positions.push_back(listing_.rows[row]);
  // With nothing valid selected no drag begins. Otherwise exec() below returns only when the drag
  // is over, so a drop on this list is handled inside it.
  if (carried.positions.empty()) return;
  // A copy action: the list moves the rows itself, nothing is removed when the drag ends.
  auto* drag = new QDrag(this);
  drag->setMimeData(NewChannelDragData(carried));
  drag->exec(Qt::CopyAction, Qt::CopyAction);
}

void CChanvelView::dragEnterEvent(QDragEnterEvent* event) {
  // An enter is the first move of a drag; the drop indicator is drawn while dragging.
  dragMoveEvent(event);
  // The state is set only for an accepted drag, so a foreign one shows no drop indicator.
  if (event->isAccepted()) setState(DraggingState);
}

void CChanvelView::dragMoveEvent(QDragMoveEvent* event) {
  if (!IsOwnDrag(event->mimeData())) {
    event->ignore();
    return;
  }
  // The base class does the scrolling at the edges and places the indicator, but may refuse the
  // position, as in the blank area below the rows. Accepting afterwards overrides that, because
  // dropEvent gives that area a meaning.
  QTableView::dragMoveEvent(event);
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

void CChanvelView::dropEvent(QDropEvent* event) {
  // The base class's dropEvent is not called, so the scrolling, drag state and indicator are ended
  // here. This comes before the check so that a refused drop is tidied up as well.
  stopAutoScroll();
  setState(NoState);
  viewport()->update();
  if (!IsOwnDrag(event->mimeData())) {
    event->ignore();
    return;
  }
  event->setDropAction(Qt::CopyAction);
  event->accept();
  // Before the channel dropped on; below the last row, at the end.
  const QModelIndex target = indexAt(event->position().toPoint());
  // In a list of 40 rows, a drop on row 12 passes 12 and one on the blank area passes 40. The row
  // is taken from the index before the move, whose rebuild makes the index invalid.
  MoveSelectionBefore(target.isValid() ? target.row() : listing_.RowCount());
}

}  // namespace veltrin
