/*
 * Offers the interface languages as a checkable submenu and switches the program to the one
 * picked. A triggered entry calls Choose, which stores the code, checks the matching entry and
 * loads the translation. The entries are found by language code through entries_, where the empty
 * code stands for the system's language. The owner calls Retranslate after a switch, since the
 * menu does not listen for it.
 */
#include "editor/shell/language_menu.h"

#include <QActionGroup>
#include <QMenu>

#include "common/qt/ui_language.h"

namespace veltrin {

LanguageMenu::LanguageMenu(QMenu* parent, std::function<void(const QString& code)> notFound)
    : QObject(parent), menu_(parent->addMenu(QString())), notFound_(std::move(notFound)) {
  menu_->setObjectName(QStringLiteral("languageMenu"));
  auto* group = new QActionGroup(this);
  group->setExclusive(true);
  auto add = [&](const QString& code, const QString& name) {
    QAction* action = menu_->addAction(name);
    action->setObjectName(QStringLiteral("language:") + code);
    action->setCheckable(true);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, code] { Choose(code); });
    entries_.emplace_back(code, action);
  };
  // The text is empty for now; Retranslate fills it in at the end of the constructor.
  add(QString(), QString());
  menu_->addSeparator();
  for (const common::UiLanguage& language : common::UiLanguages())
    add(QString::fromLatin1(language.code), QString::fromUtf8(language.nativeName));
  if (QAction* chosen = Entry(common::ChosenUiLanguage())) chosen->setChecked(true);
  Retranslate();
}

QAction* LanguageMenu::Entry(const QString& code) const {
  for (const auto& [entryCode, action] : entries_)
    if (entryCode == code) return action;
  return nullptr;
}

void LanguageMenu::Choose(const QString& code) {
  common::StoreChosenUiLanguage(code);
  if (QAction* entry = Entry(common::ChosenUiLanguage())) entry->setChecked(true);
  const QString language = common::EffectiveUiLanguage();
  // Picking "System default" on a German system that already shows German ends here.
  if (language == common::CurrentUiLanguage()) return;
  if (!common::UseUiLanguage(language) && notFound_) notFound_(language);
}

void LanguageMenu::Retranslate() {
  menu_->setTitle(tr("&Language"));
  if (QAction* system = Entry(QString())) {
    system->setText(tr("System default"));
    system->setStatusTip(tr("Show the windows in the language of the system"));
  }
  for (const auto& [code, action] : entries_)
    if (!code.isEmpty()) action->setStatusTip(tr("Show the windows in %1").arg(action->text()));
}

}  // namespace veltrin
