/*
 * Lets the user switch the character set used for names. UseStoredCharset puts the saved set into
 * use; the constructor checks the entry of whichever set is then current, so it has to run
 * afterwards for the menu to match. A click on an entry goes through Choose.
 */
#include "editor/shell/charset_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>

#include "database/name_charset.h"

namespace veltrin {

CharsetMenu::CharsetMenu(QMenu* parent, std::function<void()> namesChanged)
    : QObject(parent), namesChanged_(std::move(namesChanged)) {
  menu_ = parent->addMenu(QString());
  menu_->setObjectName(QStringLiteral("charsetMenu"));
  // The group is exclusive, so checking one entry unchecks the previous one.
  auto* group = new QActionGroup(menu_);
  const std::string current = chdb::CurrentNameCharset();
  for (const chdb::NameCharset& set : chdb::NameCharsets()) {
    const QString id = QString::fromLatin1(set.id);
    QAction* action = menu_->addAction(QString::fromLatin1(set.label));
    action->setObjectName(QStringLiteral("charset:") + id);
    action->setCheckable(true);
    action->setChecked(set.id == current);
    group->addAction(action);
    entries_.emplace_back(set.id, action);
    connect(action, &QAction::triggered, this, [this, id = std::string(set.id)] { Choose(id); });
  }
  // The submenu was added without a title; this fills it in.
  Retranslate();
}

void CharsetMenu::Retranslate() {
  menu_->setTitle(tr("Character set of names"));
  for (const auto& [id, action] : entries_)
    action->setStatusTip(tr("Read and write the names of satellites, channels and groups in %1")
                             .arg(QString::fromStdString(id)));
}

void CharsetMenu::UseStoredCharset() {
  if (!chdb::SetNameCharset(QSettings().value(QLatin1String(kNameCharsetKey)).toString().toStdString()))
    chdb::SetNameCharset(chdb::kDefaultNameCharset);
}

QAction* CharsetMenu::Entry(std::string_view id) const {
  for (const auto& [entryId, action] : entries_)
    if (entryId == id) return action;
  return nullptr;
}

void CharsetMenu::Choose(const std::string& id) {
  // A refused id changes neither the settings nor the menu.
  if (!chdb::SetNameCharset(id)) return;
  QSettings().setValue(QLatin1String(kNameCharsetKey), QString::fromStdString(id));
  // Needed when the call did not come from a click; setChecked does not emit triggered, so Choose
  // is not entered again.
  if (QAction* action = Entry(id)) action->setChecked(true);
  if (namesChanged_) namesChanged_();
}

}  // namespace veltrin
