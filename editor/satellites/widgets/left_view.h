// CLeftView: the tree pane on the left of the editor's window. It starts with its six
// top-level nodes and tells the channel list which channels to show when its selection
// changes; the satellite, transponder and favourite-group nodes hang below "Antenna" and
// "FAV List".
#pragma once

#include <QTreeWidget>
#include <array>

#include "editor/document/chanvel_doc.h"

namespace veltrin {

class CChanvelView;

class CLeftView : public QTreeWidget, public DocumentObserver {
  Q_OBJECT
 public:
  enum RootNode { kAllServices = 0, kAntenna, kChannelList, kFavList, kParentalControl, kOtherSetting, kRootCount };

  CLeftView(CChanvelDoc& doc, CChanvelView& list, QWidget* parent = nullptr);

  // Deletes every node, empties the channel list and inserts the six top-level nodes.
  void RebuildRoots();
  QTreeWidgetItem* RootItem(RootNode node) const { return roots_[node]; }

  void DatabaseOpened() override;
  void DatabaseClosed() override;

 protected:
  // What the channel list shows for the newly selected node.
  virtual void SelectionChanged(QTreeWidgetItem* item);

  CChanvelDoc& doc_;
  CChanvelView& list_;

 private:
  std::array<QTreeWidgetItem*, kRootCount> roots_{};
};

}  // namespace veltrin
