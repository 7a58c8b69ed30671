// How names are compared: ignoring the case of Latin letters, whatever the system's locale. Greek, Cyrillic and all
// other scripts keep their case. Nothing here allocates.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace nQOVNAI100 {

inline constexpr size_t kNoPosition = std::u16string_view::npos;

using tFoldedUnits = std::array<char16_t, 3>;

/// Writes Unicode's full case folding of the unit and gives its length, 1 to 3.
size_t foldWideUnit(char16_t unit, tFoldedUnits& folded);

/// Negative, 0 or positive as the first folded text sorts before, with or after the second.
int compareWideStringsCaseInsensitive(std::u16string_view first, std::u16string_view second);

inline bool equalsIgnoringCase(std::u16string_view first, std::u16string_view second)
{
    return compareWideStringsCaseInsensitive(first, second) == 0;
}

/// The order of names, for sorting and for maps.
struct tLocaleConsideringWideStringComparitor {
    bool operator()(std::u16string_view first, std::u16string_view second) const
    {
        return compareWideStringsCaseInsensitive(first, second) < 0;
    }
};

/// The first index from `start` on where the text begins with the pattern, or `kNoPosition`. The pattern must cover the
/// whole fold of the unit at that index: "f" is not found in the ligature "fi", and an empty pattern nowhere.
size_t findWideStringCaseInsensitive(std::u16string_view text, size_t start, std::u16string_view pattern);

/// Equal for texts that compare equal.
uint64_t hashWideStringCaseInsensitive(std::u16string_view text);

} // namespace nQOVNAI100
