// CChanvelView: the channel list, the right pane of the editor's window. Shows the TV or
// radio channels that the tree's filter selects, runs the channel commands of the Edit menu,
// the toolbar and its popup on the listing's rows, and prints itself. It keeps positions
// only: after every change the rows are read again from the database.
#pragma once

#include <QTableView>
#include <memory>
#include <vector>

#include "editor/channels/channel_columns.h"
#include "editor/channels/channel_commands.h"
#include "editor/channels/channel_listing.h"
#include "editor/document/chanvel_doc.h"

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

  const ChannelListing& Listing() const { return listing_; }
  chdb::ServiceKind Kind() const { return listing_.kind; }
  const ColumnFlags& ShownFlags() const { return shown_; }
  ChannelTableModel* TableModel() const { return model_; }
  // Selected row numbers (0-based), ascending.
  std::vector<int> SelectedRows() const;

  // The menu shown at a right press: the main menu's Edit menu.
  void SetPopupMenu(QMenu* menu) { popupMenu_ = menu; }
  // The printer that Print, Print without dialog and Print Preview use; owned by the caller.
  void SetPrinter(QPrinter* printer) { printer_ = printer; }

  void DatabaseOpened() override;
  void DatabaseClosed() override;
  void DatabaseRestored() override { DatabaseOpened(); }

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

 private:
  void Rebuild();
  QPrinter& Printer();

  CChanvelDoc& doc_;
  ChannelListing listing_;
  ColumnFlags shown_ = AllColumns();
  ChannelTableModel* model_;
  std::unique_ptr<ChannelCommands> commands_;
  QMenu* popupMenu_ = nullptr;
  QPrinter* printer_ = nullptr;
  std::unique_ptr<QPrinter> ownPrinter_;
};

}  // namespace veltrin
