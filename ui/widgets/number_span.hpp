#pragma once
// Numbers inside a line of text, whole: sign, digits, point and exponent
// (" =>  -1.88972687777436E+010 "). A word boundary cuts such a number at
// its exponent and leaves out its sign, and a cut number is another number.
#include <optional>

#include <QStringView>

namespace tanikon::ui {

struct TextSpan {
    int start = 0;
    int end = 0;  // one past the last character
};

// The number that the character at position belongs to, if any. A sign
// belongs to the number only where it does not stand between two terms
// ("3-2" holds 3 and 2), and digits after a letter are part of a name
// ("m2"). A number ends where its digits do ("10ft" holds 10).
std::optional<TextSpan> NumberAt(QStringView text, int position);

// A span whose ends cut into numbers, grown to take those numbers whole.
TextSpan WidenedToNumbers(QStringView text, TextSpan span);

}  // namespace tanikon::ui
