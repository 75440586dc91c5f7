#pragma once
// A quantity's table with the user's units after the catalogue's own.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/converter/converter.hpp"

namespace tanikon::catalogue {

struct UserUnit {
    std::string label;  // as the file writes it
    std::string value;  // its size as the file writes it ("1.445 m2")
    int reference = 0;  // the catalogue unit its size is given in
    Extended size;      // in that unit
};

class UserUnitsTable final : public UnitConverter {
public:
    UserUnitsTable(const UnitConverter& base, std::vector<UserUnit> units);

    const std::vector<std::string_view>& labels() const override { return labels_; }
    bool isHeading(int unit) const override;
    const std::vector<std::string_view>& names(int unit) const override;
    // The catalogue's keys, and "~" and the label for the user's units.
    std::string_view unitKey(int unit) const override;
    Extended Convert(Extended value, ConversionContext& ctx) const override;

    // The first of the user's units, and each one's label in the forms
    // names are compared in.
    int firstUserUnit() const { return static_cast<int>(base_.labels().size()); }
    struct LabelForms {
        std::string_view written;
        std::string normal;
        std::string folded;
    };
    const std::vector<LabelForms>& labelForms() const { return forms_; }
    // The user's unit at a place of the list; nullptr for the catalogue's.
    const UserUnit* userUnit(int unit) const;

private:

    const UnitConverter& base_;
    std::vector<UserUnit> units_;
    std::vector<std::string> ownLabels_;  // " label ［ユーザー］"
    std::vector<std::string> keys_;       // "~label"
    std::vector<std::string_view> labels_;
    std::vector<std::vector<std::string_view>> names_;
    std::vector<LabelForms> forms_;
};

// The table that holds the user's units of a quantity; nullptr when it
// has none.
const UnitConverter* UserConverter(int page, int item);
const UserUnitsTable* UserTable(int page, int item);

// Puts a new set of tables in place of those in use. The old set stays
// alive, since a window may still hold labels of it.
using UserTables = std::map<QuantityPlace, std::shared_ptr<const UserUnitsTable>>;
void InstallUserTables(UserTables tables);

}  // namespace tanikon::catalogue
