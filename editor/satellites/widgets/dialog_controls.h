// Small builders shared by the tree's dialogs: named combo boxes filled from text tables,
// named line edits, and Latin-1 conversions for the database's byte strings.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <string>
#include <vector>

namespace veltrin {

inline QString Latin1(const std::string& bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
inline std::string Bytes(const QString& text) { return text.toLatin1().toStdString(); }

// A combo box with the entries and the given selection (-1 shows none).
template <typename Texts>
QComboBox* MakeListBox(const char* name, const Texts& texts, int selection, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  for (const auto& text : texts) box->addItem(QString::fromLatin1(std::string(text).c_str()));
  box->setCurrentIndex(selection >= 0 && selection < box->count() ? selection : -1);
  return box;
}

inline QLineEdit* MakeEdit(const char* name, const QString& text, QWidget* parent) {
  auto* edit = new QLineEdit(text, parent);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

}  // namespace veltrin
