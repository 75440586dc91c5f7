#include "catalogue/unit_expression_names.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>

#include "catalogue/catalogue.hpp"
#include "catalogue/names.hpp"
#include "catalogue/quantity_of_names.hpp"
#include "catalogue/unit_table.hpp"
#include "engine/messages/messages.hpp"
#include "engine/number/errors.hpp"
#include "engine/quantity_input/quantity_input.hpp"
#include "engine/text/unit_label.hpp"

namespace tanikon::catalogue {

namespace {

// The units that take a prefix, as written. Kept to symbols whose prefixed
// forms are in use and cannot be read as another unit ("ft" is no
// femto-tonne).
constexpr std::array<std::string_view, 35> kPrefixable{
    "m",  "g",  "s",  "A",  "K",  "mol", "cd", "N",  "Pa", "J",   "W",  "C",
    "V",  "F",  "Ω",  "ohm", "S", "Wb",  "T",  "H",  "Hz", "Bq",  "Gy", "Sv",
    "lm", "lx", "L",  "l",  "eV", "Wh",  "VA", "bar", "Ci", "cal", "rem",
};

bool TakesPrefix(std::string_view symbol) {
    for (std::string_view s : kPrefixable)
        if (s == symbol) return true;
    return false;
}

// Why a unit takes no part: it is a heading or follows a formula rather
// than a factor.
ResolvedName NotLinear(std::string_view name) {
    return {std::nullopt,
            std::string("'").append(name).append(
                "' is not a plain multiple of its base unit (it follows a formula of its own) and takes no part "
                "in unit expressions")};
}

ResolvedName MeasureOfUnit(QuantityPlace quantity, int unit, std::string_view name,
                           const PhysicalConstants& constants) {
    const Dimension* dimension = DimensionOf(quantity);
    std::optional<UnitSize> size;
    try {
        size = SizeOfUnit(quantity, unit, constants);
    } catch (const Exception&) {
        return NotLinear(name);
    }
    if (!dimension || !size) return NotLinear(name);
    switch (size->kind) {
        case UnitSize::Linear: return {Measure{size->factor, *dimension}, {}};
        case UnitSize::Offset:
            return {Measure{size->factor, *dimension},
                    std::string("'").append(name).append(
                        "' has an offset: a value in it is a reading, which only its own row converts; within "
                        "a compound unit (kcal/(kg·℃), 1/℃) it is a difference"),
                    true};
        case UnitSize::Formula:
        case UnitSize::Heading: break;
    }
    return NotLinear(name);
}

// Whether the name is a bracket written close after a label's symbol,
// which qualifies it ("US" of "mpg(US)", "G" of "kPa(G)"): no unit of its
// own within an expression. A bracket after a blank names the unit
// (" h （時間）").
bool QualifiesLabel(std::string_view label, std::string_view name) {
    for (const auto& [open, close] : {std::pair<std::string_view, std::string_view>{"(", ")"}, {"（", "）"}}) {
        for (size_t at = label.find(open); at != std::string_view::npos; at = label.find(open, at + 1)) {
            if (at == 0 || label[at - 1] == ' ') continue;
            const std::string_view inside = label.substr(at + open.size());
            if (inside.starts_with(name) && inside.substr(name.size()).starts_with(close)) return true;
        }
    }
    return false;
}

// Whether the row answers to the name exactly as it is written.
bool WrittenSo(const UnitConverter& converter, int unit, std::string_view name) {
    for (std::string_view n : converter.names(unit))
        if (n == name) return true;
    return TrimLabel(converter.labels()[unit]) == name;
}

// The name as a row of some quantity: the first quantity in which it is a
// linear unit; else why not. written: only rows that have the name as
// written, so that "A" is the ampere before it is the are in another case.
// within: the quantity the other names of the value chose, asked first.
ResolvedName ResolveRow(std::string_view name, const PhysicalConstants& constants, bool written, bool withUsers,
                        const std::optional<QuantityPlace>& within) {
    std::vector<QuantityPlace> quantities = QuantitiesNamingUnits({name}, withUsers);
    if (within) {
        const auto it = std::find(quantities.begin(), quantities.end(), *within);
        if (it != quantities.end()) std::rotate(quantities.begin(), it, it + 1);
    }
    ResolvedName refused, offset;
    for (const QuantityPlace& q : quantities) {
        const UnitConverter& converter = *FindConverter(q.page, q.item);
        const UnitNameLookup found = LookUpUnitName(q, name, withUsers);
        if (found.closeness % 2 == 1 && !found.units.empty() &&
            QualifiesLabel(converter.labels()[found.units.front()], name))
            continue;
        if (found.units.empty()) {
            if (!written && refused.refusal.empty() && !found.refused.empty())
                refused.refusal = std::string("'")
                                      .append(name)
                                      .append("' names a unit only in another case of its prefix letter, which a "
                                              "case never changes: did you mean '")
                                      .append(UnitSymbol(converter, found.refused.front()))
                                      .append("'?");
            continue;
        }
        const int unit = found.units.front();
        if (written && !WrittenSo(converter, unit, name)) continue;
        ResolvedName r = MeasureOfUnit(q, unit, name, constants);
        if (r.measure && !r.difference) return r;
        // A unit with an offset only where no plain one has the name ("C"
        // is the coulomb before it is the degree).
        if (r.measure) {
            if (!offset.measure) offset = std::move(r);
        } else if (refused.refusal.empty()) {
            refused = std::move(r);
        }
    }
    return offset.measure ? offset : refused;
}

}  // namespace

ResolvedName UnitMeasure(QuantityPlace quantity, int unit, const PhysicalConstants& constants) {
    const UnitConverter* converter = FindConverter(quantity.page, quantity.item);
    if (!converter || unit < 0 || unit >= static_cast<int>(converter->labels().size())) return {};
    return MeasureOfUnit(quantity, unit, TrimLabel(converter->labels()[unit]), constants);
}

ResolvedName ResolveUnitName(std::string_view name, const PhysicalConstants& constants, bool withUsers,
                             const std::optional<QuantityPlace>& within) {
    // A row as written, then a prefix on a unit as written ("kN" is no
    // knot), then a row in another width or case.
    ResolvedName row = ResolveRow(name, constants, true, withUsers, within);
    if (row.measure || !row.refusal.empty()) return row;
    for (const Prefix& p : kSiPrefixes) {
        for (std::string_view written : p.written()) {
            if (written.empty() || !name.starts_with(written)) continue;
            const std::string_view rest = name.substr(written.size());
            if (!TakesPrefix(rest)) continue;
            ResolvedName unit = ResolveRow(rest, constants, true, withUsers, within);
            if (!unit.measure) continue;
            unit.measure->value = unit.measure->value * Extended(p.factor);
            return unit;
        }
    }
    return ResolveRow(name, constants, false, withUsers, within);
}

std::string CoherentUnitSymbol(QuantityPlace quantity) {
    const UnitConverter* converter = FindConverter(quantity.page, quantity.item);
    const int coherent = CoherentUnit(quantity);
    return !converter || coherent < 0 ? std::string() : UnitSymbol(*converter, coherent);
}

ExpressionValue EvaluateCatalogueExpression(std::string_view text, const PhysicalConstants& constants,
                                            bool withUsers) {
    const auto evaluate = [&](const std::optional<QuantityPlace>& within) {
        // A long expression repeats its names: each is looked up once.
        std::unordered_map<std::string, ResolvedName> seen;
        const UnitNameResolver resolve = [&](std::string_view name) {
            auto [it, fresh] = seen.try_emplace(std::string(name));
            if (fresh) it->second = ResolveUnitName(name, constants, withUsers, within);
            return it->second;
        };
        return EvaluateUnitExpression(text, resolve);
    };
    ExpressionValue value = evaluate(std::nullopt);
    if (value.measure || value.names.size() < 2) return value;
    // Names that several quantities have read as units of the one quantity
    // all the names of the value share: 分 beside 時間 is a minute.
    const std::vector<std::string_view> names(value.names.begin(), value.names.end());
    const std::optional<QuantityPlace> within = QuantityOfNames(names, withUsers);
    if (!within) return value;
    ExpressionValue again = evaluate(within);
    return again.measure ? again : value;
}

namespace {

// Whether a text ends in a name of the quantity's units ("in" of "1/0 in"),
// which arithmetic that failed before it never read.
bool EndsInUnitName(QuantityPlace quantity, std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    size_t start = text.size();
    while (start > 0 && std::string_view("*/^()+- ").find(text[start - 1]) == std::string_view::npos) --start;
    while (start < text.size() && ((text[start] >= '0' && text[start] <= '9') || text[start] == '.')) ++start;
    const std::string_view name = text.substr(start);
    return !name.empty() && !UnitsNamed(quantity, name).empty();
}

}  // namespace

ExpressionReading ReadExpressionIn(QuantityPlace quantity, int unit, std::string_view text,
                                   const PhysicalConstants& constants, bool withUsers) {
    namespace msg = messages;
    const Dimension* kind = DimensionOf(quantity);
    if (!kind) return {};
    const ExpressionValue v = EvaluateCatalogueExpression(text, constants, withUsers);
    if (!v.measure) {
        // Said where the text is plainly arithmetic with units; otherwise
        // the reader's or the formula library's words stand.
        // A bare number in a sum ("1 ft 6") is the reader's to name.
        const ExpressionFaultParts& fault = v.fault;
        if (fault.kind == ExpressionFault::UnlikeSum && !fault.leftKind.dimensionless() &&
            !fault.rightKind.dimensionless())
            return {std::nullopt, std::string(msg::kExpressionUnlikeSum) + msg::Quoted(fault.left) + "（" +
                                      fault.leftKind.Text() + "）" + std::string(msg::kExpressionUnlikeSumAnd) +
                                      msg::Quoted(fault.right) + "（" + fault.rightKind.Text() + "）"};
        if (fault.kind == ExpressionFault::UnknownName && v.namesUnits)
            return {std::nullopt, msg::Quoted(fault.name) + std::string(msg::kExpressionUnknownName)};
        // Arithmetic that fails on a value with units ("1/0 in") is told as
        // such: the formula library knows no units and would take the unit
        // for an unknown function.
        if (fault.kind == ExpressionFault::Other && (v.namesUnits || EndsInUnitName(quantity, text))) {
            if (v.error == msg::kZeroDivideMessage) return {std::nullopt, std::string(msg::kZeroDivide)};
            if (v.error == msg::kOverflowMessage) return {std::nullopt, std::string(msg::kOverflow)};
            if (v.error == msg::kInvalidOpMessage)
                return {std::nullopt, std::string(msg::kInvalidOp.substr(msg::kInvalidOp.find_first_not_of("\r\n")))};
        }
        return {};
    }
    if (!v.namesUnits) {
        if (v.measure->dimension == Dimension{}) return {v.measure->value, {}, false};
        return {};
    }
    if (!(v.measure->dimension == *kind)) {
        if (!WritesOperators(text)) return {};
        return {std::nullopt, msg::Quoted(ExpressionExcerpt(text)) + "（" + v.measure->dimension.Text() + "）" +
                                  std::string(msg::kInputUnknownUnitAfter) +
                                  std::string(QuantityCaption(quantity.page, quantity.item)) +
                                  std::string(msg::kExpressionNotOfQuantityEnd)};
    }
    const ResolvedName target = UnitMeasure(quantity, unit, constants);
    if (!target.measure || target.difference) return {};  // a reading, or a formula unit
    return {v.measure->value / target.measure->value, {}, true};
}

}  // namespace tanikon::catalogue
