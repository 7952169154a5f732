// "About Upgrade": the program's icon, name and version.
#pragma once

#include <QDialog>

namespace upgrade {

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* parent);
};

}  // namespace upgrade
