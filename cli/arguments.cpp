/*
 * Reorders the command line so words that are negative numbers starting with "-." are read as
 * values and not taken for short options.
 */
#include "cli/arguments.hpp"

#include <string_view>

namespace tanikon::cli {

std::vector<const char*> NumbersAsValues(int argc, const char* const* argv) {
    static constexpr const char* kValuesFollow = "--";
    std::vector<const char*> words, numbers;
    int i = 0;
    for (; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == kValuesFollow) break;
        // argv[0], the program's name, is never moved.
        if (i > 0 && word.starts_with("-."))
            numbers.push_back(argv[i]);
        else
            words.push_back(argv[i]);
    }
    // With nothing to move, the command line is returned unchanged.
    if (numbers.empty()) return {argv, argv + argc};
    words.push_back(kValuesFollow);
    // "prog -.5 m --to ft" becomes "prog m --to ft -- -.5".
    words.insert(words.end(), numbers.begin(), numbers.end());
    // Values after the user's own "--" come after the ones moved there.
    if (i < argc) words.insert(words.end(), argv + i + 1, argv + argc);
    return words;
}

}  // namespace tanikon::cli
