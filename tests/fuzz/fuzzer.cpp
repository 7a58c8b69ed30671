// Feeds arbitrary bytes to everything that parses bytes from outside. The first byte chooses the parser, the second
// one its variant.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "os/os.h"
#include "qodask/tArrayReader.h"
#include "qodask/tStatus2KernelProxyWrapper.h"
#include "qomarlock/caseFolding.h"
#include "qomarlock/nParseUtilities.h"
#include "qomarlock/nString.h"
#include "standin/journal/journal.h"

namespace {

using namespace nQOVNAI100;
using tBytes = std::span<const uint8_t>;

constexpr tOrigin kOrigin{"fuzzer", 0};

void require(bool holds, const char* claim)
{
    if (!holds) {
        std::fprintf(stderr, "Not true: %s\n", claim);
        std::abort();
    }
}

std::u16string unitsOf(tBytes bytes)
{
    std::u16string units(bytes.size() / sizeof(char16_t), u'\0');
    std::memcpy(units.data(), bytes.data(), units.size() * sizeof(char16_t));
    return units;
}

std::u16string foldOf(std::u16string_view text)
{
    std::u16string folded;
    for (const char16_t unit : text) {
        tFoldedUnits units;
        folded.append(units.data(), foldWideUnit(unit, units));
    }
    return folded;
}

/// A claim that a text would decode to what a string already holds is tried on a string that another text made: the
/// first half of the input makes the string, the second half is the text.
void checkDecodesUnchanged(uint32_t codePage, std::string_view input)
{
    const std::string_view first = input.substr(0, input.size() / 2);
    const std::string_view second = input.substr(first.size());
    tStatusRecord record;
    tWideString held;
    decodeText(first, codePage, held, kOrigin, record);
    if (record.isFatal() || !decodesUnchanged(second, held))
        return;
    tStatusRecord decoding;
    tWideString decoded = held;
    decodeText(second, codePage, decoded, kOrigin, decoding);
    require(decoding.code == 0 && decoded.view() == held.view(), "what is known to decode unchanged does");
}

void convertText(uint8_t variant, tBytes bytes)
{
    constexpr uint32_t kCodePages[] = {nOS::kUTF8CodePage, nOS::kSystemCodePage, 1252, 932, 949, 936};
    const uint32_t codePage = kCodePages[variant % std::size(kCodePages)];

    tStatusRecord record;
    tWideString wide;
    const std::string_view input(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    decodeText(input, codePage, wide, kOrigin, record);
    require(wide.size() <= bytes.size(), "no byte makes more than one unit");
    checkDecodesUnchanged(codePage, input);
    if (codePage == nOS::kUTF8CodePage && record.isNotFatal()) {
        tString text;
        tWideString again;
        encodeText(wide, codePage, text, kOrigin, record);
        decodeText(text, codePage, again, kOrigin, record);
        require(std::u16string_view(again) == std::u16string_view(wide), "decoded text survives UTF-8");
    }

    tStatusRecord encoding;
    tString text;
    encodeText(unitsOf(bytes), codePage, text, kOrigin, encoding);
}

void checkName(uint8_t variant, tBytes bytes)
{
    const uint32_t kind = variant % 7;
    tWideString name;
    name.assign(unitsOf(bytes));
    tStatus2 status;
    trimWhitespace(name, status);
    checkObjectName(name, kind, status);

    tStatusRecord record;
    int64_t position = 0;
    ValidateObjectName(name, kind, record, &position);
    require(record.isFatal() == status.isFatal(), "both checks agree");
    require(position < static_cast<int64_t>(name.size()), "a refused character lies in the name");
    require(position < 0 || record.isFatal(), "only a refused name has a position");
}

void compareNames(uint8_t variant, tBytes bytes)
{
    const std::u16string units = unitsOf(bytes);
    const std::u16string first = units.substr(0, variant);
    const std::u16string second = units.substr(first.size());

    const int order = compareWideStringsCaseInsensitive(first, second);
    const int orderOfFolds = foldOf(first).compare(foldOf(second));
    require((order < 0) == (orderOfFolds < 0) && (order > 0) == (orderOfFolds > 0), "texts sort as their folds do");
    require(order != 0 || hashWideStringCaseInsensitive(first) == hashWideStringCaseInsensitive(second),
            "equal texts hash alike");
    require(hashWideStringCaseInsensitive(first) == hashWideStringCaseInsensitive(foldOf(first)),
            "a text hashes as its fold");

    const size_t found = findWideStringCaseInsensitive(second, 0, first);
    require(found == kNoPosition || foldOf(second.substr(found)).starts_with(foldOf(first)), "a match is one");
    require(first.empty() || findWideStringCaseInsensitive(second + first, 0, first) <= second.size(),
            "a text is found where it was put");
}

/// Answers with the bytes as a serialized status.
struct tKernel final : iKernelProxy {
    explicit tKernel(tBytes bytes) : answer(bytes) {}

    void call(const void* request, uint32_t, void*, uint32_t, uint64_t, uint64_t, uint64_t, int32_t*) override
    {
        nQODASK100::tKernelStatusArea& area = *static_cast<const nQODASK100::tKernelRequest*>(request)->statusArea;
        area = {};
        area.isWritten = 1;
        std::copy_n(answer.begin(), std::min(answer.size(), sizeof area.serialized), area.serialized);
    }

    tBytes answer;
};

void readKernelReply(uint8_t variant, tBytes bytes)
{
    tKernel kernel(bytes);
    const uint32_t argument = 0;
    tKernelReply reply;
    tStatus2 status;
    callKernelProxyWithStatus(kernel, &argument, reply, status);

    // Each pair of the variant's bits chooses a read.
    tArrayReader reader(bytes);
    tStatus2 reading;
    for (int shift = 0; shift < 8; shift += 2) {
        switch (variant >> shift & 3) {
        case 0: require(reader.readString(reading).size() <= bytes.size(), "a string lies in the data"); break;
        case 1: require(reader.readWideString(reading).size() <= bytes.size() / 2, "so does a wide one"); break;
        case 2: reader.readU8(reading); break;
        default: reader.readF64(reading);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr void (*kParsers[])(uint8_t, tBytes) = {convertText, checkName, compareNames, readKernelReply};
    nStandIn::journalIsOn = false;
    if (size >= 2)
        kParsers[data[0] % std::size(kParsers)](data[1], {data + 2, size - 2});
    return 0;
}
