#pragma once
#include <string>
#include <string_view>

namespace tanikon {

// The name with its extension (from the last "." of the last path
// component) replaced by ext, or ext appended when it has none.
std::string ChangeFileExt(std::string_view name, std::string_view ext);

// The directory part of a path, without the trailing "/" ("" for none).
std::string ExtractFileDir(std::string_view name);

}  // namespace tanikon
