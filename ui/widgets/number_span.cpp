/*
 * Finds numbers in a line with one regular expression that is built once and scanned left to
 * right. NumberAt returns the match that covers a position. WidenedToNumbers applies NumberAt to
 * each end of a span.
 */
#include "ui/widgets/number_span.hpp"

#include <QRegularExpression>
#include <QString>

#include <utility>

namespace tanikon::ui {

namespace {

const QRegularExpression& NumberPattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"((?<![\w.])[-+]?(?:\d+(?:\.\d*)?|\.\d+)(?:[eE][-+]?\d+)?(?![\d.]))"));
    return pattern;
}

}  // namespace

std::optional<TextSpan> NumberAt(QStringView text, int position) {
    if (position < 0 || position >= text.size()) return std::nullopt;
    QRegularExpressionMatchIterator numbers = NumberPattern().globalMatch(text.toString());
    while (numbers.hasNext()) {
        const QRegularExpressionMatch number = numbers.next();
        const int start = static_cast<int>(number.capturedStart());
        const int end = static_cast<int>(number.capturedEnd());
        // Matches arrive in order of their start, so none after this one can cover the position.
        if (start > position) break;
        if (position < end) return TextSpan{start, end};
    }
    return std::nullopt;
}

TextSpan WidenedToNumbers(QStringView text, TextSpan span) {
    if (span.start > span.end) std::swap(span.start, span.end);
    // Only a start strictly inside a number moves: in "12.5", a start of 2 becomes 0.
    if (const auto first = NumberAt(text, span.start); first && first->start < span.start && span.start < first->end)
        span.start = first->start;
    // With end 3 in "12.5", the number covering index 2 ends at 4, so end becomes 4. An empty span
    // at 0 has no last character to test.
    if (span.end > 0) {
        if (const auto last = NumberAt(text, span.end - 1); last && span.end < last->end) span.end = last->end;
    }
    return span;
}

}  // namespace tanikon::ui
