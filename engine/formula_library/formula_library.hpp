#pragma once
// The optional formula library, loaded by path. Its texts cross the
// boundary in code page 932; here they are UTF-8.
#include <memory>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tanikon {

// The longest text taken from the library; the rest is dropped.
inline constexpr std::size_t kMaxLibraryText = 64 * 1024;

class FormulaLibrary;

// A load's outcome: the library, or why there is none.
struct LibraryLoad {
    std::unique_ptr<FormulaLibrary> library;
    std::string reason;  // empty when loaded, or when no path was given
    // Loaded, but formulas cannot be evaluated with it: the message that
    // names the exports it lacks (LibraryLacksExportsMessage). Empty otherwise.
    std::string unusable;
};

// "数式ライブラリ PATH には次の関数がありません：NAMES".
std::string LibraryLacksExportsMessage(std::string_view path, std::string_view names);

// "数式ライブラリ PATH を読み込めません（REASON）".
std::string CannotLoadLibraryMessage(std::string_view path, std::string_view reason);

// Why the file at path cannot be a library that loads safely: not a
// regular file, not an ELF shared object, or cut short so that a part the
// loader maps lies beyond its end (the loader would crash on it). Empty
// when it may be loaded.
std::string CheckLibraryFile(const std::string& path);

// The file a library path names: a bare file name in the program's
// library directory, a relative path with a directory part in relativeTo
// (when given), a file of the former installed place in the present one.
std::string ResolveLibraryPath(const std::string& path, const std::string& relativeTo,
                               const std::string& executableDirectory);

// Whether the path is a bare file name: it can only name a file in the
// program's own library directory, so any settings file may choose it.
bool IsBareLibraryName(std::string_view path);

class FormulaLibrary {
public:
    // Loads the library at exactly this path (no search elsewhere); a bare
    // file name is looked for in the executable's directory, a relative
    // path with a directory part in relativeTo (the settings file's
    // directory) when that is given. The file is checked before it is
    // loaded.
    static LibraryLoad Open(const std::string& path, const std::string& relativeTo = {});
    // The same, without the reason: nullptr when it cannot be loaded.
    static std::unique_ptr<FormulaLibrary> Load(const std::string& path);

    ~FormulaLibrary();  // frees the library
    FormulaLibrary(const FormulaLibrary&) = delete;
    FormulaLibrary& operator=(const FormulaLibrary&) = delete;

    const std::string& path() const { return path_; }

    // Whether the library exports FormulonEval.
    bool HasEval() const;
    // The five exports it lacks, in the interface's order, joined by "、".
    std::string MissingExports() const;
    // Evaluates a formula; the library's failures arrive as EFunctionError,
    // EZeroDivide, EOverflow, EInvalidOp or EConvertError. A malformed
    // formula may also come back as NaN. Requires HasEval().
    double Eval(std::string_view formula) const;

    // Whether the library exports both GetConstNum and GetConstName, so
    // that its constants can be listed.
    bool HasConstantList() const;

    // nullopt when the export is missing; a null text reads as "".
    std::optional<int> ConstNum() const;
    std::optional<std::string> ConstName(int index) const;
    std::optional<std::string> ConstVal(int index) const;
    std::optional<std::string> Version() const;

private:
    FormulaLibrary(void* handle, std::string path) : handle_(handle), path_(std::move(path)) {}
    void* Symbol(const char* name) const;

    void* handle_;
    std::string path_;
};

}  // namespace tanikon
