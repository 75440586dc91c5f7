#include "catalogue/names.hpp"

#include <algorithm>
#include <bitset>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "catalogue/catalogue.hpp"
#include "catalogue/name_keys.hpp"
#include "catalogue/search_text.hpp"
#include "catalogue/unit_names.hpp"
#include "catalogue/user_units.hpp"
#include "catalogue/user_units_table.hpp"
#include "engine/quantity_input/name_pieces.hpp"
#include "engine/text/unit_label.hpp"

namespace tanikon::catalogue {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The normal form is its own normal form: folding it skips normalising the
// name twice.
Query::Query(std::string_view name) : written(name), normal(NormalName(name)), folded(FoldForSearch(normal)) {}

Keys KeysOf(Keys all, QuantityPlace quantity) {
    const auto place = [](const BuiltKey& k) { return QuantityPlace{k.page, k.item}; };
    auto first = std::lower_bound(all.begin(), all.end(), quantity,
                                  [&](const BuiltKey& k, QuantityPlace q) { return place(k) < q; });
    auto last = std::upper_bound(first, all.end(), quantity,
                                 [&](QuantityPlace q, const BuiltKey& k) { return q < place(k); });
    return Keys(first, last);
}

std::vector<BuiltKey> UserUnitKeys(QuantityPlace quantity) {
    std::vector<BuiltKey> keys;
    const auto* table = dynamic_cast<const UserUnitsTable*>(UserConverter(quantity.page, quantity.item));
    if (!table) return keys;
    int unit = table->firstUserUnit();
    for (const UserUnitsTable::LabelForms& label : table->labelForms())
        keys.push_back({static_cast<short>(quantity.page), static_cast<short>(quantity.item),
                        static_cast<short>(unit++), false, false, label.written, label.normal, label.folded});
    return keys;
}

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsSymbol(std::string_view s) {
    const std::span<const std::string_view> symbols = BuiltSymbols();
    return !s.empty() && std::binary_search(symbols.begin(), symbols.end(), s);
}

// Whether reading the query as the key changes the case of a letter that
// begins a prefix: "mBq" read as "MBq" (the rest, "Bq", is a unit) is
// another unit, "Mile" read as "mile" is not.
bool FlipsPrefix(std::string_view query, std::string_view key) {
    if (query.size() != key.size()) return false;
    for (size_t i = 0; i < key.size(); ++i) {
        const char q = query[i], k = key[i];
        if (q == k || !IsLetter(q) || !IsLetter(k) || Lower(q) != Lower(k)) continue;
        if (i > 0 && IsLetter(key[i - 1])) continue;
        if (BuiltPrefixLetters().find(Lower(k)) == std::string_view::npos) continue;
        const std::string_view rest = key.substr(i + 1);
        size_t word = 0;
        while (word < rest.size() && IsLetter(rest[word])) ++word;
        if (IsSymbol(rest) || IsSymbol(rest.substr(0, word))) return true;
    }
    return false;
}

enum class Step { Written, Normal, Folded };

std::string_view FormOf(const BuiltKey& k, Step step) {
    return step == Step::Written ? k.written : step == Step::Normal ? k.normal : k.folded;
}

std::string_view FormOf(const Query& q, Step step) {
    return step == Step::Written ? q.written : step == Step::Normal ? std::string_view(q.normal) : q.folded;
}

template <typename Id>
struct Decision {
    std::vector<Id> found, refused;  // refused: where none is found
    int closeness = 0;
};

// Exact names first, then the same letters in other widths and product
// signs, then any case; within each, the candidates' own names before the
// readings in their labels' brackets. The first step that matches anything
// decides. keysIn(step) gives the keys that have the name in that step's
// form; idOf what each is a name of, in list order.
template <typename Id, typename KeysIn, typename IdOf>
Decision<Id> Decide(const Query& q, KeysIn keysIn, IdOf idOf) {
    if (q.folded.empty()) return {};
    for (Step step : {Step::Written, Step::Normal, Step::Folded}) {
        const std::vector<const BuiltKey*> same = keysIn(step);
        for (bool reading : {false, true}) {
            std::vector<Id> hits, flips;
            for (const BuiltKey* k : same) {
                if (k->reading != reading) continue;
                if (step == Step::Folded && FlipsPrefix(q.normal, k->normal)) flips.push_back(idOf(*k));
                else hits.push_back(idOf(*k));
            }
            for (std::vector<Id>* ids : {&hits, &flips}) {
                std::sort(ids->begin(), ids->end());
                ids->erase(std::unique(ids->begin(), ids->end()), ids->end());
            }
            const int closeness = static_cast<int>(step) * 2 + (reading ? 1 : 0);
            if (!hits.empty()) return {std::move(hits), {}, closeness};
            if (!flips.empty()) return {{}, std::move(flips), closeness};
        }
    }
    return {};
}

// The rule for a quantity's units.
template <typename KeysIn>
UnitNameLookup DecideUnits(const Query& q, KeysIn keysIn) {
    Decision<int> d = Decide<int>(q, keysIn, [](const BuiltKey& k) { return static_cast<int>(k.unit); });
    return {std::move(d.found), std::move(d.refused), d.closeness};
}

// The keys among these that have the query's form.
void AddSame(std::span<const BuiltKey> keys, const Query& q, Step step, std::vector<const BuiltKey*>& same) {
    for (const BuiltKey& k : keys)
        if (FormOf(k, step) == FormOf(q, step)) same.push_back(&k);
}

// The rule over one quantity's keys as they stand: what a single question
// across every quantity costs least with, no index being built for it.
UnitNameLookup ScanIn(QuantityPlace quantity, const Query& q, bool withUsers) {
    const Keys keys = KeysOf(BuiltUnitKeys(), quantity);
    const std::vector<BuiltKey> users = withUsers ? UserUnitKeys(quantity) : std::vector<BuiltKey>{};
    return DecideUnits(q, [&](Step step) {
        std::vector<const BuiltKey*> same;
        AddSame(keys, q, step, same);
        AddSame(users, q, step, same);
        return same;
    });
}

// The ASCII characters some names have, each letter in both cases.
using AsciiSet = std::bitset<128>;

void Mark(AsciiSet& set, std::string_view text) {
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80) continue;
        set.set(b);
        if (IsLetter(c)) set.set(static_cast<unsigned char>(c ^ 0x20));
    }
}

