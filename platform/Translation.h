#pragma once
// The program's texts in the user's language. The window installs a catalogue at start;
// without one (the tests, dialtally-report, the simulators) every text stays as written,
// in English.
//
// A text to translate is a string literal inside Tr() or TrNoop(), so that Qt's lupdate
// finds it (it takes Tr for QCoreApplication::translate and TrNoop for
// QT_TRANSLATE_NOOP). The context groups the texts as the translator sees them.
#include <initializer_list>
#include <string>
#include <string_view>

// Gives the text in the catalogue's language, or the text itself when the catalogue
// lacks it or none is installed.
std::string Tr(const char* context, const char* text);

// Marks a literal for the catalogue where it is kept for later; Tr(context, text) gives
// it in the user's language when it is shown.
#define TR_NOOP(context, text) text

// A catalogue: gives the translation of text within context, or the text itself when it
// has none. Installed once, before any window opens.
using TranslateFunction = std::string (*)(const char* context, const char* text);
void InstallTranslation(TranslateFunction translate);

// The text with %1 to %9 replaced by the arguments, in any order a translation puts them;
// a number with no argument stays as it is.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> arguments);
