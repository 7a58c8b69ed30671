#pragma once

#include <cstdint>

#ifdef _WIN32
#include <windows.h>
#else
#include <pthread.h>
#endif

namespace nTest {

inline constexpr uint32_t kNoSlot = UINT32_MAX;

/// The slot in which a host with several run-times keeps each thread's own.
class tThreadLocalSlot {
public:
#ifdef _WIN32
    tThreadLocalSlot() : _index(TlsAlloc()) {}
    ~tThreadLocalSlot()
    {
        TlsFree(_index);
    }
    void set(void* value) const
    {
        TlsSetValue(_index, value);
    }
#else
    tThreadLocalSlot()
    {
        pthread_key_create(&_index, nullptr);
    }
    ~tThreadLocalSlot()
    {
        pthread_key_delete(_index);
    }
    void set(void* value) const
    {
        pthread_setspecific(_index, value);
    }
#endif
    tThreadLocalSlot(const tThreadLocalSlot&) = delete;
    tThreadLocalSlot& operator=(const tThreadLocalSlot&) = delete;

    uint32_t index() const
    {
        return _index;
    }

private:
    uint32_t _index = kNoSlot;
};

} // namespace nTest
