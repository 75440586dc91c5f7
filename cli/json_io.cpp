#include "cli/json_io.hpp"

#include "catalogue/catalogue.hpp"
#include "engine/messages/messages.hpp"
#include "engine/render/render.hpp"

namespace tanikon::cli {

using nlohmann::json;

json CatalogueJson() {
    json pages = json::array();
    for (const catalogue::Page& page : catalogue::Pages()) {
        json items = json::array();
        for (size_t i = 0; i < page.items.size(); ++i) {
            json units = json::array();
            for (std::string_view label : catalogue::UnitLabels(page.index, static_cast<int>(i)))
                units.push_back(std::string(label));
            items.push_back({{"item", i}, {"caption", std::string(page.items[i])}, {"units", units}});
        }
        pages.push_back({{"page", page.index}, {"caption", std::string(page.caption)}, {"items", items}});
    }
    return pages;
}

json MessageJson(const MessageBoxSpec& box) {
    static constexpr const char* kIcons[] = {"none", "error", "information", "warning", "question"};
    json buttons = json::array({messages::kOkButton});
    if (box.buttons == BoxButtons::OkHelp) buttons.push_back(messages::kHelpButton);
    return {{"caption", box.caption},
            {"text", box.text},
            {"icon", kIcons[static_cast<int>(box.icon)]},
            {"buttons", buttons},
            {"helpTopic", box.help.topic ? json(box.help.topic) : json(nullptr)}};
}

json AnswerJson(const ConversionOutcome& outcome) {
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

json ValueJson(const std::optional<Extended>& value) {
    return value ? json(RenderNumber(*value, NumberStyle::Exponent, 18, 1)) : json(nullptr);
}

json RequestErrorJson(const std::string& message) {
    return {{"error", {{"kind", "request"}, {"message", message}}}};
}

}  // namespace tanikon::cli
