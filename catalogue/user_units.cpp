#include "catalogue/user_units.hpp"

#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "catalogue/catalogue.hpp"
#include "catalogue/names.hpp"
#include "catalogue/unit_expression_names.hpp"
#include "catalogue/user_units_table.hpp"
#include "engine/messages/messages.hpp"
#include "engine/quantity_input/typed_value.hpp"
#include "engine/render/render.hpp"
#include "engine/settings/file_io.hpp"
#include "engine/text/file_names.hpp"
#include "engine/text/unit_label.hpp"

namespace tanikon::catalogue {

namespace {

namespace msg = messages;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    if (s.starts_with("\u3000")) return Trim(s.substr(3));
    if (s.ends_with("\u3000")) return Trim(s.substr(0, s.size() - 3));
    return s;
}

using messages::Quoted;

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

struct Pending {
    const UnitConverter* converter = nullptr;
    std::string_view caption;
    int reference = -1;  // the unit sizes are given in
    std::vector<UserUnit> units;
    std::unordered_set<std::string> labels;  // of units, for repeats
};

int ReferenceUnit(const UnitConverter& converter) {
    for (size_t u = 0; u < converter.labels().size(); ++u)
        if (!converter.isHeading(static_cast<int>(u))) return static_cast<int>(u);
    return -1;
}

// One line: a unit added to its quantity, or the reason it is not.
using QuantityCache = std::unordered_map<std::string, std::vector<QuantityPlace>>;

std::optional<std::string> ReadLine(std::string_view line, const PhysicalConstants& constants,
                                    std::map<QuantityPlace, Pending>& pending, QuantityCache& quantities) {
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
        cached = quantities.emplace(std::string(quantity), QuantitiesNamed(quantity)).first;
    const std::vector<QuantityPlace>& places = cached->second;
    if (places.empty()) return Quoted(quantity) + std::string(msg::kUserUnitsUnknownQuantity);
    if (places.size() > 1) return Quoted(quantity) + std::string(msg::kUserUnitsAmbiguousQuantity);
    const QuantityPlace place = places.front();
    Pending& p = pending[place];
    if (!p.converter) {
        p.converter = BaseConverter(place.page, place.item);
        p.caption = QuantityCaption(place.page, place.item);
        if (!p.converter || (p.reference = ReferenceUnit(*p.converter)) < 0)
            return Quoted(quantity) + std::string(msg::kUserUnitsUnknownQuantity);
    }

    // Sizes are in the catalogue's units; the file's own are not there yet.
    const auto named = [place](std::string_view name) { return CatalogueUnitsNamed(place, name); };
    if (!named(label).empty() || p.labels.contains(std::string(label)))
        return Quoted(label) + std::string(msg::kUserUnitsRepeatedBefore) + std::string(p.caption) +
               std::string(msg::kUserUnitsRepeatedAfter);

    TypedValue reading;
    try {
        const UnitNames lookup{named, UnitNamePieces(place, false)};
        // In the catalogue's units alone, as every size is.
        const ExpressionReader expression = [&](std::string_view text) {
            return ReadExpressionIn(place, p.reference, text, constants, false);
        };
        reading = ReadTypedValue(value, p.caption, *p.converter, p.reference, constants, lookup, expression, false);
    } catch (const Exception&) {
        return std::string(msg::kUserUnitsBadValue) + Quoted(value);
    }
    if (reading.kind == TypedValue::Kind::Refused) return reading.refusal;
    if (reading.kind != TypedValue::Kind::WithUnits) {
        Extended plain;
        return std::string(reading.kind == TypedValue::Kind::NumbersAlone || TryParseNumber(value, plain)
                               ? msg::kUserUnitsNoUnit
                               : msg::kUserUnitsBadValue) +
               Quoted(value);
    }
    if (reading.value == Extended(0) || reading.value.IsNaN())
        return std::string(msg::kUserUnitsZero) + Quoted(value);
    p.labels.emplace(label);
    p.units.push_back(UserUnit{std::string(label), std::string(value), p.reference, reading.value});
    return std::nullopt;
}

UserUnitsReport Read(std::string_view text, const PhysicalConstants& constants, std::map<QuantityPlace, Pending>& pending) {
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
    if (problem.line > 0) {
        text += ':';
        text += std::to_string(problem.line);
    }
    text += ": ";
    text += problem.reason;
    return text;
}

UserUnitsReport CheckUserUnits(std::string_view text, const PhysicalConstants& constants) {
    std::map<QuantityPlace, Pending> pending;
    return Read(text, constants, pending);
}

UserUnitsReport LoadUserUnits(const std::string& path, const PhysicalConstants& constants) {
    const FileRead file = ReadRegularFile(path);
    std::map<QuantityPlace, Pending> pending;
    UserUnitsReport report;
    if (file.state == FileRead::Read) report = Read(file.bytes, constants, pending);
    report.path = path;
    report.found = file.state == FileRead::Read;
    if (file.state == FileRead::Unreadable) report.problems.push_back({0, std::string(msg::kUserUnitsUnreadable)});

    UserTables tables;
    for (auto& [place, p] : pending)
        if (!p.units.empty())
            tables[place] = std::make_shared<const UserUnitsTable>(*p.converter, std::move(p.units));
    InstallUserTables(std::move(tables));
    return report;
}

void ClearUserUnits() { InstallUserTables({}); }

}  // namespace tanikon::catalogue
