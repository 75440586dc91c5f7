/*
 * Turns the quantity and unit text of the command line into catalogue positions, returning false
 * with a user-facing message from texts when that fails. FindQuantity and FindUnit try the script
 * forms PAGE:ITEM and #INDEX before asking the catalogue's name service, and both list the
 * candidates of an ambiguous name. InferQuantity picks a quantity from unit names alone.
 * QuantityOfKind and QuantityForKind pick one from a dimension for units written as expressions,
 * and where one of several was taken, the others are written into a note.
 */
#include "cli/unit_lookup.hpp"

#include <algorithm>
#include <charconv>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "catalogue/names.hpp"
#include "catalogue/quantity_of_names.hpp"
#include "cli/texts.hpp"
#include "engine/text/unit_label.hpp"

namespace tanikon::cli {

namespace {

// The whole text must be an integer: "12" passes, while "12x", " 12", "+12" and "" fail.
// from_chars accepts no sign except '-', and it stops early on anything else, which the
// end-pointer check catches.
bool ParseInt(std::string_view s, int& value) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && p == s.data() + s.size();
}

// Joins the captions from index from onward with ", "; passing 1 lists every quantity except the
// chosen first one.
std::string Captions(const std::vector<QuantityPlace>& quantities, size_t from) {
    std::string out;
    for (size_t i = from; i < quantities.size(); ++i)
        out.append(out.empty() ? "" : ", ").append(catalogue::QuantityCaption(quantities[i].page, quantities[i].item));
    return out;
}

const Dimension* KindOf(QuantityPlace quantity) { return catalogue::DimensionOf(quantity); }

}  // namespace

// A text with a colon is first tried as PAGE:ITEM. If either side is not an integer ("a:b"), it
// falls through to the name lookup; if both are integers, a missing caption ends the search right
// there.
bool FindQuantity(std::string_view text, QuantityPlace& out, std::string& error) {
    size_t colon = text.find(':');
    if (colon != std::string_view::npos) {
        int page, item;
        if (ParseInt(text.substr(0, colon), page) && ParseInt(text.substr(colon + 1), item)) {
            if (catalogue::QuantityCaption(page, item).empty()) {
                error = texts::NoSuchQuantity(text);
                return false;
            }
            out = {page, item};
            return true;
        }
    }
    const std::vector<QuantityPlace> named = catalogue::QuantitiesNamed(text);
    if (named.size() == 1) {
        out = named[0];
        return true;
    }
    if (named.empty()) {
        error = texts::UnknownQuantity(text);
    } else {
        error = texts::AmbiguousQuantity(text);
        for (const QuantityPlace& q : named)
            error += " " + std::to_string(q.page) + ":" + std::to_string(q.item) + " " +
                     std::string(catalogue::QuantityCaption(q.page, q.item));
    }
    return false;
}

bool FindUnit(const QuantityPlace& quantity, std::string_view text, int& index, std::string& error) {
    const auto& labels = catalogue::UnitLabels(quantity.page, quantity.item);
    if (labels.empty()) {
        error = texts::QuantityWithoutUnits(catalogue::QuantityCaption(quantity.page, quantity.item));
        return false;
    }
    if (text.starts_with('#')) {
        int i;
        // labels is not empty at this point, so size() - 1 cannot wrap. With 3 labels, "#3" fails
        // and the message reports 0 to 2.
        if (!ParseInt(text.substr(1), i) || i < 0 || static_cast<size_t>(i) >= labels.size()) {
            error = texts::UnitIndexOutside(text, labels.size() - 1);
            return false;
        }
        index = i;
        return true;
    }
    const catalogue::UnitNameLookup found = catalogue::LookUpUnitName(quantity, text);
    if (found.units.size() == 1) {
        index = found.units[0];
        return true;
    }
    // With no match, the units refused for a flipped prefix become the candidates; with several
    // matches, the matches themselves do.
    const std::vector<int>& candidates = found.units.empty() ? found.refused : found.units;
    if (candidates.empty()) {
        error = texts::UnknownUnit(text);
        return false;
    }
    error = found.units.empty() ? texts::UnitCaseFlipsPrefix(text) : texts::AmbiguousUnit(text);
    for (int i : candidates) error += " #" + std::to_string(i) + " \"" + std::string(labels[i]) + "\"";
    return false;
}

