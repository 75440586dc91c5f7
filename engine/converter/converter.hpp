#pragma once
// The converter contract: what every quantity's converter reads and writes.
#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/constants/physical_constants.hpp"
#include "engine/number/extended.hpp"

namespace tanikon {

// Lines of the message panel. A disabled sink drops lines unbuilt, so a
// stream of conversions pays nothing for notes nobody reads.
class NoteSink {
public:
    explicit NoteSink(bool enabled = true) : enabled_(enabled) {}
    bool enabled() const { return enabled_; }
    void clear() { lines_.clear(); }
    void add(std::string line) {
        if (enabled_) lines_.push_back(std::move(line));
    }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    bool enabled_;
    std::vector<std::string> lines_;
};

// Where the focus goes after a message.
enum class FocusTarget { None, Input, SourceList, TargetList };

// A list entry that is not a unit refuses the conversion with a message.
struct Refusal {
    std::string text;
    FocusTarget focus = FocusTarget::None;
};

struct ConversionContext {
    int from = -1;  // index of the source unit list
    int to = -1;    // index of the target unit list
    const PhysicalConstants& constants;
    NoteSink& notes;
    std::optional<Refusal> refusal;

    void refuse(std::string_view text, FocusTarget focus) {
        refusal = Refusal{std::string(text), focus};
    }
};

class UnitConverter {
public:
    virtual ~UnitConverter() = default;
    // The unit labels in list order.
    virtual const std::vector<std::string_view>& labels() const = 0;
    // True when the row heads a group of units ("↓輝度単位への変換") and
    // names no unit itself; false outside the list.
    virtual bool isHeading(int unit) const = 0;
    // What people type for the unit besides its label ("ft", "foot", "つぼ"):
    // empty for a heading and outside the list.
    virtual const std::vector<std::string_view>& names(int unit) const = 0;
    // The unit's key within its quantity ("ft", "US gill"): what stored lists
    // keep, since positions move when rows are added. Empty for a heading and
    // outside the list.
    virtual std::string_view unitKey(int /*unit*/) const { return {}; }
    // Clears the notes, carries value from unit ctx.from into the base unit
    // and from there into unit ctx.to. A target with no case gives NaN; a
    // source with no case passes the value through. Arithmetic errors
    // propagate.
    virtual Extended Convert(Extended value, ConversionContext& ctx) const = 0;
    // Whether values in unit add up as values in unit into (the reader of
    // typed values asks it of every term it adds), where the converter has
    // the answer at hand for these constants; nothing where it is to be
    // worked out by converting.
    virtual std::optional<bool> KnownToAdd(int /*unit*/, int /*into*/, const PhysicalConstants& /*constants*/) const {
        return std::nullopt;
    }
};

// Where a quantity sits: its tab and its place on the tab, as the settings
// file, the batch protocol and PAGE:ITEM count them.
struct QuantityPlace {
    int page = -1;
    int item = -1;
    friend auto operator<=>(const QuantityPlace&, const QuantityPlace&) = default;
};

// A quantity as a tab shows it: its caption and its converter.
struct QuantityView {
    std::string_view caption;
    const UnitConverter* converter = nullptr;
};

// Units a value is often told in together, largest first ("ft・in").
struct UnitChain {
    std::string_view label;
    std::vector<int> units;
};

// Where no name is known to be any longer: every stretch of text may be one.
inline constexpr int kAnyNamePieces = 1 << 30;

// A text read as arithmetic with units: its value in one unit, or nothing
// with a refusal worth telling (empty when the text is simply no such value).
struct ExpressionReading {
    std::optional<Extended> value;
    std::string refusal;
    bool namesUnits = false;  // false: arithmetic of numbers alone ("3/8")
};

// Where quantities are found by tab and position. The catalogue above the
// engine is one; the engine knows only this.
class QuantityDirectory {
public:
    virtual ~QuantityDirectory() = default;
    // An empty caption and no converter when page or item is outside the tabs.
    virtual QuantityView Find(int page, int item) const = 0;
    // The units of a quantity that a typed name names; exactly one means
    // found. None where the directory knows no names.
    virtual std::vector<int> UnitsNamed(int /*page*/, int /*item*/, std::string_view /*name*/) const {
        return {};
    }
    // The most pieces any name of the quantity's units has (NamePieces):
    // no longer stretch of typed text is looked up. Unbounded by default.
    virtual int UnitNamePieces(int /*page*/, int /*item*/) const { return kAnyNamePieces; }
    // A value written as arithmetic with units ("100 V * 15 A", "10 mCi"),
    // or of numbers alone ("3/8"), in the quantity's unit `unit`. Nothing
    // when the text is no such value, is of another kind than the quantity,
    // or the directory reads none.
    virtual ExpressionReading ValueOfExpression(int /*page*/, int /*item*/, int /*unit*/, std::string_view /*text*/,
                                                const PhysicalConstants& /*constants*/) const {
        return {};
    }
    // The usual chains of a quantity's units; none where the directory
    // knows none.
    virtual const std::vector<UnitChain>& Chains(int /*page*/, int /*item*/) const {
        static const std::vector<UnitChain> kNone;
        return kNone;
    }
};

}  // namespace tanikon
