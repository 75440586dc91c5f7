#pragma once
// The quantities as one stream of conversions asks for them. The catalogue,
// the user's units and the constants stay as they are while a stream runs,
// so what a name resolves to is worked out once per name rather than once
// per line, and so is what the reader of values asks of each unit it adds.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/converter/converter.hpp"

namespace tanikon::cli {

// A quantity's converter that keeps what the reader of values works out for
// every term it adds and that comes out the same on every line: whether the
// unit adds, and the conversions of 0, 1 and 2 between two units (its zero).
// Other conversions, and any with notes, go through as they are.
class StreamConverter final : public UnitConverter {
public:
    // inner and constants must outlive it; conversions with other constants
    // are not kept.
    StreamConverter(const UnitConverter& inner, const PhysicalConstants& constants)
        : inner_(inner), constants_(constants) {}

    const std::vector<std::string_view>& labels() const override { return inner_.labels(); }
    bool isHeading(int unit) const override { return inner_.isHeading(unit); }
    const std::vector<std::string_view>& names(int unit) const override { return inner_.names(unit); }
    std::string_view unitKey(int unit) const override { return inner_.unitKey(unit); }
    Extended Convert(Extended value, ConversionContext& ctx) const override;
    std::optional<bool> KnownToAdd(int unit, int into, const PhysicalConstants& constants) const override;

private:
    const UnitConverter& inner_;
    const PhysicalConstants& constants_;
    struct Kept {
        int from, to, value;
        Extended result;
    };
    mutable std::vector<Kept> kept_;  // a few for each unit a stream adds
    struct Adds {
        int unit, into;
        bool adds;
    };
    mutable std::vector<Adds> adds_;
};

class StreamDirectory final : public QuantityDirectory {
public:
    // Answers for the quantity at place, converted with constants, from what
    // it has kept, and passes every other question to inner. inner and
    // constants must outlive it.
    StreamDirectory(const QuantityDirectory& inner, QuantityPlace place, const PhysicalConstants& constants);
    StreamDirectory(const StreamDirectory&) = delete;  // its view points into it
    StreamDirectory& operator=(const StreamDirectory&) = delete;

    QuantityView Find(int page, int item) const override;
    std::vector<int> UnitsNamed(int page, int item, std::string_view name) const override;
    int UnitNamePieces(int page, int item) const override;
    ExpressionReading ValueOfExpression(int page, int item, int unit, std::string_view text,
                                        const PhysicalConstants& constants) const override {
        return inner_.ValueOfExpression(page, item, unit, text, constants);
    }
    const std::vector<UnitChain>& Chains(int page, int item) const override { return inner_.Chains(page, item); }

private:
    bool Mine(int page, int item) const { return page == place_.page && item == place_.item; }

    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    const QuantityDirectory& inner_;
    QuantityPlace place_;
    QuantityView view_;
    std::optional<StreamConverter> converter_;
    int pieces_;
    mutable std::unordered_map<std::string, std::vector<int>, Hash, std::equal_to<>> named_;
};

}  // namespace tanikon::cli
