#pragma once
// Finding quantities and units by the names people type.
#include <string>
#include <string_view>

namespace tanikon::cli {

struct QuantityRef {
    int page = -1;
    int item = -1;
};

// A caption ("長さ") or PAGE:ITEM. Returns false with a reason.
bool FindQuantity(std::string_view text, QuantityRef& out, std::string& error);

// A unit label with or without its blanks, its leading symbol where that
// is unique in the list ("m", "ft"), or #INDEX.
bool FindUnit(const QuantityRef& quantity, std::string_view text, int& index, std::string& error);

}  // namespace tanikon::cli
