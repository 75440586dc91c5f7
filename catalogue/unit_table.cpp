/*
 * Holds the arithmetic and row builders the unit tables are written with, and the table that
 * converts through them. Expr operations on literals fold into a literal when the row is built;
 * anything reading a constant becomes a closure run at each conversion. Way::AsLine reduces a
 * chain of operations to one factor and offset, and the row builders use it, or a given line, to
 * set a row's kind and line. UnitTable flattens runs of rows into one list, indexes labels and
 * keys, and Convert runs the source row's way in and then the target row's way out, writing notes
 * as it goes.
 */
#include "catalogue/unit_table.hpp"

#include <algorithm>
#include <deque>
#include <mutex>
#include <stdexcept>

#include "catalogue/unit_keys.hpp"

namespace tanikon::catalogue {

namespace {
// Two fixed operands are folded now, evaluated with a default PhysicalConstants that neither side
// reads. Otherwise, or if folding throws, the result is a closure that evaluates both sides at
// every conversion: 5.5L * 3 becomes the literal 16.5, while 16.5 * Feet stays a closure.
template <typename Op>
Expr Combine(Expr a, Expr b, Op op) {
    // An operation that fails is left to fail where it always did: at
    // conversion, as the error of that conversion.
    if (a.fixed() && b.fixed()) {
        static const PhysicalConstants kUnread{};
        try {
            return Expr(op(a(kUnread), b(kUnread)).value());
        } catch (const Exception&) {
        }
    }
    return Expr([a = std::move(a), b = std::move(b), op](const PhysicalConstants& c) {
        // Named so that the left side runs before the right; as two arguments of op the order
        // would be unspecified.
        Extended left = a(c);
        return op(left, b(c));
    });
}
}  // namespace

Expr operator*(Expr a, Expr b) {
    return Combine(std::move(a), std::move(b), [](Extended x, Extended y) { return x * y; });
}
Expr operator/(Expr a, Expr b) {
    return Combine(std::move(a), std::move(b), [](Extended x, Extended y) { return x / y; });
}
Expr operator+(Expr a, Expr b) {
    return Combine(std::move(a), std::move(b), [](Extended x, Extended y) { return x + y; });
}
Expr operator-(Expr a, Expr b) {
    return Combine(std::move(a), std::move(b), [](Extended x, Extended y) { return x - y; });
}

Way mul(Expr e) { return Way(Way::Op::Mul, std::move(e)); }
Way div(Expr e) { return Way(Way::Op::Div, std::move(e)); }
Way add(Expr e) { return Way(Way::Op::Add, std::move(e)); }
Way sub(Expr e) { return Way(Way::Op::Sub, std::move(e)); }
Way identity() { return steps({}); }
Way steps(std::initializer_list<Way> ways) {
    // A chain has no factor of its own, and the 0 is never read. Copies of the way share the one
    // step list through the shared_ptr.
    Way way(Way::Op::Steps, 0);
    way.steps_ = std::make_shared<const std::vector<Way>>(ways);
    return way;
}

std::optional<Line> Way::AsLine() const {
    // A factor of one and no offset are left out, not multiplied by.
    std::optional<Expr> factor, offset;
    const auto times = [](const std::optional<Expr>& a, const Expr& b) { return a ? *a * b : b; };
    const auto add = [&](const Expr& e) { offset = offset ? *offset + e : e; };
    // A single operation is its own line: div(f) is v * (1 / f) and sub(f) is v * 1 + (0 - f). A
    // function gives no line.
    switch (op_) {
        case Op::Mul: return Line{factor_, std::nullopt};
        case Op::Div: return Line{Expr(1) / factor_, std::nullopt};
        case Op::Add: return Line{1, factor_};
        case Op::Sub: return Line{1, Expr(0) - factor_};
        case Op::Call: return std::nullopt;
        case Op::Steps: break;
    }
    // Folds the chain left to right: steps(add(273.15L), mul(2)) has offset 273.15 after the first
    // step, then factor 2 and offset 546.3, which is (v + 273.15) * 2.
    for (const Way& step : *steps_) {
        // Each step after those before it: (v * f + o) op e.
        switch (step.op_) {
            case Op::Mul:
                factor = times(factor, step.factor_);
                if (offset) offset = *offset * step.factor_;
                break;
            case Op::Div:
                factor = factor ? *factor / step.factor_ : Expr(1) / step.factor_;
                if (offset) offset = *offset / step.factor_;
                break;
            case Op::Add: add(step.factor_); break;
            case Op::Sub: offset = offset ? *offset - step.factor_ : Expr(0) - step.factor_; break;
            case Op::Steps:
            // A nested chain is folded in as one multiplication and then one addition; a function
            // anywhere makes the whole way no line.
            case Op::Call: {
                const std::optional<Line> inner = step.AsLine();
                if (!inner) return std::nullopt;
                factor = times(factor, inner->factor);
                if (offset) offset = *offset * inner->factor;
                if (inner->offset) add(*inner->offset);
                break;
            }
        }
    }
    // A chain of only additions and subtractions leaves no factor, so the factor is 1.
    return Line{factor ? std::move(*factor) : Expr(1), std::move(offset)};
}

// Each Expr piece is evaluated with the conversion's constants, so a note quotes the values in
// use.
std::string NoteLine::Render(const PhysicalConstants& c) const {
    std::string line;
    for (const Piece& piece : pieces_) {
        if (const auto* text = std::get_if<std::string_view>(&piece))
            line.append(*text);
        else
            AppendRenderedNumber(line, std::get<Expr>(piece)(c), NumberStyle::General, 15, 0);
    }
    return line;
}

Note operator+(Note a, Note b) {
    for (NoteLine& line : b.lines) a.lines.push_back(std::move(line));
    return a;
}

// The one factor goes into both ways and into the line, and kind stays Linear.
UnitRow Unit(std::string_view label, Expr factor, Note noteIn, Note noteOut) {
    UnitRow row{label, mul(factor), div(factor), std::move(noteIn), std::move(noteOut)};
    row.line.factor = std::move(factor);
    return row;
}

UnitRow Unit(std::string_view label, Way in, Way out, Note noteIn, Note noteOut) {
    // Any lambda in the way in makes this throw logic_error when the row is built.
    std::optional<Line> line = in.AsLine();
    // A declaration mistake, shown by the first use of the table.
    if (!line) throw std::logic_error("a unit's way in is no straight line: declare it as a formula unit");
    UnitRow row{label, std::move(in), std::move(out), std::move(noteIn), std::move(noteOut)};
    // Any add or sub step leaves an offset Expr, so such a row is Offset.
    row.kind = line->offset ? RowKind::Offset : RowKind::Linear;
    row.line = std::move(*line);
    return row;
}

UnitRow ScaledUnit(std::string_view label, Expr factor, Expr reciprocal, Note noteIn,
                   Note noteOut) {
    UnitRow row{label, mul(factor), mul(std::move(reciprocal)), std::move(noteIn), std::move(noteOut)};
    row.line.factor = std::move(factor);
    return row;
}

UnitRow FormulaUnit(std::string_view label, Way in, Way out, Note noteIn, Note noteOut) {
    UnitRow row{label, std::move(in), std::move(out), std::move(noteIn), std::move(noteOut)};
    row.kind = RowKind::Formula;
    return row;
}

// The line is taken as given, not derived from the ways, and only its offset decides between
// Offset and Linear.
UnitRow OffsetUnit(std::string_view label, Line line, Way in, Way out, Note noteIn, Note noteOut) {
    UnitRow row{label, std::move(in), std::move(out), std::move(noteIn), std::move(noteOut)};
    row.kind = line.offset ? RowKind::Offset : RowKind::Linear;
    row.line = std::move(line);
    return row;
}

Expr Squared(Expr e) { return e * e; }
Expr Cubed(Expr e) { return e * e * e; }

UnitRow Separator(std::string_view label) {
    UnitRow row{label, identity(), identity(), {}, {}, RowKind::Separator};
    row.line.factor = 0;
    return row;
}

UnitRow WithRemark(Note remark, UnitRow row) {
    row.remark = std::move(remark);
    return row;
}

namespace {
// Text a helper puts together for a row, kept for the program's life since
// rows hold views. Tables are built on first use, possibly on two threads.
std::string_view Kept(std::string text) {
    // A deque's emplace_back leaves references to earlier elements valid, so views handed out
    // before stay good as more text is kept.
    static std::mutex mutex;
    static std::deque<std::string> kept;
    std::lock_guard lock(mutex);
    return kept.emplace_back(std::move(text));
}
}  // namespace

// Kilo on "V" gives the label " kV" and the names "kV", "kilovolt" and "キロボルト"; micro gives " μV"
// and the typed name "uV".
std::vector<UnitTable::Relabel> LadderLabels(PrefixedUnit unit, std::initializer_list<Prefix> prefixes) {
    const auto joined = [](std::string_view a, std::string_view b) { return Kept(std::string(a).append(b)); };
    std::vector<UnitTable::Relabel> labels;
    for (const Prefix& p : prefixes)
        labels.push_back({Kept(" " + std::string(p.label).append(unit.symbol)),
                          {joined(p.typed, unit.symbol), joined(p.english, unit.english), joined(p.kana, unit.kana)}});
    return labels;
}

std::vector<UnitRow> Ladder(PrefixedUnit unit, std::initializer_list<Prefix> prefixes) {
    std::vector<UnitTable::Relabel> labels = LadderLabels(unit, prefixes);
    std::vector<UnitRow> rows;
    size_t i = 0;
    for (const Prefix& p : prefixes) {
        // labels[i] belongs to the i-th prefix because both lists follow the same order; each row
        // moves its names out of it.
        rows.push_back(ScaledUnit(labels[i].label, p.factor, p.reciprocal).Names(std::move(labels[i].names)));
        ++i;
    }
    return rows;
}

// Runs are flattened in order, so a unit's index is its place in the flat list.
UnitTable::UnitTable(std::vector<Rows> rows) {
    for (Rows& run : rows)
        for (UnitRow& row : run.rows) rows_.push_back(std::move(row));
    Index();
}

// Clearing key keeps a key given under the old names from carrying over to the new ones.
UnitTable::UnitTable(const UnitTable& rowsOf, std::vector<Relabel> labels) : rows_(rowsOf.rows_) {
    if (labels.size() != rows_.size()) throw std::logic_error("a relabelled table needs one label a row");
    for (size_t i = 0; i < rows_.size(); ++i) {
        rows_[i].label = labels[i].label;
        rows_[i].names = std::move(labels[i].names);
        rows_[i].key = {};
    }
    Index();
}

// Each constructor calls this once, with labels_ and keys_ still empty. labels_ is filled before
// the table is passed to DeriveUnitKeys, and given holds each row's own key, empty where there is
// none.
void UnitTable::Index() {
    labels_.reserve(rows_.size());
    for (const UnitRow& row : rows_) labels_.push_back(row.label);
    std::vector<std::string_view> given;
    for (const UnitRow& row : rows_) given.push_back(row.key);
    keys_ = DeriveUnitKeys(*this, given);
}

namespace {
void Write(const Note& note, ConversionContext& ctx) {
    if (!ctx.notes.enabled()) return;
    for (const NoteLine& line : note.lines) ctx.notes.add(line.Render(ctx.constants));
}

// A remark two rows share (the gauge pressures') is said once.
void WriteOnce(const Note& note, ConversionContext& ctx) {
    // Each line is checked against all lines noted so far, its own note's earlier lines included.
    if (!ctx.notes.enabled()) return;
    for (const NoteLine& line : note.lines) {
        std::string text = line.Render(ctx.constants);
        const auto& said = ctx.notes.lines();
        if (std::find(said.begin(), said.end(), text) == said.end()) ctx.notes.add(std::move(text));
    }
}

// The sign is checked before the cast, so -1 counts as out of range instead of wrapping to a huge
// size_t.
bool InRange(int index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; }
}  // namespace

const UnitRow* UnitTable::row(int unit) const { return InRange(unit, rows_.size()) ? &rows_[unit] : nullptr; }

bool UnitTable::isHeading(int unit) const {
    return InRange(unit, rows_.size()) && rows_[unit].kind == RowKind::Separator;
}

const std::vector<std::string_view>& UnitTable::names(int unit) const {
    static const std::vector<std::string_view> kNone;
    return InRange(unit, rows_.size()) ? rows_[unit].names : kNone;
}

std::string_view UnitTable::unitKey(int unit) const {
    return InRange(unit, keys_.size()) ? std::string_view(keys_[unit]) : std::string_view{};
}

// A source out of range skips the way in, so the value is taken as already in the base unit. A
// target out of range gives NaN, and a heading on either side refuses and returns 0.
Extended UnitTable::Convert(Extended value, ConversionContext& ctx) const {
    ctx.notes.clear();
    if (InRange(ctx.from, rows_.size())) {
        const UnitRow& row = rows_[ctx.from];
        if (row.kind == RowKind::Separator) {
            ctx.refuse(kChooseUnitMessage, FocusTarget::SourceList);
            return Extended(0);
        }
        value = row.in(value, ctx.constants);
        // The floor is compared in the base unit, after the way in.
        if (row.floor && value < Extended(row.floor->base)) {
            ctx.refuse(row.floor->message, FocusTarget::Input);
            return Extended(0);
        }
        Write(row.remark, ctx);
        Write(row.noteIn, ctx);
    }
    if (!InRange(ctx.to, rows_.size())) return Extended::NaN();
    const UnitRow& row = rows_[ctx.to];
    if (row.kind == RowKind::Separator) {
        ctx.refuse(kChooseUnitMessage, FocusTarget::TargetList);
        return Extended(0);
    }
    value = row.out(value, ctx.constants);
    // A unit converted to itself said its remark on the way in, and WriteOnce also drops a remark
    // text another row already gave.
    if (ctx.from != ctx.to) WriteOnce(row.remark, ctx);
    Write(row.noteOut, ctx);
    return value;
}

}  // namespace tanikon::catalogue
