// Texts that code without Qt shows in the windows. The English text in the source is the key;
// a window program installs a translator at start-up, the command-line programs install none,
// so what they print stays English.
//
// Constant texts are marked with UI_TEXT_NOOP for the translation tools and looked up where a
// window shows them (the Qt prompts look up every text they are given). Texts built from parts
// take their pattern through uitext::Tr and fill it with uitext::Arg, so that a translation
// can put the parts where its language wants them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a constant text for the translation tools; it is the text itself. Every text of the
// code without Qt is in the context "Texts": UI_TEXT_NOOP("Texts", "Out of Range").
#define UI_TEXT_NOOP(context, text) text

namespace uitext {

using Translator = std::string (*)(const char* context, const char* text);

// Installs the translator (nullptr: none, every text English).
void SetTranslator(Translator translator);

// The text in the chosen language, or as it is when there is no translation:
// uitext::Tr("Texts", "The file %1 could not be read.").
std::string Tr(const char* context, const char* text);

// The pattern with its lowest-numbered %1...%9 marker replaced by value (every place it occurs).
std::string Arg(std::string_view pattern, std::string_view value);

// The pattern with %1...%9 replaced by the values in their order, in one pass, so that a value
// holding a marker itself (a file named "100%2.sdx") stays as it is. A marker without a value
// stays too. For texts with more than one part.
std::string Args(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace uitext
