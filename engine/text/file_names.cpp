#include "engine/text/file_names.hpp"

namespace tanikon {

// Not std::filesystem::path::replace_extension: there a name that starts
// with its only dot has no extension, here it is all extension, so that
// the help of no formula library, ".hlp", has the stand-in ".chm".
std::string ChangeFileExt(std::string_view name, std::string_view ext) {
    size_t slash = name.find_last_of('/');
    size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        dot = name.size();
    std::string out(name.substr(0, dot));
    out.append(ext);
    return out;
}

std::string ExtractFileDir(std::string_view name) {
    size_t slash = name.find_last_of('/');
    if (slash == std::string_view::npos) return {};
    if (slash == 0) return "/";
    return std::string(name.substr(0, slash));
}

}  // namespace tanikon
