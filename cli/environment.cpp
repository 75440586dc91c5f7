/*
 * Fills in what a run's conversions share. SetConstant looks a field up in the constant table and
 * evaluates its text into the matching member, returning a failure as text. BaseRequest copies an
 * Environment's display form, library pointer, path, failure reason and constants into a request
 * over the catalogue directory.
 */
#include "cli/environment.hpp"

#include "catalogue/catalogue.hpp"
#include "cli/texts.hpp"
#include "engine/constants/constant_texts.hpp"

namespace tanikon::cli {

bool SetConstant(PhysicalConstants& constants, const FormulaLibrary* library, std::string_view field,
                 std::string_view text, std::string& error) {
    const ConstantInfo* info = FindConstant(field);
    if (!info) {
        std::string known;
        // The refusal lists every known field, each one preceded by a space.
        for (const ConstantInfo& c : kConstantTable) known += " " + std::string(c.field);
        error = texts::UnknownConstant(field, known);
        return false;
    }
    try {
        constants.*info->member = EvaluateConstantText(text, false, library);
        return true;
    } catch (const Exception& e) {
        error = texts::ConstantFailed(field, e.message());
        return false;
    }
}

ConversionRequest BaseRequest(const Environment& env, int page, int item, int from, int to) {
    ConversionRequest request;
    request.quantities = &catalogue::Directory();
    request.page = page;
    request.item = item;
    request.from = from;
    request.to = to;
    request.display = env.display;
    request.historyLimit = 0;
    // The request only borrows the library that env owns, so env must outlive any use of the
    // request.
    request.library = env.library.get();
    request.libraryPath = env.libraryPath;
    request.libraryFailure = env.libraryFailure;
    request.constants = env.constants;
    return request;
}

}  // namespace tanikon::cli
