/*
 * Shows duplicate channels as a three-level tree of section, group and member line, and returns
 * the table positions whose lines are ticked. The constructor collects the texts of all members,
 * has one section built per kind of duplicate, then sets the opening ticks. The map from position
 * to lines is the shared state: ticking goes through it to reach both lines of a channel, and
 * counting and the result read from it. Nothing is deleted here; the caller gets the positions and
 * acts on them.
 */
#include "editor/channels/widgets/duplicates_dialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/channels/duplicates.h"

namespace veltrin {

namespace {

// Both values are stored on the number column of a member line, the column that also holds its
// tick. Section and group lines carry neither, so reading the member flag there gives false.
constexpr int kPositionRole = Qt::UserRole;
constexpr int kMemberRole = Qt::UserRole + 1;  // true on member lines

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// "1 group", "2 groups".
QString GroupCount(std::size_t count) {
  return count == 1 ? QCoreApplication::translate("veltrin::FindDuplicatesDialog", "1 group")
                    : QCoreApplication::translate("veltrin::FindDuplicatesDialog", "%1 groups").arg(count);
}

}  // namespace

// The order of the steps matters: lines first, then ticks, then the signal connection, then the
// label and button that show the count.
FindDuplicatesDialog::FindDuplicatesDialog(const chdb::ChannelDatabase& db, const DuplicatesDialogRequest& request,
                                           QWidget* parent)
    : QDialog(parent) {
  const bool radio = request.kind == chdb::ServiceKind::Radio;
  setWindowTitle(radio ? tr("Find Duplicates - Radio Channels") : tr("Find Duplicates - TV Channels"));

  auto* intro = new QLabel(
      tr("Ticked channels are deleted. Each channel of a same-service group but the first "
         "starts ticked; channels that only share a name start unticked."),
      this);
  intro->setObjectName(QStringLiteral("introLabel"));
  intro->setWordWrap(true);

  tree_ = new QTreeWidget(this);
  tree_->setObjectName(QStringLiteral("duplicateTree"));
  tree_->setColumnCount(kColumnCount);
  tree_->setHeaderLabels({tr("No."), tr("Name"), tr("Satellite"), tr("Transponder"), tr("Service"), tr("Video PID"),
                          tr("Audio PID"), QStringLiteral("PCR PID"), tr("Favourite groups")});
  tree_->setSelectionMode(QAbstractItemView::SingleSelection);
  tree_->setUniformRowHeights(true);
  tree_->setAllColumnsShowFocus(true);

  // The texts of every member, each channel once.
  std::vector<int> members;
  // A channel can be in a service group and in a name group, so its position may be gathered
  // twice. Sorting brings equal positions together for unique, and each text is then asked for
  // once.
  for (const PositionGroups* groups : {&request.groups.service, &request.groups.name})
    for (const std::vector<int>& group : *groups) members.insert(members.end(), group.begin(), group.end());
  std::sort(members.begin(), members.end());
  members.erase(std::unique(members.begin(), members.end()), members.end());
  std::vector<DuplicateMemberTexts> memberTexts = DuplicateMemberTextsOf(db, request.kind, members);
  std::map<int, DuplicateMemberTexts> texts;
  // Texts are matched to positions by index, so memberTexts must hold one entry per member in the
  // same order.
  for (std::size_t i = 0; i < members.size(); ++i) texts.emplace(members[i], std::move(memberTexts[i]));

  tree_->setUpdatesEnabled(false);
  // The sections are added in the order of the Section enum, whose values MemberItems uses as
  // top-level indexes.
  AddSection(request.groups.service, tr("Same service (%1)").arg(GroupCount(request.groups.service.size())), texts);
  AddSection(request.groups.name, tr("Same name, different service (%1)").arg(GroupCount(request.groups.name.size())),
             texts);
  // Needs the lines that AddSection has recorded. The count label is still null at this point, so
  // SetTicked leaves the count alone and the constructor updates it once at its end.
  for (int position : request.ticked) SetTicked(position, true);
  tree_->expandAll();
  // Runs after expandAll, since the lines of collapsed groups would not count towards the column
  // widths.
  for (int column = 0; column < kColumnCount; ++column) tree_->resizeColumnToContents(column);
  tree_->setUpdatesEnabled(true);
  // Connected only now, so that building and first ticking do not call the slot for every line.
  connect(tree_, &QTreeWidget::itemChanged, this, &FindDuplicatesDialog::OnItemChanged);

  countLabel_ = new QLabel(this);
  countLabel_->setObjectName(QStringLiteral("countLabel"));
  deleteButton_ = new QPushButton(tr("Delete"), this);
  deleteButton_->setObjectName(QStringLiteral("deleteButton"));
  auto* close = new QPushButton(tr("Close"), this);
  close->setObjectName(QStringLiteral("closeButton"));
  // Enter closes the dialog without deleting, because Close and not Delete is the default button.
  close->setDefault(true);
  connect(deleteButton_, &QPushButton::clicked, this, &QDialog::accept);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(countLabel_);
  buttons->addStretch();
  buttons->addWidget(deleteButton_);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addWidget(tree_, 1);
  layout->addLayout(buttons);
  resize(860, 480);
  UpdateCount();
}

// Builds one section from the bottom up and records each member line in linesOf_. Every group
// needs at least one position, as its first member names the header, and every position needs an
// entry in memberTexts, since at() throws for a missing one.
void FindDuplicatesDialog::AddSection(const PositionGroups& groups, const QString& title,
                                      const std::map<int, DuplicateMemberTexts>& memberTexts) {
  // Items are filled before they join the tree: an item in a tree reports every change to it.
  auto* section = new QTreeWidgetItem(QStringList{title});
  // Leaves out the selectable and checkable flags, so a section, like a group header below, can be
  // neither selected nor ticked.
  section->setFlags(Qt::ItemIsEnabled);
  QFont bold = section->font(0);
  bold.setBold(true);
  section->setFont(0, bold);
  QList<QTreeWidgetItem*> headers;
  for (const std::vector<int>& group : groups) {
    const DuplicateMemberTexts& first = memberTexts.at(group.front());
    auto* header = new QTreeWidgetItem(QStringList{tr("%1 (%2 channels)").arg(Utf8(first.name)).arg(group.size())});
    header->setFlags(Qt::ItemIsEnabled);
    QList<QTreeWidgetItem*> members;
    for (int position : group) {
      const DuplicateMemberTexts& texts = memberTexts.at(position);
      auto* member = new QTreeWidgetItem(QStringList{Utf8(texts.number), Utf8(texts.name), Utf8(texts.satellite),
                                                     Utf8(texts.transponder), Utf8(texts.service),
                                                     Utf8(texts.videoPid), Utf8(texts.audioPid), Utf8(texts.pcrPid),
                                                     Utf8(texts.favGroups)});
      member->setData(kNumberColumn, kPositionRole, position);
      member->setData(kNumberColumn, kMemberRole, true);
      member->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
      member->setCheckState(kNumberColumn, Qt::Unchecked);
      // A position that is in both sections gets its second line here, when the second section is
      // added. The tree owns the items; the map only points to them.
      linesOf_[position].push_back(member);
      members << member;
    }
    header->addChildren(members);
    headers << header;
  }
  section->addChildren(headers);
  tree_->addTopLevelItem(section);
  // Spanning is a property of the view, so it takes effect only for items already in the tree;
  // hence the headers are kept in a list and spanned after the section is added.
  section->setFirstColumnSpanned(true);
  for (QTreeWidgetItem* header : headers) header->setFirstColumnSpanned(true);
}

// A missing section or a group number out of range gives an empty list.
std::vector<QTreeWidgetItem*> FindDuplicatesDialog::MemberItems(Section section, int group) const {
  std::vector<QTreeWidgetItem*> items;
  QTreeWidgetItem* top = tree_->topLevelItem(section);
  if (!top || group < 0 || group >= top->childCount()) return items;
  QTreeWidgetItem* header = top->child(group);
  for (int i = 0; i < header->childCount(); ++i) items.push_back(header->child(i));
  return items;
}

// The first line of a position speaks for all of them, because SetTicked keeps them equal. The map
// is ordered by position, which makes the result ascending.
std::vector<int> FindDuplicatesDialog::Ticked() const {
  std::vector<int> ticked;
  for (const auto& [position, lines] : linesOf_)
    if (lines.front()->checkState(kNumberColumn) == Qt::Checked) ticked.push_back(position);
  return ticked;
}

// Setting a check state emits itemChanged, which would lead back here through OnItemChanged;
// syncing_ stops that. Example: a click on one line of a channel that has two arrives here once,
// sets the other line, and the signal of that second change is ignored. A position without a line
// is ignored.
void FindDuplicatesDialog::SetTicked(int position, bool ticked) {
  auto it = linesOf_.find(position);
  if (it == linesOf_.end()) return;
  const bool wasSyncing = syncing_;
  syncing_ = true;
  for (QTreeWidgetItem* line : it->second) line->setCheckState(kNumberColumn, ticked ? Qt::Checked : Qt::Unchecked);
  // Puts back the former value instead of false, so that a nested call would not end the guard of
  // an outer one.
  syncing_ = wasSyncing;
  if (!syncing_ && countLabel_) UpdateCount();
}

// Itemchanged reports any change to an item; only a tick on a member line is passed on, to be
// copied to the channel's other line.
void FindDuplicatesDialog::OnItemChanged(QTreeWidgetItem* item, int column) {
  if (syncing_ || column != kNumberColumn || !item->data(kNumberColumn, kMemberRole).toBool()) return;
  SetTicked(item->data(kNumberColumn, kPositionRole).toInt(), item->checkState(kNumberColumn) == Qt::Checked);
}

// Counts channels, not lines: one that is shown twice counts once. Delete is disabled at zero.
void FindDuplicatesDialog::UpdateCount() {
  const std::size_t count = Ticked().size();
  countLabel_->setText(count == 1 ? tr("1 channel ticked") : tr("%1 channels ticked").arg(count));
  deleteButton_->setEnabled(count > 0);
}

// Accepted comes from the Delete button, which needs at least one tick, so a returned list is not
// empty.
std::optional<std::vector<int>> RunDuplicatesDialog(const chdb::ChannelDatabase& db,
                                                    const DuplicatesDialogRequest& request, QWidget* parent) {
  FindDuplicatesDialog dialog(db, request, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Ticked();
}

}  // namespace veltrin
