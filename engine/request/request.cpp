#include "engine/request/request.hpp"

#include "engine/evaluate/evaluate.hpp"
#include "engine/messages/messages.hpp"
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

}  // namespace

ConversionOutcome RunConversion(const ConversionRequest& request) {
    ConversionOutcome outcome;
    const QuantityView quantity =
        request.quantities ? request.quantities->Find(request.page, request.item) : QuantityView{};
    if (request.item < 0) {
        outcome.message = PlainMessage(messages::kChooseQuantity);
        return outcome;
    }
    if (request.input.empty()) {
        outcome.message = PlainMessage(messages::kEnterValue);
        outcome.focus = FocusTarget::Input;
        return outcome;
    }

    // While the input is evaluated, "ヘルプ" opens the formula library's help.
    const auto withLibraryHelp = [&request](MessageBoxSpec box) {
        box.help.file = ChangeFileExt(request.libraryPath, ".hlp");
        box.help.window = kLibraryHelpWindow;
        return box;
    };
    Extended value;
    try {
        value = Extended::FromDouble(EvaluateText(request.input, request.valueOnly, request.library));
    } catch (const EConvertError& e) {
        // Not a number: with the chosen library missing, the input is not
        // the one to blame.
        outcome.message =
            !request.library && !request.valueOnly && !request.libraryFailure.empty()
                ? ErrorBox(request.libraryFailure + std::string(messages::kFormulaWithoutLibrary))
                : withLibraryHelp(EvaluationErrorBox(e, EvaluatedText::Input, request.library != nullptr));
        outcome.focus = FocusTarget::Input;
        return outcome;
    } catch (const Exception& e) {
        outcome.message =
            withLibraryHelp(EvaluationErrorBox(e, EvaluatedText::Input, request.library != nullptr));
        outcome.focus = FocusTarget::Input;
        return outcome;
    }
    if (value.IsNaN()) {
        outcome.message = withLibraryHelp(ErrorBox(messages::kNaNInput));
        outcome.focus = FocusTarget::Input;
        return outcome;
    }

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
        std::string shown = request.previousResult;
        if (FormatResult(value, request.display, text)) {
            outcome.resultText = text;
            shown = std::move(text);
        }
        std::string line;
        line.reserve(96);
        line += ' ';
        line += quantity.caption;
        line += messages::kAfterCaption;
        line += request.input;
        line += ' ';
        line += LabelAt(quantity.converter, request.from);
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

}  // namespace tanikon
