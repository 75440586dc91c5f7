/*
 * Runs one conversion in two steps. EvaluateRequestInput checks the request, reads the input as a
 * plain number, with units, or through the formula library, and returns either a value or a filled
 * failure outcome. ConvertEvaluated passes such a failure on unchanged; otherwise it converts
 * through the quantity's converter while collecting notes, formats the result and builds the
 * history line. RunConversion chains the two, and they can also be called apart.
 */
#include "engine/request/request.hpp"

#include "engine/evaluate/evaluate.hpp"
#include "engine/messages/messages.hpp"
#include "engine/quantity_input/typed_value.hpp"
#include "engine/request/error_boxes.hpp"
#include "engine/render/render.hpp"
#include "engine/render/result_format.hpp"
#include "engine/text/file_names.hpp"
#include "engine/text/typed_chars.hpp"

namespace tanikon {

namespace {

std::string_view LabelAt(const UnitConverter* converter, int index) {
    if (!converter) return {};
    const auto& labels = converter->labels();
    // A missing converter or an index out of range gives an empty label rather than failing.
    if (index < 0 || static_cast<size_t>(index) >= labels.size()) return {};
    return labels[index];
}

// The input as a plain number, read once: the usual input, and the fast
// one. A plain number is read as one with or without a formula library.
std::optional<Extended> PlainNumber(const ConversionRequest& request) {
    Extended value;
    if (!TryParseNumber(request.input, value)) return std::nullopt;
    return value;
}

// The input, which is no plain number, as the quantity reads it, where the
// input box takes letters.
TypedValue ReadWithUnits(const ConversionRequest& request, const QuantityView& quantity) {
    // Value-only mode, no converter or no quantity directory: units are never read.
    if (request.valueOnly || !quantity.converter || !request.quantities) return {};
    const QuantityDirectory& directory = *request.quantities;
    const UnitNames names{
        [&](std::string_view name) { return directory.UnitsNamed(request.page, request.item, name); },
        directory.UnitNamePieces(request.page, request.item)};
    const ExpressionReader expression = [&](std::string_view text) {
        return directory.ValueOfExpression(request.page, request.item, request.from, text, request.constants);
    };
    return ReadTypedValue(request.input, quantity.caption, *quantity.converter, request.from, request.constants,
                          names, expression, request.collectNotes);
}

}  // namespace

EvaluatedInput EvaluateRequestInput(const ConversionRequest& request) {
    EvaluatedInput evaluated;
    // The failure is filled first so every early return carries it; only success at the end clears
    // it.
    ConversionOutcome& outcome = evaluated.failed.emplace();
    const QuantityView quantity =
        request.quantities ? request.quantities->Find(request.page, request.item) : QuantityView{};
    // Checked before the empty input, so without a quantity this message wins.
    if (request.item < 0) {
        outcome.message = PlainMessage(messages::kChooseQuantity);
        return evaluated;
    }
    if (request.input.empty()) {
        outcome.message = PlainMessage(messages::kEnterValue);
        outcome.focus = FocusTarget::Input;
        return evaluated;
    }
    // A limit of zero disables the check; size counts bytes.
    if (request.inputLimit > 0 && request.input.size() > request.inputLimit) {
        outcome.message = ErrorBox(std::string(messages::kInputTooLongBefore) + std::to_string(request.inputLimit) +
                                   std::string(messages::kInputTooLongAfter));
        outcome.focus = FocusTarget::Input;
        return evaluated;
    }

    if (const size_t bad = typed::FirstBadByte(request.input); bad != std::string::npos) {
        // Reported from 1: the first byte is position 1.
        outcome.message = ErrorBox(std::string(messages::kInputBadByteBefore) + std::to_string(bad + 1) +
                                   std::string(messages::kInputBadByteAfter));
        outcome.focus = FocusTarget::Input;
        return evaluated;
    }

    // While the input is evaluated, "ヘルプ" opens the formula library's help.
    const auto withLibraryHelp = [&request](MessageBoxSpec box) {
        // The box keeps its own topic; only file and window move to the library's help.
        box.help.file = ChangeFileExt(request.libraryPath, ".hlp");
        box.help.window = kLibraryHelpWindow;
        return box;
    };
    Extended value;
    const std::optional<Extended> plain = PlainNumber(request);
    TypedValue reading;
    try {
        // Only a failure of reading with units escapes to the general handler.
        if (!plain) reading = ReadWithUnits(request, quantity);
    } catch (const Exception& e) {
        outcome.error = Escaped(e);
        return evaluated;
    }
    // Numbers alone are the formula library's where one is in use, as they
    // were before units could be typed; ours where it cannot read them.
    const bool libraryFirst = reading.kind != TypedValue::Kind::WithUnits && !plain &&
                              LibraryEvaluates(request.valueOnly, request.library);
    // Units typed are always ours; numbers alone are ours only when the library does not go first
    // and no library failure was recorded.
    bool ours = reading.kind == TypedValue::Kind::WithUnits ||
                      (reading.kind == TypedValue::Kind::NumbersAlone && !libraryFirst &&
                       request.libraryFailure.empty());
    if (ours) {
        value = reading.value;
    } else {
        try {
            // A plain number always wins; without a library, ParseNumber throws EConvertError for
            // a text that is not one.
            value = plain          ? PlainInputValue(*plain)
                    : libraryFirst ? Extended::FromDouble(request.library->Eval(request.input))
                                   : PlainInputValue(ParseNumber(request.input));
        } catch (const Exception& e) {
            // The library could not evaluate the numbers alone, so our reading is used instead.
            if (reading.kind == TypedValue::Kind::NumbersAlone && libraryFirst) {
                value = reading.value;
                ours = true;
            } else {
                // Not a number with the chosen library missing: the input is
                // not the one to blame. Otherwise what failed both ways is
                // told in the words of the way it was meant for.
                const bool libraryMissing = dynamic_cast<const EConvertError*>(&e) &&
                                            (!request.library || !request.library->HasEval()) &&
                                            !request.valueOnly && !request.libraryFailure.empty();
                // Order: missing library, then the quantity's own refusal, then the shared error
                // table with the library's help.
                outcome.message = libraryMissing ? ErrorBox(request.libraryFailure +
                                                            std::string(messages::kFormulaWithoutLibrary))
                                  : reading.kind == TypedValue::Kind::Refused
                                      ? ErrorBox(reading.refusal)
                                      : withLibraryHelp(EvaluationErrorBox(e, EvaluatedText::Input,
                                                                           request.library != nullptr));
                outcome.focus = FocusTarget::Input;
                return evaluated;
            }
        }
    }
    // NaN is refused before any conversion.
    if (value.IsNaN()) {
        outcome.message = withLibraryHelp(ErrorBox(messages::kNaNInput));
        outcome.focus = FocusTarget::Input;
        return evaluated;
    }

    evaluated.failed.reset();
    evaluated.value = value;
    // The reading's note applies only when our reading gave the value.
    if (ours) evaluated.note = std::move(reading.note);
    evaluated.unitsNamed = ours && reading.kind == TypedValue::Kind::WithUnits;
    return evaluated;
}

ConversionOutcome ConvertEvaluated(const ConversionRequest& request, EvaluatedInput evaluated) {
    if (evaluated.failed) return std::move(*evaluated.failed);
    ConversionOutcome outcome;
    const QuantityView quantity =
        request.quantities ? request.quantities->Find(request.page, request.item) : QuantityView{};
    Extended value = evaluated.value;
    if (const UnitConverter* converter = quantity.converter) {
        NoteSink notes(request.collectNotes);
        ConversionContext ctx{request.from, request.to, request.constants, notes, std::nullopt};
        // Set before converting, so a throwing conversion still reports the notes it collected.
        outcome.notesChanged = true;
        try {
            value = converter->Convert(value, ctx);
        } catch (const Exception& e) {
            outcome.notes = notes.lines();
            outcome.error = Escaped(e);
            return outcome;
        }
        outcome.notes = notes.lines();
        if (!evaluated.note.empty() && request.collectNotes)
            outcome.notes.insert(outcome.notes.begin(), std::move(evaluated.note));
        if (ctx.refusal) {
            // A heading row names no unit: nothing was converted, so the
            // result box and the history keep what they had.
            outcome.message = PlainMessage(ctx.refusal->text);
            outcome.focus = ctx.refusal->focus;
            return outcome;
        }
    }

    // NaN after conversion leaves outcome.value unset.
    if (value.IsNaN()) {
        outcome.message = PlainMessage(messages::kNoCase);
        return outcome;
    }
    outcome.value = value;

    try {
        std::string text;
        if (FormatResult(value, request.display, text)) outcome.resultText = std::move(text);
        if (!request.collectHistoryLine) return outcome;
        // An unknown display form writes no result text, so the line repeats what the box already
        // shows.
        const std::string& shown = outcome.resultText ? *outcome.resultText : request.previousResult;
        std::string line;
        line.reserve(96);
        line += ' ';
        line += quantity.caption;
        line += messages::kAfterCaption;
        line += request.input;
        // A value with its own units is not in the source unit.
        if (!evaluated.unitsNamed) {
            line += ' ';
            line += LabelAt(quantity.converter, request.from);
        }
        line += messages::kBeforeResult;
        line += shown;
        line += ' ';
        line += LabelAt(quantity.converter, request.to);
        outcome.historyLine = std::move(line);
        // A negative history limit builds the line but does not append it.
        outcome.appendHistory = request.historyLimit >= 0;
    } catch (const std::exception&) {
        // Any std::exception while formatting or building the line, such as a failed allocation,
        // gives this message; outcome.value stays set.
        outcome.message = PlainMessage(messages::kDisplayFailed);
    }
    return outcome;
}

ConversionOutcome RunConversion(const ConversionRequest& request) {
    return ConvertEvaluated(request, EvaluateRequestInput(request));
}

}  // namespace tanikon
