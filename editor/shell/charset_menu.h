// The View menu's "Character set of names": one checkable entry per character set, the set in
// use checked. Choosing one makes it the set of every name shown and read, stores it in the
// settings for the next run and has the views show the names again.
#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QAction;
class QMenu;

namespace veltrin {

inline constexpr const char* kNameCharsetKey = "Settings/NameCharset";

class CharsetMenu : public QObject {
  Q_OBJECT
 public:
  // Adds the submenu to parent; namesChanged runs after another set was chosen.
  CharsetMenu(QMenu* parent, std::function<void()> namesChanged);

  // The set stored by the last run, or the default set when none was stored or the stored
  // one is not offered.
  static void UseStoredCharset();

  // The entry of a set by its id ("ISO-8859-9"); its objectName is "charset:" and the id.
  QAction* Entry(std::string_view id) const;
  // Chooses the set, stores it in the settings, checks its entry and shows the names again.
  void Choose(const std::string& id);
  // The menu's texts in the language now shown.
  void Retranslate();

 private:
  QMenu* menu_ = nullptr;
  std::function<void()> namesChanged_;
  std::vector<std::pair<std::string, QAction*>> entries_;
};

}  // namespace veltrin
