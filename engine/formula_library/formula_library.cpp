#include "engine/formula_library/formula_library.hpp"

#include <dlfcn.h>
#include <fenv.h>
#include <link.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/formula_library/call_watch.hpp"
#include "engine/messages/messages.hpp"
#include "engine/number/errors.hpp"
#include "engine/render/render.hpp"
#include "engine/settings/paths.hpp"
#include "engine/text/cp932.hpp"
#include "formulon/formulon.h"

namespace tanikon {

namespace fs = std::filesystem;

namespace {

// Keeps the program's floating-point control settings (rounding, masks,
// flags) whatever the library does to them while it runs.
class FloatingPointGuard {
public:
    FloatingPointGuard() { fegetenv(&saved_); }
    ~FloatingPointGuard() { fesetenv(&saved_); }
    FloatingPointGuard(const FloatingPointGuard&) = delete;
    FloatingPointGuard& operator=(const FloatingPointGuard&) = delete;

private:
    fenv_t saved_;
};

// A library text, copied at once and cut at the limit: a text of many
// megabytes would freeze whatever shows it.
std::optional<std::string> Copied(const char* cp932) {
    if (cp932 == nullptr) return std::string();
    return Cp932ToUtf8(std::string_view(cp932, ::strnlen(cp932, kMaxLibraryText)));
}

}  // namespace

bool IsBareLibraryName(std::string_view path) {
    return !path.empty() && path.find('/') == std::string_view::npos;
}

std::string ResolveLibraryPath(const std::string& path, const std::string& relativeTo,
                               const std::string& executableDirectory) {
    if (path.empty()) return {};
    // dlopen would search the library path for a name without a slash. Such
    // a name means the library shipped with the program (beside it, or in
    // the installed library directory); never the working directory, where
    // anyone may have left a library whose constructor would run here.
    if (IsBareLibraryName(path)) return FormulaLibraryDirectory(executableDirectory) + "/" + path;
    std::string exact = path.front() != '/' && !relativeTo.empty() ? relativeTo + "/" + path : path;
    // Settings written while the library sat directly in the library
    // directory name it there; it has moved to the private directory.
    const std::vector<std::string> former = FormerFormulaLibraryDirectories(executableDirectory);
    std::error_code error;
    const fs::path file = fs::path(exact).lexically_normal();
    if (std::find(former.begin(), former.end(), file.parent_path().string()) != former.end() &&
        !fs::exists(file, error)) {
        const fs::path moved = fs::path(FormulaLibraryDirectory(executableDirectory)) / file.filename();
        if (fs::exists(moved, error)) return moved.string();
    }
    return exact;
}

std::string CannotLoadLibraryMessage(std::string_view path, std::string_view reason) {
    std::string text = std::string(messages::kCannotLoadLibraryBeforePath) + std::string(path) +
                       std::string(messages::kCannotLoadLibraryAfterPath);
    if (!reason.empty()) text += "（" + std::string(reason) + "）";
    return text;
}

std::string LibraryLacksExportsMessage(std::string_view path, std::string_view names) {
    return std::string(messages::kLibraryLacksBeforePath) + std::string(path) +
           std::string(messages::kLibraryLacksAfterPath) + std::string(names);
}

LibraryLoad FormulaLibrary::Open(const std::string& path, const std::string& relativeTo) {
    if (path.empty()) return {};
    const std::string exact = ResolveLibraryPath(path, relativeTo, ExecutableDirectory());
    // Its constructors would run as this user: a file another user could
    // have put there is not loaded, the one shipped beside the program
    // included.
    if (std::string refusal = UntrustedFileReason(exact); !refusal.empty()) return {nullptr, refusal, {}};
    if (std::string refusal = CheckLibraryFile(exact); !refusal.empty()) return {nullptr, refusal, {}};
    void* handle;
    {
        FloatingPointGuard guard;
        WatchedLibraryCall watched("dlopen");
        handle = dlopen(exact.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    if (handle == nullptr) {
        const char* error = dlerror();
        return {nullptr, error ? Copied(error).value_or(std::string()) : std::string(), {}};
    }
    LibraryLoad load{std::unique_ptr<FormulaLibrary>(new FormulaLibrary(handle, path)), {}, {}};
    // Without its evaluation every formula would read as a number gone
    // wrong; the user is told what the file lacks instead.
    if (!load.library->HasEval()) load.unusable = LibraryLacksExportsMessage(path, load.library->MissingExports());
    return load;
}

std::unique_ptr<FormulaLibrary> FormulaLibrary::Load(const std::string& path) {
    return Open(path).library;
}

FormulaLibrary::~FormulaLibrary() {
    FloatingPointGuard guard;
    dlclose(handle_);
}

// dlsym also searches the libraries this one depends on; an export counts
// only when the library itself defines it.
void* FormulaLibrary::Symbol(const char* name) const {
    void* symbol = dlsym(handle_, name);
    if (symbol == nullptr) return nullptr;
    link_map* library = nullptr;
    Dl_info found{};
    if (dlinfo(handle_, RTLD_DI_LINKMAP, &library) != 0 || dladdr(symbol, &found) == 0 ||
        found.dli_fname == nullptr || std::strcmp(found.dli_fname, library->l_name) != 0)
        return nullptr;
    return symbol;
}

bool FormulaLibrary::HasEval() const { return Symbol("FormulonEval") != nullptr; }

std::string FormulaLibrary::MissingExports() const {
    std::string names;
    for (const char* name : {"FormulonEval", "GetConstNum", "GetConstName", "GetConstVal", "GetVersion"}) {
        if (Symbol(name) != nullptr) continue;
        if (!names.empty()) names += "、";
        names += name;
    }
    return names;
}

double FormulaLibrary::Eval(std::string_view formula) const {
    auto eval = reinterpret_cast<FormulonEvalFunction>(Symbol("FormulonEval"));
    if (eval == nullptr) throw Exception(std::string(messages::kNoEvalExport));
    // The library reads a NUL-terminated code page 932 text: a text that
    // cannot become one is not a number to it.
    std::string encoded;
    if (formula.find('\0') != std::string_view::npos || !TryUtf8ToCp932(formula, encoded))
        throw EConvertError(NotANumberMessage(formula));

    double value;
    int32_t code = FORMULON_OK;
    std::string message;
    {
        FloatingPointGuard guard;
        WatchedLibraryCall watched("FormulonEval");
        value = eval(encoded.c_str());
        if (auto last_error = reinterpret_cast<FormulonLastErrorFunction>(Symbol("FormulonLastError"))) {
            const char* text = nullptr;
            code = last_error(&text);
            if (code != FORMULON_OK && text != nullptr) message = *Copied(text);
        }
    }
    switch (code) {
        case FORMULON_OK: break;
        case FORMULON_FUNCTION_ERROR:
            // The user sees this text alone in the error box.
            throw EFunctionError(message.empty() ? std::string(messages::kLibraryErrorWithoutMessage) : message);
        case FORMULON_ZERO_DIVIDE: ThrowZeroDivide();
        case FORMULON_OVERFLOW: ThrowOverflow();
        case FORMULON_INVALID_OP: ThrowInvalidOp();
        case FORMULON_CONVERT_ERROR: throw EConvertError(message);
        default: throw Exception(message);
    }
    // A library that does not report its errors may hand back inf; NaN
    // stays, the caller treats it as a malformed formula.
    if (std::isinf(value)) ThrowOverflow();
    return value;
}

bool FormulaLibrary::HasConstantList() const {
    return Symbol("GetConstNum") != nullptr && Symbol("GetConstName") != nullptr;
}

std::optional<int> FormulaLibrary::ConstNum() const {
    auto get = reinterpret_cast<GetConstNumFunction>(Symbol("GetConstNum"));
    if (get == nullptr) return std::nullopt;
    WatchedLibraryCall watched("GetConstNum");
    return get();
}

std::optional<std::string> FormulaLibrary::ConstName(int index) const {
    auto get = reinterpret_cast<GetConstTextFunction>(Symbol("GetConstName"));
    if (get == nullptr) return std::nullopt;
    WatchedLibraryCall watched("GetConstName");
    return Copied(get(index));
}

std::optional<std::string> FormulaLibrary::ConstVal(int index) const {
    auto get = reinterpret_cast<GetConstTextFunction>(Symbol("GetConstVal"));
    if (get == nullptr) return std::nullopt;
    WatchedLibraryCall watched("GetConstVal");
    return Copied(get(index));
}

std::optional<std::string> FormulaLibrary::Version() const {
    auto get = reinterpret_cast<GetVersionFunction>(Symbol("GetVersion"));
    if (get == nullptr) return std::nullopt;
    WatchedLibraryCall watched("GetVersion");
    return Copied(get());
}

}  // namespace tanikon
