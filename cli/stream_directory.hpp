#pragma once
// The quantities as one stream of conversions asks for them. The catalogue
// and the user's units stay as they are while a stream runs, so what a name
// resolves to is worked out once per name rather than once per line.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/converter/converter.hpp"

namespace tanikon::cli {

class StreamDirectory final : public QuantityDirectory {
public:
    // Answers for the quantity at place from what it has kept, and passes
    // every other question to inner, which must outlive it.
    StreamDirectory(const QuantityDirectory& inner, QuantityPlace place);

    QuantityView Find(int page, int item) const override;
    std::vector<int> UnitsNamed(int page, int item, std::string_view name) const override;
    int UnitNamePieces(int page, int item) const override;
    // Passed on as asked, and answered in whatever form inner answers.
    auto ValueOfExpression(int page, int item, int unit, std::string_view text, const PhysicalConstants& constants,
                           bool numbersAlone) const
        -> decltype(std::declval<const QuantityDirectory&>().ValueOfExpression(page, item, unit, text, constants,
                                                                               numbersAlone)) override {
        return inner_.ValueOfExpression(page, item, unit, text, constants, numbersAlone);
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
    int pieces_;
    mutable std::unordered_map<std::string, std::vector<int>, Hash, std::equal_to<>> named_;
};

}  // namespace tanikon::cli
