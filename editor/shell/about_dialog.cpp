/*
 * Lays out a small fixed dialog whose only action is the OK button, which closes it as accepted.
 */
#include "editor/shell/about_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "editor/shell/toolbar_icons.h"

namespace veltrin {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("About"));
  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("iconLabel"));
  icon->setPixmap(ProgramIcon().pixmap(32, 32));
  auto* name = new QLabel(QStringLiteral("VQ Channel Editor v1.2"), this);
  name->setObjectName(QStringLiteral("versionLabel"));
  auto* date = new QLabel(tr("Data: 14/06/2006"), this);
  date->setObjectName(QStringLiteral("dateLabel"));
  auto* ok = new QPushButton(tr("OK"), this);
  ok->setObjectName(QStringLiteral("okButton"));
  // As the default button it also answers the Enter key.
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QGridLayout(this);
  // The icon spans both text rows, so it does not push the second line down.
  layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
  layout->addWidget(name, 0, 1);
  layout->addWidget(date, 1, 1);
  layout->addWidget(ok, 0, 2, Qt::AlignTop);
}

}  // namespace veltrin
