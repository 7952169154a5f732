// The View menu's "Language": "System default" and the nine languages of the receiver's menus,
// each named in its own language, the choice checked. Choosing one stores it in the settings
// (the upgrade tool reads it too) and shows the windows in that language at once.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QAction;
class QMenu;

namespace veltrin {

class LanguageMenu : public QObject {
  Q_OBJECT
 public:
  // Adds the submenu to parent. notFound runs with the language's code when its translation
  // could not be loaded (the windows then stay in English).
  LanguageMenu(QMenu* parent, std::function<void(const QString& code)> notFound);

  // The entry of a language by its code ("de"), or of "System default" for an empty code; its
  // objectName is "language:" and the code ("language:" alone for the system default).
  QAction* Entry(const QString& code) const;
  // Stores the choice, checks its entry and switches the windows to the language.
  void Choose(const QString& code);
  // The menu's own texts in the language now shown.
  void Retranslate();

 private:
  QMenu* menu_;
  std::function<void(const QString&)> notFound_;
  std::vector<std::pair<QString, QAction*>> entries_;
};

}  // namespace veltrin
