#pragma once
// What a unit label says besides its symbol: " 坪（=歩,平方間）" is the unit 坪,
// also called 歩 and 平方間; " ft （フィート）" is ft, read フィート.
#include <string>
#include <string_view>
#include <vector>

namespace tanikon {

// The label without its padding (blanks and ideographic spaces).
std::string_view TrimLabel(std::string_view label);

// The symbol the label begins with, as documents write it after a number:
// " ft （フィート）" -> "ft", " 坪（=歩,平方間）" -> "坪", " W/(m・K)　(=J/(s・m・K))"
// -> "W/(m・K)". A bracket that qualifies the symbol stays with it
// (" gal（米）（米ガロン）" -> "gal（米）"); a bracket after a blank, one that
// begins with "=", one in kana alone, and the second of two in a row are
// readings and end the symbol.
std::string_view LeadingSymbol(std::string_view label);

// The texts in the label's brackets, nested ones included, split at "=",
// "," and "、": " 厘 （=勺（しゃく））" -> {"勺", "しゃく"}.
std::vector<std::string> LabelReadings(std::string_view label);

}  // namespace tanikon
