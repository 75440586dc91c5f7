#pragma once
// The JSON texts the command line writes, each as one line without its
// line break. The JSON library stays behind this header.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tanikon {
struct ConversionOutcome;
struct TableRow;
namespace catalogue {
struct UnitHit;
}
}  // namespace tanikon

namespace tanikon::cli {

// `list --json`: [{"page","caption","items":[{"item","caption","units"}]}].
std::string CatalogueJson();
// `search --json`: [{"page","item","unit","quantity","label","matched"}].
std::string SearchJson(const std::vector<catalogue::UnitHit>& hits);
// `table --json`: [{"unit","label","result","value","error"}], a heading
// with "heading":true.
std::string TableJson(const std::vector<TableRow>& rows);
// A batch answer: {"result","value","notes","history","message","error"}.
std::string AnswerJson(const ConversionOutcome& outcome);
// `convert --json`, one per target: the batch answer with "unit" and
// "label", and "dual" with --dual.
std::string TargetJson(const ConversionOutcome& outcome, int unit, std::string_view label,
                       const std::optional<std::string>& dual);
// A batch request that cannot be read.
std::string RequestErrorJson(std::string_view message);

}  // namespace tanikon::cli
