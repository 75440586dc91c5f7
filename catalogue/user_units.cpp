#include "catalogue/user_units.hpp"

#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "catalogue/catalogue.hpp"
#include "catalogue/user_units_table.hpp"
#include "engine/messages/messages.hpp"
#include "engine/quantity_input/quantity_input.hpp"
#include "engine/render/render.hpp"
#include "engine/settings/file_io.hpp"
#include "engine/text/file_names.hpp"
#include "engine/text/unit_label.hpp"

namespace tanikon::catalogue {

namespace {

namespace msg = messages;

using Place = std::pair<int, int>;
using Tables = std::map<Place, std::shared_ptr<const UserUnitsTable>>;

// The tables in use. A reload puts a new set in place and keeps the old
// one alive, since a window may still hold labels of it.
std::mutex g_mutex;
std::atomic<const Tables*> g_tables{nullptr};
std::deque<std::unique_ptr<const Tables>> g_kept;

void Install(Tables tables) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_kept.push_back(std::make_unique<const Tables>(std::move(tables)));
    g_tables.store(g_kept.back().get());
}

const UserUnitsTable* TableAt(int page, int item) {
    const Tables* tables = g_tables.load();
    if (!tables) return nullptr;
    const auto it = tables->find({page, item});
    return it == tables->end() ? nullptr : it->second.get();
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    if (s.starts_with("\u3000")) return Trim(s.substr(3));
    if (s.ends_with("\u3000")) return Trim(s.substr(0, s.size() - 3));
    return s;
}

std::string Quoted(std::string_view s) { return "「" + std::string(s) + "」"; }

bool ValidUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        if (n == 2 && c < 0xC2) return false;  // overlong
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

// The first of the separators in s at or after from: its place and length.
std::pair<size_t, size_t> FindSeparator(std::string_view s, std::string_view ascii, std::string_view wide,
                                        bool last) {
    const size_t a = last ? s.rfind(ascii) : s.find(ascii);
    const size_t w = last ? s.rfind(wide) : s.find(wide);
    if (a == std::string_view::npos && w == std::string_view::npos) return {std::string_view::npos, 0};
    if (a == std::string_view::npos) return {w, wide.size()};
    if (w == std::string_view::npos) return {a, ascii.size()};
    if (last ? a > w : a < w) return {a, ascii.size()};
    return {w, wide.size()};
}

// The quantities a name names: a whole caption, else a part between
// "/" and "・" of one.
std::vector<Place> QuantitiesCalled(std::string_view name) {
    std::vector<Place> whole, parts;
    for (const Page& page : Pages())
        for (size_t i = 0; i < page.items.size(); ++i) {
            const std::string_view caption = page.items[i];
            const Place place{page.index, static_cast<int>(i)};
            if (caption == name) whole.push_back(place);
            size_t start = 0;
            for (size_t at = 0; at <= caption.size();) {
                const bool end = at == caption.size();
                const size_t sep = end ? 0 : caption[at] == '/' ? 1 : caption.substr(at).starts_with("・") ? 3 : 0;
                if (end || sep) {
                    if (caption.substr(start, at - start) == name && (start > 0 || !end)) parts.push_back(place);
                    if (end) break;
                    at += sep;
                    start = at;
                } else {
                    ++at;
                }
            }
        }
    return whole.empty() ? parts : whole;
}

// What the catalogue's units of one quantity are called, exactly as
// written: names, symbols and labels. Built once per quantity per read.
class ExactNames {
public:
    explicit ExactNames(const UnitConverter& converter) {
        for (size_t u = 0; u < converter.labels().size(); ++u) {
            const int unit = static_cast<int>(u);
            if (converter.isHeading(unit)) continue;
            add(LeadingSymbol(converter.labels()[u]), unit);
            add(TrimLabel(converter.labels()[u]), unit);
            for (std::string_view name : converter.names(unit)) add(name, unit);
        }
    }
    std::vector<int> find(std::string_view name) const {
        const auto it = names_.find(std::string(name));
        return it == names_.end() ? std::vector<int>{} : it->second;
    }
    int mostPieces() const { return mostPieces_; }

private:
    void add(std::string_view name, int unit) {
        if (name.empty()) return;
        std::vector<int>& units = names_[std::string(name)];
        if (units.empty() || units.back() != unit) units.push_back(unit);
        mostPieces_ = std::max(mostPieces_, NamePieces(name));
    }
    std::unordered_map<std::string, std::vector<int>> names_;
    int mostPieces_ = 0;
};

struct Pending {
    const UnitConverter* converter = nullptr;
    std::string_view caption;
    int reference = -1;  // the unit sizes are given in
    std::unique_ptr<ExactNames> names;
    std::vector<UserUnit> units;
    std::unordered_set<std::string> labels;  // of units, for repeats
};

int ReferenceUnit(const UnitConverter& converter) {
    for (size_t u = 0; u < converter.labels().size(); ++u)
        if (!converter.isHeading(static_cast<int>(u))) return static_cast<int>(u);
    return -1;
}

// One line: a unit added to its quantity, or the reason it is not.
using QuantityCache = std::unordered_map<std::string, std::vector<Place>>;

std::optional<std::string> ReadLine(std::string_view line, const PhysicalConstants& constants,
                                    std::map<Place, Pending>& pending, QuantityCache& quantities) {
    if (!ValidUtf8(line)) return std::string(msg::kUserUnitsNotUtf8);
    const auto [colon, colonSize] = FindSeparator(line, ":", "：", false);
    if (colon == std::string_view::npos) return std::string(msg::kUserUnitsNoForm);
    const std::string_view rest = line.substr(colon + colonSize);
    const auto [equals, equalsSize] = FindSeparator(rest, "=", "＝", true);
    if (equals == std::string_view::npos) return std::string(msg::kUserUnitsNoForm);
    const std::string_view quantity = Trim(line.substr(0, colon));
    const std::string_view label = Trim(rest.substr(0, equals));
    const std::string_view value = Trim(rest.substr(equals + equalsSize));
    if (quantity.empty() || label.empty() || value.empty()) return std::string(msg::kUserUnitsNoForm);

    auto cached = quantities.find(std::string(quantity));
    if (cached == quantities.end())
        cached = quantities.emplace(std::string(quantity), QuantitiesCalled(quantity)).first;
    const std::vector<Place>& places = cached->second;
    if (places.empty()) return Quoted(quantity) + std::string(msg::kUserUnitsUnknownQuantity);
    if (places.size() > 1) return Quoted(quantity) + std::string(msg::kUserUnitsAmbiguousQuantity);
    Pending& p = pending[places.front()];
    if (!p.converter) {
        p.converter = BaseConverter(places.front().first, places.front().second);
        p.caption = QuantityCaption(places.front().first, places.front().second);
        if (!p.converter || (p.reference = ReferenceUnit(*p.converter)) < 0)
            return Quoted(quantity) + std::string(msg::kUserUnitsUnknownQuantity);
        p.names = std::make_unique<ExactNames>(*p.converter);
    }

    if (!p.names->find(label).empty() || p.labels.contains(std::string(label)))
        return Quoted(label) + std::string(msg::kUserUnitsRepeatedBefore) + std::string(p.caption) +
               std::string(msg::kUserUnitsRepeatedAfter);

    const ExactNames& names = *p.names;
    QuantityReading reading;
    try {
        const UnitNames lookup{[&names](std::string_view name) { return names.find(name); }, names.mostPieces()};
        reading = ReadQuantityInput(value, p.caption, *p.converter, p.reference, constants, lookup, false);
    } catch (const Exception&) {
        return std::string(msg::kUserUnitsBadValue) + Quoted(value);
    }
    if (reading.refusal) return *reading.refusal;
    if (!reading.value) {
        Extended plain;
        return std::string(TryParseNumber(value, plain) ? msg::kUserUnitsNoUnit : msg::kUserUnitsBadValue) +
               Quoted(value);
    }
    if (*reading.value == Extended(0) || reading.value->IsNaN())
        return std::string(msg::kUserUnitsZero) + Quoted(value);
    p.labels.emplace(label);
    p.units.push_back(UserUnit{std::string(label), std::string(value), p.reference, *reading.value});
    return std::nullopt;
}

UserUnitsReport Read(std::string_view text, const PhysicalConstants& constants, std::map<Place, Pending>& pending) {
    UserUnitsReport report;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int number = 0;
    QuantityCache quantities;
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        ++number;
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = Trim(line);
        if (line.empty() || line.front() == '#') {
            if (end == text.size()) break;
            continue;
        }
        if (std::optional<std::string> reason = ReadLine(line, constants, pending, quantities))
            report.problems.push_back({number, std::move(*reason)});
        else
            ++report.loaded;
        if (end == text.size()) break;
    }
    return report;
}

}  // namespace

