#pragma once
// What every conversion of a run shares, and the request it starts from.
#include <memory>
#include <string>
#include <string_view>

#include "engine/constants/physical_constants.hpp"
#include "engine/formula_library/formula_library.hpp"
#include "engine/render/display_form.hpp"
#include "engine/request/request.hpp"

namespace tanikon::cli {

// The constants and the formula library, from the settings file unless
// --defaults; the display form is the command line's own unless
// --window-format takes the window's.
struct Environment {
    PhysicalConstants constants = PhysicalConstants::BuiltIn();
    DisplayForm display = kCommandLineDisplay;
    std::unique_ptr<FormulaLibrary> library;
    std::string libraryPath;
    std::string libraryFailure;  // why the settings' library is not loaded
    bool numbersOnly = false;    // no formula library, whatever the settings say
};

// Sets a constant from its text as the start-up does (through the input
// evaluation, with the formula library when there is one). Returns false
// with the reason.
bool SetConstant(PhysicalConstants& constants, const FormulaLibrary* library, std::string_view field,
                 std::string_view text, std::string& error);

// A request between two units of a quantity in the run's environment.
ConversionRequest BaseRequest(const Environment& env, int page, int item, int from, int to);

}  // namespace tanikon::cli
