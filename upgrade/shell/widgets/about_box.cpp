/*
 * Builds a small dialog from an icon, a version label and an OK button, all in the constructor;
 * clicking OK ends it through accept().
 */
#include "upgrade/shell/widgets/about_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/qt/ui_language.h"
#include "upgrade/shell/dialog_texts.h"
#include "upgrade/shell/widgets/program_icon.h"

namespace upgrade {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("aboutBox"));
  setWindowTitle(common::UiText(text::kAboutCaption));
  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("aboutIcon"));
  icon->setPixmap(ProgramIcon().pixmap(32, 32));
  auto* version = new QLabel(common::UiText(text::kAboutVersion), this);
  version->setObjectName(QStringLiteral("aboutVersion"));
  auto* ok = new QPushButton(tr("OK"), this);
  ok->setObjectName(QStringLiteral("aboutOk"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* row = new QHBoxLayout;
  row->addWidget(icon);
  row->addSpacing(12);
  // Stretch 1 gives spare width to the label, so the icon and the button keep their own widths.
  row->addWidget(version, 1);
  row->addWidget(ok, 0, Qt::AlignTop);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  // The layout dictates the size: a longer translated version text widens the box, and the user
  // cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace upgrade
