#include "engine/request/request.hpp"

#include "engine/evaluate/evaluate.hpp"
#include "engine/messages/messages.hpp"
#include "engine/quantity_input/quantity_input.hpp"
#include "engine/request/error_boxes.hpp"
#include "engine/render/render.hpp"
#include "engine/render/result_format.hpp"
#include "engine/text/file_names.hpp"

namespace tanikon {

namespace {

std::string_view LabelAt(const UnitConverter* converter, int index) {
    if (!converter) return {};
    const auto& labels = converter->labels();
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

// The input, which is no plain number, as a value with units, when the
// input box takes letters.
QuantityReading ReadWithUnits(const ConversionRequest& request, const QuantityView& quantity) {
    if (request.valueOnly || !quantity.converter || !request.quantities) return {};
    const UnitNames names{
        [&request](std::string_view name) { return request.quantities->UnitsNamed(request.page, request.item, name); },
        request.quantities->UnitNamePieces(request.page, request.item)};
    QuantityReading reading = ReadQuantityInput(request.input, quantity.caption, *quantity.converter, request.from,
                                                request.constants, names, request.collectNotes);
    // Not a sum of terms the reader knows but arithmetic with units
    // ("100 V * 15 A", "3/8 in") or a prefixed unit ("10 mCi"): read before
    // the formula library, which knows no units. Where this reading has
    // nothing better to say, the reader's refusal stands.
    if (MayBeUnitArithmetic(reading, request.input)) {
        // Numbers alone stay the formula library's where one is in use, and
        // where the chosen one failed to load its reason is what to say.
        const bool numbersAlone =
            !LibraryEvaluates(request.valueOnly, request.library) && request.libraryFailure.empty();
        ExpressionReading expression = request.quantities->ValueOfExpression(
            request.page, request.item, request.from, request.input, request.constants, numbersAlone);
        if (expression.value) {
            reading = {};
            reading.value = *expression.value;
            reading.unitsNamed = true;
            if (request.collectNotes)
                reading.note = ReadAsNote(request.input, *expression.value, *quantity.converter, request.from);
        } else if (!expression.refusal.empty()) {
            reading.refusal = std::move(expression.refusal);
        }
    }
    // Plain numbers added up are the formula library's to evaluate, as
    // they were before units could be typed.
    if (reading.value && !reading.unitsNamed && request.library && request.library->HasEval()) return {};
    return reading;
}

}  // namespace

EvaluatedInput EvaluateRequestInput(const ConversionRequest& request) {
    EvaluatedInput evaluated;
    ConversionOutcome& outcome = evaluated.failed.emplace();
    const QuantityView quantity =
        request.quantities ? request.quantities->Find(request.page, request.item) : QuantityView{};
    if (request.item < 0) {
        outcome.message = PlainMessage(messages::kChooseQuantity);
        return evaluated;
    }
    if (request.input.empty()) {
        outcome.message = PlainMessage(messages::kEnterValue);
        outcome.focus = FocusTarget::Input;
        return evaluated;
    }
    if (request.inputLimit > 0 && request.input.size() > request.inputLimit) {
        outcome.message = ErrorBox(std::string(messages::kInputTooLongBefore) + std::to_string(request.inputLimit) +
                                   std::string(messages::kInputTooLongAfter));
        outcome.focus = FocusTarget::Input;
        return evaluated;
    }

    // While the input is evaluated, "ヘルプ" opens the formula library's help.
    const auto withLibraryHelp = [&request](MessageBoxSpec box) {
        box.help.file = ChangeFileExt(request.libraryPath, ".hlp");
        box.help.window = kLibraryHelpWindow;
        return box;
    };
    Extended value;
    const std::optional<Extended> plain = PlainNumber(request);
    QuantityReading reading;
    try {
        if (!plain) reading = ReadWithUnits(request, quantity);
    } catch (const Exception& e) {
        outcome.error = Escaped(e);
        return evaluated;
    }
    if (reading.value) {
        value = *reading.value;
    } else {
        try {
            value = plain ? PlainInputValue(*plain)
                          : EvaluateInput(request.input, request.valueOnly, request.library);
        } catch (const Exception& e) {
            // Not a number with the chosen library missing: the input is not
            // the one to blame. Otherwise what failed both ways is told in
            // the words of the way it was meant for.
            const bool libraryMissing = dynamic_cast<const EConvertError*>(&e) &&
                                        (!request.library || !request.library->HasEval()) &&
                                        !request.valueOnly && !request.libraryFailure.empty();
            outcome.message =
                libraryMissing   ? ErrorBox(request.libraryFailure + std::string(messages::kFormulaWithoutLibrary))
                : reading.refusal ? ErrorBox(*reading.refusal)
                                  : withLibraryHelp(EvaluationErrorBox(e, EvaluatedText::Input,
                                                                       request.library != nullptr));
            outcome.focus = FocusTarget::Input;
            return evaluated;
        }
    }
    if (value.IsNaN()) {
        outcome.message = withLibraryHelp(ErrorBox(messages::kNaNInput));
        outcome.focus = FocusTarget::Input;
        return evaluated;
    }

    evaluated.failed.reset();
    evaluated.value = value;
    evaluated.note = std::move(reading.note);
    evaluated.unitsNamed = reading.value && reading.unitsNamed;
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

    if (value.IsNaN()) {
        outcome.message = PlainMessage(messages::kNoCase);
        return outcome;
    }
    outcome.value = value;

    try {
        std::string text;
        if (FormatResult(value, request.display, text)) outcome.resultText = std::move(text);
        if (!request.collectHistoryLine) return outcome;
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
        outcome.appendHistory = request.historyLimit >= 0;
    } catch (const std::exception&) {
        outcome.message = PlainMessage(messages::kDisplayFailed);
    }
    return outcome;
}

ConversionOutcome RunConversion(const ConversionRequest& request) {
    return ConvertEvaluated(request, EvaluateRequestInput(request));
}

}  // namespace tanikon
