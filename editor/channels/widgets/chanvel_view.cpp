#include "editor/channels/widgets/chanvel_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>

#include "editor/channels/widgets/channel_list_printer.h"
#include "editor/channels/widgets/channel_params_dialog.h"
#include "editor/channels/widgets/channel_table_model.h"
#include "editor/channels/widgets/duplicates_dialog.h"
#include "editor/channels/widgets/move_dialog.h"
#include "editor/channels/widgets/show_info_dialog.h"
#include "editor/document/widgets/print_preview.h"

namespace veltrin {

namespace {

constexpr int kRowHeight = 18;

}  // namespace

CChanvelView::CChanvelView(CChanvelDoc& doc, QWidget* parent) : QTableView(parent), doc_(doc) {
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

  ChannelDialogs dialogs;
  dialogs.channelParameters = [this](const ChannelDialogRequest& request) {
    return RunChannelParamsDialog(doc_.db(), request, doc_.prompts(), this);
  };
  dialogs.move = [this](int from, int to) { return RunMoveDialog(from, to, doc_.prompts(), this); };
  dialogs.duplicates = [this](const DuplicatesDialogRequest& request) {
    return RunDuplicatesDialog(doc_.db(), request, this);
  };
  commands_ = std::make_unique<ChannelCommands>(doc_, listing_, std::move(dialogs));

  connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { OnEditChannel(); });
  BuildColumns();
}

CChanvelView::~CChanvelView() = default;

void CChanvelView::BuildColumns() {
  model_->SetShownColumns(ShownColumns(shown_));
  Rebuild();
}

void CChanvelView::Rebuild() {
  model_->Rebuild();
  // A reset also forgets section order and sizes: the columns are laid out anew.
  const auto& columns = model_->ShownColumnList();
  for (int section = 0; section < static_cast<int>(columns.size()); ++section)
    horizontalHeader()->resizeSection(section, ColumnWidth(columns[section]));
}

void CChanvelView::RefreshNameTexts() { model_->RefreshTexts(); }

void CChanvelView::ListChannels(ListFilter filter) {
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

void CChanvelView::DatabaseClosed() { DatabaseOpened(); }

void CChanvelView::OnAddChannel() {
  if (commands_->AddChannel()) BuildColumns();
}

void CChanvelView::OnEditChannel() {
  if (commands_->EditChannel(SelectedRows())) BuildColumns();
}

void CChanvelView::OnDeleteChannel() {
  if (commands_->DeleteChannels(SelectedRows())) BuildColumns();
}

void CChanvelView::OnSwapChannel() {
  if (commands_->SwapChannels(SelectedRows())) BuildColumns();
}

void CChanvelView::OnMoveChannel() {
  if (commands_->MoveChannel(SelectedRows())) BuildColumns();
}

void CChanvelView::OnSortAscending() {
  if (commands_->SortChannelsByName(false)) BuildColumns();
}

void CChanvelView::OnSortDescending() {
  if (commands_->SortChannelsByName(true)) BuildColumns();
}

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
  RefreshListing(listing_.kind);
}

QPrinter& CChanvelView::Printer() {
  if (printer_) return *printer_;
  if (!ownPrinter_) ownPrinter_ = std::make_unique<QPrinter>();
  return *ownPrinter_;
}

void CChanvelView::OnPrint(bool withDialog) {
  QPrinter& printer = Printer();
  if (withDialog) {
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
  }
  ChannelListPrinter job(doc_.db(), listing_, model_->ShownColumnList());
  job.Print(printer);
}

void CChanvelView::OnPrintPreview() {
  ChannelListPrinter job(doc_.db(), listing_, model_->ShownColumnList());
  PreviewJob pages;
  pages.layOut = [&job](QPrinter& printer) {
    job.Begin(printer);
    return job.PageCount();
  };
  pages.drawPage = [&job](QPainter& painter, int page) { job.PrintPage(painter, page); };
  pages.print = [&job](QPrinter& printer) { return job.Print(printer); };
  ExecPreviewWithRememberedPages(Printer(), std::move(pages), this);
}

void CChanvelView::mousePressEvent(QMouseEvent* event) {
  // The popup acts on the rows selected before this press; the list then takes the press.
  if (event->button() == Qt::RightButton && popupMenu_) popupMenu_->exec(event->globalPosition().toPoint());
  QTableView::mousePressEvent(event);
}

void CChanvelView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    OnEditChannel();
    return;
  }
  QTableView::keyPressEvent(event);
}

}  // namespace veltrin