// Whether an ASCII text has a character outside the set, blanks and product
// signs aside. Every other ASCII character of a typed name stays in each
// form it is compared in (case aside), so no name outside the set can match
// it. False for a text that is not ASCII: widening may make any character.
bool HasUnmarked(const AsciiSet& set, std::string_view text) {
    bool unmarked = false;
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80) return false;
        if (b == '*' || b == ' ' || (b >= '\t' && b <= '\r')) continue;
        unmarked = unmarked || !set.test(b);
    }
    return unmarked;
}

// One quantity's built keys by each form they are compared in, so that a
// name costs a hash look-up, not a walk over every key.
struct QuantityIndex {
    using Forms = std::unordered_multimap<std::string_view, const BuiltKey*>;
    Forms written, normal, folded;
    int mostPieces = 0;  // of any key in any form, and of any label
    AsciiSet ascii;      // of any key in any form, and of any label

    QuantityIndex(Keys keys, const UnitConverter* own) {
        for (const BuiltKey& k : keys) {
            written.emplace(k.written, &k);
            normal.emplace(k.normal, &k);
            folded.emplace(k.folded, &k);
            for (std::string_view form : {k.written, k.normal, k.folded}) {
                mostPieces = std::max(mostPieces, NamePieces(form));
                Mark(ascii, form);
            }
        }
        if (own)
            for (std::string_view label : own->labels()) {
                mostPieces = std::max({mostPieces, NamePieces(label), NamePieces(TrimLabel(label))});
                Mark(ascii, label);
            }
    }
};

// Built at a quantity's first name, from any thread.
const QuantityIndex& IndexOf(QuantityPlace quantity) {
    static std::mutex lock;
    static std::map<QuantityPlace, std::unique_ptr<const QuantityIndex>> built;
    std::lock_guard guard(lock);
    std::unique_ptr<const QuantityIndex>& index = built[quantity];
    if (!index)
        index = std::make_unique<const QuantityIndex>(KeysOf(BuiltUnitKeys(), quantity),
                                                      BaseConverter(quantity.page, quantity.item));
    return *index;
}

