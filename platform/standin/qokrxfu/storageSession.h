// The stand-in's configuration stores: one in memory for each location, empty at the start of every test. A session
// or an operation that is left open at the end of a test is a fault, unless a token still stands for it.
#pragma once

#include <map>
#include <mutex>
#include <optional>

#include "qokrxfu/storageOperations.h"
#include "standin/qokrxfu/identifiers.h"
#include "standin/qokrxfu/record.h"

namespace nStandIn {

inline constexpr int32_t kStandInNoSuchObject = -200220;
/// Also for an attribute of another type.
inline constexpr int32_t kStandInNoSuchAttribute = -200197;

/// The storage class of every piece of hardware that is created.
inline constexpr tStorageClass kStandInHardware = 1;

struct tStoredValue {
    /// As the operations name it: "I32", "StringVtr".
    std::string type;
    tValue value;
};

struct tStoredObject {
    tStorageClass storageClass = kStandInHardware;
    std::string name{};
    uint32_t simulated = 0;
    std::map<tAttributeID, tStoredValue> attributes{};
};

/// Guards the contents of all stores.
extern std::mutex storeMutex;

struct tStoreContents {
    /// Null, with an error, when there is none.
    tStoredObject* find(const tZJGUID& id, tStatus2& status);
    tZJGUID addNew(tStorageClass storageClass);
    void remove(const tZJGUID& id) { objects.erase(toValue(id).text); }

    /// By the text of their identifiers.
    std::map<std::string, tStoredObject> objects;
};

} // namespace nStandIn

/// All sessions on one location are the same object.
class nQOZEV100::iStorageSession {
public:
    explicit iStorageSession(std::string where) : location(std::move(where)) {}

    const std::string location;
    nStandIn::tStoreContents contents;
    /// Counts the saves.
    uint64_t changeNumber = 0;
    std::atomic<int> openCount = 0;
    std::atomic<int> operationCount = 0;
};

namespace nStandIn {

KYREX_API nQOZEV100::iStorageSession& storeAt(const std::string& location);

// What the name lists of the default store show.
KYREX_API void addConfiguredDevice(std::string_view identifier);
KYREX_API void addStoredChannel(std::string_view name, std::string_view device);

/// A read or write operation. A writer works on a copy until it saves, so operations nest and never wait.
class tStoreOperation final : public nQOZEV100::tStorageSessionWriterWithLock {
public:
    tStoreOperation(nQOZEV100::iStorageSession& on, bool writes);
    ~tStoreOperation();

    /// Needs `storeMutex`.
    tStoreContents& contents() { return _draft ? *_draft : session.contents; }

    void commit();
    void revert();

    nQOZEV100::iStorageSession& session;

private:
    std::optional<tStoreContents> _draft;
};

inline tStoreOperation& standIn(const nQOZEV100::tStorageSessionReaderWithLock& reader)
{
    return const_cast<tStoreOperation&>(static_cast<const tStoreOperation&>(reader));
}

/// A reader or writer reads as its location, in angle brackets.
template <std::derived_from<nQOZEV100::tStorageSessionReaderWithLock> T>
struct tValueTraits<T> {
    static tValue toValue(const T& reader) { return '<' + standIn(reader).session.location + '>'; }
};

/// Fills a result; a failed allocation is reported.
template <class T>
void giveValue(const tValue& value, T& result, tStatus2& status)
{
    tValueTraits<T>::fromValue(value, result);
    if constexpr (requires { result.allocationFailed(); })
        if (result.allocationFailed())
            setFrameworkStatus(status, kStandInOutOfMemory, __func__);
}

/// Adds to a list. As with any container, a failed allocation of the list itself is left to its owner to notice.
template <class tResults>
void appendValue(const tValue& value, tResults& results, tStatus2& status)
{
    typename tResults::value_type item;
    giveValue(value, item, status);
    results.push_back(std::move(item));
}

/// Records an operation that returns a number, which is the first result of its script; 0 without one.
template <class... tArguments>
uint32_t scriptedAnswer(const char* operation, tArguments&&... arguments)
{
    uint32_t answer = 0;
    recordOperation(operation, &answer, arguments...);
    return answer;
}

} // namespace nStandIn