std::string UserUnitsPath(std::string_view settingsPath) { return ChangeFileExt(settingsPath, ".units"); }

std::string ProblemText(const UserUnitsReport& report, const UserUnitProblem& problem) {
    const size_t slash = report.path.rfind('/');
    std::string text = slash == std::string::npos ? report.path : report.path.substr(slash + 1);
    if (problem.line > 0) text += ":" + std::to_string(problem.line);
    text += ": ";
    text += problem.reason;
    return text;
}

UserUnitsReport CheckUserUnits(std::string_view text, const PhysicalConstants& constants) {
    std::map<Place, Pending> pending;
    return Read(text, constants, pending);
}

UserUnitsReport LoadUserUnits(const std::string& path, const PhysicalConstants& constants) {
    const FileRead file = ReadRegularFile(path);
    std::map<Place, Pending> pending;
    UserUnitsReport report;
    if (file.state == FileRead::Read) report = Read(file.bytes, constants, pending);
    report.path = path;
    report.found = file.state == FileRead::Read;
    if (file.state == FileRead::Unreadable) report.problems.push_back({0, std::string(msg::kUserUnitsUnreadable)});

    Tables tables;
    for (auto& [place, p] : pending)
        if (!p.units.empty())
            tables[place] = std::make_shared<const UserUnitsTable>(*p.converter, std::move(p.units));
    Install(std::move(tables));
    return report;
}

void ClearUserUnits() { Install({}); }

const UnitConverter* UserConverter(int page, int item) { return TableAt(page, item); }

std::vector<int> UserUnitsNamed(int page, int item, std::string_view name) {
    const UserUnitsTable* table = TableAt(page, item);
    return table ? table->Named(name) : std::vector<int>{};
}

int UserUnitNamePieces(int page, int item) {
    const UserUnitsTable* table = TableAt(page, item);
    return table ? table->mostNamePieces() : 0;
}

int CatalogueUnitCount(int page, int item) {
    const UnitConverter* base = BaseConverter(page, item);
    return base ? static_cast<int>(base->labels().size()) : 0;
}

}  // namespace tanikon::catalogue
