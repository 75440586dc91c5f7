#pragma once
// The named physical constants that formulas may use.
#include <span>

namespace formulon {

struct NamedConstant {
    const char* name;     // how a formula writes it; also the text to insert
    double value;
    const char* caption;  // the menu entry (UTF-8)
};

std::span<const NamedConstant> NamedConstants();

}  // namespace formulon
