/*
 * Keeps every fixed text of the command line as a constant, and every message that embeds a value
 * as a small function that builds a std::string from its pieces. Text the user typed goes through
 * Cut before it is quoted. Paths, captions and lists that callers have already assembled are
 * inserted whole. Several messages end in a colon and are only a head: the caller appends the
 * candidates, as FindQuantity and FindUnit do with " PAGE:ITEM CAPTION" and " #INDEX \"LABEL\"".
 */
#pragma once
// Every text the command line writes of its own: help, usage errors,
// warnings, the listings' decorations and the batch mode's request errors.
// The converter's own messages are the engine's.
#include <string>
#include <string_view>

#include "engine/messages/shown_text.hpp"

namespace tanikon::cli::texts {

// What the user typed, as a message quotes it: a few dozen characters,
// so that a pasted megabyte stays a line.
inline std::string Cut(std::string_view text) { return messages::Excerpt(text); }

// Before every usage error and warning on standard error.
inline constexpr std::string_view kProgramPrefix = "tanikon-cli: ";

// Help.
inline constexpr const char* kProgramHelp = "Tanikon unit converter, command line";
inline constexpr const char* kListHelp = "List every tab, quantity and unit label";
inline constexpr const char* kJsonHelp = "Print JSON";
inline constexpr const char* kCaptionsHelp =
    "Print every quantity caption and each part of one, one a line (for shell completion)";
inline constexpr const char* kNamesHelp =
    "Print the names the units answer to, the user's units included, one a line: of --quantity, "
    "else of every quantity (for shell completion)";
inline constexpr const char* kListQuantityHelp = "With --names: only this quantity's units";
inline constexpr const char* kListSettingsHelp = "With --names: the user's units beside this settings file";
inline constexpr const char* kConvertHelp = "Convert one value, or stream values with -";
// Both Japanese examples are forms FindQuantity accepts: a full caption, or a part of one that
// names a single quantity by itself.
inline constexpr const char* kQuantityHelp =
    "Caption (長さ), a part of one (圧力) or PAGE:ITEM; optional when the units fix one";
inline constexpr const char* kFromHelp =
    "Source unit: label, name (ft, 坪, tsubo), #INDEX or an expression of units (kN/mm2, mCi); "
    "optional when the value carries its units ('100 V * 15 A')";
// Commas give separate targets, each printed on its own line, while a chain such as ft;in spells
// one value as whole feet with the remainder in inches.
inline constexpr const char* kToListHelp =
    "Target units, comma-separated (MPa,kPa,psi): label, name or #INDEX; one line each; units joined by ';' "
    "(ft;in) tell the value in whole numbers of each but the last";
inline constexpr const char* kConvertJsonHelp =
    "Print one JSON object per target: {\"unit\",\"label\",\"result\",\"value\",\"notes\",\"history\",\"message\",\"error\"}";
// This is a usage error, not a help text, which is why it is a string_view: a streamed value
// converts into a single unit, and neither --dual nor --json applies to it.
inline constexpr std::string_view kStreamTakesOne = "VALUE - converts into one unit, without --dual or --json";
inline constexpr const char* kDualHelp = "Write the result with the value in braces: 0.343 MPa {3.5 kgf/cm2}";
// Engineering form keeps the exponent a multiple of 3, so 0.025 is shown as 25E-3 rather than
// 2.5E-2.
inline constexpr const char* kFormatHelp =
    "general, fixed, exponent or engineering (an exponent that is a multiple of 3: 25E-3)";
inline constexpr const char* kDigitsHelp = "Digits of the result (default: 15 significant)";
inline constexpr const char* kWindowFormatHelp =
    "Use the window's display form from the settings file (before --format/--digits)";
inline constexpr const char* kNotesHelp = "Also print the explanatory lines";
inline constexpr const char* kConstHelp = "NAME=TEXT: set a constant (e.g. Feet=0.3)";
inline constexpr const char* kLibraryHelp = "Path of the formula library (default: the one installed with the program)";
inline constexpr const char* kNoLibraryHelp = "Load no formula library: read plain numbers only";
inline constexpr const char* kDefaultsHelp = "Ignore the settings file";
inline constexpr const char* kSettingsHelp = "Read this settings file instead of the user's";
inline constexpr const char* kValueHelp = "The value, or - to read one value per line";
inline constexpr const char* kDumpHelp =
    "Every unit with 1 unit in the quantity's first unit and the notes it writes";
inline constexpr const char* kDumpIdsHelp = "Every quantity's key and every unit's id beside its label instead";
inline constexpr const char* kBatchHelp = "JSON lines in, JSON lines out";
// The help states the ranking of matches: exact spelling comes first and all other matches come
// last.
inline constexpr const char* kSearchHelp =
    "Units whose names match TEXT: names as written, in another case, as a whole word, as a prefix, then the rest";
inline constexpr const char* kSearchTextHelp = "A symbol, name, kana reading or romaji (ft, 坪, つぼ, tsubo)";
inline constexpr const char* kTableHelp = "One value converted into every unit of its quantity";
inline constexpr const char* kTsvHelp = "Print tab-separated label and result";
inline constexpr const char* kTableValueHelp = "The value";
inline constexpr const char* kUnitsHelp = "The user's own units";
inline constexpr const char* kUnitsCheckHelp =
    "Read the user's units file and report each line that is skipped, with its line number";
inline constexpr const char* kUnitsFileHelp = "The units file (default: the settings file's, ending in .units)";

// Standard output refused what was written to it (a full disk, a closed
// pipe): the run failed whatever it computed.
inline constexpr std::string_view kCannotWriteOutput = "cannot write to standard output";

// A call into the formula library that does not return: the run gives up.
inline std::string LibraryDidNotAnswer(long long seconds, std::string_view what) {
    // seconds is printed as a whole number and what names the call, so 30 and "init" give "the
    // formula library did not answer within 30 s (init): giving up".
    return "the formula library did not answer within " + std::to_string(seconds) + " s (" + std::string(what) +
           "): giving up";
}

// Usage errors.
inline std::string CannotLoadLibrary(std::string_view path, std::string_view reason) {
    // Both the path and the reason are inserted in full, without going through Cut.
    return "cannot load the formula library " + std::string(path) + ": " + std::string(reason);
}
// Warnings about the settings file.
inline std::string SettingsLibraryNotLoaded(std::string_view settingsPath, std::string_view libraryPath,
                                            std::string_view reason) {
    // Unlike CannotLoadLibrary, this is a warning: the run goes on with formulas refused. It
    // begins with the settings path so the user can see which file named the library.
    return std::string(settingsPath) + ": the formula library " + std::string(libraryPath) +
           " was not loaded (" + std::string(reason) + "); formulas are not accepted";
}
inline constexpr std::string_view kNoSettingsPlace =
    "no home directory and no user entry: using the built-in settings";
inline std::string SettingsNotRegularFile(std::string_view path) {
    return "--settings: " + std::string(path) + " is not a regular file";
}
// The whole argument is quoted as given, so --const Feet gives "--const takes NAME=TEXT, not
// 'Feet'".
inline std::string ConstNeedsNameAndText(std::string_view given) {
    return "--const takes NAME=TEXT, not '" + std::string(given) + "'";
}
// These three heads name the option that a following message is about; the reason is appended
// after them.
inline constexpr std::string_view kConstPrefix = "--const: ";
inline constexpr std::string_view kFromPrefix = "--from: ";
inline constexpr std::string_view kToPrefix = "--to: ";
// known follows "one of:" with no blank in between, so the list must bring its own leading
// separators: " Feet Inch" gives "(one of: Feet Inch)".
inline std::string UnknownConstant(std::string_view field, std::string_view known) {
    return "unknown constant '" + std::string(field) + "' (one of:" + std::string(known) + ")";
}
inline std::string ConstantFailed(std::string_view field, std::string_view message) {
    return "constant " + std::string(field) + ": " + std::string(message);
}
// FindQuantity uses this when PAGE:ITEM parses as two integers but names no caption. The page
// range in the text is a literal written here.
inline std::string NoSuchQuantity(std::string_view text) {
    return "no quantity " + Cut(text) + " (pages 0-4; see `tanikon-cli list`)";
}
inline std::string UnknownQuantity(std::string_view text) {
    return "unknown quantity '" + Cut(text) +
           "' (a caption such as 長さ, a part of one such as 圧力, or PAGE:ITEM; see `tanikon-cli list`)";
}
// This is only the head: FindQuantity appends each candidate as " PAGE:ITEM CAPTION".
inline std::string AmbiguousQuantity(std::string_view text) {
    return "quantity '" + Cut(text) + "' is ambiguous:";
}
// The caption is not cut, because it comes from the catalogue rather than from the user.
inline std::string QuantityWithoutUnits(std::string_view caption) {
    return "quantity " + std::string(caption) + " has no units yet";
}
// last is the highest valid index, so with 12 labels the text reads "outside 0 to 11".
inline std::string UnitIndexOutside(std::string_view text, std::size_t last) {
    return "unit index " + Cut(text) + " is outside 0 to " + std::to_string(last);
}
inline std::string UnknownUnit(std::string_view text) {
    return "unknown unit '" + Cut(text) +
           "' (a label, a name such as ft, 坪 or tsubo, or #INDEX; see `tanikon-cli search`)";
}
// Followed by each matching unit as " #INDEX \"LABEL\"".
// A name in what was written for a unit that is no unit: the whole, or a
// part of an expression.
inline std::string UnknownUnitIn(std::string_view name, std::string_view written) {
    // When the unknown name is everything that was written, the plain message with its #INDEX hint
    // is used. Inside an expression an index cannot stand, so that hint is left out.
    if (name == written) return UnknownUnit(name);
    return "unknown unit '" + Cut(name) + "' in '" + Cut(written) +
           "' (a label, a name such as ft, 坪 or tsubo; see `tanikon-cli search`)";
}
inline std::string AmbiguousUnit(std::string_view text) {
    return "unit '" + Cut(text) + "' is ambiguous:";
}
// Followed by each unit it would name, as " #INDEX \"LABEL\"".
inline std::string UnitCaseFlipsPrefix(std::string_view text) {
    // Used when a name matches no unit as written but would match in another case that changes the
    // prefix, as with mPa against MPa. FindUnit appends the refused units.
    return "unit '" + Cut(text) + "' is not taken: its letter case names a prefix, and these differ:";
}
// Followed by each quantity as " PAGE:ITEM CAPTION".
inline std::string UnitsInSeveralQuantities(std::string_view names) {
    // names is the quoted list InferQuantity built ('ft', 'in'), inserted uncut. The quantities
    // follow as " PAGE:ITEM CAPTION".
    return "units " + std::string(names) + " are in several quantities; choose one with --quantity:";
}
// A unit of the inverse kind: the value's reciprocal is converted.
inline constexpr std::string_view kReciprocalNote = " (of the inverse kind: the reciprocal is converted)";
// Several quantities of one kind fit the units: the first was taken.
inline std::string QuantityChosen(std::string_view chosen, std::string_view others) {
    // chosen is the first quantity's caption, and others is the rest joined by ", ", as Captions
    // in unit_lookup.cpp builds them.
    return "read as " + std::string(chosen) + " (the units fit " + std::string(others) +
           " too; give --quantity to choose)";
}
// InferQuantity returns this when every unit was an index, because an index fits every quantity.
inline constexpr std::string_view kIndicesNeedQuantity = "units given as #INDEX need --quantity";
inline std::string UnitsInNoQuantity(std::string_view names) {
    return "no quantity has the units " + std::string(names) +
           " (a name such as ft, 坪 or tsubo; see `tanikon-cli search`, or give --quantity)";
}

inline constexpr std::string_view kExpressionsTakeNoPositions =
    "a value that carries its units converts into units or expressions of them, not #INDEX or chains (ft;in)";
inline constexpr std::string_view kStreamNeedsFrom = "VALUE - needs --from: each line is a number in that unit";
// The value is quoted through Cut, and the message offers both ways out: a --from unit, or units
// written into the value.
inline std::string ValueWithoutUnits(std::string_view value) {
    return "'" + Cut(value) + "' carries no unit: give --from, or write the value with its units ('100 V * 15 A')";
}
inline std::string NoQuantityOfKind(std::string_view dimension) {
    return "no quantity is of the kind " + std::string(dimension);
}
// dimension is the kind's Text() and caption belongs to the given quantity. QuantityForKind uses
// this when --quantity and the expression's kind disagree.
inline std::string UnitsNotOfQuantity(std::string_view caption, std::string_view dimension) {
    return "the units are " + std::string(dimension) + ", not of the quantity " + std::string(caption);
}

// A settings file whose constant cannot be read.
inline std::string SettingsConstantFailed(std::string_view settingsPath, std::string_view key,
                                          std::string_view message) {
    // This is a warning, not an error: the constant keeps its built-in value and the run goes on.
    return std::string(settingsPath) + ": constant \"" + std::string(key) + "\": " + std::string(message) +
           "; it keeps its built-in value";
}

// `units check`: the last line of the report.
inline std::string UnitsLoaded(std::string_view path, int loaded, std::size_t skipped) {
    // The singular is used only for exactly one, so loaded 1 and skipped 0 give "1 unit, 0 lines
    // skipped".
    return std::string(path) + ": " + std::to_string(loaded) + (loaded == 1 ? " unit" : " units") + ", " +
           std::to_string(skipped) + (skipped == 1 ? " line" : " lines") + " skipped";
}
inline std::string NoUnitsFile(std::string_view path) { return std::string(path) + ": no such file"; }

// A value that is not a number, where the reason can be named.
inline constexpr std::string_view kNumberTooLarge =
    "the number is too large: values go up to about 1.8E308";
// The examples show the accepted spelling of each common use of a comma: a decimal written 1.5,
// and a thousand written 1000.
inline constexpr std::string_view kCommaInNumber =
    "',' is not read in a number: the decimal mark is '.' (1.5) and there are no thousands separators (1000)";
// search: nothing matched.
inline std::string NoUnitMatches(std::string_view text) {
    return "no unit name matches '" + Cut(text) + "'";
}

// Streaming: the line of standard input a failure belongs to.
inline std::string StreamLine(long lineNo) { return "line " + std::to_string(lineNo) + ": "; }
// The limit counts bytes, not characters, so a line of multi-byte text reaches it sooner.
inline std::string LineTooLong(std::size_t limit) {
    return "longer than " + std::to_string(limit) + " bytes: not read";
}

// Questions ("5尺3寸 to cm") on the command line, a line each or in a session.
inline constexpr const char* kQuestionHelp =
    "A question: VALUE to UNIT (5尺3寸 to cm, 1 atm -> psi, 5尺3寸をcmに, 5尺3寸は何cm); several units "
    "(to ft, in) or a chain (to ft;in). Without one: a question a line from standard input, or a session at "
    "a terminal";
// Unlike NotAQuestion, this also points to --help, since the text might have been meant as a
// command.
inline std::string NeitherCommandNorQuestion(std::string_view text) {
    return "'" + Cut(text) +
           "' is neither a command nor a question: ask VALUE to UNIT (5尺3寸 to cm, 1 atm -> psi), or see --help";
}
inline std::string NotAQuestion(std::string_view text) {
    return "'" + Cut(text) + "' is not a question: ask VALUE to UNIT (5尺3寸 to cm, 1 atm -> psi)";
}
inline constexpr std::string_view kNothingToConvert =
    "the question has no value before its units: ask VALUE to UNIT (5尺3寸 to cm)";
// _ stands for the last answer, so using it, or beginning a question with its units, before any
// answer exists ends here.
inline constexpr std::string_view kNoAnswerYet =
    "no answer yet: _ and a question beginning with its units (to in) take the last answer";
inline constexpr std::string_view kSessionHint =
    "ask VALUE to UNIT (5尺3寸 to cm, 1 atm -> psi, 5尺3寸をcmに, 5尺3寸は何cm), several units (to ft, in) or a "
    "chain (to ft;in); _ or a question beginning with to takes the last answer; quit or Ctrl+D ends";
// The session goes on without saving its history; the path and the reason are shown whole.
inline std::string HistoryNotKept(std::string_view path, std::string_view reason) {
    return "the history is not kept in " + std::string(path) + ": " + std::string(reason);
}

// The listing of `list`.
inline constexpr std::string_view kNotConvertedYet = " (not converted yet)";

// Batch requests that cannot be read.
inline constexpr std::string_view kNotJson = "not valid JSON";
inline constexpr std::string_view kNotAnObject = "a request is a JSON object";
inline std::string FieldMissing(std::string_view key) { return "\"" + std::string(key) + "\" is missing"; }
// The key is quoted as the request writes it, so key k with 0 and 17 gives "\"k\" must be an
// integer from 0 to 17".
inline std::string FieldOutside(std::string_view key, long long lo, long long hi) {
    return "\"" + std::string(key) + "\" must be an integer from " + std::to_string(lo) + " to " +
           std::to_string(hi);
}
inline constexpr std::string_view kInputNotText = "\"input\" must be a string";
inline constexpr std::string_view kConstantsNotObject = "\"constants\" must be an object of texts";
// Unlike the other batch errors, this one writes the constant's name without quotes.
inline std::string ConstantNotText(std::string_view name) { return "constant " + std::string(name) + " must be a text"; }

}  // namespace tanikon::cli::texts
