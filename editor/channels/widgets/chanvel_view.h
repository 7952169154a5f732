// CChanvelView: the channel list, the right pane of the editor's window. Shows the TV or
// radio channels that the tree's filter selects, runs the channel commands of the Edit menu,
// the toolbar and its popup on the listing's rows, and prints itself. It keeps positions
// only: after every change the rows are read again from the database.
#pragma once

#include <functional>
#include <QTableView>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "editor/channels/channel_columns.h"
#include "editor/channels/channel_commands.h"
#include "editor/channels/channel_listing.h"
#include "editor/document/chanvel_doc.h"
#include "editor/document/widgets/print_runner.h"

class QAction;
class QMimeData;
class QMenu;
class QPrinter;

namespace veltrin {

class ChannelTableModel;

class CChanvelView : public QTableView, public DocumentObserver {
  Q_OBJECT
 public:
  explicit CChanvelView(CChanvelDoc& doc, QWidget* parent = nullptr);
  ~CChanvelView() override;

  // Replaces the columns with the shown ones, their headers and widths.
  void BuildColumns();
  // Records the filter and lists the channels of the current kind that pass it.
  void ListChannels(ListFilter filter);
  // Sets TV or radio and lists again for the current filter.
  void RefreshListing(chdb::ServiceKind kind);
  // Drops the rows, keeps the columns.
  void ClearRows();
  // Narrows the rows to the channels that match the find box's text (UTF-8), on top of the
  // tree's filter; empty text shows every channel the filter selects.
  void SetFindText(const std::string& utf8);

  // Widths of the sixteen channel columns, shown or not, as the user left them; a listing keeps
  // them. The Name column is wide enough for a full name at first.
  using ColumnWidths = std::array<int, kChannelColumnCount>;
  const ColumnWidths& Widths() const { return widths_; }
  void SetWidths(const ColumnWidths& widths);

  const ChannelListing& Listing() const { return listing_; }
  chdb::ServiceKind Kind() const { return listing_.kind; }
  const ColumnFlags& ShownFlags() const { return shown_; }
  ChannelTableModel* TableModel() const { return model_; }
  // Selected row numbers (0-based), ascending.
  std::vector<int> SelectedRows() const;

  // The menu shown at a right press: the main menu's Edit menu.
  void SetPopupMenu(QMenu* menu) { popupMenu_ = menu; }
  // The printer that Print, Print without dialog and Print Preview use; owned by the caller.
  void SetPrinter(QPrinter* printer) { printRunner_.SetPrinter(printer); }
  void SetPrinter(PrintRunner::PrinterSource source) { printRunner_.SetPrinter(std::move(source)); }

  void DatabaseOpened() override;
  void DatabaseClosed() override;
  void DatabaseRestored() override;
  // Selects the rows (and makes the first one current), dropping any other selection.
  void SelectRows(const std::vector<int>& rows);
  // Drag and drop: moves the selected rows as a block before row (RowCount for the end).
  void MoveSelectionBefore(int row);

 public slots:
  void OnAddChannel();
  void OnEditChannel();
  void OnDeleteChannel();
  void OnSwapChannel();
  void OnMoveChannel();
  void OnSortAscending();
  void OnSortDescending();
  void OnSortTransponder();
  void OnSortSatellite();
  void OnShowChannelInfo();
  // Edits of all selected rows, offered in the list's popup.
  void OnFlagEdit(FlagEdit edit);
  void OnAddToFavourites(int group);
  void OnRemoveFromFavourites(int group);
  // Edit > "Find Duplicates...": the duplicates of the list's table, Delete of the ticked ones.
  void OnFindDuplicates();
  // Print with the printer dialog, or straight to the printer set up before.
  void OnPrint(bool withDialog = true);
  void OnPrintPreview();
  // Shows the names again after their character set changed.
  void RefreshNameTexts();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void startDrag(Qt::DropActions supportedActions) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // The headers and the Lock and FAV cells in the new language.
  void changeEvent(QEvent* event) override;

 private:
  void Rebuild();
  // Sizes the header's sections for the shown columns.
  void FitHeaders();
  int ShownWidth(int column) const;
  void AfterChange(bool changed);
  // Appends the edits of the selected rows to menu; returns what to take out again.
  std::vector<QAction*> AddSelectionActions(QMenu* menu);
  // Whether a drag carries this list's selected channels.
  bool IsOwnDrag(const QMimeData* data) const;

  CChanvelDoc& doc_;
  ChannelListing listing_;
  ColumnFlags shown_ = AllColumns();
  ColumnWidths widths_{};
  bool layingOut_ = false;  // the view itself sizes the columns: not the user's choice
  ChannelTableModel* model_;
  std::unique_ptr<ChannelCommands> commands_;
  QMenu* popupMenu_ = nullptr;
  PrintRunner printRunner_;
};

}  // namespace veltrin
