/*
 * Reads a text file of the user's own units, one "quantity: label = size" line each, checks every
 * line and installs the accepted units as tables beside the catalogue's quantities. LoadUserUnits
 * looks at the file with stat, bounds its size and line count, then hands its bytes to Read, which
 * splits lines and passes each to ReadLine. ReadLine works against one ReadState shared by all
 * lines of a read: per-quantity Pending lists, a cache of quantity lookups and the labels already
 * taken. Only after the whole file is read are the Pending lists turned into UserUnitsTable
 * objects and installed, so a missing or refused file installs an empty set. CheckUserUnits runs
 * the same reading without installing.
 */
#include "catalogue/user_units.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "catalogue/built_names.hpp"
#include "catalogue/catalogue.hpp"
#include "catalogue/names.hpp"
#include "catalogue/search_text.hpp"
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

// Strips spaces and tabs from both ends, then an ideographic space (three bytes in UTF-8) at
// either end, recursing so mixed runs of both kinds are all removed.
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
        // The lead byte gives the sequence length: 1 for ASCII, 2, 3 or 4 by its high bits; a
        // stray continuation byte or a lead byte above the four-byte form gives 0 and fails.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        // Lead bytes 0xC0 and 0xC1 could only encode values below 0x80 in two bytes.
        if (n == 2 && c < 0xC2) return false;  // overlong
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

// A control character other than the tab: C0, DEL or C1 (U+0080 to U+009F).
bool HasControl(std::string_view s) {
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if ((c < 0x20 && c != '\t') || c == 0x7F) return true;
        // U+0080 to U+009F are encoded as 0xC2 followed by 0x80 to 0x9F, so a 0xC2 whose next byte
        // is below 0xA0 is a C1 control.
        if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) < 0xA0) return true;
    }
    return false;
}

// The first of the separators in s at or after from: its place and length.
std::pair<size_t, size_t> FindSeparator(std::string_view s, std::string_view ascii, std::string_view wide,
                                        bool last) {
    // With last set both separators are searched from the end, so the one nearer the end wins;
    // otherwise the one nearer the start wins.
    const size_t a = last ? s.rfind(ascii) : s.find(ascii);
    const size_t w = last ? s.rfind(wide) : s.find(wide);
    if (a == std::string_view::npos && w == std::string_view::npos) return {std::string_view::npos, 0};
    if (a == std::string_view::npos) return {w, wide.size()};
    if (w == std::string_view::npos) return {a, ascii.size()};
    // Both forms were found; the two can never start at the same byte, since the wide one begins
    // with a non-ASCII byte.
    if (last ? a > w : a < w) return {a, ascii.size()};
    return {w, wide.size()};
}

// Looks up a std::string key by a string_view without making a string of it.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The units gathered for one quantity while a file is read; filled from the quantity's first line
// and turned into a table only when the file is done.
struct Pending {
    const UnitConverter* converter = nullptr;
    std::string_view caption;
    int reference = -1;  // the unit sizes are given in
    std::vector<UserUnit> units;
    std::unordered_set<std::string, TextHash, std::equal_to<>> labels;  // of units, for repeats
    std::string full;  // why no more units are taken, once there are as many as a quantity takes
};

// The quantities whose catalogue units have a name, as written and in its
// normal form (another width or product sign), built at the first file.
using NameOwners = std::unordered_map<std::string_view, std::vector<QuantityPlace>>;

const NameOwners& CatalogueNameOwners() {
    // Built once, on the first call, from every built unit key; each form maps to the quantities
    // using it, with each quantity listed once per form.
    static const NameOwners owners = [] {
        NameOwners o;
        for (const BuiltKey& k : BuiltUnitKeys())
            for (std::string_view form : {k.written, k.normal}) {
                std::vector<QuantityPlace>& places = o[form];
                const QuantityPlace q{k.page, k.item};
                if (std::find(places.begin(), places.end(), q) == places.end()) places.push_back(q);
            }
        return o;
    }();
    return owners;
}

// Quantities of one kind convert alike, so a name may stand in several.
bool SameKind(QuantityPlace a, QuantityPlace b) {
    // A place whose dimension is unknown only matches itself.
    if (a == b) return true;
    const Dimension* x = DimensionOf(a);
    const Dimension* y = DimensionOf(b);
    return x && y && *x == *y;
}

// What the file's own units have read so far: their labels' normal forms
// and where each stands.
using UserOwners = std::unordered_map<std::string, std::vector<QuantityPlace>>;

