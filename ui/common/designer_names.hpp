#pragma once
// The windows' controls keep the names of the form design as their
// objectName, so a control from the design tables is one search away. Each
// window names its own controls.
#include <string_view>

class QObject;

namespace tanikon::ui {

void SetDesignerName(QObject* object, std::string_view name);

}  // namespace tanikon::ui
