/*
 * Works out which language the windows use and switches the process to it. A stored choice counts
 * if its code is in the language table; otherwise the locale environment variables decide, with
 * English as the last resort. A switch first drops the translators in use and goes back to
 * English, then loads and installs the new ones, so a failed load leaves English in place. The
 * translators and the current code are file-level state with no lock around them.
 */
#include "common/qt/ui_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <array>
#include <memory>

#include "common/qt/program_settings.h"
#include "common/ui_text.h"

#ifndef TRANSLATIONS_FOLDER_FROM_PROGRAMS
// Appended to the folder of the executable, so a build that defines its own value must give a
// relative path too.
#define TRANSLATIONS_FOLDER_FROM_PROGRAMS "../share/veltrin/translations"
#endif

namespace common {
namespace {

constexpr std::array<UiLanguage, 9> kLanguages{{
    {"en", "English"},
    {"tr", "Türkçe"},
    {"it", "Italiano"},
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
    {"ru", "Русский"},
    {"ar", "العربية"},
    {"fa", "فارسی"},
}};

constexpr char kLanguageKey[] = "View/Language";

// Qt lays the windows out from right to left when the translation says "RTL" here; it reads
// this text of its own when the translators change.
[[maybe_unused]] constexpr const char* kLayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// The translators in use; they live as long as the program.
std::unique_ptr<QTranslator> ownTexts;
std::unique_ptr<QTranslator> qtTexts;
QString current = QStringLiteral("en");

// "de_DE.UTF-8@euro" -> "de"; "" for C and POSIX locales.
QString LanguageOfLocale(const QString& locale) {
  QString code = locale;
  // Each cut works on what the earlier ones left, so the text before the first separator remains
  // whatever the order: "pt-BR" gives "pt".
  for (const QChar stop : {QLatin1Char('.'), QLatin1Char('@'), QLatin1Char('_'), QLatin1Char('-')}) {
    const qsizetype at = code.indexOf(stop);
    if (at >= 0) code.truncate(at);
  }
  return code.toLower();
}

std::string TranslateForCodeWithoutQt(const char* context, const char* text) {
  return QCoreApplication::translate(context, text).toStdString();
}

}  // namespace

std::span<const UiLanguage> UiLanguages() { return kLanguages; }

bool IsUiLanguage(const QString& code) {
  for (const UiLanguage& language : kLanguages)
    if (code == QLatin1String(language.code)) return true;
  return false;
}

QString SystemUiLanguage() {
  QString locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = qEnvironmentVariable(name);
    // A variable set to nothing counts as unset, so an empty LC_ALL falls through to LC_MESSAGES.
    if (!locale.isEmpty()) break;
  }
  const QString localeLanguage = LanguageOfLocale(locale);
  // "C.UTF-8" arrives here as "c". This test comes before LANGUAGE is read, so a C locale means
  // English even when LANGUAGE lists others.
  if (localeLanguage.isEmpty() || localeLanguage == QLatin1String("c") || localeLanguage == QLatin1String("posix"))
    return QStringLiteral("en");
  // With LANG=pt_BR.UTF-8 and LANGUAGE=pt:de_AT:fr, "pt" is skipped as unknown and "de" is
  // returned.
  for (const QString& entry : qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
    const QString code = LanguageOfLocale(entry);
    if (IsUiLanguage(code)) return code;
  }
  return IsUiLanguage(localeLanguage) ? localeLanguage : QStringLiteral("en");
}

QString ChosenUiLanguage() {
  const QString code = OpenProgramSettings()->value(QString::fromLatin1(kLanguageKey)).toString();
  // A stored code that is not in the table reads as no choice at all.
  return IsUiLanguage(code) ? code : QString();
}

void StoreChosenUiLanguage(const QString& code) {
  const auto settings = OpenProgramSettings();
  // An empty or unknown code removes the key, which is how "System default" is stored.
  if (IsUiLanguage(code))
    settings->setValue(QString::fromLatin1(kLanguageKey), code);
  else
    settings->remove(QString::fromLatin1(kLanguageKey));
}

QString EffectiveUiLanguage() {
  const QString chosen = ChosenUiLanguage();
  return chosen.isEmpty() ? SystemUiLanguage() : chosen;
}

QString TranslationsFolder() {
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                         QString::fromLatin1(TRANSLATIONS_FOLDER_FROM_PROGRAMS));
}

bool UseUiLanguage(const QString& code) {
  if (ownTexts) QCoreApplication::removeTranslator(ownTexts.get());
  if (qtTexts) QCoreApplication::removeTranslator(qtTexts.get());
  ownTexts.reset();
  qtTexts.reset();
  uitext::SetTranslator(nullptr);
  current = QStringLiteral("en");
  // English needs no files, so it succeeds with nothing installed; an unknown code fails, with the
  // windows already back in English.
  if (!IsUiLanguage(code) || code == QLatin1String("en")) return IsUiLanguage(code);

  auto own = std::make_unique<QTranslator>();
  // Loaded before anything is installed, so a failure cannot leave Qt's own buttons translated
  // among English texts.
  if (!own->load(QStringLiteral("veltrin_") + code, TranslationsFolder())) return false;
  // Qt's own buttons and dialogs; without them (not installed) they stay English.
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    qtTexts = std::move(qt);
    QCoreApplication::installTranslator(qtTexts.get());
  }
  ownTexts = std::move(own);
  // Qt asks the translator installed last first, so this program's texts win over Qt's where both
  // have an entry.
  QCoreApplication::installTranslator(ownTexts.get());
  uitext::SetTranslator(&TranslateForCodeWithoutQt);
  current = code;
  return true;
}

QString CurrentUiLanguage() { return current; }

QString UiText(const std::string& text) { return UiText(text.c_str()); }

QString UiText(const char* text) { return QCoreApplication::translate("Texts", text); }

}  // namespace common
