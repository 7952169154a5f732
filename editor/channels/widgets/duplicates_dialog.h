// "Find Duplicates" (FindDuplicatesDialog): the duplicate groups of the list's table (same service; same name under
// different services), each member with its satellite, transponder, PIDs and favourite groups
// and a tick. Delete hands the ticked table positions back; Close hands back nothing. A channel
// that is in two groups has one tick, shown on both of its lines.
#pragma once

#include <QDialog>
#include <map>
#include <optional>
#include <vector>

#include "editor/channels/channel_dialogs.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace veltrin {

class FindDuplicatesDialog : public QDialog {
  Q_OBJECT
 public:
  // The columns of the tree (objectName "duplicateTree").
  enum Column {
    kNumberColumn = 0,
    kNameColumn,
    kSatelliteColumn,
    kTransponderColumn,
    kServiceColumn,
    kVideoPidColumn,
    kAudioPidColumn,
    kPcrPidColumn,
    kFavColumn,
    kColumnCount
  };
  // The two sections, top-level items of the tree in this order.
  enum Section { kServiceSection = 0, kNameSection = 1 };

  FindDuplicatesDialog(const chdb::ChannelDatabase& db, const DuplicatesDialogRequest& request, QWidget* parent = nullptr);

  // The ticked table positions, ascending.
  std::vector<int> Ticked() const;
  // Ticks or unticks a position on every line that shows it.
  void SetTicked(int position, bool ticked);

  QTreeWidget* Tree() const { return tree_; }
  // The member lines of group g of a section, in table order.
  std::vector<QTreeWidgetItem*> MemberItems(Section section, int group) const;

 private:
  void AddSection(const PositionGroups& groups, const QString& title,
                  const std::map<int, DuplicateMemberTexts>& texts);
  void OnItemChanged(QTreeWidgetItem* item, int column);
  void UpdateCount();

  // The lines of each position (one or two), ascending by position.
  std::map<int, std::vector<QTreeWidgetItem*>> linesOf_;
  QTreeWidget* tree_ = nullptr;
  QLabel* countLabel_ = nullptr;
  QPushButton* deleteButton_ = nullptr;
  bool syncing_ = false;
};

// Runs the dialog; the ticked positions on Delete, nothing on Close.
std::optional<std::vector<int>> RunDuplicatesDialog(const chdb::ChannelDatabase& db,
                                                    const DuplicatesDialogRequest& request, QWidget* parent);

}  // namespace veltrin
