// The editor's small queries: names and identifiers of stored objects, and information objects.
#include "qokrxfu/objectQueries.h"
#include "qovnai/bridge/forward.h"
#include "qovnai/currentGen/vnnameControl.h"
#include "qovnai/objectQueries.h"
#include "qowexutils/identifierText.h"

using namespace nQOVNAI100;

namespace {

// Hands each query about stored objects to one framework function and returns the resulting code.
// Most go through forwardCall, which takes the operation and descriptions of its arguments and
// results. Two work on a tCall directly: getObjectGUID has to turn the identifier into text
// afterwards, and KyrexIsCurrentQuery gets its answer as a return value. The identifiers of the
// controls are constants, copied out without a call or a status. Information objects are read by
// index from a query list that the caller holds and at the end passes to KyrexDestroyQuery.
constexpr tZJGUID kTaskControl{0x0a806145, 0x1bf3, 0x3a50, {0x0b, 0x5e, 0xf9, 0x69, 0xf5, 0x6c, 0x8e, 0x2a}};
constexpr tZJGUID kChannelControl{0xb5f05770, 0x7c71, 0x3a03, {0xc9, 0xfb, 0xf7, 0x3f, 0x35, 0x62, 0x9f, 0xc1}};
constexpr tZJGUID kScaleControl{0xbc977c97, 0x1833, 0x3d51, {0x4e, 0xf6, 0xd8, 0x2e, 0x68, 0x38, 0xa8, 0xf3}};

/// The caller's buffer need not be aligned.
void writeIfAsked(const tZJGUID& id, void* buffer)
{
    // Copied byte by byte, since assigning a tZJGUID would need an aligned address. Null is passed
    // over in silence, because the callers return void and have no way to report it.
    if (buffer)
        std::ranges::copy(toRawGUID(id).bytes, static_cast<uint8_t*>(buffer));
}

// The three identifier queries differ in the operation and the line they pass. The name goes
// through text, not through trimmedText as the selections of the list queries do.
int32_t getObjectGUID(void (*operation)(const tWideString&, tZJGUID&, tStatus2&), tTextIn name, tLine line,
                      tTextOut identifier)
{
    tCall call(kNameControl);
    tZJGUID id;
    call.forward(operation, text(kUnlogged, name, line), id);
    // Reached after a failed operation too. The conversion is given the same status and so can see
    // that failure.
    convertGUIDToLStr(id, identifier, call.status);
    return call.finish();
}

} // namespace

int32_t KyrexGetTaskNames(tTextIn selection, uint32_t first, uint32_t second, uint32_t third, tTextArrayOut* names,
                          tErrorOut errorInfo) noexcept
{
    return forwardCall(kNameControl, errorInfo, GetTaskNames, trimmedText(kUnlogged, selection, 412_line), first,
                       second, third, textArrayResult(kUnlogged, names));
}

int32_t KyrexGetGlobalChannelNames(tTextIn selection, uint32_t first, uint32_t second, uint32_t third,
                                   tTextArrayOut* names, tErrorOut errorInfo) noexcept
{
    return forwardCall(kNameControl, errorInfo, GetGlobalChannelNames, trimmedText(kUnlogged, selection, 448_line),
                       first, second, third, textArrayResult(kUnlogged, names));
}

int32_t KyrexGetTerminals(tTextIn firstText, tTextIn secondText, uint32_t first, uint32_t second, tTextArrayOut* names,
                          tErrorOut errorInfo) noexcept
{
    return forwardCall(kNameControl, errorInfo, GetTerminals, trimmedText(kUnlogged, firstText, 371_line),
                       trimmedText(kUnlogged, secondText, 376_line), first, second, textArrayResult(kUnlogged, names));
}

int32_t KyrexGetTaskGUID(tTextIn name, tTextOut identifier) noexcept
{
    return getObjectGUID(MAPIGetTaskGUID, name, 270_line, identifier);
}

int32_t KyrexGetChannelGUID(tTextIn name, tTextOut identifier) noexcept
{
    return getObjectGUID(MAPIGetChannelGUID, name, 222_line, identifier);
}

int32_t KyrexGetScaleGUID(tTextIn name, tTextOut identifier) noexcept
{
    return getObjectGUID(MAPIGetScaleGUID, name, 296_line, identifier);
}

void KyrexGetTaskControlGUID(tZJGUID* id) noexcept
{
    writeIfAsked(kTaskControl, id);
}

void KyrexGetChannelControlGUID(tZJGUID* id) noexcept
{
    writeIfAsked(kChannelControl, id);
}

void KyrexGetScaleControlGUID(tZJGUID* id) noexcept
{
    writeIfAsked(kScaleControl, id);
}

int32_t KyrexGetChannelType(tTextIn name, int32_t* type) noexcept
{
    // The empty braces stand where other queries pass errorInfo: the caller gives no place for
    // error details, which leaves the returned code to tell of a failure.
    return forwardCall(kNameControl, {}, MAPIGetChannelType, text(kUnlogged, name, 246_line), type);
}

int32_t KyrexIsCurrentQuery(int32_t first, int32_t second, tControlObjectQueryList** query, int32_t* answer) noexcept
{
    tCall call(kNameControl);
    // Without a place for the answer the framework is not asked at all. With one, the returned
    // value is stored even if the status has become an error.
    if (call.checkPointer(answer))
        *answer = MAPIIsCurrentQuery(first, second, query, call.status);
    return call.finish();
}

int32_t KyrexGetInfoObjectI32(tControlObjectQueryList* query, int32_t index, uint32_t information,
                              int32_t* value) noexcept
{
    return forwardCall(kNameControl, {}, MAPIGetInfoObjectI32, query, index, information, value);
}

int32_t KyrexGetInfoObjectStr(tControlObjectQueryList* query, int32_t index, uint32_t information,
                              tTextOut value) noexcept
{
    // Takes the place of a framework function in forwardCall, so that the allocation of the wide
    // text is checked before textResult passes it on to the host. The captures by reference hold
    // because the call ends before this function returns.
    const auto get = [&](tWideString& wide, tStatus2& status) {
        MAPIGetInfoObjectStr(query, index, information, wide, status);
        checkAllocation(wide, nameControlLine(156), status);
    };
    return forwardCall(kNameControl, {}, get, textResult(kUnlogged, value));
}

int32_t KyrexGetInfoObjectGUID(tControlObjectQueryList* query, int32_t index, uint32_t information,
                               tZJGUID* value) noexcept
{
    return forwardCall(kNameControl, {}, MAPIGetInfoObjectGUID, query, index, information, value);
}

int32_t KyrexDestroyQuery(tControlObjectQueryList* query) noexcept
{
    // The pointer is passed by value, so the caller's variable keeps its old value and must not be
    // used for another query.
    return forwardCall(kNameControl, {}, MAPIDestroyQuery, query);
}
