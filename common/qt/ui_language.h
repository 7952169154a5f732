// The language of the windows: the nine languages of the receiver's menus, chosen in the
// editor's View menu or taken from the system, and the translators that show it. Both window
// programs read the one choice from the shared settings file; the command-line programs never
// load a translation.
#pragma once

#include <QString>
#include <span>
#include <string>

namespace common {

struct UiLanguage {
  const char* code;        // the language's ISO 639-1 code, as the translation files are named
  const char* nativeName;  // how the language names itself (UTF-8)
};

// English first, then the receiver's order.
std::span<const UiLanguage> UiLanguages();
bool IsUiLanguage(const QString& code);

// The system's language among the nine, by the GNU rules: a C or POSIX locale (LC_ALL, else
// LC_MESSAGES, else LANG) means English; otherwise the first of LANGUAGE's list that is one of
// the nine, else the locale's own language, else English.
QString SystemUiLanguage();

// The language chosen in the editor, empty for "System default".
QString ChosenUiLanguage();
void StoreChosenUiLanguage(const QString& code);

// The chosen language, else the system's.
QString EffectiveUiLanguage();

// The folder of the program's translation files: share/veltrin/translations beside the
// programs' folder, as installed and as built.
QString TranslationsFolder();

// Installs the translators of code (this program's texts and Qt's own) in place of those of an
// earlier call, and the translator of the code without Qt. English removes them. Every window
// gets a LanguageChange event; Qt takes the layout direction (right to left for Arabic and
// Farsi) from the translation. Returns false when the language's file could not be loaded (the
// windows then stay in English).
bool UseUiLanguage(const QString& code);

// The language the windows show now ("en" before any call).
QString CurrentUiLanguage();

// A text of the code without Qt, in the current language.
QString UiText(const std::string& text);
QString UiText(const char* text);

}  // namespace common
