/*
 * Builds a one-quantity unit set from unit expressions and converts between its units through base
 * units. Make evaluates the source and each target against the constants and checks that all share
 * one dimension or its inverse. It then records each unit's text, base-unit factor and reciprocal
 * flag. showAs renames the caption and the base unit's text, and Relabel rebuilds labels_ as views
 * into texts_, which is why copying goes through operator=. Convert multiplies into base units and
 * divides back out, inverting for reciprocal units.
 */
#include "cli/expression_units.hpp"

#include "catalogue/unit_expression_names.hpp"
#include "cli/texts.hpp"
#include "engine/render/render.hpp"

namespace tanikon::cli {

UnitRefusal RefusalOf(const ExpressionValue& value, std::string_view written, std::string_view option) {
    // Only an unknown name with an option gets the option-led text and the unknownName flag. Every
    // other fault quotes the cut text before the evaluator's message.
    if (value.fault.kind == ExpressionFault::UnknownName && !option.empty())
        return {std::string(option) + texts::UnknownUnitIn(value.fault.name, written), true};
    return {"'" + texts::Cut(written) + "': " + value.error, false};
}

std::optional<ExpressionUnits> ExpressionUnits::Make(std::string_view from, const std::vector<std::string>& targets,
                                                     const PhysicalConstants& constants, UnitRefusal& error,
                                                     const std::optional<Dimension>& kind) {
    ExpressionUnits units;
    std::vector<std::string> texts;
    if (!from.empty()) texts.emplace_back(from);
    texts.insert(texts.end(), targets.begin(), targets.end());
    std::optional<Dimension> common = kind;
    std::string first;  // the unit that fixed the kind, for a refusal
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string& text = texts[i];
        const ExpressionValue v = catalogue::EvaluateCatalogueExpression(text, constants);
        if (!v.measure) {
            // The first text is the source only when one was given; otherwise every text is a
            // target.
            error = RefusalOf(v, text, i == 0 && !from.empty() ? texts::kFromPrefix : texts::kToPrefix);
            return std::nullopt;
        }
        // Of the inverse kind: a reciprocal conversion (L/km into mpg).
        const bool reciprocal = common && !common->dimensionless() && v.measure->dimension == common->pow(-1);
        if (!common) {
            common = v.measure->dimension;
            first = text;
        } else if (!(*common == v.measure->dimension) && !reciprocal) {
            // first stays empty when the kind came from the caller, which is why the refusal then
            // speaks of the value.
            error.text = "'" + texts::Cut(text) + "' (" + v.measure->dimension.Text() + ") and " +
                    (first.empty() ? std::string("the value") : "'" + texts::Cut(first) + "'") + " (" + common->Text() +
                    ") are different kinds of quantity";
            return std::nullopt;
        }
        units.texts_.push_back(text);
        units.factors_.push_back(v.measure->value);
        units.reciprocal_.push_back(reciprocal);
    }
    units.dimension_ = *common;
    if (from.empty()) {
        // With no source, unit 0 is the kind written in base units with factor 1, so converting
        // from it takes the value as already in base units.
        units.texts_.insert(units.texts_.begin(), units.dimension_.Text());
        units.factors_.insert(units.factors_.begin(), Extended(1.0L));
        units.reciprocal_.insert(units.reciprocal_.begin(), false);
    }
    units.caption_ = units.base_ = units.dimension_.Text();
    units.Relabel();
    return units;
}

ExpressionUnits& ExpressionUnits::operator=(const ExpressionUnits& other) {
    caption_ = other.caption_;
    base_ = other.base_;
    texts_ = other.texts_;
    factors_ = other.factors_;
    reciprocal_ = other.reciprocal_;
    dimension_ = other.dimension_;
    Relabel();
    return *this;
}

void ExpressionUnits::showAs(std::string caption, std::string base) {
    caption_ = std::move(caption);
    if (base.empty()) return;
    // Only texts equal to the old base name are renamed. An empty base keeps the texts and skips
    // Relabel.
    for (std::string& text : texts_)
        if (text == base_) text = base;
    base_ = std::move(base);
    Relabel();
}

void ExpressionUnits::Relabel() {
    // labels_ holds views into texts_, so it must be rebuilt whenever texts_ changes or is copied.
    labels_.assign(texts_.begin(), texts_.end());
}

QuantityView ExpressionUnits::Find(int page, int item) const {
    // Only page 0, item 0 exists, and any other page or item gets an empty view.
    if (page != 0 || item != 0) return {};
    return {caption_, this};
}

bool ExpressionUnits::reciprocal(int unit) const {
    return unit >= 0 && unit < static_cast<int>(reciprocal_.size()) && reciprocal_[unit];
}

Extended ExpressionUnits::Convert(Extended value, ConversionContext& ctx) const {
    ctx.notes.clear();
    const auto count = static_cast<int>(factors_.size());
    if (ctx.from < 0 || ctx.from >= count || ctx.to < 0 || ctx.to >= count) return Extended::NaN();
    for (int unit : {ctx.from, ctx.to})
        if (ctx.notes.enabled() && texts_[unit] != base_ && (unit == ctx.from || ctx.to != ctx.from))
            ctx.notes.add("1 " + texts_[unit] + " = " + NoteNumber(factors_[unit]) + " " +
                          (reciprocal_[unit] ? dimension_.pow(-1).Text().append(texts::kReciprocalNote) : base_));
    const Extended one(1.0L);
    // With factors 1000 for km and 1 for m, 3 km gives a base of 3000, then 3000 / 1 = 3000 m. A
    // reciprocal source gives 1/(value·factor), and a reciprocal target gives 1/(base·factor).
    const Extended base = reciprocal_[ctx.from] ? one / (value * factors_[ctx.from]) : value * factors_[ctx.from];
    return reciprocal_[ctx.to] ? one / (base * factors_[ctx.to]) : base / factors_[ctx.to];
}

}  // namespace tanikon::cli
