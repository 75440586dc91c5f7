#pragma once
// The windows' controls keep the names of the form design as their
// objectName, so a control from the design tables is one search away.
// Those names are given here and nowhere else.
#include <string_view>

namespace tanikon::ui {

// The designer name of the quantity group on a page of the tabs.
std::string_view QuantityGroupDesignerName(int page);

}  // namespace tanikon::ui
