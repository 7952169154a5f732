#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "common/qt/qt_prompts.h"
#include "common/qt/ui_language.h"
#include "tests/support/editor_window_test.h"
#include "tests/translations/cut_off_check.h"
#include "tests/translations/in_every_language.h"

namespace {

// The English texts of the code without Qt: every message, question and caption the prompts
// show, as the translation files list them.
QStringList MessageTexts() {
  QFile file(QStringLiteral(PROJECT_SOURCE_DIR "/translations/veltrin_de.ts"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  QXmlStreamReader xml(&file);
  QStringList texts;
  QString context;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("name")) context = xml.readElementText();
    if (xml.name() == QLatin1String("source") && context == QLatin1String("Texts")) texts << xml.readElementText();
  }
  return texts;
}

// A pattern filled as a user meets it: a long path, a number, a name.
std::string Filled(QString text) {
  const QStringList values = {QStringLiteral("/home/user/Receiver lists/channels-2026-12-16.sdx"),
                              QStringLiteral("6100"), QStringLiteral("Hot Bird 13E"), QStringLiteral("11778 H"),
                              QStringLiteral("27500")};
  for (int n = 1; n <= 9; ++n) text.replace(QStringLiteral("%") + QString::number(n), values[(n - 1) % values.size()]);
  return text.toStdString();
}

class MessageBoxes : public translation_test::InEveryLanguage {};

TEST_P(MessageBoxes, EveryMessageShowsWhole) {
  const QStringList texts = MessageTexts();
  ASSERT_GT(texts.size(), 100);
  for (const QString& text : texts) {
    // Patterns are translated before they are filled, as the code does.
    const std::string shown = Filled(common::UiText(text.toStdString()));
    std::unique_ptr<QMessageBox> box = common::MakePromptBox(shown, "", "Chanvel", PromptIcon::Exclamation,
                                                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box->show();
    QApplication::processEvents();
    const QStringList faults = translation_test::CutOffTexts(*box);
    EXPECT_TRUE(faults.isEmpty()) << text.toStdString() << " in " << GetParam() << ":\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, MessageBoxes, translation_test::kEveryLanguage);

}  // namespace
