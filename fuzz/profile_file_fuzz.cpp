// The settings file's text: every reader agrees, and a key written can be
// read back while the rest of the text is kept.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/settings/ini_text.hpp"

using namespace tanikon;

namespace {

const std::string_view kNames[][2] = {
    {"Form Size", "Width"}, {"form size", "WIDTH"}, {"StartUp", "Acrive Tab"},
    {"Const", "mmHG"},      {"A", "x"},             {"\x82\xA0", "\x81\x60"},
    {"", ""},               {"[", "y"},
};

std::string Folded(std::string_view name) {
    std::string folded(name);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ini::SectionIndex index(text);
    for (const auto& [section, key] : kNames) {
        auto found = ini::FindValue(text, section, key);
        if (found != index.FindValue(section, key)) std::abort();
        if (found) {
            int value;
            ini::ParseInteger(*found, value);
            if (ini::TruncateBytes(*found, 2047).size() > 2047) std::abort();
        }
    }
    // Names and values as the writers give them: no line breaks. Every other
    // key keeps its value.
    for (const auto& [section, key] : kNames) {
        const std::string updated = ini::SetValue(text, section, key, "123");
        auto back = ini::FindValue(updated, section, key);
        if (!back || *back != "123") std::abort();
        if (ini::SetValue(updated, section, key, "123") != updated) std::abort();
        for (const auto& [otherSection, otherKey] : kNames) {
            if (Folded(otherSection) == Folded(section) && Folded(otherKey) == Folded(key)) continue;
            if (ini::FindValue(text, otherSection, otherKey) !=
                ini::FindValue(updated, otherSection, otherKey))
                std::abort();
        }
    }
    return 0;
}
