#pragma once
#include <string>
#include <string_view>

namespace tanikon::cli {

// A message on one line, for output read line by line: each run of line
// breaks (CR LF, LF CR or lone) becomes one blank, none at either end;
// everything else stays as it is.
std::string OneLine(std::string_view text);

}  // namespace tanikon::cli
