#pragma once
// The one number-to-text rule (result box and notes) and the one
// text-to-number rule (input box, constants, selections).
#include <string>
#include <string_view>

#include "engine/number/extended.hpp"

namespace tanikon {

// Engineering: an exponent that is a multiple of three, so that the number
// before it reads with an SI prefix (25E-3 is 25 m-).
enum class NumberStyle { General, Exponent, Fixed, Engineering };

// The regional decimal separator, read once at start; "." until set.
// Numbers are always written with "." (the texts end up in the settings
// file and the log, which must read the same anywhere); a typed number may
// use this separator as well as ".".
char DecimalSeparator();
void SetDecimalSeparator(char separator);
// The separator of the user's locale (LC_NUMERIC from the environment),
// without changing the program's own locale.
char LocaleDecimalSeparator();

// Renders x. precision: significant digits (general, exponent,
// engineering); digits: minimum exponent digits (general, exponent,
// engineering) or decimals (fixed).
std::string RenderNumber(Extended x, NumberStyle style, int precision, int digits);

// Appends the rendering to out without any allocation beyond out's growth:
// the hot path of streaming conversions.
void AppendRenderedNumber(std::string& out, Extended x, NumberStyle style, int precision,
                          int digits);

// The rendering used for every number inside a note: general, 15, 0.
std::string NoteNumber(Extended x);

// Reads a plain number; throws EConvertError "'%s' は浮動小数点数ではありません".
Extended ParseNumber(std::string_view text);

// The same without the throw: false when the text is not a number.
bool TryParseNumber(std::string_view text, Extended& value);

// The message of a text that is not a number.
std::string NotANumberMessage(std::string_view text);

}  // namespace tanikon
