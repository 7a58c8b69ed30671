#include "qovnai/store/tStorageSessionReaderAccessor.h"

namespace nQOVNAI100 {

tStorageSessionReaderAccessor::tStorageSessionReaderAccessor(uint32_t token, tStatus2& status)
    : _writerLock(lockSessionWriterTokenManager(status)), _sessionLock(getSessionTokenManager(), status)
{
    if (status.isFatal())
        return;
    _reader = _writerLock.table().lookUp(token, status);
    if (status.getCode() != kErrorBadToken)
        return;

    status.clear();
    if (iStorageSession* session = _sessionLock.table().lookUp(token, status)) {
        tStoreReader* const reader = nQOWEND100::beginReadOperation(session, status);
        _readBegun = reader && status.isNotFatal();
        _reader = _readBegun ? reader : nullptr;
    }
}

tStorageSessionReaderAccessor::~tStorageSessionReaderAccessor()
{
    // Under the call's own status, an error would keep the operation open.
    tStatus2 dropped;
    if (_readBegun)
        nQOWEND100::endReadOperation(_reader, dropped);
}

tStoreReader* tStorageSessionReaderAccessor::getReader(tStatus2& status) const
{
    if (!_reader)
        setStatus(status, kErrorBadToken, {"tStorageSessionReaderAccessor", 0});
    return status.isNotFatal() ? _reader : nullptr;
}

} // namespace nQOVNAI100
