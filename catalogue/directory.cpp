#include "catalogue/catalogue.hpp"
#include "catalogue/unit_chains.hpp"
#include "catalogue/names.hpp"
#include "catalogue/unit_expression_names.hpp"

// The catalogue as the engine asks for it. Apart from the tables, because
// it answers names through the name service and the index the build makes
// from them.
namespace tanikon::catalogue {

const QuantityDirectory& Directory() {
    class Catalogue final : public QuantityDirectory {
    public:
        QuantityView Find(int page, int item) const override {
            return {QuantityCaption(page, item), FindConverter(page, item)};
        }
        std::vector<int> UnitsNamed(int page, int item, std::string_view name) const override {
            return catalogue::UnitsNamed({page, item}, name);
        }
        int UnitNamePieces(int page, int item) const override { return catalogue::UnitNamePieces({page, item}); }
        ExpressionReading ValueOfExpression(int page, int item, int unit, std::string_view text,
                                            const PhysicalConstants& constants) const override {
            return ReadExpressionIn({page, item}, unit, text, constants);
        }
        const std::vector<UnitChain>& Chains(int page, int item) const override { return ChainsOf(page, item); }
    };
    static const Catalogue catalogue;
    return catalogue;
}

}  // namespace tanikon::catalogue