bool NamesNoRow(const QuantityPlace& quantity, std::string_view name) {
    if (name.starts_with('#')) return false;
    // A refused case-flipped name still counts as a row here, so only a name known in no form at
    // all returns true.
    const catalogue::UnitNameLookup found = catalogue::LookUpUnitName(quantity, TrimLabel(name));
    return found.units.empty() && found.refused.empty();
}

bool InferQuantity(const std::vector<std::string_view>& units, QuantityPlace& out, std::string& error,
                   std::string* note, bool* inNone) {
    std::vector<std::string_view> names;
    std::string shown;
    for (std::string_view unit : units) {
        // shown quotes every unit as written, indices included, for use in the messages; names
        // leaves the indices out.
        shown += (shown.empty() ? "'" : ", '") + std::string(unit) + "'";
        // An index fits every quantity.
        if (!unit.starts_with('#')) names.push_back(TrimLabel(unit));
    }
    if (names.empty()) {
        error = texts::kIndicesNeedQuantity;
        return false;
    }
    const catalogue::QuantityChoice choice = catalogue::QuantitiesOfNames(names);
    const std::vector<QuantityPlace>& quantities = choice.quantities;
    if (quantities.empty()) {
        error = texts::UnitsInNoQuantity(shown);
        if (inNone) *inNone = true;
        return false;
    }
    // chosen() can settle on one quantity even among several; only then does the note name the
    // others.
    if (const std::optional<QuantityPlace> chosen = choice.chosen()) {
        out = *chosen;
        if (note && quantities.size() > 1)
            *note = texts::QuantityChosen(catalogue::QuantityCaption(out.page, out.item), Captions(quantities, 1));
        return true;
    }
    error = texts::UnitsInSeveralQuantities(shown);
    for (const QuantityPlace& q : quantities)
        error += " " + std::to_string(q.page) + ":" + std::to_string(q.item) + " " +
                 std::string(catalogue::QuantityCaption(q.page, q.item));
    return false;
}

std::optional<QuantityPlace> QuantityOfKind(const Dimension& kind, const std::vector<std::string>& names,
                                            std::string& note) {
    const std::vector<QuantityPlace> distinct =
        catalogue::QuantitiesOfKind(kind, std::vector<std::string_view>(names.begin(), names.end()));
    if (distinct.empty()) return std::nullopt;
    // Of several quantities, the front one is taken and the rest are named in the note; otherwise
    // the note is left untouched.
    if (distinct.size() > 1)
        note = texts::QuantityChosen(catalogue::QuantityCaption(distinct.front().page, distinct.front().item),
                                     Captions(distinct, 1));
    return distinct.front();
}

bool QuantityForKind(const std::optional<QuantityPlace>& given, const Dimension& kind,
                     const std::vector<std::string>& names, std::optional<QuantityPlace>& out, std::string& error,
                     std::string& note) {
    // Without a given quantity, this still returns true when no quantity is of the kind: out is
    // then empty, and the caller has to check it.
    if (!given) {
        out = QuantityOfKind(kind, names, note);
        return true;
    }
    const Dimension* own = KindOf(*given);
    // A quantity for which the catalogue gives no dimension is refused just like one of another
    // kind.
    if (!own || !(*own == kind)) {
        error = texts::UnitsNotOfQuantity(catalogue::QuantityCaption(given->page, given->item), kind.Text());
        return false;
    }
    out = given;
    return true;
}

}  // namespace tanikon::cli
