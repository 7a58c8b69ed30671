#include "qomarlock/caseFolding.h"

#include <algorithm>

namespace nQOVNAI100 {

namespace {

struct tUnitRange {
    char16_t first;
    char16_t last;

    constexpr bool contains(char16_t unit) const { return first <= unit && unit <= last; }
    constexpr size_t size() const { return last - first + 1u; }
};

/// The units that are looked up, in ascending order. All others fold to themselves.
constexpr tUnitRange kFoldedRanges[] = {
    {0x0041, 0x0232}, // Basic Latin to Latin Extended-B
    {0x1E00, 0x1E9B}, // Latin Extended Additional
    {0x2160, 0x216F}, // Roman numerals
    {0x24B6, 0x24CF}, // circled letters
    {0xFB00, 0xFB06}, // ligatures
    {0xFF21, 0xFF3A}, // fullwidth letters
};

/// Capitals whose small letters follow each other in the same order.
constexpr struct {
    tUnitRange capitals;
    char16_t firstSmall;
} kShiftedRuns[] = {{{0x0041, 0x005A}, 0x0061}, {{0x00C0, 0x00D6}, 0x00E0}, {{0x00D8, 0x00DE}, 0x00F8},
                    {{0x0189, 0x018A}, 0x0256}, {{0x01B1, 0x01B2}, 0x028A}, {{0x2160, 0x216F}, 0x2170},
                    {{0x24B6, 0x24CF}, 0x24D0}, {{0xFF21, 0xFF3A}, 0xFF41}};

/// Every second unit is a capital, with its small letter right behind it.
constexpr tUnitRange kAlternatingRuns[] = {
    {0x0100, 0x012E}, {0x0132, 0x0136}, {0x0139, 0x0147}, {0x014A, 0x0176}, {0x0179, 0x017D},
    {0x0182, 0x0184}, {0x0187, 0x0187}, {0x018B, 0x018B}, {0x0191, 0x0191}, {0x0198, 0x0198},
    {0x01A0, 0x01A4}, {0x01A7, 0x01A7}, {0x01AC, 0x01AC}, {0x01AF, 0x01AF}, {0x01B3, 0x01B5},
    {0x01B8, 0x01B8}, {0x01BC, 0x01BC}, {0x01C5, 0x01C5}, {0x01C8, 0x01C8}, {0x01CB, 0x01DB},
    {0x01DE, 0x01EE}, {0x01F2, 0x01F4}, {0x01F8, 0x021E}, {0x0222, 0x0232}, {0x1E00, 0x1E94}};

constexpr struct {
    char16_t unit;
    tFoldedUnits folded;
} kIrregularFolds[] = {{0x00B5, {0x03BC}},
                       {0x00DF, {0x0073, 0x0073}},
                       {0x0130, {0x0069, 0x0307}},
                       {0x0149, {0x02BC, 0x006E}},
                       {0x0178, {0x00FF}},
                       {0x017F, {0x0073}},
                       {0x0181, {0x0253}},
                       {0x0186, {0x0254}},
                       {0x018E, {0x01DD}},
                       {0x018F, {0x0259}},
                       {0x0190, {0x025B}},
                       {0x0193, {0x0260}},
                       {0x0194, {0x0263}},
                       {0x0196, {0x0269}},
                       {0x0197, {0x0268}},
                       {0x019C, {0x026F}},
                       {0x019D, {0x0272}},
                       {0x019F, {0x0275}},
                       {0x01A6, {0x0280}},
                       {0x01A9, {0x0283}},
                       {0x01AE, {0x0288}},
                       {0x01B7, {0x0292}},
                       {0x01C4, {0x01C6}},
                       {0x01C7, {0x01C9}},
                       {0x01CA, {0x01CC}},
                       {0x01F0, {0x006A, 0x030C}},
                       {0x01F1, {0x01F3}},
                       {0x01F6, {0x0195}},
                       {0x01F7, {0x01BF}},
                       {0x0220, {0x019E}},
                       {0x1E96, {0x0068, 0x0331}},
                       {0x1E97, {0x0074, 0x0308}},
                       {0x1E98, {0x0077, 0x030A}},
                       {0x1E99, {0x0079, 0x030A}},
                       {0x1E9A, {0x0061, 0x02BE}},
                       {0x1E9B, {0x1E61}},
                       {0xFB00, {0x0066, 0x0066}},
                       {0xFB01, {0x0066, 0x0069}},
                       {0xFB02, {0x0066, 0x006C}},
                       {0xFB03, {0x0066, 0x0066, 0x0069}},
                       {0xFB04, {0x0066, 0x0066, 0x006C}},
                       {0xFB05, {0x0073, 0x0074}},
                       {0xFB06, {0x0073, 0x0074}}};

constexpr tFoldedUnits foldByRule(char16_t unit)
{
    for (const auto& [capitals, firstSmall] : kShiftedRuns)
        if (capitals.contains(unit))
            return {static_cast<char16_t>(firstSmall + (unit - capitals.first))};
    for (const tUnitRange& run : kAlternatingRuns)
        if (run.contains(unit) && (unit - run.first) % 2 == 0)
            return {static_cast<char16_t>(unit + 1)};
    for (const auto& irregular : kIrregularFolds)
        if (irregular.unit == unit)
            return irregular.folded;
    return {unit};
}

constexpr size_t countFoldedUnits()
{
    size_t count = 0;
    for (const tUnitRange& range : kFoldedRanges)
        count += range.size();
    return count;
}

/// The folds of all ranges, one range after the other. A short fold ends in zeros.
constexpr auto kFolds = [] {
    std::array<tFoldedUnits, countFoldedUnits()> folds{};
    size_t next = 0;
    for (const tUnitRange& range : kFoldedRanges)
        for (char16_t unit = range.first; unit <= range.last; ++unit)
            folds[next++] = foldByRule(unit);
    return folds;
}();

/// Reads a text as its folded units.
class tFoldedReader {
public:
    /// Sorts before every unit.
    static constexpr int kEnd = -1;

