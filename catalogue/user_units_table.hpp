#pragma once
// A quantity's table with the user's units after the catalogue's own.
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
    Extended Convert(Extended value, ConversionContext& ctx) const override;

    // The user's units whose label is the name, with or without the mark.
    std::vector<int> Named(std::string_view name) const;
    // The most pieces (NamePieces) of a name Named answers to.
    int mostNamePieces() const { return mostNamePieces_; }

private:
    const UserUnit* user(int unit) const;

    const UnitConverter& base_;
    std::vector<UserUnit> units_;
    std::vector<std::string> ownLabels_;  // " label ［ユーザー］"
    std::vector<std::string_view> labels_;
    std::vector<std::vector<std::string_view>> names_;
    std::unordered_map<std::string_view, std::vector<int>> byName_;  // the units of each name, in order
    int mostNamePieces_ = 0;
};

// The table that holds the user's units of a quantity; nullptr when it
// has none.
const UnitConverter* UserConverter(int page, int item);

}  // namespace tanikon::catalogue
