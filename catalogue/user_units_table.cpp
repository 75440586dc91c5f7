/*
 * Gives a quantity with user units one converter whose list is the catalogue's units followed by
 * the user's, and keeps the installed set of such tables for the whole program. Indexes below
 * firstUserUnit go straight to the base converter, so the catalogue's indexes keep their meaning;
 * indexes beyond it map to the user's units. Convert turns a user unit into its reference unit,
 * scaled by its size, and lets the base do the rest. InstallUserTables publishes each new set
 * through an atomic pointer and keeps every set it ever installed, so a pointer a reader took
 * stays valid.
 */
#include "catalogue/user_units_table.hpp"

#include <atomic>
#include <deque>
#include <mutex>

#include "catalogue/search_text.hpp"

#include "catalogue/unit_keys.hpp"
#include "catalogue/user_units.hpp"
#include "engine/messages/messages.hpp"
#include "engine/quantity_input/name_pieces.hpp"

namespace tanikon::catalogue {

UserUnitsTable::UserUnitsTable(const UnitConverter& base, std::vector<UserUnit> units)
    : base_(base), units_(std::move(units)) {
    // The owned labels are reserved once; labels_ is built from views into these strings only
    // after all are in place.
    ownLabels_.reserve(units_.size());
    for (const UserUnit& u : units_) {
        ownLabels_.push_back(" " + u.label + " " + std::string(kUserUnitMark));
        keys_.push_back(std::string(kUserUnitKeyMark) + u.label);
    }
    labels_ = base_.labels();
    for (const std::string& label : ownLabels_) labels_.push_back(label);
    names_.resize(units_.size());
    // Each user unit is known by its label alone; its views point into units_, which does not
    // change after construction.
    for (size_t i = 0; i < units_.size(); ++i) names_[i].push_back(units_[i].label);
    for (const UserUnit& u : units_) forms_.push_back({u.label, NormalName(u.label), FoldForSearch(u.label)});
}

const UserUnit* UserUnitsTable::userUnit(int unit) const {
    const int first = static_cast<int>(base_.labels().size());
    // With 12 catalogue units, index 12 is units_[0]; indexes below 12 or past the end give
    // nullptr.
    if (unit < first || unit >= static_cast<int>(labels_.size())) return nullptr;
    return &units_[static_cast<size_t>(unit - first)];
}

// A user's unit is never a heading.
bool UserUnitsTable::isHeading(int unit) const { return !userUnit(unit) && base_.isHeading(unit); }

const std::vector<std::string_view>& UserUnitsTable::names(int unit) const {
    const int first = static_cast<int>(base_.labels().size());
    if (userUnit(unit)) return names_[static_cast<size_t>(unit - first)];
    return base_.names(unit);
}

std::string_view UserUnitsTable::unitKey(int unit) const {
    const int first = static_cast<int>(base_.labels().size());
    if (userUnit(unit)) return keys_[static_cast<size_t>(unit - first)];
    return base_.unitKey(unit);
}

Extended UserUnitsTable::Convert(Extended value, ConversionContext& ctx) const {
    // A user's unit is its size in a catalogue unit: through that unit in
    // and out, with a note of the size.
    const UserUnit* from = userUnit(ctx.from);
    const UserUnit* to = userUnit(ctx.to);
    // Each user unit on either side is replaced by its reference unit, so the base converter sees
    // only its own indexes.
    ConversionContext inner{from ? from->reference : ctx.from, to ? to->reference : ctx.to, ctx.constants,
                            ctx.notes, std::nullopt};
    // Turning 2 畳 of size 1.445 m2 gives 2.89 in m2, which the base then converts to the target.
    if (from) value = value * from->size;
    Extended result = base_.Convert(value, inner);
    ctx.refusal = inner.refusal;
    // Dividing by the target's own size turns the reference unit's result into that user unit; a
    // NaN result is left as it is.
    if (to && !result.IsNaN()) result = result / to->size;
    const auto note = [&ctx](const UserUnit& u) {
        ctx.notes.add(std::string(messages::kUserUnitNote) + u.label + " = " + u.value);
    };
    if (from) note(*from);
    // A conversion from a user unit to itself notes its size once.
    if (to && to != from) note(*to);
    return result;
}

namespace {

std::mutex g_mutex;
// Read without the lock by UserTable; only installs take the mutex.
std::atomic<const UserTables*> g_tables{nullptr};
// Every set installed is kept here until the program ends, so a table pointer once read never
// dangles.
std::deque<std::unique_ptr<const UserTables>> g_kept;

}  // namespace

void InstallUserTables(UserTables tables) {
    std::lock_guard<std::mutex> lock(g_mutex);
    // The set is kept first and published after, so a reader can never see a pointer to a set not
    // yet kept.
    g_kept.push_back(std::make_unique<const UserTables>(std::move(tables)));
    g_tables.store(g_kept.back().get());
}

// The same table as UserTable gives, seen as a plain converter.
const UnitConverter* UserConverter(int page, int item) { return UserTable(page, item); }

const UserUnitsTable* UserTable(int page, int item) {
    const UserTables* tables = g_tables.load();
    if (!tables) return nullptr;
    const auto it = tables->find({page, item});
    return it == tables->end() ? nullptr : it->second.get();
}

}  // namespace tanikon::catalogue
