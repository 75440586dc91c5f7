#include "cli/stream_directory.hpp"

namespace tanikon::cli {

namespace {
// Names a stream keeps at most. A stream names few units, but the reader of
// values also asks about stretches with numbers in them ("ft 3.5"), each new;
// past this many a name is asked afresh, so memory stays bounded.
constexpr size_t kMostKeptNames = 4096;
}  // namespace

StreamDirectory::StreamDirectory(const QuantityDirectory& inner, QuantityPlace place)
    : inner_(inner),
      place_(place),
      view_(inner.Find(place.page, place.item)),
      pieces_(inner.UnitNamePieces(place.page, place.item)) {}

QuantityView StreamDirectory::Find(int page, int item) const {
    return Mine(page, item) ? view_ : inner_.Find(page, item);
}

std::vector<int> StreamDirectory::UnitsNamed(int page, int item, std::string_view name) const {
    if (!Mine(page, item)) return inner_.UnitsNamed(page, item, name);
    if (const auto kept = named_.find(name); kept != named_.end()) return kept->second;
    std::vector<int> units = inner_.UnitsNamed(page, item, name);
    if (named_.size() < kMostKeptNames) named_.emplace(name, units);
    return units;
}

int StreamDirectory::UnitNamePieces(int page, int item) const {
    return Mine(page, item) ? pieces_ : inner_.UnitNamePieces(page, item);
}

}  // namespace tanikon::cli