// The rule over the index and the user's units.
UnitNameLookup LookUpIn(QuantityPlace quantity, const Query& q, bool withUsers) {
    if (q.folded.empty()) return {};
    const QuantityIndex& index = IndexOf(quantity);
    const std::vector<BuiltKey> users = withUsers ? UserUnitKeys(quantity) : std::vector<BuiltKey>{};
    return DecideUnits(q, [&](Step step) {
        const QuantityIndex::Forms& forms = step == Step::Written  ? index.written
                                            : step == Step::Normal ? index.normal
                                                                   : index.folded;
        std::vector<const BuiltKey*> same;
        const auto [first, last] = forms.equal_range(FormOf(q, step));
        for (auto it = first; it != last; ++it) same.push_back(it->second);
        AddSame(users, q, step, same);
        return same;
    });
}

// Each quantity once, in tab and list order.
template <typename F>
void ForEachQuantity(F f) {
    const Keys keys = BuiltQuantityKeys();
    for (size_t start = 0; start < keys.size();) {
        size_t end = start + 1;
        while (end < keys.size() && keys[end].page == keys[start].page && keys[end].item == keys[start].item) ++end;
        f(QuantityPlace{keys[start].page, keys[start].item}, keys.subspan(start, end - start));
        start = end;
    }
}

// A whole label as the list shows it, with or without its blanks.
std::vector<int> UnitsLabelled(QuantityPlace quantity, std::string_view name, bool withUsers) {
    static const std::vector<std::string_view> kNone;
    const UnitConverter* own = withUsers ? nullptr : BaseConverter(quantity.page, quantity.item);
    const std::vector<std::string_view>& labels =
        withUsers ? UnitLabels(quantity.page, quantity.item) : own ? own->labels() : kNone;
    for (size_t i = 0; i < labels.size(); ++i)
        if (labels[i] == name) return {static_cast<int>(i)};
    const std::string_view wanted = TrimLabel(name);
    if (wanted.empty()) return {};
    for (size_t i = 0; i < labels.size(); ++i)
        if (TrimLabel(labels[i]) == wanted) return {static_cast<int>(i)};
    return {};
}

// Whether a name surely names none of the quantity's units: the reader of
// values asks about many stretches of typed text with numbers in them
// ("ft 7.25"), which this answers without building their forms.
bool NamesNoUnit(QuantityPlace quantity, std::string_view name) {
    const AsciiSet& built = IndexOf(quantity).ascii;
    if (!HasUnmarked(built, name)) return false;
    // The user's units, which may have changed since the last question.
    const UnitConverter* withUsers = UserConverter(quantity.page, quantity.item);
    if (!withUsers) return true;
    AsciiSet used = built;
    for (const BuiltKey& user : UserUnitKeys(quantity))
        for (std::string_view form : {user.written, user.normal, user.folded}) Mark(used, form);
    const std::vector<std::string_view>& labels = withUsers->labels();
    const UnitConverter* own = BaseConverter(quantity.page, quantity.item);
    for (size_t i = own ? own->labels().size() : 0; i < labels.size(); ++i) Mark(used, labels[i]);
    return HasUnmarked(used, name);
}

// The words of a name, split at blanks and at what no word holds:
// "miles per US gallon", "gal（米）".
std::vector<std::string_view> WordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    size_t start = 0;
    const auto partsWords = [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x80 && !IsLetter(c) && !(c >= '0' && c <= '9');
    };
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !partsWords(text[i])) continue;
        if (i > start) words.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    return words;
}

bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// Whether each word of the qualifier is a word of one of the unit's names.
bool Qualifies(const UnitConverter& converter, int unit, const std::vector<std::string_view>& qualifier) {
    const std::vector<UnitNameText> texts = UnitNameTexts(converter, unit);
    for (std::string_view word : qualifier) {
        bool found = false;
        for (const UnitNameText& text : texts)
            for (std::string_view own : WordsOf(text.text)) found = found || SameWord(own, word);
        if (!found) return false;
    }
    return true;
}

