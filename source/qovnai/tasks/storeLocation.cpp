#include "qovnai/tasks/storeLocation.h"

#include <mutex>

#include "qoteph/tCriticalSectionHolder.h"
#include "qovnai/bridge/hostBinding.h"
#include "qovnai/tasks/sources.h"
#include "qowexutils/nVNConvert.h"
#include "qowexutils/tShortString.h"

namespace nQOVNAI100 {

namespace {

constexpr tShortString kStoreFileKey("QO-Kyrex.ApplicationStorageFile");
constexpr tShortString kOfflineStoreKey("QO-Kyrex.OfflineStorage");
constexpr std::u16string_view kLocalFileStore = u"127.0.0.1:INIFILESTORAGE=";

struct {
    tCriticalSectionHolder guard;
    bool isRead = false;
    /// Empty when the application has no store file.
    tWideString location;
} storeFile;

class tOwnedPath {
public:
    tOwnedPath() : _path(FNotAPath(nullptr)) {}
    ~tOwnedPath()
    {
        if (_path)
            FDestroyPath(_path);
    }
    tOwnedPath(const tOwnedPath&) = delete;
    tOwnedPath& operator=(const tOwnedPath&) = delete;

    operator tHostPath() const { return _path; }

private:
    tHostPath _path;
};

bool isAbsolute(std::u16string_view path)
{
    return path.starts_with(u'\\') || (path.size() > 1 && path[1] == u':');
}

void getApplicationPath(tWideString& text, tStatusRecord& record)
{
    const tOwnedPath path;
    tOwnedLStr hostText;
    if (!path || FAppPath(path) != kHostNoError || FPathToDSString(path, hostText.variable()) != kHostNoError)
        setStatusRecord(record, kErrorOperationNotPossible, {kUtilitySource, 1140});
    copyLStrToWideString(hostText, text, record);
}

tWideString readStoreFileLocation(uint32_t application, tStatusRecord& record)
{
    tOwnedLStr setting;
    const tHostError error = TargetAppGetConfigSettings(application, kSettingIsLStr, kStoreFileKey, setting.variable());
    // Taking this for an absent setting would send every later task of the process to the wrong store.
    if (error == kHostMemoryFull)
        setStatusRecord(record, kErrorOutOfMemory, {kUtilitySource, 1153});
    if (error != kHostNoError)
        return {};

    tWideString file;
    copyLStrToWideString(setting, file, record);
    tWideString location(kLocalFileStore);
    if (!isAbsolute(file)) {
        tWideString folder;
        getApplicationPath(folder, record);
        location.append(folder);
        location.append(u"\\");
    }
    location.append(file);
    if (location.allocationFailed())
        setStatusRecord(record, kErrorOutOfMemory, {kUtilitySource, 1153});
    return location;
}

} // namespace

bool getApplicationStorageFileURL(uint32_t application, tWideString& location, tStatusRecord& record)
{
    if (record.isFatal())
        return false;

    const std::lock_guard lock(storeFile.guard);
    if (!storeFile.isRead) {
        tWideString read = readStoreFileLocation(application, record);
        // A failure is not remembered: the next call tries again.
        if (record.isFatal())
            return false;
        storeFile.location = std::move(read);
        storeFile.isRead = true;
    }
    if (!location.assign(storeFile.location))
        setStatusRecord(record, kErrorOutOfMemory, {kUtilitySource, 1167});
    return !storeFile.location.empty();
}

bool getOfflineStorageSetting(uint32_t application, tWideString& location, tStatusRecord& record)
{
    if (record.isFatal())
        return false;

    tOwnedLStr setting;
    const tHostError error =
        TargetAppGetConfigSettings(application, kSettingIsLStr, kOfflineStoreKey, setting.variable());
    if (error == kHostNoError)
        copyLStrToWideString(setting, location, record);
    else if (error == kHostSettingNotFound || (error == kHostNoApplication && application == 0))
        location.clear();
    else
        setStatusRecord(record, kErrorOperationNotPossible, {kUtilitySource, 1229});
    return error == kHostNoError;
}

void getStoreLocation(const uint32_t* application, tWideString& location, tStatus2& status)
{
    const uint32_t context = application ? *application : 0;
    tScopedRecord record(status);
    if (!getApplicationStorageFileURL(context, location, record))
        getOfflineStorageSetting(context, location, record);
}

void getTargetAppRefFromVariant(VnVariant* variant, uint32_t* application, tStatusRecord& record)
{
    if (record.isFatal() || !variant || !application)
        return;

    uint32_t carried = 0;
    const tHostError error = VnVariantPStrGetUI32Attr(&variant, tShortString("targetAppRef"), &carried);
    if (error == kHostNoError)
        *application = carried;
    else if (error != kHostAttributeNotFound)
        setStatusRecord(record, error, {kUtilitySource, 1306});
}

void getApplicationStorageURL(uint32_t* application, VnVariant* variant, tWideString& location, tStatus2& status)
{
    getTargetAppRefFromVariant(variant, application, tScopedRecord(status));
    getStoreLocation(application, location, status);
}

} // namespace nQOVNAI100
