#pragma once
// The text forms unit search compares: what a user types and what a unit is
// called meet in one folded form, and kana readings also answer to romaji.
#include <string>
#include <string_view>
#include <vector>

namespace tanikon::catalogue {

// NFKC (full-width letters and digits, half-width kana, superscript ² and ³
// all become their plain forms), katakana as hiragana, blanks trimmed, and
// every product sign written as "・": "·", "*", "･" and a blank between two
// names ("N m", "N·m", "N*m" and "N・m" are one form). Case is kept.
std::string NormalName(std::string_view text);

// NormalName, case folded. "ＫＧＦ／ｃｍ²" and "kgf/cm2" fold alike, as do
// "ツボ" and "つぼ".
std::string FoldForSearch(std::string_view text);

// The romaji of a text written in kana alone, through ICU's transliterators:
// the Hepburn spelling, whose long vowels fold to one letter (メートル ->
// "metoru"), and the kana-by-kana one that writes them twice ("meetoru"),
// when it differs. Empty for a text with anything but kana in it.
std::vector<std::string> RomajiOf(std::string_view text);

}  // namespace tanikon::catalogue