// A name that several units share with words before it that pick one:
// "US gal", "UK gal", "imperial gal". The words are letters, and the name
// after them begins no number, so that a typed value ("ft 6 in") costs no
// look-up here.
UnitNameLookup Qualified(QuantityPlace quantity, std::string_view name, bool withUsers) {
    const UnitConverter* converter =
        withUsers ? FindConverter(quantity.page, quantity.item) : BaseConverter(quantity.page, quantity.item);
    if (!converter) return {};
    for (size_t blank = name.find(' '); blank != std::string_view::npos; blank = name.find(' ', blank + 1)) {
        const std::string_view before = name.substr(0, blank);
        const std::string_view after = TrimLabel(name.substr(blank + 1));
        if (after.empty() || (after.front() >= '0' && after.front() <= '9')) continue;
        const std::vector<std::string_view> qualifier = WordsOf(before);
        bool letters = !qualifier.empty();
        for (char c : before) letters = letters && !(c >= '0' && c <= '9');
        if (!letters) return {};
        const UnitNameLookup found = LookUpIn(quantity, Query(after), withUsers);
        std::vector<int> picked;
        for (int unit : found.units)
            if (Qualifies(*converter, unit, qualifier)) picked.push_back(unit);
        if (!picked.empty()) return {std::move(picked), {}, found.closeness};
    }
    return {};
}

}  // namespace

std::vector<QuantityPlace> QuantitiesNamed(std::string_view name) {
    name = TrimLabel(name);
    if (const std::optional<QuantityPlace> keyed = QuantityWithKey(name)) return {*keyed};
    const Query q(name);
    const Keys all = BuiltQuantityKeys();
    const auto keysIn = [&](Step step) {
        std::vector<const BuiltKey*> same;
        AddSame(all, q, step, same);
        return same;
    };
    const auto placeOf = [](const BuiltKey& k) { return QuantityPlace{k.page, k.item}; };
    std::vector<QuantityPlace> out = Decide<QuantityPlace>(q, keysIn, placeOf).found;
    if (!out.empty() || q.folded.empty()) return out;
    // Any part of a caption: "ライン" of "釣りのライン径".
    ForEachQuantity([&](QuantityPlace place, Keys keys) {
        if (keys.front().folded.find(q.folded) != std::string_view::npos) out.push_back(place);
    });
    return out;
}

UnitNameLookup LookUpUnitName(QuantityPlace quantity, std::string_view name, bool withUsers) {
    if (NamesNoUnit(quantity, name)) return {};
    if (std::vector<int> labelled = UnitsLabelled(quantity, name, withUsers); !labelled.empty()) return {labelled, {}};
    std::string_view wanted = TrimLabel(name);
    // A user's unit as its label shows it, with the mark.
    if (withUsers && wanted.ends_with(kUserUnitMark))
        wanted = TrimLabel(wanted.substr(0, wanted.size() - kUserUnitMark.size()));
    UnitNameLookup found = LookUpIn(quantity, Query(wanted), withUsers);
    if (found.units.empty() && found.refused.empty() && wanted.find(' ') != std::string_view::npos)
        return Qualified(quantity, wanted, withUsers);
    return found;
}

std::vector<int> UnitsNamed(QuantityPlace quantity, std::string_view name) {
    return LookUpUnitName(quantity, name).units;
}

std::vector<int> CatalogueUnitsNamed(QuantityPlace quantity, std::string_view name) {
    return LookUpIn(quantity, Query(TrimLabel(name)), false).units;
}

int UnitNamePieces(QuantityPlace quantity, bool withUsers) {
    int most = IndexOf(quantity).mostPieces;
    if (!withUsers) return most;
    for (const BuiltKey& user : UserUnitKeys(quantity))
        for (std::string_view form : {user.written, user.normal, user.folded})
            most = std::max(most, NamePieces(form));
    // A user's label as the list shows it, mark and all.
    const std::vector<std::string_view>& labels = UnitLabels(quantity.page, quantity.item);
    const UnitConverter* own = BaseConverter(quantity.page, quantity.item);
    for (size_t i = own ? own->labels().size() : 0; i < labels.size(); ++i)
        most = std::max({most, NamePieces(labels[i]), NamePieces(TrimLabel(labels[i]))});
    return most;
}

std::vector<QuantityPlace> QuantitiesNamingUnits(const std::vector<std::string_view>& names, bool withUsers) {
    std::vector<Query> queries;
    for (std::string_view name : names) queries.emplace_back(TrimLabel(name));
    std::vector<QuantityPlace> out;
    if (queries.empty()) return out;
    ForEachQuantity([&](QuantityPlace place, Keys) {
        for (const Query& q : queries) {
            const UnitNameLookup found = ScanIn(place, q, withUsers);
            if (found.units.empty() && found.refused.empty() &&
                (q.written.find(' ') == std::string_view::npos || Qualified(place, q.written, withUsers).units.empty()))
                return;
        }
        out.push_back(place);
    });
    return out;
}

}  // namespace tanikon::catalogue
