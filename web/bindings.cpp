// What the page calls: the engine's conversion request, conversion table,
// quantity directory, unit search and constants, each answer a plain
// JavaScript object. The page keeps its own state (the chosen quantity,
// units, display form, history) and hands it over with every call.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "catalogue/dump.hpp"
#include "catalogue/names.hpp"
#include "catalogue/unit_search.hpp"
#include "engine/constants/constant_texts.hpp"
#include "engine/render/render.hpp"
#include "engine/request/constant_check.hpp"
#include "engine/request/request.hpp"
#include "engine/table/conversion_table.hpp"
#include "question.hpp"

namespace tanikon::web {

namespace {

using emscripten::val;

PhysicalConstants g_constants = PhysicalConstants::BuiltIn();

val Text(std::string_view s) { return val(std::string(s)); }

template <typename Range>
val TextArray(const Range& texts) {
    val out = val::array();
    for (const auto& t : texts) out.call<void>("push", Text(t));
    return out;
}

val Box(const MessageBoxSpec& box) {
    val out = val::object();
    out.set("caption", box.caption);
    out.set("text", box.text);
    out.set("error", box.icon == BoxIcon::Error);
    return out;
}

// The request the page asks for; the history is the page's own, so every
// conversion makes its line.
ConversionRequest RequestOf(const val& state) {
    ConversionRequest request;
    request.quantities = &catalogue::Directory();
    request.page = state["page"].as<int>();
    request.item = state["item"].as<int>();
    request.from = state["from"].as<int>();
    request.to = state["to"].isUndefined() ? request.from : state["to"].as<int>();
    request.input = state["input"].as<std::string>();
    request.display.format = static_cast<ResultFormat>(state["format"].as<int>());
    request.display.digits = state["digits"].as<int>();
    request.historyLimit = 0;
    // Values with units and arithmetic are read; there is no formula library.
    request.valueOnly = false;
    request.constants = g_constants;
    request.inputLimit = kWindowInputLimit;
    return request;
}

val OutcomeObject(const ConversionOutcome& outcome) {
    val out = val::object();
    if (outcome.resultText) out.set("result", *outcome.resultText);
    out.set("notesChanged", outcome.notesChanged);
    out.set("notes", TextArray(outcome.notes));
    if (outcome.message) out.set("message", Box(*outcome.message));
    if (outcome.error) out.set("error", Box(outcome.error->HandlerBox()));
    if (outcome.historyLine && outcome.appendHistory) out.set("historyLine", *outcome.historyLine);
    out.set("focusInput", outcome.focus == FocusTarget::Input);
    return out;
}

}  // namespace

// The tabs and their quantities.
val Pages() {
    val out = val::array();
    for (const catalogue::Page& page : catalogue::Pages()) {
        val p = val::object();
        p.set("caption", Text(page.caption));
        p.set("groupCaption", Text(page.groupCaption));
        p.set("columns", page.columns);
        p.set("items", TextArray(page.items));
        out.call<void>("push", p);
    }
    return out;
}

// A quantity's units in list order: label, whether it is a heading, and
// the names it answers to.
val Units(int page, int item) {
    val out = val::array();
    const UnitConverter* converter = catalogue::FindConverter(page, item);
    if (!converter) return out;
    for (size_t i = 0; i < converter->labels().size(); ++i) {
        const int unit = static_cast<int>(i);
        val u = val::object();
        u.set("label", Text(converter->labels()[i]));
        u.set("heading", converter->isHeading(unit));
        u.set("names", TextArray(converter->names(unit)));
        out.call<void>("push", u);
    }
    return out;
}

val Convert(const val& state) { return OutcomeObject(RunConversion(RequestOf(state))); }

// The input in every unit of its quantity, with the usual chains below.
val Table(const val& state) {
    val rows = val::array();
    for (const TableRow& row : BuildConversionTable(RequestOf(state))) {
        val r = val::object();
        r.set("unit", row.unit);
        r.set("label", Text(row.label));
        r.set("heading", row.heading);
        r.set("chain", row.chain);
        if (row.result) r.set("result", *row.result);
        if (row.error) r.set("error", row.error->text);
        rows.call<void>("push", r);
    }
    return rows;
}

val Search(const std::string& query) {
    val out = val::array();
    for (const catalogue::UnitHit& hit : catalogue::SearchUnits(query)) {
        val h = val::object();
        h.set("page", hit.page);
        h.set("item", hit.item);
        h.set("unit", hit.unit);
        h.set("path", catalogue::HitPath(hit));
        h.set("matched", Text(hit.matched));
        out.call<void>("push", h);
    }
    return out;
}

// Makes every quantity's table, which a search reads, so the first search
// does not wait for them; the page asks after its first answer.
void PrepareSearch() {
    catalogue::PrepareUnitSearch();
    for (QuantityPlace quantity : catalogue::AllQuantities()) catalogue::FindConverter(quantity.page, quantity.item);
}

// The eleven constants: picker entry, unit, default text and the value in use.
val Constants() {
    val out = val::array();
    for (const ConstantInfo& info : kConstantTable) {
        val c = val::object();
        c.set("field", Text(info.field));
        c.set("entry", Text(info.pickerEntry));
        c.set("unit", Text(info.unitLabel));
        c.set("defaultText", Text(info.dialogDefaultText));
        c.set("value", NoteNumber(g_constants.*info.member));
        out.call<void>("push", c);
    }
    return out;
}

// Sets one constant from its text; an empty text is its built-in value.
// Answers the box to show when the text is no number, else nothing.
val SetConstant(const std::string& field, const std::string& text) {
    const ConstantInfo* info = FindConstant(field);
    if (!info) return val::undefined();
    if (text.empty()) {
        g_constants.*info->member = Extended(info->builtIn);
        return val::undefined();
    }
    if (std::optional<MessageBoxSpec> box = CheckConstantText(text, true, nullptr)) return Box(*box);
    g_constants.*info->member = EvaluateConstantText(text, true, nullptr);
    return val::undefined();
}

// "5尺3寸 to cm": the quantity and units the question names, or why not.
val Ask(const std::string& question) {
    const QuestionReading reading = ReadQuestion(question);
    val out = val::object();
    if (!reading.place) {
        out.set("message", reading.refusal);
        return out;
    }
    out.set("page", reading.place->page);
    out.set("item", reading.place->item);
    out.set("from", reading.from);
    out.set("to", reading.to);
    out.set("input", reading.input);
    return out;
}

// Every unit of the catalogue with its value and notes, as the desktop's
// golden file has them: how the page's digits are checked against it.
std::string Dump() {
    std::ostringstream out;
    catalogue::WriteDump(PhysicalConstants::BuiltIn(), out);
    return out.str();
}

}  // namespace tanikon::web

EMSCRIPTEN_BINDINGS(tanikon) {
    using namespace tanikon::web;
    emscripten::function("pages", &Pages);
    emscripten::function("units", &Units);
    emscripten::function("convert", &Convert);
    emscripten::function("table", &Table);
    emscripten::function("search", &Search);
    emscripten::function("prepareSearch", &PrepareSearch);
    emscripten::function("constants", &Constants);
    emscripten::function("setConstant", &SetConstant);
    emscripten::function("ask", &Ask);
    emscripten::function("dump", &Dump);
}
