#pragma once
// Our texts are UTF-8 std::string(_view); Qt's are QString.
#include <string_view>

#include <QString>

namespace tanikon::ui {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tanikon::ui
