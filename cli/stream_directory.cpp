#include "cli/stream_directory.hpp"

#include <cmath>

#include "engine/quantity_input/unit_steps.hpp"

namespace tanikon::cli {

namespace {
// Names a stream keeps at most, so that memory stays bounded whatever it reads.
constexpr size_t kMostKeptNames = 1024;
// Conversions of 0, 1 and 2 kept at most (three for each unit added in), and
// answers to whether a unit adds.
constexpr size_t kMostKeptConversions = 64;

// The reader of values also asks about stretches of text that run on over
// the next terms ("ft 3.5 in"), new on almost every line: those are asked
// afresh rather than kept, so that the names that recur stay few and quick
// to find. A name with a blank in it is asked afresh too.
bool WorthKeeping(std::string_view name) { return name.find(' ') == std::string_view::npos; }

// 0, 1 or 2 as the value is exactly (-0 is not 0: its result may differ in
// sign), else -1.
int SmallWhole(Extended value) {
    const long double v = value.value();
    if (v == 0) return std::signbit(v) ? -1 : 0;
    return v == 1 ? 1 : v == 2 ? 2 : -1;
}
}  // namespace

Extended StreamConverter::Convert(Extended value, ConversionContext& ctx) const {
    const int small = SmallWhole(value);
    if (small < 0 || ctx.notes.enabled() || &ctx.constants != &constants_)
        return inner_.Convert(value, ctx);
    for (const Kept& kept : kept_)
        if (kept.from == ctx.from && kept.to == ctx.to && kept.value == small) {
            ctx.notes.clear();
            return kept.result;
        }
    const Extended result = inner_.Convert(value, ctx);
    if (!ctx.refusal && kept_.size() < kMostKeptConversions) kept_.push_back({ctx.from, ctx.to, small, result});
    return result;
}

std::optional<bool> StreamConverter::KnownToAdd(int unit, int into, const PhysicalConstants& constants) const {
    if (&constants != &constants_) return std::nullopt;
    for (const Adds& known : adds_)
        if (known.unit == unit && known.into == into) return known.adds;
    const bool adds = Linear(*this, unit, into, constants, false);
    if (adds_.size() < kMostKeptConversions) adds_.push_back({unit, into, adds});
    return adds;
}

StreamDirectory::StreamDirectory(const QuantityDirectory& inner, QuantityPlace place,
                                 const PhysicalConstants& constants)
    : inner_(inner),
      place_(place),
      view_(inner.Find(place.page, place.item)),
      pieces_(inner.UnitNamePieces(place.page, place.item)) {
    if (view_.converter) view_.converter = &converter_.emplace(*view_.converter, constants);
}

QuantityView StreamDirectory::Find(int page, int item) const {
    return Mine(page, item) ? view_ : inner_.Find(page, item);
}

std::vector<int> StreamDirectory::UnitsNamed(int page, int item, std::string_view name) const {
    if (!Mine(page, item) || !WorthKeeping(name)) return inner_.UnitsNamed(page, item, name);
    if (const auto kept = named_.find(name); kept != named_.end()) return kept->second;
    std::vector<int> units = inner_.UnitsNamed(page, item, name);
    if (named_.size() < kMostKeptNames) named_.emplace(name, units);
    return units;
}

int StreamDirectory::UnitNamePieces(int page, int item) const {
    return Mine(page, item) ? pieces_ : inner_.UnitNamePieces(page, item);
}

}  // namespace tanikon::cli
