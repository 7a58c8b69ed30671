#include "qowexutils/nVNConvert.h"

#include "os/os.h"

namespace nQOVNAI100 {

namespace {

constexpr tOrigin kEncodedTextStorage{"nVNConvert", 302};
constexpr tOrigin kEncodedTextHandle{"nVNConvert", 313};
constexpr tOrigin kNarrowTextHandle{"nVNConvert", 482};

std::string_view withoutTerminator(std::string_view text)
{
    return text.ends_with('\0') ? text.substr(0, text.size() - 1) : text;
}

void writeText(std::string_view text, tTextTarget target, tOrigin refusal, tStatusRecord& record)
{
    if (record.isFatal())
        return;
    if (text.size() > INT32_MAX)
        setStatusRecordOutOfMemory(record);
    else if (setLStrText(target, text.data(), static_cast<int32_t>(text.size())) != kHostNoError)
        setStatusRecord(record, kErrorOutOfMemory, refusal);
}

void writeEncoded(const tWideString& wide, uint32_t codePage, tTextTarget target, tStatusRecord& record)
{
    if (!target.exists())
        return;
    if (wide.allocationFailed())
        setStatusRecord(record, kErrorOutOfMemory, kEncodedTextStorage);
    tString text;
    encodeText(wide, codePage, text, kEncodedTextStorage, record);
    writeText(text, target, kEncodedTextHandle, record);
}

} // namespace

void copyLStrToWideString(tTextIn text, tWideString& wide, tStatusRecord& record, tOrigin storage)
{
    decodeText(text.view(), nOS::kSystemCodePage, wide, storage, record);
}

void copyUTF8LStrToWideString(tTextIn text, tWideString& wide, tStatusRecord& record)
{
    decodeText(text.view(), nOS::kUTF8CodePage, wide, kWideStringStorage, record);
}

void convertLStrToWideString(tTextIn text, tWideString& wide, tStatus2& status, tOrigin storage)
{
    copyLStrToWideString(text, wide, tScopedRecord(status), storage);
}

void convertLStrToWideStringStoredBare(tTextIn text, tWideString& wide, tStatus2& status)
{
    if (status.isFatal())
        return;
    // The record starts clean, so that what it holds afterwards is the decoding's own: a -50352 there can only be the
    // storage of the wide string.
    tStatusRecord record;
    copyLStrToWideString(text, wide, record);
    if (record.code == kErrorOutOfMemory)
        status.setCode(kErrorOutOfMemory);
    else if (record.code != 0)
        mergeStatusRecordIntoStatus2(record, status);
}

void copyWideStringToLStr(const tWideString& wide, tTextTarget target, tStatusRecord& record)
{
    writeEncoded(wide, nOS::kSystemCodePage, target, record);
}

void copyWideStringToUTF8LStr(const tWideString& wide, tTextTarget target, tStatusRecord& record)
{
    writeEncoded(wide, nOS::kUTF8CodePage, target, record);
}

void scopedWstringToLStr(const tWideString& wide, tTextTarget target, tStatus2& status)
{
    copyWideStringToLStr(wide, target, tScopedRecord(status));
}

void convertLStrToString(tTextIn text, tString& narrow, tStatusRecord& record, tOrigin storage)
{
    if (record.isNotFatal() && !narrow.assign(withoutTerminator(text.view())))
        setStatusRecord(record, kErrorOutOfMemory, storage);
}

void copyStringToLStr(std::string_view narrow, tTextTarget target, tStatusRecord& record)
{
    if (record.isNotFatal() && narrow.size() > INT32_MAX)
        setLStrEmpty(target);
    writeText(withoutTerminator(narrow), target, kNarrowTextHandle, record);
}

void convertStringToLStr(std::string_view narrow, tTextTarget target, tStatus2& status)
{
    copyStringToLStr(narrow, target, tScopedRecord(status));
}

} // namespace nQOVNAI100