// A quantity of another kind than place in which the label (or its normal
// form) already names a unit.
std::optional<QuantityPlace> OtherKindNaming(std::string_view label, const std::string& normal, QuantityPlace place,
                                             const UserOwners& users) {
    // The catalogue is searched under both the written and the normal form, the file's own units
    // under the normal form only, since only that is recorded for them.
    const NameOwners& catalogue = CatalogueNameOwners();
    for (std::string_view form : {label, std::string_view(normal)})
        if (const auto it = catalogue.find(form); it != catalogue.end())
            for (QuantityPlace q : it->second)
                if (!SameKind(q, place)) return q;
    if (const auto it = users.find(normal); it != users.end())
        for (QuantityPlace q : it->second)
            if (!SameKind(q, place)) return q;
    return std::nullopt;
}

// The first unit of the list that is no heading; the user's sizes are read in it. Gives -1 when
// every entry is a heading or the list is empty.
int ReferenceUnit(const UnitConverter& converter) {
    for (size_t u = 0; u < converter.labels().size(); ++u)
        if (!converter.isHeading(static_cast<int>(u))) return static_cast<int>(u);
    return -1;
}

// One line: a unit added to its quantity, or the reason it is not.
using QuantityCache = std::unordered_map<std::string, std::vector<QuantityPlace>, TextHash, std::equal_to<>>;

// Shared by every line of one read, so later lines see the units, labels and quantity lookups of
// earlier ones.
struct ReadState {
    std::map<QuantityPlace, Pending> pending;
    QuantityCache quantities;
    UserOwners owners;
};

