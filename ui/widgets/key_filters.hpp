#pragma once
// Which typed characters the input box, the result box and the unit lists
// let through. Pasted text and editing commands are not filtered.
#include <string>
#include <string_view>

#include "engine/text/ascii_numbers.hpp"

namespace tanikon::ui {

inline constexpr char32_t kBackspace = 8;
inline constexpr char32_t kDelete = 127;

// The input box: anything, unless only plain numbers are accepted; then
// signs, digits, one separator and one exponent letter. The tests look at
// the whole current text.
bool InputAcceptsChar(char32_t typed, std::string_view currentText, bool valueOnly);

// The result box: only backspace and DEL.
bool ResultAcceptsChar(char32_t typed);

// Full-width numbers become ASCII as they enter the edit boxes, before the
// filters above see them.
using tanikon::AsciiNumberChar;
using tanikon::AsciiNumberText;

// The unit lists take no typed characters: units are picked.
constexpr bool UnitListAcceptsChar(char32_t) { return false; }

// The options' constant text: anything, unless only plain numbers are
// accepted (the state in use, not the options' unsaved choice); then digits,
// "-", ".", backspace and DEL.
bool ConstantTextAcceptsChar(char32_t typed, bool valueOnly);

// The options' number of history lines: digits, backspace and DEL.
bool LineCountAcceptsChar(char32_t typed);

}  // namespace tanikon::ui
