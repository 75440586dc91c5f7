/*
 * Turns one batch line into a conversion request. The line is parsed as JSON without exceptions,
 * then page, item, from and to are read in that order, each range taken from the catalogue entry
 * the earlier fields chose. The input text and the optional format, digits and constants come
 * last. The first problem stops the reading and leaves its reason in error.
 */
#include "cli/batch_request.hpp"

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>

#include "catalogue/catalogue.hpp"
#include "cli/texts.hpp"

namespace tanikon::cli {

namespace {

// Reads an integer field that must lie in [lo, hi]: a number the JSON
// reader keeps as 64 bits is still out of range here, never cut to an int.
bool ReadField(const nlohmann::json& j, const char* key, long long lo, long long hi, int& value,
               std::string& error) {
    const auto it = j.find(key);
    if (it == j.end()) {
        error = texts::FieldMissing(key);
        return false;
    }
    std::optional<long long> n;
    // A value above the largest long long, or any non-integer (a float, text, true), leaves n
    // empty, so it is reported as outside the range rather than as the wrong type.
    if (it->is_number_unsigned()) {
        if (const auto u = it->get<unsigned long long>(); u <= std::numeric_limits<long long>::max())
            n = static_cast<long long>(u);
    } else if (it->is_number_integer()) {
        n = it->get<long long>();
    }
    if (!n || *n < lo || *n > hi) {
        error = texts::FieldOutside(key, lo, hi);
        return false;
    }
    value = static_cast<int>(*n);
    return true;
}

bool ReadRequest(const Environment& env, const nlohmann::json& j, ConversionRequest& request,
                 std::string& error) {
    if (!j.is_object()) {
        error = texts::kNotAnObject;
        return false;
    }
    const auto& pages = catalogue::Pages();
    int page = 0, item = 0, from = 0, to = 0;
    // The item bound uses pages[page] only after page passed its check, because || stops at the
    // first failure; with five pages, page must lie in 0..4.
    if (!ReadField(j, "page", 0, static_cast<long long>(pages.size()) - 1, page, error) ||
        !ReadField(j, "item", 0, static_cast<long long>(pages[page].items.size()) - 1, item, error))
        return false;
    const long long units = static_cast<long long>(catalogue::UnitLabels(page, item).size());
    // A quantity with no units would give from and to the empty range 0..-1, so it is refused here
    // with its caption instead.
    if (units == 0) {
        error = texts::QuantityWithoutUnits(catalogue::QuantityCaption(page, item));
        return false;
    }
    if (!ReadField(j, "from", 0, units - 1, from, error) || !ReadField(j, "to", 0, units - 1, to, error))
        return false;
    auto input = j.find("input");
    if (input == j.end() || !input->is_string()) {
        error = texts::kInputNotText;
        return false;
    }
    // From here on request is already overwritten, so a later failure leaves it partly filled;
    // only a true return makes it usable.
    request = BaseRequest(env, page, item, from, to);
    request.input = input->get<std::string>();
    if (j.contains("format")) {
        int format = 0;
        if (!ReadField(j, "format", 0, static_cast<int>(kLastResultFormat), format, error)) return false;
        request.display.format = static_cast<ResultFormat>(format);
    }
    if (j.contains("digits") &&
        !ReadField(j, "digits", 0, kMaxCommandLineDigits, request.display.digits, error))
        return false;
    if (auto constants = j.find("constants"); constants != j.end()) {
        if (!constants->is_object()) {
            error = texts::kConstantsNotObject;
            return false;
        }
        for (auto& [name, text] : constants->items()) {
            if (!text.is_string()) {
                error = texts::ConstantNotText(name);
                return false;
            }
            if (!SetConstant(request.constants, env.library.get(), name, text.get<std::string>(), error))
                return false;
        }
    }
    return true;
}

}  // namespace

bool ReadBatchRequest(const Environment& env, std::string_view line, ConversionRequest& request,
                      std::string& error) {
    // With false as the last argument, malformed text comes back as a discarded value instead of
    // throwing.
    const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded()) {
        error = texts::kNotJson;
        return false;
    }
    return ReadRequest(env, j, request, error);
}

}  // namespace tanikon::cli