// Checks run cheapest first: encoding, controls, form, quantity, the quantity's limit, the label,
// and only then the costly reading of the size. A unit is recorded only when every check passes;
// any returned string is the reason the line is skipped.
std::optional<std::string> ReadLine(std::string_view line, const PhysicalConstants& constants, ReadState& state) {
    std::map<QuantityPlace, Pending>& pending = state.pending;
    QuantityCache& quantities = state.quantities;
    if (!ValidUtf8(line)) return std::string(msg::kUserUnitsNotUtf8);
    // An escape or a NUL in a label would reach the terminal with every list.
    if (HasControl(line)) return std::string(msg::kUserUnitsControl) + Quoted(line);
    // The first colon ends the quantity and the last equals sign starts the size, so a label may
    // hold either sign. For "面積: 畳 = 1.445 m2" this gives quantity "面積", label "畳" and value
    // "1.445 m2".
    const auto [colon, colonSize] = FindSeparator(line, ":", "：", false);
    if (colon == std::string_view::npos) return std::string(msg::kUserUnitsNoForm);
    const std::string_view rest = line.substr(colon + colonSize);
    const auto [equals, equalsSize] = FindSeparator(rest, "=", "＝", true);
    if (equals == std::string_view::npos) return std::string(msg::kUserUnitsNoForm);
    const std::string_view quantity = Trim(line.substr(0, colon));
    const std::string_view label = Trim(rest.substr(0, equals));
    const std::string_view value = Trim(rest.substr(equals + equalsSize));
    if (quantity.empty() || label.empty() || value.empty()) return std::string(msg::kUserUnitsNoForm);

    // Each distinct quantity text is looked up once per read; later lines reuse the places found.
    auto cached = quantities.find(quantity);
    if (cached == quantities.end())
        cached = quantities.emplace(std::string(quantity), QuantitiesNamed(quantity)).first;
    const std::vector<QuantityPlace>& places = cached->second;
    if (places.empty()) return Quoted(quantity) + std::string(msg::kUserUnitsUnknownQuantity);
    if (places.size() > 1) return Quoted(quantity) + std::string(msg::kUserUnitsAmbiguousQuantity);
    const QuantityPlace place = places.front();
    // Creates the quantity's entry on its first line; the converter, caption and reference unit
    // are filled in that once.
    Pending& p = pending[place];
    if (!p.converter) {
        p.converter = BaseConverter(place.page, place.item);
        p.caption = QuantityCaption(place.page, place.item);
        if (!p.converter || (p.reference = ReferenceUnit(*p.converter)) < 0)
            return Quoted(quantity) + std::string(msg::kUserUnitsUnknownQuantity);
    }

    // A full quantity refuses every further line with the same text, built on the first refusal
    // and kept in p.full.
    if (p.units.size() >= static_cast<size_t>(kMaxUserUnitsPerQuantity)) {
        if (p.full.empty())
            p.full = Quoted(p.caption) + std::string(msg::kUserUnitsQuantityFullBefore) +
                     std::to_string(kMaxUserUnitsPerQuantity) + std::string(msg::kUserUnitsQuantityFullAfter);
        return p.full;
    }

    // A label names something new: "1" would make "2 1" a sum, "m" in 面積
    // would make "--from m" an area.
    const std::string normal = NormalName(label);
    Extended number;
    // Both the written and the normal form are tried, so a label that becomes a number only once
    // normalized is refused too.
    if (TryParseNumber(label, number) || TryParseNumber(normal, number))
        return Quoted(label) + std::string(msg::kUserUnitsLabelIsNumber);
    // Sizes are in the catalogue's units; the file's own are not there yet.
    const auto named = [place](std::string_view name) { return CatalogueUnitsNamed(place, name); };
    // The catalogue lookup does not see this file's units, so repeats within the file are caught
    // by p.labels, which compares labels as written.
    if (!named(label).empty() || p.labels.contains(label))
        return Quoted(label) + std::string(msg::kUserUnitsRepeatedBefore) + std::string(p.caption) +
               std::string(msg::kUserUnitsRepeatedAfter);
    if (const std::optional<QuantityPlace> other = OtherKindNaming(label, normal, place, state.owners))
        return Quoted(label) + std::string(msg::kUserUnitsOtherKindBefore) +
               std::string(QuantityCaption(other->page, other->item)) + std::string(msg::kUserUnitsOtherKindAfter);

    TypedValue reading;
    try {
        // Names in the size resolve only to the catalogue's units of this quantity, so a size can
        // never rest on another user unit.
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
    // Anything that read but carries no unit is told apart: a plain number such as "1.445" gives
    // the no-unit reason, anything else the bad-value reason.
    if (reading.kind != TypedValue::Kind::WithUnits) {
        Extended plain;
        return std::string(reading.kind == TypedValue::Kind::NumbersAlone || TryParseNumber(value, plain)
                               ? msg::kUserUnitsNoUnit
                               : msg::kUserUnitsBadValue) +
               Quoted(value);
    }
    // A zero size would make Convert divide by zero when this unit is the target, and a NaN size
    // would make every conversion through it NaN.
    if (reading.value == Extended(0) || reading.value.IsNaN())
        return std::string(msg::kUserUnitsZero) + Quoted(value);
    // The label is recorded both for repeats in this quantity and, under its normal form, for
    // later lines of other quantities of another kind.
    p.labels.emplace(label);
    std::vector<QuantityPlace>& owners = state.owners[normal];
    if (std::find(owners.begin(), owners.end(), place) == owners.end()) owners.push_back(place);
    p.units.push_back(UserUnit{std::string(label), std::string(value), p.reference, reading.value});
    return std::nullopt;
}

// The file refused whole: the reason after kUserUnitsUnreadable.
UserUnitProblem Refusal(std::string_view why) {
    return {0, std::string(msg::kUserUnitsUnreadable) + std::string(msg::kUserUnitsWhy) + std::string(why)};
}

std::optional<UserUnitProblem> BeyondBounds(std::string_view text) {
    if (text.size() > kMaxUserUnitsBytes)
        return Refusal(std::string(msg::kFileTooLargeBefore) + std::to_string(kMaxUserUnitsBytes) +
                       std::string(msg::kFileTooLargeAfter));
    size_t lines = 0;
    // Counts newlines with memchr and stops at the first one beyond the bound, so a huge file is
    // not scanned to its end.
    for (const char* at = text.data(), *end = text.data() + text.size();
         (at = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)))) != nullptr; ++at)
        if (++lines > kMaxUserUnitsLines)
            return Refusal(std::string(msg::kFileTooManyLinesBefore) + std::to_string(kMaxUserUnitsLines) +
                           std::string(msg::kFileTooManyLinesAfter));
    return std::nullopt;
}

UserUnitsReport Read(std::string_view text, const PhysicalConstants& constants, ReadState& state) {
    UserUnitsReport report;
    // A leading UTF-8 byte order mark is dropped so it does not become part of the first
    // quantity's name.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int number = 0;
    // Every line is counted, blank and comment lines too, so the numbers told match the file's
    // own. An empty text gives one empty line and ends at once.
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        ++number;
        start = end + 1;
        // A carriage return before the newline is removed, so files with CRLF line ends read
        // alike.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = Trim(line);
        if (line.empty() || line.front() == '#') {
            if (end == text.size()) break;
            continue;
        }
        if (std::optional<std::string> reason = ReadLine(line, constants, state)) {
            // Every skipped line is counted, but only the first kMaxToldProblems get their own
            // reason.
            if (report.problems.size() < kMaxToldProblems) report.problems.push_back({number, std::move(*reason)});
            ++report.skipped;
        } else {
            ++report.loaded;
        }
        if (end == text.size()) break;
    }
    // One last problem counts the rest: with 150 skipped lines, 100 are told and this one says 50
    // more.
    if (static_cast<size_t>(report.skipped) > report.problems.size())
        report.problems.push_back({0, std::string(msg::kUserUnitsMoreSkippedBefore) +
                                          std::to_string(static_cast<size_t>(report.skipped) - report.problems.size()) +
                                          std::string(msg::kUserUnitsMoreSkippedAfter)});
    return report;
}

