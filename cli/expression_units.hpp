#pragma once
// Units that are no row of one quantity, given as unit expressions
// ("kN/mm2", "mCi"): a quantity of their own for one command, with the
// source first and the targets after it, so that the request converts and
// formats them like any other.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/converter/converter.hpp"
#include "engine/unit_expression/unit_expression.hpp"

namespace tanikon::cli {

// Why a unit written for an option cannot be read: a name that is no unit
// is said alone with the option ("--from: unknown unit 'xyz' in 'kN/xyz'"),
// any other reason after the text. No option: the reason after the text.
struct UnitRefusal {
    std::string text;
    bool unknownName = false;
};
UnitRefusal RefusalOf(const ExpressionValue& value, std::string_view written, std::string_view option);

class ExpressionUnits final : public UnitConverter, public QuantityDirectory {
public:
    // Fails with the reason when a unit is not an expression of linear
    // units or the units are of different kinds (a unit of the inverse kind
    // is a reciprocal: L/km into mpg); a name that is no unit at
    // all is said alone, with the option it stands in. An empty from is the
    // base unit of the targets' kind (for a value that carries its units).
    static std::optional<ExpressionUnits> Make(std::string_view from, const std::vector<std::string>& targets,
                                               const PhysicalConstants& constants, UnitRefusal& error,
                                               const std::optional<Dimension>& kind = std::nullopt);

    const Dimension& dimension() const { return dimension_; }
    // Whether the unit is of the inverse kind, converted as a reciprocal.
    bool reciprocal(int unit) const;
    // The quantity the units are shown as: its caption, and the unit the
    // notes give sizes in (its coherent unit, "Pa"). Until then, the kind
    // in base units is both.
    void showAs(std::string caption, std::string base);
    const std::string& base() const { return base_; }

    // The quantity at 0:0; the source is unit 0 and the targets follow.
    QuantityView Find(int page, int item) const override;
    const std::vector<std::string_view>& labels() const override { return labels_; }
    bool isHeading(int) const override { return false; }
    const std::vector<std::string_view>& names(int) const override { return kNoNames; }
    Extended Convert(Extended value, ConversionContext& ctx) const override;

    ExpressionUnits(const ExpressionUnits& other) { *this = other; }
    ExpressionUnits& operator=(const ExpressionUnits& other);

private:
    ExpressionUnits() = default;
    void Relabel();

    static inline const std::vector<std::string_view> kNoNames;
    std::string caption_;
    std::string base_;  // what a size in base units is written in
    std::vector<std::string> texts_;  // as given, the base unit's written in base units
    std::vector<std::string_view> labels_;
    std::vector<Extended> factors_;  // of each unit in base units
    std::vector<bool> reciprocal_;   // of the inverse kind
    Dimension dimension_;
};

}  // namespace tanikon::cli
