#pragma once
// Finding quantities and units as the command line names them: through the
// name service, and by the positions scripts use (PAGE:ITEM, #INDEX).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/converter/converter.hpp"
#include "engine/unit_expression/dimension.hpp"

namespace tanikon::cli {

// A key ("length"), a caption ("長さ"), a part of one that names one quantity
// ("圧力"), or PAGE:ITEM. Returns false with a reason, which lists the
// candidates of an ambiguous name.
bool FindQuantity(std::string_view text, QuantityPlace& out, std::string& error);

// A unit label with or without its blanks, a name that names one unit of
// the quantity ("m", "ft", "坪", "tsubo"), or #INDEX. Returns false with a
// reason, which lists the candidates of an ambiguous name.
// A name whose letter case would flip a prefix ("mPa" for MPa) is refused
// with the units it would name.
bool FindUnit(const QuantityPlace& quantity, std::string_view text, int& index, std::string& error);

// The one quantity in which every one of the unit names names a unit, or
// the first of several that convert them alike. Of several, those the
// names name most closely ("ft" as written in 長さ, in another case in
// 磁束密度); of several still, all of one kind (仕事/エネルギー and トルク),
// the first, which note then says. Returns false with a reason: no such
// quantity (inNone then true: the units may be expressions), or the
// several there are.
bool InferQuantity(const std::vector<std::string_view>& units, QuantityPlace& out, std::string& error,
                   std::string* note = nullptr, bool* inNone = nullptr);

// Whether a unit written for the quantity is no row of it, not even one in
// another case of a prefix: it may be an expression of units of its kind.
bool NamesNoRow(const QuantityPlace& quantity, std::string_view name);

// The quantity of a kind for units written as expressions: of the
// quantities of that kind, the one the most names name a unit of, then the
// first, which note then says. Nothing when no quantity is of that kind.
std::optional<QuantityPlace> QuantityOfKind(const Dimension& kind, const std::vector<std::string>& names,
                                            std::string& note);

// The quantity units of a kind are shown as: the one given, which must be
// of that kind (else false with the reason), or QuantityOfKind's choice.
bool QuantityForKind(const std::optional<QuantityPlace>& given, const Dimension& kind,
                     const std::vector<std::string>& names, std::optional<QuantityPlace>& out, std::string& error,
                     std::string& note);

}  // namespace tanikon::cli
