// Small builders shared by the tree's dialogs: named combo boxes filled from text tables,
// named line edits, and the conversions of texts: the model's display texts are UTF-8, names
// are stored bytes in the chosen character set.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <string>
#include <vector>

#include "common/qt/ui_language.h"
#include "database/name_charset.h"

namespace veltrin {

inline QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }
inline std::string Utf8(const QString& text) { return text.toStdString(); }
inline QString NameText(const std::string& stored) { return QString::fromStdString(chdb::NameToUtf8(stored)); }
inline std::string NameBytes(const QString& text) { return chdb::NameFromUtf8(text.toStdString()); }

// A combo box with the entries and the given selection (-1 shows none). The entries of a
// text table are shown in the windows' language; those of data (UTF-8) as they are.
template <typename Texts>
QComboBox* MakeListBox(const char* name, const Texts& texts, int selection, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  for (const auto& text : texts) box->addItem(common::UiText(std::string(text)));
  box->setCurrentIndex(selection >= 0 && selection < box->count() ? selection : -1);
  return box;
}
inline QComboBox* MakeDataListBox(const char* name, const std::vector<std::string>& entries, int selection,
                                  QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  for (const std::string& entry : entries) box->addItem(Text(entry));
  box->setCurrentIndex(selection >= 0 && selection < box->count() ? selection : -1);
  return box;
}

inline QLineEdit* MakeEdit(const char* name, const QString& text, QWidget* parent) {
  auto* edit = new QLineEdit(text, parent);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

}  // namespace veltrin