// Why a file that exists is not read, before a byte of it is: what it is
// when it is no regular file (a FIFO would block, /dev/zero never ends),
// its size beyond the bound.
std::optional<std::string> NotReadable(const struct stat& status) {
    // The file's type is checked before the size, so a device or FIFO, whose size says nothing, is
    // refused by its type.
    if (S_ISDIR(status.st_mode)) return std::string(msg::kFileIsDirectory);
    if (S_ISFIFO(status.st_mode)) return std::string(msg::kFileIsFifo);
    if (S_ISCHR(status.st_mode)) return std::string(msg::kFileIsCharacterDevice);
    if (S_ISBLK(status.st_mode)) return std::string(msg::kFileIsBlockDevice);
    if (S_ISSOCK(status.st_mode)) return std::string(msg::kFileIsSocket);
    if (!S_ISREG(status.st_mode)) return std::string(msg::kNotRegularFile);
    if (static_cast<unsigned long long>(status.st_size) > kMaxUserUnitsBytes)
        return std::string(msg::kFileTooLargeBefore) + std::to_string(kMaxUserUnitsBytes) +
               std::string(msg::kFileTooLargeAfter);
    return std::nullopt;
}

std::string ErrnoText(int error) {
    // A few errors get the program's own wording; the rest fall back to the system's text.
    if (error == EACCES || error == EPERM) return std::string(msg::kFileNotPermitted);
    if (error == ELOOP) return std::string(msg::kFileLinkLoop);
    if (error == EISDIR) return std::string(msg::kFileIsDirectory);
    if (error == EINVAL) return std::string(msg::kNotRegularFile);
    return std::strerror(error);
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
    return msg::EscapeControls(text);
}

UserUnitsReport CheckUserUnits(std::string_view text, const PhysicalConstants& constants) {
    // Text beyond the bounds is refused as a whole and not read at all.
    if (std::optional<UserUnitProblem> refusal = BeyondBounds(text)) {
        UserUnitsReport report;
        report.problems.push_back(std::move(*refusal));
        return report;
    }
    ReadState state;
    return Read(text, constants, state);
}

UserUnitsReport LoadUserUnits(const std::string& path, const PhysicalConstants& constants) {
    ReadState state;
    UserUnitsReport report;
    struct stat status;
    // A missing file, or a path through something that is no directory, is no problem: the report
    // stays not found and an empty set is installed.
    if (::stat(path.c_str(), &status) != 0) {
        if (errno != ENOENT && errno != ENOTDIR) report.problems.push_back(Refusal(ErrnoText(errno)));
    } else if (const std::optional<std::string> why = NotReadable(status)) {
        report.problems.push_back(Refusal(*why));
    } else {
        // The bounds are checked again on the bytes actually read, since the file may have changed
        // after stat.
        const FileRead file = ReadRegularFile(path);
        if (file.state == FileRead::Read) {
            // Grown since it was looked at, the bounds are checked again.
            if (std::optional<UserUnitProblem> refusal = BeyondBounds(file.bytes)) {
                report.problems.push_back(std::move(*refusal));
            } else {
                // Read's report replaces this one whole; it holds no problems yet at this point,
                // so nothing is lost.
                report = Read(file.bytes, constants, state);
                report.found = true;
            }
        } else if (file.state == FileRead::Unreadable) {
            report.problems.push_back(Refusal(ErrnoText(file.error)));
        }
    }
    // Set after the reading, since the report made by Read carries no path.
    report.path = path;

    UserTables tables;
    // Only quantities with at least one accepted unit get a table; their units are moved out of
    // the read state into it.
    for (auto& [place, p] : state.pending)
        if (!p.units.empty())
            tables[place] = std::make_shared<const UserUnitsTable>(*p.converter, std::move(p.units));
    // Runs on every path, so a refused or missing file also replaces the units installed before
    // with none.
    InstallUserTables(std::move(tables));
    return report;
}

void ClearUserUnits() { InstallUserTables({}); }

}  // namespace tanikon::catalogue
