// The strings and sequences that the library and the framework exchange. They live on the platform's heap and never
// throw: an operation that cannot allocate changes nothing, gives false and sets the container's failure flag, which
// stays until the container is assigned or cleared.
#pragma once

#include <initializer_list>
#include <list>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qozubu/memory.h"

namespace nQOKRXS100 {

/// Throws `std::bad_alloc`, as the standard containers expect; `tryAllocating` is where that ends.
template <class T>
struct tPlatformAllocator {
    using value_type = T;

    tPlatformAllocator() = default;
    template <class U>
    tPlatformAllocator(const tPlatformAllocator<U>&) noexcept
    {
    }

    T* allocate(size_t count)
    {
        // NOLINTNEXTLINE(bugprone-sizeof-expression): containers of pointers are meant too
        if (void* block = _memNewUsingCRT(count * sizeof(T), 0, nullptr))
            return static_cast<T*>(block);
        throw std::bad_alloc();
    }
    void deallocate(T* block, size_t) noexcept { _memDelete(block); }

    bool operator==(const tPlatformAllocator&) const = default;
};

/// Runs an operation on a standard container; false when memory ran out. Exceeding its maximum length is fatal.
template <class tOperation>
bool tryAllocating(const char* containerName, tOperation&& operation) noexcept
{
    try {
        operation();
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        zjHalt(containerName);
    }
}

/// A base for classes whose instances belong on the platform's heap: `new` gives null when memory is short.
struct tOnPlatformHeap {
    static void* operator new(size_t size) noexcept { return _memNewUsingCRT(size, 0, nullptr); }
    static void operator delete(void* block) noexcept { _memDelete(block); }
};

/// What strings and sequences share. A copy inherits the failure flag, so a loss is never hidden by copying.
template <class tStandard>
class tFlaggedContainer {
public:
    using value_type = typename tStandard::value_type;

    tFlaggedContainer() = default;
    tFlaggedContainer(const tFlaggedContainer& other) noexcept { *this = other; }
    tFlaggedContainer(tFlaggedContainer&&) noexcept = default;
    tFlaggedContainer& operator=(tFlaggedContainer&&) noexcept = default;
    tFlaggedContainer& operator=(const tFlaggedContainer& other) noexcept
    {
        if (this != &other) {
            _failed = other._failed;
            attempt([&] { _items = other._items; });
        }
        return *this;
    }

    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    auto begin() { return _items.begin(); }
    auto end() { return _items.end(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    auto& front() { return _items.front(); }
    auto& back() { return _items.back(); }
    auto& front() const { return _items.front(); }
    auto& back() const { return _items.back(); }

    // Not for lists.
    auto* data() { return _items.data(); }
    auto* data() const { return _items.data(); }
    auto& operator[](size_t index) { return _items[index]; }
    auto& operator[](size_t index) const { return _items[index]; }
    bool reserve(size_t count) noexcept
    {
        return attempt([&] { _items.reserve(count); });
    }

    /// Like an assignment, this forgets an earlier failure: the caller is about to fill the container.
    bool resize(size_t count) noexcept
    {
        _failed = false;
        return attempt([&] { _items.resize(count); });
    }
    bool push_back(value_type item) noexcept
    {
        return attempt([&] { _items.push_back(std::move(item)); });
    }
    template <class tIterator>
    void erase(tIterator first, tIterator last) noexcept
    {
        _items.erase(first, last);
    }
    void clear() noexcept
    {
        _items.clear();
        _failed = false;
    }

    /// Whether the container's own storage failed to allocate.
    bool storageFailed() const { return _failed; }

    /// Whether anything was lost: the container's storage, or that of a container in it.
    bool allocationFailed() const
    {
        if constexpr (requires(const value_type& item) { item.allocationFailed(); }) {
            for (const value_type& item : _items)
                if (item.allocationFailed())
                    return true;
        }
        return _failed;
    }

protected:
    template <class tOperation>
    bool attempt(tOperation&& operation) noexcept
    {
        constexpr bool kIsString = requires
        {
            typename tStandard::traits_type;
        };
        const bool done = tryAllocating(kIsString ? "basic_string" : "vector", operation);
        _failed |= !done;
        return done;
    }

    tStandard _items;
    bool _failed = false;
};

template <class tChar>
class tBasicString
    : public tFlaggedContainer<std::basic_string<tChar, std::char_traits<tChar>, tPlatformAllocator<tChar>>> {
public:
    using tView = std::basic_string_view<tChar>;

    tBasicString() = default;
    explicit tBasicString(tView text) noexcept { assign(text); }

    bool assign(tView text) noexcept
    {
        this->_failed = false;
        return this->attempt([&] { this->_items.assign(text); });
    }
    bool append(tView text) noexcept
    {
        return this->attempt([&] { this->_items.append(text); });
    }

    const tChar* c_str() const { return this->_items.c_str(); }
    tView view() const { return this->_items; }
    operator tView() const { return view(); }
};

template <class tStandard>
class tSequence : public tFlaggedContainer<tStandard> {
public:
    tSequence() = default;
    tSequence(std::initializer_list<typename tStandard::value_type> items) noexcept
    {
        assign(items.begin(), items.end());
    }

    template <class tIterator>
    bool assign(tIterator first, tIterator last) noexcept
    {
        this->_failed = false;
        return this->attempt([&] { this->_items.assign(first, last); });
    }
};

template <class T>
using tVector = tSequence<std::vector<T, tPlatformAllocator<T>>>;
template <class T>
using tList = tSequence<std::list<T, tPlatformAllocator<T>>>;

/// Bytes in some code page.
using tString = tBasicString<char>;

/// UTF-16 text. It has no `==` on purpose: names are compared ignoring case, which the caller must ask for.
using tCaseInsensitiveBasicString = tBasicString<char16_t>;
using tWideString = tCaseInsensitiveBasicString;

} // namespace nQOKRXS100
