#pragma once
// What ICU makes of single characters, as the host build wrote it down
// (generate/name_folds_gen.cpp): enough to fold names without ICU.
#include <cstddef>
#include <iterator>

namespace tanikon::web {

struct CharacterFold {
    char32_t from;
    const char* to;  // UTF-8
};
struct VoicedKana {
    char32_t base, mark, composed;
};

// Each sorted by its first field.
extern const CharacterFold kCompatibilityForms[];  // NFKC
extern const size_t kCompatibilityFormCount;
extern const CharacterFold kCaseFolds[];
extern const size_t kCaseFoldCount;
extern const VoicedKana kVoicedKana[];
extern const size_t kVoicedKanaCount;

}  // namespace tanikon::web
