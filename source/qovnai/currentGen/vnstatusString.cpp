// The texts of status codes.
#include "qokrxfu/statusStrings.h"
#include "qovnai/bridge/tCall.h"
#include "qovnai/statusTexts.h"

using namespace nQOVNAI100;

namespace {

// Looks up the text of a status code as UTF-16 and gives it to the host in the encoding that the
// export stands for. Both lookups share getStatusText and differ in the encoder they pass to it.
// The conversion of host text has no lookup and uses the wide form as the step between the two
// encodings.
constexpr tExportName kStatusString{kUnlogged, "vnstatusString"};

void convertWstringToMultiByteForLanguage(std::u16string_view wide, tString& text, tLanguage language, tStatus2& status)
{
    convertWideToMultiByteString(wide, text, language, tScopedRecord(status));
}

void convertWstringToUTF8(std::u16string_view wide, tString& text, tStatus2& status)
{
    convertWideToUTF8String(wide, text, tScopedRecord(status));
}

template <class tEncode>
int32_t getStatusText(int32_t code, uint32_t language, tTextOut statusText, tErrorOut errorInfo, tEncode encode)
{
    tCall call(kStatusString, errorInfo);
    // A null text or a status that is not clean leaves statusText untouched, and the code is still
    // returned by finish.
    if (const char16_t* wide = MAPIGetStatusString(code, language, call.status); wide && call.isClean()) {
        tString narrow;
        encode(wide, narrow, call.status);
        convertStringToLStr(narrow, statusText, call.status);
    }
    return call.finish();
}

} // namespace

int32_t DAQGetStatusString(int32_t code, uint32_t language, tTextOut statusText, tErrorOut errorInfo) noexcept
{
    const auto encode = [&](std::u16string_view wide, tString& narrow, tStatus2& status) {
        // The language counts twice: as given, it selects the text, and mapped by
        // toStatusStringLanguage it selects the encoding.
        convertWstringToMultiByteForLanguage(wide, narrow, toStatusStringLanguage(static_cast<int32_t>(language)),
                                             status);
    };
    return getStatusText(code, language, statusText, errorInfo, encode);
}

int32_t DAQGetStatusStringUTF8(int32_t code, uint32_t language, tTextOut statusText, tErrorOut errorInfo) noexcept
{
    return getStatusText(code, language, statusText, errorInfo, convertWstringToUTF8);
}

int32_t ConvertCpmbStringToUTF8(tTextIn hostText, tTextOut utf8Text) noexcept
{
    tStatus2 status;
    tString narrow;
    tWideString wide;
    tString utf8;
    convertLStrToString(hostText, narrow, tScopedRecord(status));
    convertMultiByteToWstring(narrow, wide, status);
    convertWstringToUTF8(wide, utf8, status);
    convertStringToLStr(utf8, utf8Text, status);
    return status.getCode();
}