    explicit tFoldedReader(std::u16string_view text) : _rest(text) {}

    int next()
    {
        if (_taken == _length) {
            if (_rest.empty())
                return kEnd;
            _length = foldWideUnit(_rest.front(), _folded);
            _taken = 0;
            _rest.remove_prefix(1);
        }
        return _folded[_taken++];
    }

private:
    std::u16string_view _rest;
    tFoldedUnits _folded{};
    size_t _length = 0;
    size_t _taken = 0;
};

bool beginsWith(std::u16string_view text, std::u16string_view pattern)
{
    tFoldedReader textUnits(text);
    tFoldedReader patternUnits(pattern);
    size_t matched = 0;
    for (int unit = patternUnits.next(); unit != tFoldedReader::kEnd; unit = patternUnits.next(), ++matched)
        if (textUnits.next() != unit)
            return false;

    tFoldedUnits lead;
    return matched >= foldWideUnit(text.front(), lead);
}

} // namespace

size_t foldWideUnit(char16_t unit, tFoldedUnits& folded)
{
    size_t offset = 0;
    for (const tUnitRange& range : kFoldedRanges) {
        if (unit < range.first)
            break;
        if (unit <= range.last) {
            folded = kFolds[offset + (unit - range.first)];
            return size_t{1} + (folded[1] != 0) + (folded[2] != 0);
        }
        offset += range.size();
    }
    folded = {unit};
    return 1;
}

int compareWideStringsCaseInsensitive(std::u16string_view first, std::u16string_view second)
{
    // Names mostly agree in case as well, and equal units need no folding.
    const auto [firstRest, secondRest] = std::ranges::mismatch(first, second);
    tFoldedReader firstUnits({firstRest, first.end()});
    tFoldedReader secondUnits({secondRest, second.end()});
    while (true) {
        const int left = firstUnits.next();
        const int right = secondUnits.next();
        if (left != right)
            return left < right ? -1 : 1;
        if (left == tFoldedReader::kEnd)
            return 0;
    }
}

size_t findWideStringCaseInsensitive(std::u16string_view text, size_t start, std::u16string_view pattern)
{
    for (size_t position = start; position < text.size(); ++position)
        if (beginsWith(text.substr(position), pattern))
            return position;
    return kNoPosition;
}

uint64_t hashWideStringCaseInsensitive(std::u16string_view text)
{
    uint64_t hash = 5381;
    tFoldedReader units(text);
    for (int low = units.next(); low != tFoldedReader::kEnd; low = units.next()) {
        const int high = std::max(units.next(), 0);
        hash = hash * 33 + (static_cast<uint32_t>(low) | static_cast<uint32_t>(high) << 16);
    }
    return hash;
}

} // namespace nQOVNAI100
