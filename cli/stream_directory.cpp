#include "cli/stream_directory.hpp"

#include <cmath>

namespace tanikon::cli {

namespace {
// Names a stream keeps at most, so that memory stays bounded whatever it reads.
constexpr size_t kMostKeptNames = 1024;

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
    if (small < 0 || ctx.notes.enabled() || &ctx.constants != &constants_ || ctx.from < 0 || ctx.to < 0)
        return inner_.Convert(value, ctx);
    const std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ctx.from)) << 34) |
                              (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ctx.to)) << 2) |
                              static_cast<std::uint64_t>(small);
    if (const auto kept = kept_.find(key); kept != kept_.end()) {
        ctx.notes.clear();
        return kept->second;
    }
    const Extended result = inner_.Convert(value, ctx);
    if (!ctx.refusal) kept_.emplace(key, result);
    return result;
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
