#pragma once
// The command line speaks one language at a time, the user's: Japanese
// under a Japanese locale, English otherwise. Its own texts are written in
// English and the engine's in Japanese; the message catalogues (po/) carry
// each into the other, and another language is one more catalogue.
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
}

namespace tanikon::cli {

// The language of messages that LC_ALL, LC_MESSAGES and LANG ask for, in
// that order: "ja", "de", ... ; "en" for none, C and POSIX.
std::string MessageLanguage(const char* lcAll, const char* lcMessages, const char* lang);

// Chooses the catalogue of the user's language from directory (LANG/
// LC_MESSAGES/tanikon-cli.mo). Once, at the start.
void SpeakUserLanguage(const std::string& directory);

// Where the catalogues are: beside a copy in its build tree, under
// share/locale for an installed one.
std::string CatalogueDirectory();

// text in the user's language, or text when the catalogue has none.
std::string Tr(std::string_view text);

// A message as the command line composes it, in the user's language: as a
// whole, else by the form it was made from (a text with values put in),
// else after a prefix that names an option or quotes a value ("--to: ",
// "'1+*2': "), else as it is.
std::string Spoken(std::string_view message);

// Everything written to standard error from here on, through stderr or
// std::cerr, is said a line at a time in the user's language.
void SpeakOnStandardError();
// Writes out a last line that has no line break; at the end of the run.
void FinishStandardError();

// The forms messages are composed from, each value as "%s": the command
// line's own (English) and the engine's (Japanese).
struct MessageForms {
    std::vector<std::string> own, engine;
};
MessageForms MakeMessageForms();

// The help of app and its commands, and its headings, in the user's language.
void TranslateHelp(CLI::App& app);
void TranslateHelpLabels(CLI::App& app);

}  // namespace tanikon::cli
