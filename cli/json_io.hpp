#pragma once
// JSON shapes of the batch mode and of `list --json`.
#include <nlohmann/json.hpp>

#include "engine/request/request.hpp"

namespace tanikon::cli {

nlohmann::json CatalogueJson();
nlohmann::json MessageJson(const MessageBoxSpec& box);
nlohmann::json AnswerJson(const ConversionOutcome& outcome);
// A converted value with all its digits, or null.
nlohmann::json ValueJson(const std::optional<Extended>& value);
nlohmann::json RequestErrorJson(const std::string& message);

}  // namespace tanikon::cli
