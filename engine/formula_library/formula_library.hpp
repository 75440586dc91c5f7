#pragma once
// The optional formula library, loaded by path. Its texts cross the
// boundary in code page 932; here they are UTF-8.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tanikon {

class FormulaLibrary {
public:
    // Loads the library at exactly this path (no search elsewhere); a bare
    // file name is looked for in the executable's directory.
    // nullptr when it cannot be loaded; a failed load says nothing.
    static std::unique_ptr<FormulaLibrary> Load(const std::string& path);

    ~FormulaLibrary();  // frees the library
    FormulaLibrary(const FormulaLibrary&) = delete;
    FormulaLibrary& operator=(const FormulaLibrary&) = delete;

    const std::string& path() const { return path_; }

    // Whether the library exports FormulonEval.
    bool HasEval() const;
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
