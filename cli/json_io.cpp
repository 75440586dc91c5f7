/*
 * Turns catalogue listings, unit search hits, table rows and conversion outcomes into compact JSON
 * strings with nlohmann::json. Absent optional parts become null rather than being left out,
 * except the heading and dual keys, which appear only when set. Errors are objects with a kind and
 * a message. AnswerObject gives the shared shape of an answer, which TargetJson extends with the
 * target unit's index, label and dual text.
 */
#include "cli/json_io.hpp"

#include <optional>

#include <nlohmann/json.hpp>

#include "catalogue/catalogue.hpp"
#include "catalogue/unit_search.hpp"
#include "engine/messages/messages.hpp"
#include "engine/render/render.hpp"
#include "engine/request/request.hpp"
#include "engine/table/conversion_table.hpp"

namespace tanikon::cli {

using nlohmann::json;

namespace {

json MessageJson(const MessageBoxSpec& box) {
    // Indexed by the icon value cast to int, so this order must match the icon enumeration's
    // order.
    static constexpr const char* kIcons[] = {"none", "error", "information", "warning", "question"};
    // OK is always the first button, and Help is added only for OkHelp.
    json buttons = json::array({messages::kOkButton});
    if (box.buttons == BoxButtons::OkHelp) buttons.push_back(messages::kHelpButton);
    return {{"caption", box.caption},
            {"text", box.text},
            {"icon", kIcons[static_cast<int>(box.icon)]},
            {"buttons", buttons},
            {"helpTopic", box.help.topic ? json(box.help.topic) : json(nullptr)}};
}

// A converted value with all its digits, or null.
json ValueJson(const std::optional<Extended>& value) {
    // The value is written as a string, not a JSON number, so its digits do not pass through a
    // parser's double.
    return value ? json(RenderNumber(*value, NumberStyle::Exponent, 18, 1)) : json(nullptr);
}

json RowJson(const TableRow& row) {
    json j = {{"unit", row.unit},
              {"label", std::string(row.label)},
              {"result", row.result ? json(*row.result) : json(nullptr)},
              {"value", ValueJson(row.value)},
              {"error", row.error ? json{{"kind", row.error->kind}, {"message", row.error->message}}
                                  : json(nullptr)}};
    // heading appears only on heading rows, and other rows leave the key out.
    if (row.heading) j["heading"] = true;
    return j;
}

}  // namespace

std::string CatalogueJson() {
    json pages = json::array();
    for (const catalogue::Page& page : catalogue::Pages()) {
        json items = json::array();
        for (size_t i = 0; i < page.items.size(); ++i) {
            json units = json::array();
            // Items are numbered by their position in the page, and the same index selects their
            // unit labels.
            for (std::string_view label : catalogue::UnitLabels(page.index, static_cast<int>(i)))
                units.push_back(std::string(label));
            items.push_back({{"item", i}, {"caption", std::string(page.items[i])}, {"units", units}});
        }
        pages.push_back({{"page", page.index}, {"caption", std::string(page.caption)}, {"items", items}});
    }
    // With no indent argument, dump writes one compact line.
    return pages.dump();
}

std::string SearchJson(const std::vector<catalogue::UnitHit>& hits) {
    json array = json::array();
    for (const catalogue::UnitHit& h : hits)
        array.push_back({{"page", h.page},
                         {"item", h.item},
                         {"unit", h.unit},
                         {"quantity", std::string(h.quantity)},
                         {"label", std::string(h.label)},
                         {"matched", std::string(h.matched)}});
    return array.dump();
}

std::string TableJson(const std::vector<TableRow>& rows) {
    json array = json::array();
    for (const TableRow& row : rows) array.push_back(RowJson(row));
    return array.dump();
}

namespace {

json AnswerObject(const ConversionOutcome& outcome) {
    json answer;
    answer["result"] = outcome.resultText ? json(*outcome.resultText) : json(nullptr);
    answer["value"] = ValueJson(outcome.value);
    answer["notes"] = outcome.notes;
    answer["history"] = outcome.historyLine ? json(*outcome.historyLine) : json(nullptr);
    answer["message"] = outcome.message ? MessageJson(*outcome.message) : json(nullptr);
    answer["error"] = outcome.error
                          ? json{{"kind", outcome.error->kind}, {"message", outcome.error->message}}
                          : json(nullptr);
    return answer;
}

}  // namespace

std::string AnswerJson(const ConversionOutcome& outcome) { return AnswerObject(outcome).dump(); }

std::string TargetJson(const ConversionOutcome& outcome, int unit, std::string_view label,
                       const std::optional<std::string>& dual) {
    json answer = AnswerObject(outcome);
    answer["unit"] = unit;
    answer["label"] = std::string(label);
    // dual is present only when given, unlike the answer's fields, which are always there even
    // when null.
    if (dual) answer["dual"] = *dual;
    return answer.dump();
}

std::string RequestErrorJson(std::string_view message) {
    // Uses the same error shape as an answer, with kind fixed to "request" and no other fields.
    return json{{"error", {{"kind", "request"}, {"message", std::string(message)}}}}.dump();
}

}  // namespace tanikon::cli
