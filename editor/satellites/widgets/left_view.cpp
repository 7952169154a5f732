#include "editor/satellites/widgets/left_view.h"

#include <QHeaderView>

#include "editor/channels/channel_listing.h"
#include "editor/channels/widgets/chanvel_view.h"
#include "editor/satellites/satellite_texts.h"

namespace veltrin {

CLeftView::CLeftView(CChanvelDoc& doc, CChanvelView& list, QWidget* parent)
    : QTreeWidget(parent), doc_(doc), list_(list) {
  setObjectName(QStringLiteral("satelliteTree"));
  setHeaderHidden(true);
  setColumnCount(1);
  setRootIsDecorated(true);
  setItemsExpandable(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setDragDropMode(QAbstractItemView::NoDragDrop);
  connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current, QTreeWidgetItem*) {
    if (current && doc_.db().databaseOpen) SelectionChanged(current);
  });
  RebuildRoots();
}

void CLeftView::RebuildRoots() {
  const QSignalBlocker quiet(this);
  clear();
  list_.ClearRows();
  for (int node = 0; node < kRootCount; ++node) {
    roots_[node] = new QTreeWidgetItem(this, QStringList(QString::fromLatin1(kTreeRootTexts[node])));
  }
}

void CLeftView::DatabaseOpened() {}

void CLeftView::DatabaseClosed() { RebuildRoots(); }

void CLeftView::SelectionChanged(QTreeWidgetItem* item) {
  if (item == roots_[kChannelList]) {
    doc_.db().selectedSatellite = -1;
    doc_.db().selectedTransponderId = -1;
    list_.ListChannels(ListFilter::All());
  }
}

}  // namespace veltrin
