/*
 * Decides whether two units, or two quantities read through a list of names, convert alike.
 * UnitsAlike compares unit sizes under the built-in constants and again with every adjustable
 * constant scaled by 1.125, so a match must hold however the constants are set. GiveTheSameAnswer
 * and NamedUnitsAlike apply this test name by name. WithoutSameAnswers uses it to fold a list,
 * keeping the first quantity of each alike group.
 */
#include "catalogue/same_answer.hpp"

#include <array>
#include <optional>

#include "catalogue/names.hpp"
#include "engine/number/errors.hpp"

namespace tanikon::catalogue {

namespace {

// The built-in constants, and each of them moved: a factor that reads a
// constant and one that writes its value as a literal agree only on the
// first.
const std::array<PhysicalConstants, 2>& ConstantSets() {
    // Eleven constants are scaled by 1.125. A row whose factor is Feet/12 moves with Feet, while a
    // row holding the same value as a literal does not, so the two rows differ under this second
    // set.
    static const std::array<PhysicalConstants, 2> sets = [] {
        PhysicalConstants moved = PhysicalConstants::BuiltIn();
        for (Extended* c : {&moved.LightSpeed, &moved.Pound, &moved.Calorie, &moved.Gravity, &moved.Feet, &moved.Atm,
                            &moved.MmHg, &moved.Syaku, &moved.Roentgen, &moved.RoentgenToGray, &moved.RemOfYear})
            *c = *c * Extended(1.125L);
        return std::array{PhysicalConstants::BuiltIn(), moved};
    }();
    return sets;
}

bool SameSize(const UnitSize& a, const UnitSize& b) {
    // Formula and Heading sizes never compare equal, not even to themselves; such rows are alike
    // only through the identity checks in UnitsAlike. Factor and offset must match exactly, with
    // no tolerance.
    if (a.kind != b.kind || a.kind == UnitSize::Formula || a.kind == UnitSize::Heading) return false;
    return a.factor == b.factor && a.offset == b.offset;
}

// Gives no unit when the name matches no row, or several.
std::optional<int> OneUnitNamed(QuantityPlace quantity, std::string_view name) {
    const std::vector<int> units = UnitsNamed(quantity, name);
    if (units.size() != 1) return std::nullopt;
    return units[0];
}

}  // namespace

bool UnitsAlike(UnitPlace a, UnitPlace b) {
    if (a == b) return true;
    const UnitConverter* ca = FindConverter(a.quantity.page, a.quantity.item);
    const UnitConverter* cb = FindConverter(b.quantity.page, b.quantity.item);
    // The same table reached under two captions: the same converter and the same row index.
    if (ca && ca == cb && a.unit == b.unit) return true;  // one table under two captions
    const Dimension* da = DimensionOf(a.quantity);
    const Dimension* db = DimensionOf(b.quantity);
    // A missing dimension counts the same as a different one.
    if (!da || !db || !(*da == *db)) return false;
    try {
        for (const PhysicalConstants& constants : ConstantSets()) {
            const std::optional<UnitSize> sa = SizeOfUnit(a.quantity, a.unit, constants);
            const std::optional<UnitSize> sb = SizeOfUnit(b.quantity, b.unit, constants);
            if (!sa || !sb || !SameSize(*sa, *sb)) return false;
        }
    } catch (const Exception&) {
        return false;
    }
    return true;
}

bool GiveTheSameAnswer(QuantityPlace a, QuantityPlace b, const std::vector<std::string_view>& names) {
    const UnitConverter* ca = FindConverter(a.page, a.item);
    const UnitConverter* cb = FindConverter(b.page, b.item);
    if (!ca || !cb) return false;
    if (ca == cb) return true;
    // Different tables are never merged on a single name; at least two names have to agree.
    if (names.size() < 2) return false;
    for (std::string_view name : names) {
        const std::optional<int> ua = OneUnitNamed(a, name);
        const std::optional<int> ub = OneUnitNamed(b, name);
        if (!ua || !ub || !UnitsAlike({a, *ua}, {b, *ub})) return false;
    }
    return true;
}

bool NamedUnitsAlike(QuantityPlace a, QuantityPlace b, const std::vector<std::string_view>& names) {
    for (std::string_view name : names) {
        const std::vector<int> ua = LookUpUnitName(a, name).units;
        const std::vector<int> ub = LookUpUnitName(b, name).units;
        // A name found in neither quantity is skipped; a name found in only one makes them differ.
        // If no name is found in either, the two count as alike.
        if (ua.empty() && ub.empty()) continue;
        if (ua.size() != 1 || ub.size() != 1 || !UnitsAlike({a, ua[0]}, {b, ub[0]})) return false;
    }
    return true;
}

std::vector<QuantityPlace> WithoutSameAnswers(const std::vector<QuantityPlace>& quantities,
                                              const std::vector<std::string_view>& names) {
    std::vector<QuantityPlace> kept;
    for (const QuantityPlace& q : quantities) {
        bool same = false;
        for (const QuantityPlace& k : kept)
            if ((same = GiveTheSameAnswer(k, q, names))) break;
        if (!same) kept.push_back(q);
    }
    return kept;
}

}  // namespace tanikon::catalogue
