#pragma once
// The command line's modes, over plain streams so tests can drive them.
#include <cstdio>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/unit_lookup.hpp"
#include "engine/constants/physical_constants.hpp"
#include "engine/formula_library/formula_library.hpp"
#include "engine/render/result_format.hpp"
#include "engine/request/request.hpp"

namespace tanikon::cli {

// What every conversion of a run shares: the constants, the display form and
// the formula library, from the settings file unless --defaults.
struct Environment {
    PhysicalConstants constants = PhysicalConstants::BuiltIn();
    ResultFormat resultFormat = ResultFormat::General;
    int resultDigits = 3;
    std::unique_ptr<FormulaLibrary> library;
    std::string libraryPath;
};

// The most digits a result may ask for, on the command line and in a batch
// request.
inline constexpr int kMaxResultDigits = 99;

// Sets a constant from its text as the start-up does (through the input
// evaluation, with the formula library when there is one). Returns false
// with the reason.
bool SetConstant(PhysicalConstants& constants, const FormulaLibrary* library, std::string_view field,
                 std::string_view text, std::string& error);

// A request between two units of a quantity in the run's environment.
ConversionRequest BaseRequest(const Environment& env, int page, int item, int from, int to);

int RunList(bool json, std::ostream& out);

// Every unit of every quantity with its value in the quantity's first unit
// and the notes it writes on the way in and out, for reading against the
// unit tables.
int RunDump(const Environment& env, std::ostream& out);

struct ConvertArgs {
    QuantityRef quantity;
    int from = 0;
    int to = 0;
    bool notes = false;
    std::string value;  // "-" streams standard input
};

int RunConvert(const Environment& env, const ConvertArgs& args, std::FILE* in, std::FILE* out,
               std::FILE* err);

int RunBatch(const Environment& env, std::istream& in, std::ostream& out);

}  // namespace tanikon::cli
