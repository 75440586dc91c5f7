#include "cli/unit_lookup.hpp"

#include <charconv>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "cli/texts.hpp"

namespace tanikon::cli {

namespace {

std::string_view Trim(std::string_view s) {
    // ASCII blanks and the ideographic space (U+3000) both pad labels.
    constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
    for (;;) {
        if (!s.empty() && s.front() == ' ') s.remove_prefix(1);
        else if (s.starts_with(kIdeographicSpace)) s.remove_prefix(kIdeographicSpace.size());
        else break;
    }
    for (;;) {
        if (!s.empty() && s.back() == ' ') s.remove_suffix(1);
        else if (s.ends_with(kIdeographicSpace)) s.remove_suffix(kIdeographicSpace.size());
        else break;
    }
    return s;
}

// The label up to its first blank: " ft （フィート）" -> "ft".
std::string_view LeadingSymbol(std::string_view label) {
    label = Trim(label);
    size_t end = label.find_first_of(' ');
    size_t wide = label.find("\xE3\x80\x80");
    end = std::min(end, wide);
    return label.substr(0, end);
}

bool ParseInt(std::string_view s, int& value) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

bool FindQuantity(std::string_view text, QuantityRef& out, std::string& error) {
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
    std::string_view wanted = Trim(text);
    for (const catalogue::Page& page : catalogue::Pages()) {
        for (size_t i = 0; i < page.items.size(); ++i) {
            if (page.items[i] == wanted) {
                out = {page.index, static_cast<int>(i)};
                return true;
            }
        }
    }
    error = texts::UnknownQuantity(text);
    return false;
}

bool FindUnit(const QuantityRef& quantity, std::string_view text, int& index, std::string& error) {
    const auto& labels = catalogue::UnitLabels(quantity.page, quantity.item);
    if (labels.empty()) {
        error = texts::QuantityWithoutUnits(catalogue::QuantityCaption(quantity.page, quantity.item));
        return false;
    }
    if (text.starts_with('#')) {
        int i;
        if (!ParseInt(text.substr(1), i) || i < 0 || static_cast<size_t>(i) >= labels.size()) {
            error = texts::UnitIndexOutside(text, labels.size() - 1);
            return false;
        }
        index = i;
        return true;
    }
    for (size_t i = 0; i < labels.size(); ++i) {
        if (labels[i] == text) {
            index = static_cast<int>(i);
            return true;
        }
    }
    std::string_view wanted = Trim(text);
    for (size_t i = 0; i < labels.size(); ++i) {
        if (Trim(labels[i]) == wanted) {
            index = static_cast<int>(i);
            return true;
        }
    }
    std::vector<int> matches;
    for (size_t i = 0; i < labels.size(); ++i)
        if (LeadingSymbol(labels[i]) == wanted) matches.push_back(static_cast<int>(i));
    if (matches.size() == 1) {
        index = matches[0];
        return true;
    }
    if (matches.empty()) {
        error = texts::UnknownUnit(text);
    } else {
        error = texts::AmbiguousUnit(text);
        for (int i : matches) error += " #" + std::to_string(i) + " \"" + std::string(labels[i]) + "\"";
    }
    return false;
}

}  // namespace tanikon::cli
